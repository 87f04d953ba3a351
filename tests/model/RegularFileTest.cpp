// The checks of every file read from outside: regular files only, never blocking, a cap told
// before the bytes are read, and the reason in words.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "RegularFile.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, ReadsAnOrdinaryFileWholeUpToItsCap) {
  TempDir dir;
  const std::string path = dir / "a.txt";
  ASSERT_TRUE(WriteFileBytes(path, "12345"));
  std::string bytes;
  EXPECT_EQ(ReadRegularFile(path.c_str(), 5, &bytes), 0);
  EXPECT_EQ(bytes, "12345");
  EXPECT_EQ(ReadRegularFile(path.c_str(), 4, &bytes), EFBIG);
  EXPECT_EQ(bytes, "");
  ASSERT_TRUE(WriteFileBytes(path, ""));
  EXPECT_EQ(ReadRegularFile(path.c_str(), 4, &bytes), 0);
  EXPECT_EQ(bytes, "");
  // A link to a regular file is read through.
  fs::create_symlink(path, dir / "link");
  EXPECT_EQ(ReadRegularFile((dir / "link").c_str(), 4, &bytes), 0);
}

// Neither a FIFO without a writer nor an endless device is waited on or read; a sparse file far
// above the cap is refused from its size, before a byte of it is read.
TEST(RegularFile, RefusesWhatIsNotAnOrdinaryFileWithoutBlocking) {
  TempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string sparse = dir / "sparse";
  ASSERT_TRUE(WriteFileBytes(sparse, ""));
  ASSERT_EQ(truncate(sparse.c_str(), 1LL << 40), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_directory(dir / "folder");
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {{fifo, ENODEV},        {dir / "zero", ENODEV},
                        {"/dev/null", ENODEV}, {dir / "folder", EISDIR},
                        {sparse, EFBIG},       {dir / "missing", ENOENT}};
  for (const Case& c : cases) {
    std::string bytes = "old";
    EXPECT_EQ(ReadRegularFile(c.path.c_str(), 1 << 20, &bytes), c.error) << c.path;
    EXPECT_EQ(bytes, "") << c.path;
    EXPECT_EQ(IsAbsentOrRegularFile(c.path.c_str(), 1 << 20), c.error == ENOENT) << c.path;
  }
  EXPECT_EQ(OpenRegularFile(fifo.c_str()), -1);
  EXPECT_EQ(errno, ENODEV);
  EXPECT_STREQ(ReadErrorText(ENODEV),
               "not a regular file (a FIFO, a device or a socket is never read)");
  EXPECT_STREQ(ReadErrorText(EFBIG), "larger than any file of its kind");
}

}  // namespace
