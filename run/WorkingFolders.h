// Where a run reads its starting faces and writes its exports and run files: the project
// folder's Data/ and Output/ when started in one, otherwise the installed faces and the user's
// Pictures and Documents folders. Both front ends ask the same functions, so the program and
// mimic-cli agree for the same environment.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Looks up an environment variable by name: getenv in the programs, a table in tests. nullptr
// when it is not set.
using EnvironmentFn = std::function<const char*(const char*)>;
const char* ProcessEnvironment(const char* name);

// What the user asked for and what the installation offers.
struct FolderRequest {
  std::string data;           // --data DIR; empty when not given
  std::string output;         // --output DIR; empty when not given
  std::string savedOutput;    // the program's export-folder setting; empty when none
  std::string installedData;  // the faces installed with the program (InstalledDataFolder)
};

// The folders a run uses. The defaults are those of a project folder: Data/ and Output/ under
// the current directory, exactly as the program has always worked there.
struct WorkingFolders {
  std::string data = "Data";
  std::string output = "Output";
  std::string runs = ".";     // where the run-file dialogs start
  bool projectFolder = true;  // the current directory holds Data/
  bool makeOutput = false;    // the output folder is made on the first export
};

// The choice, in this order:
// - the current directory holds a folder Data/: Data/ and Output/ there (Output/ is never made),
//   run files in the current directory;
// - otherwise: the installed faces, exports into the Pictures folder's Mimic/ (made on the
//   first export) or the saved export folder, run files in the Documents folder;
// - --data and --output replace the faces' and the exports' folder in both cases; a folder
//   named by an option or the setting must exist, like Output/.
WorkingFolders ChooseWorkingFolders(const FolderRequest& request, const EnvironmentFn& env);

// The largest user-dirs.dirs read (a real one is under 1 kB); a larger one, or one that is not a
// regular file, counts as missing.
inline constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

// The user's folder of an XDG kind ("PICTURES", "DOCUMENTS"): the XDG_<KIND>_DIR line of
// user-dirs.dirs under XDG_CONFIG_HOME (or ~/.config), else the variable XDG_<KIND>_DIR itself
// when it holds an absolute path, else home/fallbackName.
std::string UserFolder(const char* kind, const char* fallbackName, const EnvironmentFn& env);
// The value of `key` (e.g. "XDG_PICTURES_DIR") in the text of a user-dirs.dirs file, with
// "$HOME" expanded; empty when the key is missing or its value is neither "$HOME..." nor an
// absolute path. The last line for a key wins, as when the shell reads the file.
std::string UserDirsEntry(const std::string& text, const std::string& key, const std::string& home);
// $HOME, or the password database's home when it is unset.
std::string HomeFolder(const EnvironmentFn& env);

// <folder of the executable>/../share/mimic/Data: the faces a package installs beside bin/.
std::string InstalledDataFolder(const std::string& executablePath);
// This process's executable (/proc/self/exe), or empty.
std::string ExecutablePath();

// Makes the output folder (and its parents) when the choice says it is made on first export.
// 0, or the errno of the failure; the output itself then reports the missing folder.
int PrepareOutputFolder(const WorkingFolders& folders);
