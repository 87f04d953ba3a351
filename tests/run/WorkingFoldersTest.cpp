// The folder choice: a current directory holding Data/ wins; otherwise the installed faces and
// the user's Pictures and Documents folders from the XDG files; --data and --output override
// both; the per-user export folder is made on the first export.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "TestFiles.h"
#include "WorkingFolders.h"

namespace {

namespace fs = std::filesystem;

// A temporary home with its own ~/.config, made the current directory (with or without a
// Data/ folder) for the test's life; the environment is a table, not the process's.
class FolderWorld {
 public:
  explicit FolderWorld(bool withData) {
    previous_ = fs::current_path();
    fs::create_directories(dir_.Path() / "home/.config");
    fs::create_directories(dir_.Path() / "work");
    if (withData) fs::create_directory(dir_.Path() / "work/Data");
    fs::current_path(dir_.Path() / "work");
    env_["HOME"] = Home();
  }
  ~FolderWorld() { fs::current_path(previous_); }

  std::string Home() const { return (dir_.Path() / "home").string(); }
  std::string Root() const { return dir_.Path().string(); }
  void Set(const std::string& name, const std::string& value) { env_[name] = value; }
  void WriteUserDirs(const std::string& text) {
    ASSERT_TRUE(WriteFileBytes(Home() + "/.config/user-dirs.dirs", text));
  }
  EnvironmentFn Env() const {
    return [this](const char* name) -> const char* {
      auto it = env_.find(name);
      return it == env_.end() ? nullptr : it->second.c_str();
    };
  }

 private:
  TempDir dir_;
  fs::path previous_;
  std::map<std::string, std::string> env_;
};

const char* const kUserDirs =
    "# written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
    "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n";

TEST(WorkingFolders, AFolderHoldingDataWinsOverTheSettingAndTheUserFolders) {
  FolderWorld world(true);
  world.WriteUserDirs(kUserDirs);
  const WorkingFolders f =
      ChooseWorkingFolders({"", "", "/saved/exports", "/usr/share/mimic/Data"}, world.Env());
  EXPECT_TRUE(f.projectFolder);
  EXPECT_EQ(f.data, "Data");
  EXPECT_EQ(f.output, "Output");
  EXPECT_EQ(f.runs, ".");
  EXPECT_FALSE(f.makeOutput);  // Output/ is never made there
}

TEST(WorkingFolders, ElsewhereTheInstalledFacesAndTheUsersPicturesAndDocuments) {
  FolderWorld world(false);
  world.WriteUserDirs(kUserDirs);
  const WorkingFolders f = ChooseWorkingFolders({"", "", "", "/usr/share/mimic/Data"}, world.Env());
  EXPECT_FALSE(f.projectFolder);
  EXPECT_EQ(f.data, "/usr/share/mimic/Data");
  EXPECT_EQ(f.output, world.Home() + "/Bilder/Mimic");
  EXPECT_TRUE(f.makeOutput);
  EXPECT_EQ(f.runs, "/srv/docs");

  // The program's setting replaces the Pictures folder; a named folder is not made.
  const WorkingFolders saved =
      ChooseWorkingFolders({"", "", "/saved/exports", "/usr/share/mimic/Data"}, world.Env());
  EXPECT_EQ(saved.output, "/saved/exports");
  EXPECT_FALSE(saved.makeOutput);
}

TEST(WorkingFolders, OptionsOverrideBothChoices) {
  for (bool withData : {true, false}) {
    SCOPED_TRACE(withData ? "project folder" : "elsewhere");
    FolderWorld world(withData);
    const EnvironmentFn env = world.Env();
    const std::string installed = "/usr/share/mimic/Data";
    const WorkingFolders data = ChooseWorkingFolders({"faces", "", "/saved", installed}, env);
    EXPECT_EQ(data.data, "faces");
    EXPECT_EQ(data.output, withData ? "Output" : "/saved");
    const WorkingFolders out = ChooseWorkingFolders({"", "exports", "/saved", installed}, env);
    EXPECT_EQ(out.data, withData ? "Data" : installed);
    EXPECT_EQ(out.output, "exports");
    EXPECT_FALSE(out.makeOutput);
    const WorkingFolders fresh = ChooseWorkingFolders({"", "exports", "", installed}, env);
    EXPECT_FALSE(fresh.makeOutput);  // --output names a folder that must exist
  }
}

TEST(WorkingFolders, UserDirsEntries) {
  const std::string home = "/home/u";
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/u/Pictures"},
      {"XDG_PICTURES_DIR=\"/data/pics\"\r\n", "/data/pics"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/u"},
      {"  XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"  \n", "/home/u/My \"Pics\""},
      {"XDG_PICTURES_DIR=$HOME/bare\n", "/home/u/bare"},
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/u/b"},
      {"# XDG_PICTURES_DIR=\"/commented\"\n", ""},
      {"XDG_PICTURES_DIR=\"relative/pics\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", ""},
      {"XDG_PICTURES_DIR_OLD=\"/old\"\nXDG_MUSIC_DIR=\"/music\"\n", ""},
      {"XDG_PICTURES_DIR=\"/no/newline/at/end\"", "/no/newline/at/end"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserDirsEntry(c.text, "XDG_PICTURES_DIR", home), c.expected) << c.text;
  }
}

TEST(WorkingFolders, UserFolderFallsBackToTheVariableThenToHome) {
  FolderWorld world(false);
  // No user-dirs.dirs: an absolute variable counts, a relative one does not.
  world.Set("XDG_PICTURES_DIR", "/env/pics");
  EXPECT_EQ(UserFolder("PICTURES", "Pictures", world.Env()), "/env/pics");
  world.Set("XDG_PICTURES_DIR", "env/pics");
  EXPECT_EQ(UserFolder("PICTURES", "Pictures", world.Env()), world.Home() + "/Pictures");
  // The file wins over the variable.
  world.WriteUserDirs(kUserDirs);
  world.Set("XDG_PICTURES_DIR", "/env/pics");
  EXPECT_EQ(UserFolder("PICTURES", "Pictures", world.Env()), world.Home() + "/Bilder");
  // XDG_CONFIG_HOME moves the file; a relative XDG_CONFIG_HOME is ignored.
  fs::create_directories(world.Root() + "/cfg");
  ASSERT_TRUE(WriteFileBytes(world.Root() + "/cfg/user-dirs.dirs", "XDG_PICTURES_DIR=\"/cfg\"\n"));
  world.Set("XDG_CONFIG_HOME", world.Root() + "/cfg");
  EXPECT_EQ(UserFolder("PICTURES", "Pictures", world.Env()), "/cfg");
  world.Set("XDG_CONFIG_HOME", "cfg");
  EXPECT_EQ(UserFolder("PICTURES", "Pictures", world.Env()), world.Home() + "/Bilder");
}

// A user-dirs.dirs that would block (a FIFO), never end (a link to /dev/zero) or is far larger
// than any real one counts as missing: the variable and then the usual name are used, at once.
TEST(WorkingFolders, AUserDirsFileThatIsNotAnOrdinarySmallFileCountsAsMissing) {
  FolderWorld world(false);
  world.Set("XDG_PICTURES_DIR", "/env/pics");
  const std::string file = world.Home() + "/.config/user-dirs.dirs";
  const auto fifo = [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
  const auto zero = [&] { fs::create_symlink("/dev/zero", file); };
  const auto folder = [&] { fs::create_directory(file); };
  const auto huge = [&] {
    world.WriteUserDirs(std::string(kMaxUserDirsBytes, '#') + "\nXDG_PICTURES_DIR=\"/big\"\n");
  };
  for (const auto& make : {std::function<void()>(fifo), std::function<void()>(zero),
                           std::function<void()>(folder), std::function<void()>(huge)}) {
    fs::remove_all(file);
    make();
    EXPECT_EQ(UserFolder("PICTURES", "Pictures", world.Env()), "/env/pics");
  }
  // Just within the cap, the file still counts.
  fs::remove_all(file);
  const std::string line = "XDG_PICTURES_DIR=\"/big\"\n";
  world.WriteUserDirs(std::string(kMaxUserDirsBytes - line.size() - 1, '#') + "\n" + line);
  EXPECT_EQ(UserFolder("PICTURES", "Pictures", world.Env()), "/big");
}

TEST(WorkingFolders, ThePerUserExportFolderIsMadeOnlyWhenTheChoiceSaysSo) {
  TempDir dir;
  WorkingFolders f;
  f.output = dir / "Pictures/Mimic";
  f.makeOutput = false;
  EXPECT_EQ(PrepareOutputFolder(f), 0);
  EXPECT_FALSE(fs::exists(f.output));
  f.makeOutput = true;
  EXPECT_EQ(PrepareOutputFolder(f), 0);
  EXPECT_TRUE(fs::is_directory(f.output));
  EXPECT_EQ(PrepareOutputFolder(f), 0);  // already there
  // A file in the way is an error, and nothing is made beneath it.
  ASSERT_TRUE(WriteFileBytes(dir / "plain", "x"));
  f.output = dir / "plain/Mimic";
  EXPECT_EQ(PrepareOutputFolder(f), ENOTDIR);
}

TEST(WorkingFolders, InstalledFacesLieBesideBin) {
  EXPECT_EQ(InstalledDataFolder("/usr/bin/mimic"), "/usr/share/mimic/Data");
  EXPECT_EQ(InstalledDataFolder("/opt/m/mimic-cli"), "/opt/m/../share/mimic/Data");
  EXPECT_EQ(InstalledDataFolder("mimic"), "./../share/mimic/Data");
}

}  // namespace
