// The output command when its folder or its files misbehave: the folder is a file, is
// read-only, or one of the seven files is a directory or a link to a full device. Each case
// gives exactly the messages of the text files that failed, writes every other file, and
// ends with the closing message.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FixtureData.h"
#include "OutputFace.h"
#include "RunState.h"

namespace fs = std::filesystem;

namespace {

const std::string kOpen = "テキストファイルopenに失敗しました";
const std::string kClose = "テキストファイルcloseに失敗しました";
const std::string kDone = "顔情報を出力しました";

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
    ASSERT_EQ(run_->LoadError(), nullptr);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions("Output", fs::perms::owner_all, fs::perm_options::add, ec);
  }
  void Output() {
    OutputContext c;
    c.colors = run_->colors;
    c.cellSize = 150;
    c.previewSize = 180;
    c.clock = &run_->clock;
    c.selection = &run_->selection;
    OutputFace(
        run_->archive.At(0, 4), c, [this](const char* t) { messages_.emplace_back(t); },
        [this](const char* t) { messages_.emplace_back(t); });
  }

  ScratchWorkDir dir_;
  std::unique_ptr<RunState> run_;
  std::vector<std::string> messages_;
};

// One of the seven files made unusable, and what follows.
struct BrokenFile {
  const char* file;
  const char* how;  // "full": a link to /dev/full (opens, cannot be written or closed);
                    // "dir": a directory of that name (cannot be opened)
  std::vector<std::string> messages;
  std::set<std::string> notWritten;  // besides the broken file itself
};

TEST_F(OutputFailureTest, EachBrokenFileReportsItselfAndTheRestIsWritten) {
  const std::vector<BrokenFile> cases = {
      {"mimicesakuhin.bmp", "full", {}, {}},
      {"mimicesakuhin_big.bmp", "full", {}, {}},
      {"mimicesakuhin.bmp", "dir", {}, {}},
      {"mimicesakuhin_big.bmp", "dir", {}, {}},
      // The face files stop at the first failure; colours and log go on.
      {"face.txt", "full", {kClose}, {"haegiwa.txt", "kamiyouso.txt"}},
      {"haegiwa.txt", "full", {kClose}, {"kamiyouso.txt"}},
      {"kamiyouso.txt", "full", {kClose}, {}},
      {"face.txt", "dir", {kOpen}, {"haegiwa.txt", "kamiyouso.txt"}},
      {"haegiwa.txt", "dir", {kOpen}, {"kamiyouso.txt"}},
      {"kamiyouso.txt", "dir", {kOpen}, {}},
      {"colordata.txt", "full", {kClose}, {}},
      {"colordata.txt", "dir", {kOpen}, {}},
      {"Rireki.txt", "full", {kClose}, {}},
      {"Rireki.txt", "dir", {kOpen}, {}},
  };
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + c.how);
    fs::remove_all("Output");
    fs::create_directory("Output");
    const std::string broken = std::string("Output/") + c.file;
    if (std::string(c.how) == "full") {
      fs::create_symlink("/dev/full", broken);
    } else {
      fs::create_directory(broken);
    }
    messages_.clear();
    Output();

    std::vector<std::string> expected = c.messages;
    expected.push_back(kDone);
    EXPECT_EQ(messages_, expected);
    for (const char* f : kAllFiles) {
      if (f == std::string(c.file)) continue;
      EXPECT_EQ(IsWrittenFile(std::string("Output/") + f), c.notWritten.count(f) == 0) << f;
    }
  }
}

TEST_F(OutputFailureTest, EveryFileOnAFullDeviceGivesThreeCloseMessages) {
  for (const char* f : kAllFiles) fs::create_symlink("/dev/full", std::string("Output/") + f);
  Output();
  // face.txt (the writer stops there), colordata.txt, Rireki.txt.
  EXPECT_EQ(messages_, std::vector<std::string>({kClose, kClose, kClose, kDone}));
}

TEST_F(OutputFailureTest, OutputThatIsAFileFailsEveryOpen) {
  fs::remove_all("Output");
  std::ofstream("Output") << "not a folder";
  Output();
  EXPECT_EQ(messages_, std::vector<std::string>({kOpen, kOpen, kOpen, kDone}));
  EXPECT_TRUE(fs::is_regular_file("Output"));
}

TEST_F(OutputFailureTest, ReadOnlyFolderAndReadOnlyFile) {
  PermissionsApply permissions;
  fs::permissions("Output", fs::perms::owner_read | fs::perms::owner_exec);
  if (CanCreateIn("Output")) GTEST_SKIP() << "file permissions cannot be made to apply here";
  Output();
  EXPECT_EQ(messages_, std::vector<std::string>({kOpen, kOpen, kOpen, kDone}));
  for (const char* f : kAllFiles) EXPECT_FALSE(fs::exists(std::string("Output/") + f)) << f;

  // A writable folder with a read-only kamiyouso.txt: only that file fails.
  fs::permissions("Output", fs::perms::owner_all);
  std::ofstream("Output/kamiyouso.txt") << "old";
  fs::permissions("Output/kamiyouso.txt", fs::perms::owner_read);
  messages_.clear();
  Output();
  EXPECT_EQ(messages_, std::vector<std::string>({kOpen, kDone}));
  for (const char* f : kAllFiles) {
    if (f != std::string("kamiyouso.txt")) {
      EXPECT_TRUE(IsWrittenFile(std::string("Output/") + f)) << f;
    }
  }
}

}  // namespace
