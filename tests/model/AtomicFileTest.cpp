// Whole-or-nothing writing: what each kind of target gets, and what a failed write leaves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "AtomicFile.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Whether the text was written; a refusal's reason in words into *reason.
bool WriteWhole(const std::string& path, const std::string& text, std::string* reason = nullptr) {
  AtomicFile f(path.c_str());
  if (!f.IsOpen()) {
    if (reason != nullptr) *reason = WriteErrorText(f.Error());
    return false;
  }
  std::fputs(text.c_str(), f.Stream());
  return f.Commit();
}

// Counts direct entries only, a link as one entry, so a temporary file left behind raises the
// number by one.
int EntriesIn(const fs::path& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

TEST(AtomicFile, EachKindOfTarget) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& dir, const fs::path& target)> prepare;
    bool written;
    const char* reason;  // how a refusal reads, for the messages that name it
  };
  const Case cases[] = {
      {"nothing there yet", [](const fs::path&, const fs::path&) {}, true, ""},
      {"an older file", [](const fs::path&, const fs::path& t) { WriteFileBytes(t, "old"); }, true,
       ""},
      {"a link to a file elsewhere: the link is replaced, the file kept",
       [](const fs::path& d, const fs::path& t) {
         WriteFileBytes(d / "victim.txt", "precious");
         fs::create_symlink(d / "victim.txt", t);
       },
       true, ""},
      {"a link to /dev/full",
       [](const fs::path&, const fs::path& t) { fs::create_symlink("/dev/full", t); }, true, ""},
      {"a FIFO: refused at once, nothing blocks",
       [](const fs::path&, const fs::path& t) { ASSERT_EQ(mkfifo(t.c_str(), 0600), 0); }, false,
       "not a regular file (a FIFO, a device or a socket is never written)"},
      {"a folder", [](const fs::path&, const fs::path& t) { fs::create_directory(t); }, false,
       "Is a directory"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path target = dir.Path() / "face.txt";
    c.prepare(dir.Path(), target);
    const int before = EntriesIn(dir.Path());
    std::string reason;
    EXPECT_EQ(WriteWhole(target, "new", &reason), c.written) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
    if (c.written) {
      EXPECT_FALSE(fs::is_symlink(target)) << c.what;
      EXPECT_EQ(ReadFileBytes(target), "new") << c.what;
      EXPECT_EQ(EntriesIn(dir.Path()), std::max(before, 1)) << c.what << ": a temporary left";
    } else {
      EXPECT_EQ(EntriesIn(dir.Path()), before) << c.what;
    }
    if (fs::exists(dir.Path() / "victim.txt")) {
      EXPECT_EQ(ReadFileBytes(dir.Path() / "victim.txt"), "precious");
    }
  }
  EXPECT_FALSE(WriteWhole("/nonexistent-folder/face.txt", "x"));
}

// A write that fails part way (the file-size limit stands in for a full disk) leaves the older
// file as it was and no temporary file beside it.
TEST(AtomicFile, AFailedWriteLeavesTheOlderFile) {
  TempDir dir;
  const std::string target = dir / "Rireki.txt";
  ASSERT_TRUE(WriteFileBytes(target, "older run log"));
  // Starts as true so that the false expected below can only come from WriteWhole.
  bool written = true;
  {
    // The 5000 bytes cannot fit under a limit of 1000. The inner block ends the limit object's
    // life before the checks look at the folder.
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.Ok());
    written = WriteWhole(target, std::string(5000, 'x'));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(target), "older run log");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// Any name the file system takes can be written: the temporary's name is short whatever the
// target's (78 kanji and ".mimic" are 240 bytes; 255 is the most a name may have).
TEST(AtomicFile, TheLongestNamesAreWritten) {
  TempDir dir;
  std::string kanji;
  for (int i = 0; i < 78; ++i) kanji += "顔";
  for (const std::string& name : {kanji + ".mimic", std::string(255, 'n')}) {
    std::string reason;
    EXPECT_TRUE(WriteWhole(dir / name, "new", &reason)) << name.size() << ": " << reason;
    EXPECT_EQ(ReadFileBytes(dir / name), "new");
  }
  EXPECT_EQ(EntriesIn(dir.Path()), 2);
}

// A replaced file keeps its permissions (and, for the superuser, its owner and group); a new
// file gets what the umask leaves of 0666, as a plain create would.
TEST(AtomicFile, ReplacedFilesKeepTheirModeAndOwner) {
  TempDir dir;
  const std::string target = dir / "private.mimic";
  struct Case {
    mode_t mode;
    mode_t umask;
  };
  for (const Case c : {Case{0600, 0}, Case{0640, 022}, Case{0604, 077}, Case{0755, 0}}) {
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
    const bool root = geteuid() == 0;
    if (root) {
      ASSERT_EQ(chown(target.c_str(), 4321, 8765), 0);
    }
    const mode_t saved = umask(c.umask);
    EXPECT_TRUE(WriteWhole(target, "new"));
    umask(saved);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << c.mode;
    if (root) {
      EXPECT_EQ(st.st_uid, 4321u);
      EXPECT_EQ(st.st_gid, 8765u);
    }
    fs::remove(target);
  }
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
    const mode_t saved = umask(mask);
    EXPECT_TRUE(WriteWhole(target, "new"));
    umask(saved);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask) << std::oct << mask;
    EXPECT_EQ(st.st_uid, geteuid());
    fs::remove(target);
  }
}

// The temporaries an interrupted write left are removed at the next write into their folder:
// only names of ours, only when their process is gone (or after an hour), never a fresh one.
TEST(AtomicFile, TheNextWriteRemovesOurStaleTemporaries) {
  // A process number that surely is no process now: a child that has ended.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child);
  const std::string alive = std::to_string(getppid());
  TempDir dir;
  struct Case {
    std::string name;
    int ageSeconds;
    bool removed;
  };
  const Case cases[] = {
      {".mimic-" + dead + "-0000abcd.tmp", 10, true},
      {".mimic-" + dead + "-0000abce.tmp", 0, false},  // its writer may be in another namespace
      {".mimic-" + alive + "-0000abcf.tmp", 10, false},
      {".mimic-" + alive + "-0000abd0.tmp", 7200, true},
      {".mimic-" + std::to_string(getpid()) + "-0000abd1.tmp", 10, false},
      {".face.txt." + dead + "-123456-0.tmp", 10, true},  // the earlier form of the name
      {".mimic-notours.tmp", 7200, false},
      {".mimic-" + dead + "-abc.tmp", 7200, false},
      {"notes.tmp", 7200, false},
      {"face.txt", 7200, false},
  };
  const auto now = std::chrono::system_clock::now();
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileBytes(dir / c.name, "left over"));
    const timespec times[2] = {
        {std::chrono::system_clock::to_time_t(now - std::chrono::seconds(c.ageSeconds)), 0},
        {std::chrono::system_clock::to_time_t(now - std::chrono::seconds(c.ageSeconds)), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / c.name).c_str(), times, 0), 0);
  }
  EXPECT_TRUE(WriteWhole(dir / "face.txt", "new"));
  for (const Case& c : cases) EXPECT_EQ(!fs::exists(dir / c.name), c.removed) << c.name;
}

// A set is replaced only when it is committed: destroyed before, every target keeps what it
// held and no temporary is left; committed, all are replaced.
TEST(AtomicFileSet, ReplacesItsFilesTogetherOrNotAtAll) {
  TempDir dir;
  for (const char* name : {"a.txt", "b.txt"}) ASSERT_TRUE(WriteFileBytes(dir / name, "old"));
  {
    AtomicFileSet set;
    EXPECT_TRUE(WriteWhole(dir / "a.txt", "new"));
    EXPECT_TRUE(WriteWhole(dir / "b.txt", "new"));
    EXPECT_EQ(ReadFileBytes(dir / "a.txt"), "old");  // waiting in its temporary
    EXPECT_EQ(EntriesIn(dir.Path()), 4);
  }
  EXPECT_EQ(ReadFileBytes(dir / "a.txt"), "old");
  EXPECT_EQ(EntriesIn(dir.Path()), 2);
  {
    AtomicFileSet set;
    EXPECT_TRUE(WriteWhole(dir / "a.txt", "new"));
    EXPECT_TRUE(WriteWhole(dir / "b.txt", "new"));
    EXPECT_TRUE(set.Commit());
  }
  EXPECT_EQ(ReadFileBytes(dir / "a.txt"), "new");
  EXPECT_EQ(ReadFileBytes(dir / "b.txt"), "new");
  EXPECT_EQ(EntriesIn(dir.Path()), 2);
  EXPECT_EQ(AtomicFileSet::Current(), nullptr);
}

}  // namespace
