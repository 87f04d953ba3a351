// The output command when its folder or its files misbehave: the folder is missing, is a
// file, is read-only, or one of the seven files is a directory, a FIFO, a link (to a full
// device or to a file outside), or the disk fills up. Each case gives exactly the messages of
// the files that failed, replaces none of the seven (they go together, so the folder keeps the
// earlier output whole), never follows a link or blocks, leaves no temporary file, and says
// "done" only when everything was written.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "FixtureData.h"
#include "MessageWords.h"
#include "OutputFace.h"
#include "RunState.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string kOpen = "テキストファイルopenに失敗しました";
const std::string kClose = "テキストファイルcloseに失敗しました";
const std::string kDone = "顔情報を出力しました";
const std::string kPictures = "画像ファイルの保存に失敗しました";

const char* const kAllFiles[] = {"mimicesakuhin.bmp", "mimicesakuhin_big.bmp", "face.txt",
                                 "haegiwa.txt",       "kamiyouso.txt",         "colordata.txt",
                                 "Rireki.txt"};

// While alive, the calling thread works without the capabilities that let the superuser
// ignore file permissions, so that a read-only folder is read-only for every user.
class PermissionsApply {
 public:
  PermissionsApply() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    changed_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~PermissionsApply() {
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }
  PermissionsApply(const PermissionsApply&) = delete;
  PermissionsApply& operator=(const PermissionsApply&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

bool CanCreateIn(const std::string& dir) {
  const std::string probe = dir + "/probe";
  std::ofstream out(probe);
  const bool ok = static_cast<bool>(out);
  out.close();
  fs::remove(probe);
  return ok;
}

bool IsWrittenFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0;
}

class OutputFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    run_ = std::make_unique<RunState>("Data");
    ASSERT_FALSE(run_->LoadError()) << Words(run_->LoadError());
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions("Output", fs::perms::owner_all, fs::perm_options::add, ec);
  }
  OutputResult Output() {
    OutputContext c;
    c.colors = run_->colors;
    c.cellSize = 150;
    c.previewSize = 180;
    c.clock = &run_->clock;
    c.selection = &run_->selection;
    return OutputFace(
        run_->archive.At(0, record_), c,
        [this](const Message& t) {
          messages_.push_back(Words(t));
          reasons_.push_back(t.Reason());
        },
        [this](const Message& t) { messages_.push_back(Words(t)); });
  }

  ScratchWorkDir dir_;
  std::unique_ptr<RunState> run_;
  std::vector<std::string> messages_;
  int record_ = 4;                // the face of generation 0 that is output
  std::vector<Message> reasons_;  // of each failure's message
};

// One of the seven files made unusable, and what follows.
struct BrokenFile {
  const char* file;
  const char* how;  // "dir": a directory of that name; "fifo": a named pipe (opening it for
                    // writing would block)
  std::vector<std::string> messages;
};

// The seven files as they stand (empty for a missing one or one that is not a file).
std::vector<std::string> Snapshot() {
  std::vector<std::string> files;
  for (const char* f : kAllFiles) {
    const std::string path = std::string("Output/") + f;
    files.push_back(fs::is_regular_file(path) ? ReadFileBytes(path) : "");
  }
  return files;
}

TEST_F(OutputFailureTest, EachBrokenFileReportsItselfAndNoneIsReplaced) {
  const std::vector<BrokenFile> cases = {
      {"mimicesakuhin.bmp", "dir", {kPictures}},
      {"mimicesakuhin_big.bmp", "fifo", {kPictures}},
      // The face files stop at the first failure; colours and log go on.
      {"face.txt", "dir", {kOpen}},
      {"face.txt", "fifo", {kOpen}},
      {"haegiwa.txt", "dir", {kOpen}},
      {"kamiyouso.txt", "fifo", {kOpen}},
      {"colordata.txt", "fifo", {kOpen}},
      {"Rireki.txt", "dir", {kOpen}},
      {"Rireki.txt", "fifo", {kOpen}},
  };
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + c.how);
    fs::remove_all("Output");
    fs::create_directory("Output");
    // An earlier output of another face, then one of its files broken.
    record_ = 7;
    Output();
    const std::vector<std::string> earlier = Snapshot();
    const std::string broken = std::string("Output/") + c.file;
    fs::remove(broken);
    if (std::string(c.how) == "fifo") {
      ASSERT_EQ(mkfifo(broken.c_str(), 0600), 0);
    } else {
      fs::create_directory(broken);
    }
    messages_.clear();
    reasons_.clear();
    record_ = 4;
    const OutputResult result = Output();

    EXPECT_EQ(messages_, c.messages);  // no "done": something was not written
    // Each message carries the file and why, for the box to show under its words.
    ASSERT_EQ(reasons_.size(), 1u);
    EXPECT_EQ(reasons_[0].Id(), MessageId::kOutputFileFailed);
    EXPECT_EQ(std::string(reasons_[0].Text()), "Output/" + std::string(c.file));
    EXPECT_EQ(reasons_[0].systemError, std::string(c.how) == "fifo" ? EINVAL : EISDIR);
    EXPECT_EQ(result.failureCount, 1);
    EXPECT_EQ(result.failedFile[0], std::string(c.file));
    EXPECT_EQ(fs::status(broken).type(),
              std::string(c.how) == "fifo" ? fs::file_type::fifo : fs::file_type::directory);
    const std::vector<std::string> now = Snapshot();
    for (int i = 0; i < 7; ++i) {
      if (kAllFiles[i] != std::string(c.file)) {
        EXPECT_EQ(now[i], earlier[i]) << kAllFiles[i];
      }
    }
    // Nothing but the seven names is left behind: no temporary files.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("Output")) ++entries;
    EXPECT_EQ(entries, 7);
  }
}

// Links are replaced, not written through: a link to /dev/full or to a file elsewhere becomes
// the exported file, and the file elsewhere keeps what it held.
TEST_F(OutputFailureTest, LinksAreReplacedNotFollowed) {
  std::ofstream("victim.txt") << "precious";
  for (const char* f : kAllFiles) {
    fs::create_symlink(f == std::string("face.txt") ? "../victim.txt" : "/dev/full",
                       std::string("Output/") + f);
  }
  Output();
  EXPECT_EQ(messages_, std::vector<std::string>({kDone}));
  for (const char* f : kAllFiles) {
    EXPECT_FALSE(fs::is_symlink(std::string("Output/") + f)) << f;
    EXPECT_TRUE(IsWrittenFile(std::string("Output/") + f)) << f;
  }
  std::ifstream in("victim.txt");
  std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(held, "precious");
}

// A disk that fills up (the file-size limit stands in for it): every file that does not fit
// is reported, the earlier export stays whole, and "done" is not said.
TEST_F(OutputFailureTest, AFullDiskLeavesTheEarlierExportWhole) {
  Output();
  ASSERT_EQ(messages_, std::vector<std::string>({kDone}));
  const std::vector<std::string> older = Snapshot();
  const std::string olderFace = [] {
    std::ifstream in("Output/face.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  messages_.clear();
  OutputResult result;
  {
    FileSizeLimit limit(2000);  // colours and log fit; the pictures and the face file do not
    ASSERT_TRUE(limit.Ok());
    result = Output();
  }
  EXPECT_EQ(messages_, std::vector<std::string>({kPictures, kClose}));  // the log is small
  EXPECT_FALSE(result.Written());
  EXPECT_EQ(result.failedError[0], EFBIG);
  std::ifstream in("Output/face.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
            olderFace);
  // The colours and the log fitted, but they are not put in place without the rest.
  EXPECT_EQ(Snapshot(), older);
}

TEST_F(OutputFailureTest, AMissingOrFileFolderIsOneMessage) {
  for (bool asFile : {false, true}) {
    fs::remove_all("Output");
    if (asFile) std::ofstream("Output") << "not a folder";
    messages_.clear();
    const OutputResult result = Output();
    EXPECT_EQ(messages_,
              std::vector<std::string>({"出力フォルダがありません。顔情報は出力されませんでした"}));
    EXPECT_TRUE(result.folderMissing);
    EXPECT_EQ(fs::is_regular_file("Output"), asFile);
  }
}

TEST_F(OutputFailureTest, ReadOnlyFolderAndReadOnlyFile) {
  PermissionsApply permissions;
  fs::permissions("Output", fs::perms::owner_read | fs::perms::owner_exec);
  if (CanCreateIn("Output")) GTEST_SKIP() << "file permissions cannot be made to apply here";
  Output();
  EXPECT_EQ(messages_, std::vector<std::string>({kPictures, kOpen, kOpen, kOpen}));
  for (const char* f : kAllFiles) EXPECT_FALSE(fs::exists(std::string("Output/") + f)) << f;

  // A writable folder with a read-only kamiyouso.txt: only that file fails, and so none of the
  // seven is written.
  fs::permissions("Output", fs::perms::owner_all);
  std::ofstream("Output/kamiyouso.txt") << "old";
  fs::permissions("Output/kamiyouso.txt", fs::perms::owner_read);
  messages_.clear();
  Output();
  EXPECT_EQ(messages_, std::vector<std::string>({kOpen}));
  for (const char* f : kAllFiles) {
    if (f != std::string("kamiyouso.txt")) {
      EXPECT_FALSE(fs::exists(std::string("Output/") + f)) << f;
    }
  }
  EXPECT_EQ(ReadFileBytes("Output/kamiyouso.txt"), "old");
}

// A folder that takes no new file with a file in it that may be written (a shared run file in
// someone else's folder): the file is written in place, and keeps its mode; a new file there
// is still refused.
TEST_F(OutputFailureTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
  PermissionsApply permissions;
  fs::create_directory("shared");
  std::ofstream("shared/run.mimic") << "an older and longer run file";
  fs::permissions("shared/run.mimic", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions("shared", fs::perms::owner_read | fs::perms::owner_exec);
  if (CanCreateIn("shared")) GTEST_SKIP() << "file permissions cannot be made to apply here";
  const auto write = [](const char* path, const char* text) {
    AtomicFile file(path);
    if (!file.IsOpen()) return false;
    std::fputs(text, file.Stream());
    return file.Commit();
  };
  EXPECT_TRUE(write("shared/run.mimic", "new run"));
  EXPECT_EQ(ReadFileBytes("shared/run.mimic"), "new run");
  EXPECT_EQ(fs::status("shared/run.mimic").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(write("shared/other.mimic", "x"));
  EXPECT_EQ(errno, EACCES);
  fs::permissions("shared", fs::perms::owner_all);
}

}  // namespace
