// Whole-or-nothing writing: what each kind of target gets, and what a failed write leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  bool written = true;
  {
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.Ok());
    written = WriteWhole(target, std::string(5000, 'x'));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(target), "older run log");
  EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

}  // namespace
