// The choice of the faces', exports' and run files' folders, and the XDG user-folder reader.
#include "WorkingFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "RegularFile.h"

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Variable(const EnvironmentFn& env, const char* name) {
  const char* value = env ? env(name) : nullptr;
  return value != nullptr ? value : "";
}

// A quoted value with backslash escapes, or the bare text up to the end of the line.
std::string Unquote(const std::string& raw) {
  if (raw.empty() || raw[0] != '"') return raw;
  std::string value;
  for (std::size_t i = 1; i < raw.size() && raw[i] != '"'; ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
    value += raw[i];
  }
  return value;
}

std::string ConfigFolder(const EnvironmentFn& env, const std::string& home) {
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is ignored as the XDG rules say.
  const std::string config = Variable(env, "XDG_CONFIG_HOME");
  return !config.empty() && config[0] == '/' ? config : home + "/.config";
}

// The user-folder list as any file from outside: a FIFO, a device or an oversized file there
// counts as no list (the folders fall back to the environment and the usual names).
std::string ReadUserDirsFile(const std::string& path) {
  std::string text;
  ReadRegularFile(path.c_str(), kMaxUserDirsBytes, &text);
  return text;
}

}  // namespace

const char* ProcessEnvironment(const char* name) {
  return std::getenv(name);
}

std::string HomeFolder(const EnvironmentFn& env) {
  const std::string home = Variable(env, "HOME");
  if (!home.empty()) return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

std::string UserDirsEntry(const std::string& text, const std::string& key,
                          const std::string& home) {
  std::string value;
  bool found = false;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] == '#') continue;
    if (line.compare(at, key.size(), key) != 0 || line.size() <= at + key.size() ||
        line[at + key.size()] != '=') {
      continue;
    }
    std::string raw = line.substr(at + key.size() + 1);
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ' || raw.back() == '\t')) {
      raw.pop_back();
    }
    value = Unquote(raw);
    found = true;
  }
  if (!found) return "";
  if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) {
    return home + value.substr(5);
  }
  return !value.empty() && value[0] == '/' ? value : "";
}

std::string UserFolder(const char* kind, const char* fallbackName, const EnvironmentFn& env) {
  const std::string home = HomeFolder(env);
  const std::string key = std::string("XDG_") + kind + "_DIR";
  const std::string file = ConfigFolder(env, home) + "/user-dirs.dirs";
  std::string folder = UserDirsEntry(ReadUserDirsFile(file), key, home);
  if (!folder.empty()) return folder;
  folder = Variable(env, key.c_str());
  if (!folder.empty() && folder[0] == '/') return folder;
  return home + "/" + fallbackName;
}

WorkingFolders ChooseWorkingFolders(const FolderRequest& request, const EnvironmentFn& env) {
  WorkingFolders folders;  // a project folder's Data/ and Output/
  folders.projectFolder = IsFolder("Data");
  if (!folders.projectFolder) {
    folders.data = request.installedData;
    if (!request.savedOutput.empty()) {
      folders.output = request.savedOutput;
    } else {
      folders.output = UserFolder("PICTURES", "Pictures", env) + "/Mimic";
      folders.makeOutput = true;
    }
    folders.runs = UserFolder("DOCUMENTS", "Documents", env);
  }
  if (!request.data.empty()) folders.data = request.data;
  if (!request.output.empty()) {
    folders.output = request.output;
    folders.makeOutput = false;
  }
  return folders;
}

std::string InstalledDataFolder(const std::string& executablePath) {
  const std::size_t slash = executablePath.rfind('/');
  const std::string bin = slash == std::string::npos ? "." : executablePath.substr(0, slash);
  // /usr/bin/mimic gives /usr/share/mimic/Data (a readable path for the About box).
  if (bin.size() > 4 && bin.compare(bin.size() - 4, 4, "/bin") == 0) {
    return bin.substr(0, bin.size() - 4) + "/share/mimic/Data";
  }
  return bin + "/../share/mimic/Data";
}

std::string ExecutablePath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  return std::string(path, static_cast<std::size_t>(n));
}

int PrepareOutputFolder(const WorkingFolders& folders) {
  if (!folders.makeOutput || IsFolder(folders.output)) return 0;
  // Each missing parent in turn, as mkdir -p does; the umask decides the permissions.
  for (std::size_t at = 1; at <= folders.output.size(); ++at) {
    if (at < folders.output.size() && folders.output[at] != '/') continue;
    const std::string part = folders.output.substr(0, at);
    if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return errno;
  }
  return IsFolder(folders.output) ? 0 : ENOTDIR;
}
