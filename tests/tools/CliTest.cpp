// mimic-cli as a user runs it: a complete set of starting-face files in a temporary folder,
// the tool started as a separate process with -C, its exit status, stdout and stderr checked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FaceChecker.h"
#include "PageDrawing.h"
#include "RandomSource.h"
#include "TestSupport.h"

namespace {

// Starts mimic-cli as a child process and checks its exit status, its two output streams and the
// files it writes. The Cli fixture builds a shell command from quoted arguments, sends both
// streams to files in a scratch folder and reads them back into a Result; the starting faces are
// written once and shared by the suite. Lines, RecordBody and FacePointLines take a dump apart for
// comparison. Replay breeds the same selections inside the test process, and DumpDifferences
// counts where a dump disagrees with that archive.
struct Result {
  // Exit statuses are 0..255, so -1 cannot be mistaken for one; it stays for a run that did not
  // end by exiting.
  int status = -1;
  std::string out;
  std::string err;
};

// Inside single quotes the shell takes every character literally except the quote itself, so each
// quote closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'. An
// empty string becomes '', which still reaches the tool as an argument; the tests of empty folder
// and file names depend on that.
std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The googletest fixture behind the command tests. A new object is made for each test, so
// scratch_, language_, environment_ and cli_ start afresh and a test may change them without
// putting them back; only data_ lives across tests.
class Cli : public ::testing::Test {
 protected:
  // Runs once, before the suite's first test. The shared folder gets Data/ but no Output/, and a
  // test below expects output there to be refused for that reason, so tests that write output make
  // a folder of their own or pass --output.
  static void SetUpTestSuite() {
    data_ = new TempDir;
    WriteOrdinaryDataFiles(data_->Path());
  }
  static void TearDownTestSuite() {
    // A static pointer is not deleted by itself; deleting it runs TempDir's destructor, which
    // removes the folder from the disk.
    delete data_;
    data_ = nullptr;
  }

  // Runs mimic-cli with the arguments; stdout goes to `stdoutPath` when given.
  Result Run(const std::vector<std::string>& args, const std::string& stdoutPath = "") {
    // The two prefixes come first and chain: language_ is an env command that runs whatever
    // follows it, and environment_ may be plain assignments or another env command. Each has to
    // end in a space, or it would run into the next word.
    std::string command = language_ + environment_ + ShellQuoted(cli_);
    for (const std::string& a : args) command += " " + ShellQuoted(a);
    // Every run of a test reuses the same "out" and "err" files. The shell truncates them at the
    // start of a run, and the Result keeps its own copies, so earlier results stay valid.
    const std::string out = stdoutPath.empty() ? scratch_ / "out" : stdoutPath;
    command += " >" + ShellQuoted(out) + " 2>" + ShellQuoted(scratch_ / "err");
    const int raw = std::system(command.c_str());
    Result r;
    // system() returns a wait status, not the exit code itself: on Linux an exit with 2 arrives as
    // 512. The macros unpack it, and anything other than a normal exit becomes -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A caller's own stdout target is not read back. For /dev/full this matters, since reading
    // that device yields zero bytes without end.
    if (stdoutPath.empty()) r.out = ReadFileBytes(out);
    r.err = ReadFileBytes(scratch_ / "err");
    return r;
  }
  // Runs with -C on the data folder.
  Result RunOnData(std::vector<std::string> args) {
    // args is the function's own copy, so the caller's list is untouched. The pair goes in front
    // because options have to come before the command word.
    args.insert(args.begin(), {"-C", data_->Path().string()});
    return Run(args);
  }

  // Shared by all tests of the suite and made in SetUpTestSuite, since a static member can outlive
  // the single fixture objects.
  static TempDir* data_;
  TempDir scratch_;
  // The language of the core's messages: English unless a test asks for another.
  std::string language_ = "env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 ";
  std::string environment_;  // "NAME=value " assignments put before the command
  // The path of the built tool, given by the build as a macro. It is a member so that a test can
  // point it at a copy installed elsewhere.
  std::string cli_ = MIMIC_CLI;
};
TempDir* Cli::data_ = nullptr;

// Splits at newlines without adding an empty last entry: "a\nb\n" and "a\nb" both give two lines,
// and an empty text gives none. Empty lines in the middle are kept, so the indexes match the
// places in the output.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    // Without a closing newline end is npos; the length is then larger than what is left, and
    // substr stops at the end of the text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The dump of one record without its "record G P" line.
std::string RecordBody(const std::string& dump, int p) {
  // p counts "record " headings from the top of the dump and ignores the numbers printed in them,
  // which is the same as the position because a dump lists its records from 0 up. The dump has to
  // hold more than p records.
  const std::string head = "record ";
  size_t at = 0;
  // The first search starts at 0 and later ones one character past the last hit, or they would
  // find the same heading again. For p = 2 the third heading is reached after three searches.
  for (int i = 0; i <= p; ++i) at = dump.find(head, at + (i ? 1 : 0));
  const size_t bodyStart = dump.find('\n', at) + 1;
  const size_t next = dump.find(head, bodyStart);
  // The body runs up to the next heading, or to the end of the dump for the last record. It keeps
  // its final newline, so bodies of records at different positions can be compared directly.
  return dump.substr(bodyStart, next == std::string::npos ? std::string::npos : next - bodyStart);
}

// The run the tool promises, done in this process: generation 0 loaded from dir/Data, page 0
// of the newest generation drawn before the first Enter and after every breeding step (when
// `draw` is set), one breeding step per list, all from the program's starting random state.
std::unique_ptr<GenerationArchive> Replay(const std::filesystem::path& dir,
                                          const std::vector<std::vector<RecordAddress>>& lists,
                                          bool draw) {
  // Returns null when the faces cannot be loaded or a breeding step is refused, so callers test
  // the pointer before they read records from it.
  auto archive = std::make_unique<GenerationArchive>();
  ColorSet colors;
  archive->SetColors(&colors);
  // A result that counts as true means here that loading failed.
  if (archive->LoadGenerationZero((dir / "Data").c_str())) return nullptr;
  NullSurface screen;
  auto paint = [&] {
    // The picture itself is not looked at; the page is drawn for what drawing changes in the
    // archive's records.
    if (draw) DrawPage(*archive, screen, archive->GenerationCounter(), 0, 150, 1);
  };
  // The state is set once, before the first drawing, and not again between steps, so all breeding
  // steps draw from one continuing sequence as they do in a single run of the tool.
  SetRandomState(1);
  paint();
  for (const auto& entries : lists) {
    if (archive->BreedNextGeneration(SelectionOf(entries), {}, {}) != BreedResult::kBred)
      return nullptr;
    paint();
  }
  // colors ends with this function while the archive goes on to the caller, so the archive must
  // let go of its pointer first.
  archive->SetColors(nullptr);
  return archive;
}

// Lines of a dump of generation g whose value differs from the archive's record.
int DumpDifferences(const std::string& dump, const GenerationArchive& archive, int g) {
  // Reads the dump line by line, with r as the record that the last heading named. A heading of
  // another generation counts as one difference and leaves r null, so the lines under it are
  // skipped. An empty dump gives 0, so a caller has to check that the tool succeeded before
  // trusting that result.
  std::istringstream in(dump);
  std::string line;
  const Individual* r = nullptr;
  int differences = 0;
  while (std::getline(in, line)) {
    char name[32];
    int a = 0, b = 0;
    double x = 0, y = 0;
    // Headings and sampling lines are tried before the general pattern below. That pattern would
    // also match part of them, and they would end up counted as unknown lines.
    if (std::sscanf(line.c_str(), "record %d %d", &a, &b) == 2) {
      r = a == g ? &archive.At(a, b) : nullptr;
      differences += r == nullptr;
      continue;
    }
    if (r == nullptr) continue;
    if (std::sscanf(line.c_str(), "sampling %lf", &x) == 1) {
      differences += r->samplingStep != x;
      continue;
    }
    // The number of fields read tells points from flags. "face-rel 0 16 -1" fills name, index, x
    // and y and gives 4; "face-flag 0 1" gives 3, with the flag's value in x. The width of 31
    // leaves room in name for the closing zero byte.
    const int n = std::sscanf(line.c_str(), "%31s %d %lf %lf", name, &a, &x, &y);
    const std::string kind = name;
    const Point* points = kind == "face-rel"        ? r->face.relative
                          : kind == "haegiwa-rel"   ? r->hair.haegiwa.relative
                          : kind == "kamiyouso-rel" ? r->hair.kamiyouso.relative
                                                    : nullptr;
    const int* flags = kind == "face-flag"        ? r->face.flags
                       : kind == "haegiwa-flag"   ? r->hair.haegiwa.flags
                       : kind == "kamiyouso-flag" ? r->hair.kamiyouso.flags
                                                  : nullptr;
    if (points != nullptr && n == 4) {
      // The values are compared exactly, without a tolerance, so the dump has to print enough
      // digits for each number to read back as the same double.
      differences += points[a].x != x || points[a].y != y;
    } else if (flags != nullptr && n == 3) {
      differences += flags[a] != static_cast<int>(x);
    } else {
      // A line of an unknown kind, or one with the wrong number of fields, counts as a difference,
      // so a malformed dump cannot pass as equal.
      ++differences;
    }
  }
  return differences;
}

}  // namespace

TEST_F(Cli, HelpPrintsTheUsage) {
  const Result r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  // rfind with position 0 can only match at the very start, so a result of 0 means that the text
  // begins with these words. The tests below use the same form for other beginnings.
  EXPECT_EQ(r.out.rfind("usage: mimic-cli [-C DIR] [--select G:P[,G:P...]]... COMMAND ARGS...", 0),
            0u);
  EXPECT_EQ(r.err, "");
}

TEST_F(Cli, VersionPrintsTheVersion) {
  const Result r = Run({"--version"});
  EXPECT_EQ(r.status, 0);
  // The version macro is a string literal that the compiler joins with its neighbours, so the
  // whole output is compared, including its newline.
  EXPECT_EQ(r.out, "mimic-cli (Mimic) " MIMIC_VERSION "\n");
}

// Installed as a package lays it out (bin/mimic-cli beside share/mimic/Data) and started from
// folders with and without Data/, with a private HOME whose Pictures folder is ~/Bilder.
TEST_F(Cli, FoldersFollowTheCurrentDirectoryAndTheOptions) {
  namespace fs = std::filesystem;
  // The tree under root holds an installed copy of the tool, a home folder and an empty folder to
  // start from, so nothing of the real user's settings or pictures takes part.
  const fs::path root = scratch_.Path();
  fs::create_directories(root / "usr/bin");
  fs::create_directories(root / "usr/share/mimic");
  // A real copy is made and later run through cli_, because the installed Data folder is expected
  // to be found from the place where the executable lies.
  fs::copy_file(MIMIC_CLI, root / "usr/bin/mimic-cli");
  fs::copy(data_->Path() / "Data", root / "usr/share/mimic/Data", fs::copy_options::recursive);
  // The folder is made first because the settings file can only be written into an existing one.
  // The Bilder folder is not made here, so the output below also shows that missing parents are
  // created.
  fs::create_directories(root / "home/.config");
  ASSERT_TRUE(
      WriteFileBytes(root / "home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
  fs::create_directories(root / "empty");
  cli_ = (root / "usr/bin/mimic-cli").string();
  // XDG_CONFIG_HOME is removed because it would take the place of ~/.config, and the
  // user-dirs.dirs file written above would then not be read.
  environment_ = "env -u XDG_CONFIG_HOME HOME=" + ShellQuoted(root / "home") + " ";
  const fs::path pictures = root / "home/Bilder/Mimic";

  // Away from Data/: the installed faces, the output into Pictures/Mimic made now.
  const Result dump = Run({"-C", root / "empty", "dump", "0"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  // Both runs use the copied tool. Equal dumps show that the installed faces were loaded, since
  // the empty folder has none of its own.
  EXPECT_EQ(dump.out, RunOnData({"dump", "0"}).out);
  const Result out = Run({"-C", root / "empty", "output", "0:2"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_TRUE(fs::is_regular_file(pictures / "Rireki.txt"));
  EXPECT_FALSE(fs::exists(root / "empty/Output"));

  // In a folder holding Data/, Data/ and Output/ there, and Output/ is not made.
  fs::remove_all(pictures);
  // The data folder has Data/ but no Output/. The run has to fail with status 1 instead of turning
  // to the pictures folder, which was removed just before so that its absence can be checked.
  const Result project = RunOnData({"output", "0:2"});
  EXPECT_EQ(project.status, 1);
  EXPECT_NE(project.err.find("Output/: No such file or directory"), std::string::npos);
  EXPECT_FALSE(fs::exists(pictures));

  // The options override both: --data alone, and --output, which must exist.
  EXPECT_EQ(Run({"-C", root / "empty", "--data", root / "nowhere", "dump", "0"}).status, 255);
  // An output folder that cannot be used ends with status 1, while starting faces that cannot be
  // loaded end with 255, as in the check just above.
  const Result missing = Run({"-C", root / "empty", "--output", "gone", "output", "0:0"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("gone/: No such file or directory"), std::string::npos);
  fs::create_directories(root / "mine");
  // Uses the --output=VALUE form. The data folder has no Output/ and the pictures folder has to
  // stay absent, so face.txt can only have reached "mine" through the option.
  const Result mine =
      Run({"-C", data_->Path(), "--output=" + (root / "mine").string(), "output", "0:1"});
  ASSERT_EQ(mine.status, 0) << mine.err;
  EXPECT_TRUE(fs::is_regular_file(root / "mine/face.txt"));
  EXPECT_FALSE(fs::exists(pictures));
}

TEST_F(Cli, BadCommandLinesAreRefusedWithStatus2BeforeAnythingIsBred) {
  std::string many;  // 49 distinct entries: generations 0..2 are all marked at the third Enter
  // Entry 23 is 0:23, entry 24 is 1:0 and entry 48 is 2:0. That makes 49 marks without a repeat,
  // one more than the 48 allowed, so the refusal is about their number and not about a duplicate
  // or a missing generation.
  for (int i = 0; i < 49; ++i)
    many += (i ? "," : "") + std::to_string(i / 24) + ":" + std::to_string(i % 24);
  // message is only a part of what stderr must contain, so a case can pin the words that matter
  // and leave out the rest of the line.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Several cases sit just past a limit. Records have positions 0..47, but only 0..23 can be
  // marked or locked, so 0:24 is refused by --select while trace refuses 0:48. Each --select adds
  // a generation for what follows it: after one, "dump 2" is told that the newest is 1. The CELL
  // of eleven digits does not fit a 32-bit int and must be refused as out of range, not wrapped
  // into a valid number.
  const Case cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"-x", "dump", "0"}, "unknown option '-x'"},
      {{"-C"}, "-C needs a value"},
      {{"-C", "", "dump", "0"}, "-C: the folder name is empty"},
      {{"--data"}, "--data needs a value"},
      {{"--output=", "dump", "0"}, "--output=: the folder name is empty"},
      {{"--outputs", "x", "dump", "0"}, "unknown option '--outputs'"},
      {{"dump"}, "usage: mimic-cli [options] dump G"},
      {{"dump", "0", "1"}, "usage: mimic-cli [options] dump G"},
      {{"dump", "x"}, "dump: 'x' is not a generation number"},
      {{"dump", "-1"}, "dump: '-1' is not a generation number"},
      {{"dump", "1"}, "dump: generation 1 does not exist (the newest is 0)"},
      {{"--select", "0:1", "dump", "2"}, "dump: generation 2 does not exist (the newest is 1)"},
      {{"trace", "0:48", "100", "1"}, "trace: record 0:48 does not exist (positions are 0..47)"},
      {{"trace", "0-1", "100", "1"}, "trace: '0-1' is not of the form G:P"},
      {{"trace", "0:1", "0", "1"}, "trace: SIZE '0' is not a whole number from 1 to 4096"},
      {{"trace", "0:1", "12x", "1"}, "trace: SIZE '12x' is not a whole number from 1 to 4096"},
      {{"trace", "0:1", "100", "-1"}, "trace: WIDTH '-1' is not a whole number from 0 to 100"},
      {{"trace-page", "0", "99999999999", "1"},
       "trace-page: CELL '99999999999' is not a whole number from 1 to 1000"},
      {{"--select", "", "dump", "0"}, "--select '': the list is empty"},
      {{"--select", "1:0", "dump", "0"},
       "--select '1:0': generation 1 does not exist yet (the newest is 0)"},
      {{"--select", "0:1", "--select", "2:0", "dump", "0"},
       "--select '2:0': generation 2 does not exist yet (the newest is 1)"},
      {{"--select", "0:24", "dump", "0"},
       "--select '0:24': position 24 is not a cell of the grid (0..23)"},
      {{"--select", "0:3,0:3", "dump", "0"}, "--select '0:3,0:3': 0:3 is marked twice"},
      {{"--select", "0:1, 0:2", "dump", "0"}, "not of the form G:P[,G:P...]"},
      {{"--select", "0:1,", "dump", "0"}, "not of the form G:P[,G:P...]"},
      {{"--select", "0;1", "dump", "0"}, "not of the form G:P[,G:P...]"},
      {{"--exaggerate", "301", "dump", "0"},
       "--exaggerate needs a whole percent 0..300, not '301'"},
      {{"--exaggerate", "-5", "dump", "0"}, "--exaggerate needs a whole percent 0..300, not '-5'"},
      {{"--lock", "ears=0:1", "dump", "0"}, "--lock 'ears=0:1': no region 'ears' (regions: head,"},
      {{"--lock", "eyes", "dump", "0"}, "--lock 'eyes': not of the form REGION=G:P"},
      {{"--lock", "eyes=0:30", "dump", "0"}, "position 30 is not a cell of the grid"},
      {{"--lock", "eyes=3:0", "dump", "0"},
       "--lock eyes: generation 3 does not exist (the newest is 0)"},
      {{"--select", "0:1", "--select", "1:2", "--select", many, "dump", "0"},
       "more than 48 entries"},
      {{"check", "1"}, "check: generation 1 does not exist (the newest is 0)"},
      {{"render", "0:1", "64", "face.jpg"}, "render: FILE 'face.jpg' must end in .bmp or .png"},
      {{"sheet", "0", "64", "sheet"}, "sheet: FILE 'sheet' must end in .bmp or .png"},
      {{"export", "0:1"}, "usage: mimic-cli [options] export G:P FILE [SIZE]"},
      {{"export", "0:1", "a.svg", "64", "2"}, "usage: mimic-cli [options] export G:P FILE [SIZE]"},
      {{"export", "0:48", "a.svg"}, "export: record 0:48 does not exist"},
      {{"export", "1:0", "a.svg"}, "export: generation 1 does not exist (the newest is 0)"},
      {{"export", "0:1", "a.gif"},
       "export: FILE 'a.gif' must end in .png, .bmp, .jpg, .jpeg, .svg or .pdf"},
      {{"export", "0:1", ""}, "export: FILE is empty"},
      {{"export", "0:1", "a.pdf", "0"}, "export: SIZE '0' is not a whole number from 1 to 4096"},
      {{"export", "0:1", "a.pdf", "4097"},
       "export: SIZE '4097' is not a whole number from 1 to 4096"},
      {{"quality", "0"}, "quality: RUNS '0' is not a whole number from 1 to 1000"},
      {{"quality", "1001"}, "quality: RUNS '1001' is not a whole number from 1 to 1000"},
      {{"--select", "0:1", "quality", "1"}, "quality: breeds its own runs from generation 0"},
      {{"--natural", "quality"}, "usage: mimic-cli [options] quality RUNS"},
      {{"--breeding", "fast", "dump", "0"},
       "--breeding takes classic, natural or guided, not 'fast'"},
      {{"--breeding"}, "--breeding needs a value"},
      {{"--defects", "outline-dented,ears", "quality", "1"},
       "--defects: no defect is called 'ears'"},
      {{"--defects", "outline-dented,", "quality", "1"}, "--defects: no defect is called ''"},
      {{"--defects", "hair-detached,hair-detached", "quality", "1"},
       "--defects: 'hair-detached' named twice"},
      {{"--defects", "outline-dented", "check", "0"},
       "--defects: only the quality report counts defects"},
      {{"likeness", "--seeds", "0"}, "likeness --seeds: '0' is not a whole number from 1 to 100"},
      {{"likeness", "--generations", "99"},
       "likeness --generations: '99' is not a whole number from 1 to 98"},
      {{"likeness", "--jobs"}, "likeness --jobs needs a value"},
      {{"likeness", "--modes", "classic,fancy"},
       "likeness --modes: no mode 'fancy' (modes: classic"},
      {{"likeness", "--modes", "natural,natural"}, "likeness --modes: 'natural' named twice"},
      {{"likeness", "7"}, "likeness: unknown option '7'"},
      {{"likeness", "--targets", ""}, "likeness --targets: FILE is empty"},
      {{"--select", "0:1", "likeness"}, "likeness: breeds its own runs from generation 0"},
      {{"--natural", "likeness", "--modes", "classic"},
       "likeness: --breeding or --modes, not both"},
  };
  for (const Case& c : cases) {
    const Result r = RunOnData(c.args);
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    // Status 2 stands for a command line that is refused, apart from 1 for a failed write and 255
    // for data that cannot be loaded.
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << "\n" << r.err;
    // Nothing may reach stdout before the refusal, so a script reading it never gets a partial
    // result.
    EXPECT_EQ(r.out, "") << shown;
  }
  // Calls Run directly, since RunOnData would put a valid -C in front of the one being tested.
  const Result missingDir = Run({"-C", (scratch_ / "nowhere"), "dump", "0"});
  EXPECT_EQ(missingDir.status, 2);
  EXPECT_NE(missingDir.err.find("cannot change to"), std::string::npos);
}

TEST_F(Cli, LikenessQuickTableIsTheSameInOneProcessOrInMany) {
  // The committed starting faces: the ordinary ones are 24 copies of one face.
  const std::string data = std::string(MIMIC_SOURCE_DIR) + "/Data";
  // This single-process run is the reference text for the run with three jobs below.
  const Result one = Run({"--data", data, "likeness", "--quick", "--jobs", "1"});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.err, "");
  // A leading newline ties a part to the start of a line, and a trailing space ends its last
  // number, so "2 " cannot match the beginning of 20.
  for (const char* part : {"likeness: 2 targets (1 inside the starting faces' range, 1 outside)",
                           "\nclassic   1 all         2 ", "\nnatural   3 outside     1 ",
                           "\nper target at generation 10", "\nfreedom: the ",
                           "\nclassic       300 ", "\nvariety: "}) {
    EXPECT_NE(one.out.find(part), std::string::npos) << part << "\n" << one.out;
  }
  // Compared byte for byte, so the table may not depend on which worker finishes first.
  EXPECT_EQ(Run({"--data", data, "likeness", "--quick", "--jobs", "3"}).out, one.out);
  // Targets of one's own, one mode.
  std::FILE* f = std::fopen((scratch_ / "t.txt").c_str(), "w");
  // The next lines write through f, so the test stops here if the file could not be made.
  ASSERT_NE(f, nullptr);
  std::fputs("[face 1] outside: a very wide mouth\nmouth_width = 40\n", f);
  // Closing writes out the buffered text; the tool is another process and could otherwise find the
  // file empty.
  std::fclose(f);
  // The mode comes from the general --breeding option instead of --modes, and the absence of a
  // "classic" row below shows that it limits the table to that one mode.
  const Result own = Run({"--data", data, "--breeding", "natural", "likeness", "--quick",
                          "--targets", (scratch_ / "t.txt")});
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_NE(own.out.find("1 targets (0 inside the starting faces' range, 1 outside)"),
            std::string::npos);
  EXPECT_NE(own.out.find("a very wide mouth                  mouth half-width"), std::string::npos)
      << own.out;
  EXPECT_EQ(own.out.find("\nclassic "), std::string::npos);
  const Result missing = Run({"--data", data, "likeness", "--targets", "nowhere.txt"});
  EXPECT_EQ(missing.status, 255);
  EXPECT_NE(missing.err.find("cannot read the targets 'nowhere.txt'"), std::string::npos);
}

TEST_F(Cli, CheckAndQualityReportTheFaceChecker) {
  // The ordinary starting faces are whole; a one-face step with the guard keeps its children so.
  const Result g0 = RunOnData({"check", "0"});
  EXPECT_EQ(g0.status, 0);
  // One line is printed for each face, so the newlines count the population.
  EXPECT_EQ(std::count(g0.out.begin(), g0.out.end(), '\n'), kPopulationSize);
  EXPECT_EQ(g0.out.rfind("0 whole hull=", 0), 0u) << g0.out;
  // The guard is on for the breeding step, and generation 1, which that step makes, is the one
  // checked.
  const Result guarded = RunOnData({"--natural", "--select", "0:3", "check", "1"});
  EXPECT_EQ(guarded.status, 0);
  EXPECT_EQ(guarded.out.find("whole") != std::string::npos, true);

  const Result report = RunOnData({"quality", "1"});
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out.find("\"keep faces natural\" off"), std::string::npos);
  for (const char* table : {"one face marked per generation, page 0",
                            "2-4 faces marked per "
                            "generation, all 48 faces"}) {
    EXPECT_NE(report.out.find(table), std::string::npos) << table;
  }
  for (const char* row : {"\n   1 ", "\n  30 ", "\n  99 "}) {
    EXPECT_NE(report.out.find(row), std::string::npos) << row;
  }
  // The same seeds give the same report, also from starting faces named by --data.
  EXPECT_EQ(RunOnData({"quality", "1"}).out, report.out);
  // Started from a folder without Data/, so the faces can only come from --data. The report has to
  // be identical, so it may not mention where they were read from.
  const Result elsewhere = Run({"-C", scratch_.Path().string(), "--data",
                                (data_->Path() / "Data").string(), "quality", "1"});
  EXPECT_EQ(elsewhere.status, 0) << elsewhere.err;
  EXPECT_EQ(elsewhere.out, report.out);

  // Counting one defect only: "any" is then that defect's own column, row by row, and the
  // columns are those of the full report.
  const Result one = RunOnData({"--defects", "proportions-off", "quality", "1"});
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_NE(one.out.find("\"any\" counts only: proportions-off\n"), std::string::npos);
  std::istringstream lines(one.out);
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    // Rows are told from headings and text by their form: a whole number followed by a field that
    // ends in '%'. The test of the field comes after a successful read, so any is never empty when
    // its last character is looked at.
    std::istringstream fields(line);
    int generation = 0;
    std::string any, column, last;
    if (!(fields >> generation >> any) || any.back() != '%') continue;
    while (fields >> column) last = column;
    // proportions-off is the last column. With only that defect counted, the "any" share of a row
    // must equal its last field.
    EXPECT_EQ(any, last) << line;
    // Counting fewer defects may change only the "any" field. The rest of the row after it
    // therefore has to occur unchanged in the full report.
    EXPECT_NE(report.out.find(line.substr(line.find(any) + any.size())), std::string::npos) << line;
    ++rows;
  }
  // Without this count the loop would pass even if no line had been recognised as a row.
  EXPECT_EQ(rows, 4 * 7);
  // Naming every defect of the natural checks counts as the plain report does.
  std::string all;
  for (int d = 0; d < kNaturalDefectCount; ++d) {
    // The comma goes before every name but the first. A trailing comma would name an empty defect,
    // which the tool refuses.
    if (d > 0) all.push_back(',');
    all.append(FaceDefectName(static_cast<FaceDefect>(d)));
  }
  const Result every = RunOnData({"--defects", all, "quality", "1"});
  // The whole text is compared, headings included, so naming all the defects may not add a note of
  // its own.
  EXPECT_EQ(every.out, report.out);
}

TEST_F(Cli, ChecksGuidedReportTheGuidedDefectsAndMeasures) {
  const Result g0 = RunOnData({"--checks", "guided", "check", "0"});
  ASSERT_EQ(g0.status, 0) << g0.err;
  EXPECT_EQ(std::count(g0.out.begin(), g0.out.end(), '\n'), kPopulationSize);
  EXPECT_EQ(g0.out.rfind("0 whole hull=", 0), 0u) << g0.out;
  // The measures are looked for by the start of their printed form: "=0." accepts any value from 0
  // up to 1 without pinning its digits.
  for (const char* measure : {" eye-opening=0.", " nose-lip=0.", " turns="}) {
    EXPECT_NE(g0.out.find(measure), std::string::npos) << measure;
  }

  // A column for each guided defect, none for the starting faces' ranges; the new defects can
  // be counted alone.
  const Result report =
      RunOnData({"--checks", "guided", "--defects", "nose-on-lip,eyes-slit", "quality", "1"});
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out.find("nose-crossed"), std::string::npos);
  // The name may not occur anywhere in the report, in a heading or in a note, because the guided
  // checks do not include that defect.
  EXPECT_EQ(report.out.find("proportions-off"), std::string::npos);
  EXPECT_NE(report.out.find("\"any\" counts only: nose-on-lip eyes-slit\n"), std::string::npos);

  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The two sets of checks do not hold the same defects: nose-on-lip needs the guided set, and
  // proportions-off is refused in it. Neither is dropped silently, since a report without the
  // requested defect would look like a count of zero.
  const Case cases[] = {
      {{"--checks", "strict", "check", "0"}, "--checks: 'strict' is neither natural nor guided"},
      {{"--checks", "guided", "dump", "0"}, "--checks: only check and quality check faces"},
      {{"--defects", "nose-on-lip", "quality", "1"},
       "nose-on-lip is found only by --checks guided"},
      {{"--checks", "guided", "--defects", "proportions-off", "quality", "1"},
       "proportions-off is not one of the guided checks"},
  };
  for (const Case& c : cases) {
    const Result r = RunOnData(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(Cli, MissingDataFilesEndWithTheLoadersMessageAndStatus255) {
  // The scratch folder is empty, so the loader fails at the first file it needs,
  // facedata1/face.txt.
  const Result r = Run({"-C", scratch_.Path().string(), "dump", "0"});
  EXPECT_EQ(r.status, 255);
  // The loader's words as they always were, then the file they are about and why.
  EXPECT_EQ(r.err.rfind("mimic-cli: can't open face data file\nmimic-cli: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("facedata1/face.txt: No such file or directory\n"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(Cli, DumpPrintsEveryRecordInTheDumpFormat) {
  const Result r = RunOnData({"dump", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  // Two lines for the heading and the sampling step, then points and flags of the face (178 and
  // 96), the haegiwa (57 and 35) and the kamiyouso (100 and 29): 497 lines per record, 23856 for
  // 48 records. The offsets below add up the same parts in this order, so a change in the dump's
  // layout has to be made here too.
  const int perRecord = 2 + 178 + 96 + 57 + 35 + 100 + 29;
  ASSERT_EQ(static_cast<int>(lines.size()), kPopulationSize * perRecord);
  EXPECT_EQ(lines[0], "record 0 0");
  EXPECT_EQ(lines[1], "sampling 1");
  EXPECT_EQ(lines[2], "face-rel 0 16 -1");  // (-16, -9) from anchor 9 at (-32, -8)
  // Point 24 stands 24 lines after the first face-rel line, which has index 2.
  EXPECT_EQ(lines[2 + 24], "face-rel 24 5 0");
  EXPECT_EQ(lines[2 + 178], "face-flag 0 1");
  EXPECT_EQ(lines[2 + 178 + 96], "haegiwa-rel 0 -74 -50");
  EXPECT_EQ(lines[2 + 178 + 96 + 57], "haegiwa-flag 0 1");
  // Index 467 is the last of the 100 kamiyouso points; the 29 flags follow and end at index 496,
  // the last line of the record.
  EXPECT_EQ(lines[2 + 178 + 96 + 57 + 35 + 99], "kamiyouso-rel 99 0 0");
  EXPECT_EQ(lines[perRecord - 1], "kamiyouso-flag 28 0");
  EXPECT_EQ(lines[47 * perRecord], "record 0 47");
}

TEST_F(Cli, EachSelectIsOneEnterPressAndTheRunIsReproducible) {
  const std::vector<std::string> script = {"--select",    "0:3",  "--select",
                                           "1:0,1:5,0:7", "dump", "2"};
  const Result first = RunOnData(script);
  const Result second = RunOnData(script);
  ASSERT_EQ(first.status, 0) << first.err;
  // Two separate processes must print the same bytes, so no step may depend on the time or on
  // anything else that changes between runs.
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, "");

  // Generation 1 starts with an exact copy of (0, 3); generation 2 with (1, 0), (1, 5), (0, 7).
  const Result g0 = RunOnData({"dump", "0"});
  const Result g1 = RunOnData({"--select", "0:3", "dump", "1"});
  // The headings differ, "record 1 0" against "record 0 3", so only the bodies can be equal.
  EXPECT_EQ(RecordBody(g1.out, 0), RecordBody(g0.out, 3));
  // Marked faces are copied in the order they were named: 0:7 is the third entry and lands at
  // position 2, although it comes from an older generation.
  EXPECT_EQ(RecordBody(first.out, 2), RecordBody(g0.out, 7));
  EXPECT_NE(RecordBody(g1.out, 1), RecordBody(g0.out, 3));  // a strong mutation of it
}

TEST_F(Cli, PageZeroIsDrawnBeforeTheFirstEnterAndAfterEveryStep) {
  // Drawing rewrites flags that the next step reads, so the dump agrees with the in-process
  // run only when the tool draws exactly where the window would.
  const std::vector<std::vector<RecordAddress>> lists = {
      {{0, 3}}, {{1, 0}, {1, 5}, {0, 7}}, {{2, 1}, {2, 2}, {2, 3}, {1, 4}, {2, 9}, {0, 11}}};
  const Result r = RunOnData({"--select", "0:3", "--select", "1:0,1:5,0:7", "--select",
                              "2:1,2:2,2:3,1:4,2:9,0:11", "dump", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  // lists repeats the command line's three selections, entry by entry and in the same order; a
  // change to one needs the same change to the other.
  const auto drawn = Replay(data_->Path(), lists, true);
  const auto undrawn = Replay(data_->Path(), lists, false);
  ASSERT_NE(drawn, nullptr);
  ASSERT_NE(undrawn, nullptr);
  EXPECT_EQ(DumpDifferences(r.out, *drawn, 3), 0);
  // The run without drawing has to differ. If it did not, the zero above would say nothing about
  // when the tool draws.
  EXPECT_GT(DumpDifferences(r.out, *undrawn, 3), 0);
}

TEST_F(Cli, TheGenerationLimitEndsWithStatus255) {
  std::vector<std::string> args;
  // The 99 selections mark 0:0, 1:0 and so on up to 98:0, each in the generation that the one
  // before it made, and so breed generations 1 to 99.
  for (int k = 0; k < 99; ++k) args.insert(args.end(), {"--select", std::to_string(k) + ":0"});
  // Works on a copy, because args is extended below by one more selection instead of this command.
  std::vector<std::string> last = args;
  last.insert(last.end(), {"dump", "99"});
  const Result bred99 = RunOnData(last);
  EXPECT_EQ(bred99.status, 0);
  // Reaching generation 99 is allowed and only gives a notice. Its words are Japanese although the
  // fixture asks for English, since this message reads the same in both languages.
  EXPECT_EQ(bred99.err, "mimic-cli: これが最後の世代です\n");
  EXPECT_EQ(bred99.out.rfind("record 99 0\n", 0), 0u);

  args.insert(args.end(), {"--select", "99:0", "dump", "0"});
  const Result beyond = RunOnData(args);
  // The hundredth step fails while the run is being bred, so the status is 255 and not the 2 of a
  // refused command line. Generation 0 exists, yet it is not dumped: a failed step ends the run
  // before the command.
  EXPECT_EQ(beyond.status, 255);
  EXPECT_EQ(beyond.err,
            "mimic-cli: これが最後の世代です\nmimic-cli: 許容された世代数を超えました\n");
  EXPECT_EQ(beyond.out, "");
}

TEST_F(Cli, TracesUseTheTraceFormatAndThePageDrawsCellZeroLikeTheRecordAlone) {
  const Result one = RunOnData({"--select", "0:2,0:9", "trace", "1:0", "150", "1"});
  // The page shows generation 1, so its cell 0 is record 1:0, the record traced alone above.
  const Result page = RunOnData({"--select", "0:2,0:9", "trace-page", "1", "150", "1"});
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(page.status, 0) << page.err;
  const std::vector<std::string> lines = Lines(one.out);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    // Only the first word is tested; on a line without a space, find returns npos and substr takes
    // the whole line.
    const std::string word = line.substr(0, line.find(' '));
    EXPECT_TRUE(word == "fillrect" || word == "line" || word == "polyline" || word == "polygon" ||
                word == "ellipse")
        << line;
  }
  // Cell 0 of the page is centred at (75, 75) with size 150, as the single trace is.
  EXPECT_GT(page.out.size(), one.out.size() * 10);
  // Cell 0 has to be drawn first, with nothing before it, or the single trace would not be the
  // beginning of the page's.
  EXPECT_EQ(page.out.substr(0, one.out.size()), one.out);
}

TEST_F(Cli, AFailedWriteOfTheOutputIsStatus1) {
  // Writing to the Linux device /dev/full fails as on a disk with no space left. The tool has to
  // notice this for its buffered stdout too, or it would end with 0 after losing the dump.
  const Result r = Run({"-C", data_->Path().string(), "dump", "0"}, "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write the output"), std::string::npos);
}

TEST_F(Cli, PicturesAreWrittenAsBmpOrPngBySize) {
  const std::string bmp = scratch_ / "face.bmp";
  const std::string png = scratch_ / "sheet.png";
  ASSERT_EQ(RunOnData({"render", "0:4", "200", bmp}).status, 0);
  ASSERT_EQ(RunOnData({"sheet", "0", "50", png}).status, 0);
  const std::string b = ReadFileBytes(bmp);
  // The two BMP headers take 14 and 40 bytes. More than 54 means that pixel data follows, and it
  // also keeps the reads below inside the string.
  ASSERT_GT(b.size(), 54u);
  EXPECT_EQ(b.substr(0, 2), "BM");
  // BMP numbers are stored lowest byte first. Each byte is made unsigned before it is shifted,
  // because char may be signed: 200 is 0xC8, which would otherwise be read as -56.
  auto le32 = [&](size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
           static_cast<unsigned char>(b[at + 2]) << 16 |
           static_cast<unsigned char>(b[at + 3]) << 24;
  };
  EXPECT_EQ(le32(18), 200);  // width
  EXPECT_EQ(le32(22) & 0xFFFF, 200);
  EXPECT_EQ(b[28], 24);  // bits per pixel
  const std::string p = ReadFileBytes(png);
  ASSERT_GT(p.size(), 24u);
  // The first byte of a PNG file is not a letter, so the name is read from index 1.
  EXPECT_EQ(p.substr(1, 3), "PNG");
  // PNG stores width and height highest byte first: 0x012C is 300 and 0xC8 is 200, which is 6 by 4
  // cells of 50. The length 8 is given because the text contains zero bytes and would otherwise
  // end at the first.
  EXPECT_EQ(p.substr(16, 8), std::string("\0\0\x01\x2C\0\0\0\xC8", 8));  // 300 x 200
  const Result bad = RunOnData({"render", "0:4", "200", scratch_ / "no/such/dir/x.png"});
  EXPECT_EQ(bad.status, 1);
  // A name that is not UTF-8 reaches the file system byte for byte.
  const std::string latin1 = scratch_ / "caf\xe9.BMP";
  ASSERT_EQ(RunOnData({"render", "0:4", "64", latin1}).status, 0);
  EXPECT_EQ(ReadFileBytes(latin1).substr(0, 2), "BM");
}

// export writes the face alone in the format its name asks for: the pixels render writes, or
// the same drawing as a vector document.
TEST_F(Cli, ExportWritesOneFaceByExtension) {
  const std::string png = scratch_ / "face.png";
  const std::string rendered = scratch_ / "rendered.png";
  ASSERT_EQ(RunOnData({"--select", "0:2,0:5", "export", "1:3", png, "120"}).status, 0);
  ASSERT_EQ(RunOnData({"--select", "0:2,0:5", "render", "1:3", "120", rendered}).status, 0);
  // Equal files, not just equal pictures: both commands have to draw at the same size and encode
  // in the same way.
  EXPECT_EQ(ReadFileBytes(png), ReadFileBytes(rendered));
  const std::string bmp = scratch_ / "face.BMP";
  ASSERT_EQ(RunOnData({"export", "0:4", bmp, "64"}).status, 0);
  EXPECT_EQ(ReadFileBytes(bmp).substr(0, 2), "BM");

  const std::string svg = scratch_ / "face.svg";
  // SIZE is left out here, so the width and height found below are the default of 600.
  const Result r = RunOnData({"export", "0:4", svg});
  EXPECT_EQ(r.status, 0);
  // Adding the two streams checks in one step that both are empty: a successful export prints
  // nothing.
  EXPECT_EQ(r.out + r.err, "");
  const std::string text = ReadFileBytes(svg);
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  EXPECT_NE(text.find("width=\"600\" height=\"600\""), std::string::npos);  // the default size
  EXPECT_NE(text.find("<polygon"), std::string::npos);
  const std::string jpeg = scratch_ / "face.JPG";
  ASSERT_EQ(RunOnData({"export", "0:4", jpeg, "32"}).status, 0);
  // JPEG files begin with these three bytes, so the content is checked and not just the name.
  EXPECT_EQ(ReadFileBytes(jpeg).substr(0, 3), "\xFF\xD8\xFF");
  const std::string pdf = scratch_ / "face.Pdf";
  ASSERT_EQ(RunOnData({"export", "0:4", pdf, "300"}).status, 0);
  const std::string document = ReadFileBytes(pdf);
  EXPECT_EQ(document.rfind("%PDF-1.4\n", 0), 0u);
  // The page measures the SIZE given on the command line, 300 by 300, starting from 0.
  EXPECT_NE(document.find("/MediaBox [0 0 300 300]"), std::string::npos);

  const Result bad = RunOnData({"export", "0:4", scratch_ / "no/such/dir/x.svg"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("x.svg': No such file or directory"), std::string::npos) << bad.err;
}

TEST_F(Cli, CaricaturesLeaveTheFaceAsBredAt100AndMoveItOtherwise) {
  const auto picture = [&](const std::vector<std::string>& options, const char* command,
                           const char* what) {
    // The file is overwritten on each call for the same command. That does no harm, because the
    // bytes are read and returned before the next run.
    const std::string file = scratch_ / (std::string(command) + ".png");
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--select", "0:2", command, what, "100", file});
    EXPECT_EQ(RunOnData(args).status, 0);
    return ReadFileBytes(file);
  };
  for (const char* command : {"render", "sheet"}) {
    // render takes one record as G:P, while sheet takes a whole generation, so the second argument
    // depends on the command.
    const char* what = std::string(command) == "render" ? "1:4" : "1";
    const std::string bred = picture({}, command, what);
    EXPECT_EQ(picture({"--exaggerate", "100"}, command, what), bred) << command;
    EXPECT_NE(picture({"--exaggerate", "0"}, command, what), bred) << command;
    EXPECT_NE(picture({"--exaggerate", "150"}, command, what), bred) << command;
  }
  // export and output draw and write the caricature too.
  const auto exported = [&](const char* percent) {
    const std::string file = scratch_ / "export.svg";
    EXPECT_EQ(RunOnData({"--exaggerate", percent, "--select", "0:2", "export", "1:4", file}).status,
              0);
    return ReadFileBytes(file);
  };
  const std::string bredSvg = exported("100");
  // ReadFileBytes gives "" for a file it cannot read. Without this check, the comparison below
  // could succeed on an export that was never written.
  ASSERT_FALSE(bredSvg.empty());
  EXPECT_NE(exported("150"), bredSvg);
  // Output goes to a folder named Output here, which the shared data folder must not have.
  TempDir work;
  WriteOrdinaryDataFiles(work.Path());
  std::filesystem::create_directory(work.Path() / "Output");
  const auto output = [&](const char* percent) {
    EXPECT_EQ(Run({"-C", work.Path().string(), "--exaggerate", percent, "output", "0:4"}).status,
              0);
    return ReadFileBytes((work.Path() / "Output" / "face.txt").string());
  };
  const std::string bredFace = output("100");
  EXPECT_NE(output("200"), bredFace);
  // Writes at 100 again after the run at 200. The same bytes show that face.txt is replaced as a
  // whole and that nothing of the caricature stays behind for the next run.
  EXPECT_EQ(output("100"), bredFace);
}

// The face-rel lines of points first..last of a record's dump.
std::string FacePointLines(const std::string& body, int first, int last) {
  std::string kept;
  for (const std::string& line : Lines(body)) {
    int k = -1;
    // Only face-rel lines match the pattern, so flags and hair points are dropped whatever their
    // index. Both ends of the range are included.
    if (std::sscanf(line.c_str(), "face-rel %d", &k) == 1 && k >= first && k <= last) {
      kept += line + "\n";
    }
  }
  return kept;
}

TEST_F(Cli, LockedRegionsComeFromTheChosenFaceInEveryChild) {
  const Result g0 = RunOnData({"dump", "0"});
  const Result locked = RunOnData({"--lock", "eyes=0:5", "--select", "0:3", "dump", "1"});
  ASSERT_EQ(locked.status, 0) << locked.err;
  // The lineage names the face the eyes came from, and it is in the family.
  const Result lineage = RunOnData({"--lock", "eyes=0:5", "--select", "0:3", "lineage", "1:7"});
  // The lock is reported with the record it was applied to, and 0:5 is listed as an ancestor
  // although it was never marked for breeding.
  EXPECT_NE(lineage.out.find("; locked: eyes from 0:5\n"), std::string::npos) << lineage.out;
  EXPECT_NE(lineage.out.find("0:5 starting face"), std::string::npos) << lineage.out;
  // Points 0 to 27 are compared for the eyes and 61 to 90 for the mouth. The source face is taken
  // from generation 0, where it was not changed by any breeding.
  const std::string eyes = FacePointLines(RecordBody(g0.out, 5), 0, 27);
  // Two empty texts would be equal, so the comparisons below mean something only if the points
  // were found.
  ASSERT_FALSE(eyes.empty());
  int mouthsLikeTheSource = 0;
  for (int p = 0; p < kPopulationSize; ++p) {
    EXPECT_EQ(FacePointLines(RecordBody(locked.out, p), 0, 27), eyes) << "record 1:" << p;
    // The comparison adds 1 for each child whose mouth equals that of the face the eyes came from.
    mouthsLikeTheSource += FacePointLines(RecordBody(locked.out, p), 61, 90) ==
                           FacePointLines(RecordBody(g0.out, 5), 61, 90);
  }
  // At least one child must have another mouth. Otherwise the lock could have copied the whole
  // face and the checks of the eyes would still pass.
  EXPECT_LT(mouthsLikeTheSource, kPopulationSize);
  // The same breeding without the lock: the locks make no random draw of their own.
  const Result plain = RunOnData({"--select", "0:3", "dump", "1"});
  // The mouth of child 9 is the same with and without the lock. If locking used a random number,
  // the values drawn after it would shift and the mouths would no longer agree.
  EXPECT_EQ(FacePointLines(RecordBody(plain.out, 9), 61, 90),
            FacePointLines(RecordBody(locked.out, 9), 61, 90));
}

TEST_F(Cli, LineageTellsHowARecordAndItsAncestorsWereMade) {
  const Result copy = RunOnData({"--select", "0:3,0:8", "lineage", "1:1"});
  ASSERT_EQ(copy.status, 0) << copy.err;
  // The second marked face becomes the copy at position 1. A copy has a single parent, so the
  // lineage ends after two lines.
  EXPECT_EQ(copy.out, "1:1 copy of 0:8\n0:8 starting face\n");
  const Result bred = RunOnData({"--select", "0:3,0:8", "--select", "1:5", "lineage", "2:7"});
  const std::vector<std::string> lines = Lines(bred.out);
  // The lines are read by index and from the back below, so the test stops here if there are too
  // few.
  ASSERT_GE(lines.size(), 3u);
  // Only 1:5 was marked for the second step, so every part of the crossover has to name it as
  // parent.
  EXPECT_EQ(lines[0].rfind("2:7 crossover of 1:5 1:5 1:5, hairline of 1:5", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("1:5 crossover of ", 0), 0u) << lines[1];
  EXPECT_EQ(lines.back(), "0:8 starting face");
}

TEST_F(Cli, OutputWritesTheSevenFilesAndNamesTheFaceInTheRunLog) {
  TempDir work;
  WriteOrdinaryDataFiles(work.Path());
  const std::filesystem::path out = work.Path() / "Output";
  std::filesystem::create_directory(out);
  const Result r = Run({"-C", work.Path().string(), "--select", "0:3,0:5", "output", "1:7"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The names are checked one by one, so a failure says which file is missing.
  for (const char* name : {"mimicesakuhin.bmp", "mimicesakuhin_big.bmp", "face.txt", "haegiwa.txt",
                           "kamiyouso.txt", "colordata.txt", "Rireki.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
  }
  const std::string log = ReadFileBytes((out / "Rireki.txt").string());
  // "No. 8( 1" in the last-output lines: position 7 printed from 1, generation 1.
  EXPECT_NE(log.find("No. 8( 1"), std::string::npos);
  EXPECT_NE(r.err.find("顔情報を出力しました"), std::string::npos);

  // Without the folder: one message naming it, no "done", status 1.
  std::filesystem::remove_all(out);
  // The log was read before the folder was removed. The same working folder then shows that the
  // tool does not create Output/ again.
  const Result missing = Run({"-C", work.Path().string(), "output", "0:0"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("The output folder does not exist."), std::string::npos)
      << missing.err;
  EXPECT_NE(missing.err.find("Output/: No such file or directory"), std::string::npos);
  // Neither of these success messages may appear, so a failed output is never followed by a report
  // that something was written.
  EXPECT_EQ(missing.err.find("テキストファイル"), std::string::npos);
  EXPECT_EQ(missing.err.find("顔情報を出力しました"), std::string::npos);
}

TEST_F(Cli, SaveAndRunContinueARunAsIfItHadNeverStopped) {
  const std::string file = scratch_ / "portrait.mimic";
  const Result saved = RunOnData({"--select", "0:3", "--select", "1:0,1:5,0:7", "save", file});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  // Run files open with their format and version, so the beginning is pinned and the rest of the
  // content is left open.
  EXPECT_EQ(ReadFileBytes(file).rfind("{\"format\":\"mimic-run\",\"version\":1,", 0), 0u);

  // Opened, the run dumps as it was, and goes on as one run would.
  const Result straight =
      RunOnData({"--select", "0:3", "--select", "1:0,1:5,0:7", "--select", "2:4,0:1", "dump", "3"});
  // The file holds generations 0 to 2, so marking 2:4 is valid straight away. Generation 3 can
  // only match the uninterrupted run if the random sequence goes on from where it stood at the
  // save.
  const Result continued = RunOnData({"--run", file, "--select", "2:4,0:1", "dump", "3"});
  ASSERT_EQ(continued.status, 0) << continued.err;
  EXPECT_EQ(continued.out, straight.out);
  // Options with a value before --run do not hide it from the selections that follow it.
  const std::string data = (data_->Path() / "Data").string();
  // The marks after --run are checked against the opened run's newest generation, so the tool has
  // to find --run behind other options and their values. If it missed it, 2:4 would be refused
  // because only generation 0 would exist. The folder given to --output is not written to, since
  // dump only prints.
  for (const std::vector<std::string>& order :
       {std::vector<std::string>{"--data", data, "--run", file},
        std::vector<std::string>{"--exaggerate", "100", "--output", data, "--run", file}}) {
    std::vector<std::string> args = order;
    args.insert(args.end(), {"--select", "2:4,0:1", "dump", "3"});
    const Result r = RunOnData(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, straight.out);
  }
  EXPECT_EQ(RunOnData({"--run", file, "dump", "2"}).out,
            RunOnData({"--select", "0:3", "--select", "1:0,1:5,0:7", "dump", "2"}).out);
  // Saved again after more steps, it still opens to the same run.
  const std::string longer = scratch_ / "longer.mimic";
  // Opens a saved run, breeds one more step and saves it under another name, so the new file has
  // to hold the earlier steps as well as the added one.
  ASSERT_EQ(RunOnData({"--run", file, "--select", "2:4,0:1", "save", longer}).status, 0);
  EXPECT_EQ(RunOnData({"--run", longer, "dump", "3"}).out, straight.out);

  // An empty file (what the program's Save once wrote) is a fresh run.
  const std::string empty = scratch_ / "empty.mimic";
  ASSERT_TRUE(WriteFileBytes(empty, ""));
  EXPECT_EQ(RunOnData({"--run", empty, "--select", "0:3", "dump", "1"}).out,
            RunOnData({"--select", "0:3", "dump", "1"}).out);
}

TEST_F(Cli, GuidedBreedingWorksWithEveryCommandAndClassicStaysTheDefault) {
  const std::vector<std::string> marks = {"--select", "0:3", "--select", "1:0,1:5,1:22"};
  // Puts the options first, then the shared marks, then the command. Both lists are copies, so
  // each call starts from what its caller wrote.
  auto with = [&](std::vector<std::string> head, std::vector<std::string> command) {
    head.insert(head.end(), marks.begin(), marks.end());
    head.insert(head.end(), command.begin(), command.end());
    return RunOnData(head);
  };
  const Result classic = with({}, {"dump", "2"});
  EXPECT_EQ(with({"--breeding", "classic"}, {"dump", "2"}).out, classic.out);
  // --natural is expected to be a short form of --breeding=natural, so both dumps have to agree.
  EXPECT_EQ(with({"--natural"}, {"dump", "2"}).out,
            with({"--breeding=natural"}, {"dump", "2"}).out);
  const Result guided = with({"--breeding", "guided"}, {"dump", "2"});
  ASSERT_EQ(guided.status, 0) << guided.err;
  // Shows that the mode really takes effect; without it, the commands below could succeed while
  // breeding in the classic way.
  EXPECT_NE(guided.out, classic.out);
  const std::string dir = scratch_.Path().string();
  // The last entry begins with an option instead of a command. It still works because the list is
  // added after the marks, where options are accepted, and it gives output a folder since the data
  // folder has none.
  const std::vector<std::vector<std::string>> commands = {
      {"trace", "2:4", "300", "1"},
      {"trace-page", "2", "100", "1"},
      {"render", "2:4", "200", dir + "/g.png"},
      {"sheet", "2", "100", dir + "/s.png"},
      {"export", "2:4", dir + "/e.svg"},
      {"check", "2"},
      {"lineage", "2:4"},
      {"--output", dir, "output", "2:4"},
  };
  for (const auto& command : commands) {
    const Result r = with({"--breeding", "guided"}, command);
    EXPECT_EQ(r.status, 0) << command[0] << ": " << r.err;
  }
  // A guided run saved and continued is the run that never stopped, without naming the mode.
  const std::string file = scratch_ / "guided.mimic";
  ASSERT_EQ(with({"--breeding", "guided"}, {"save", file}).status, 0);
  const Result straight = with({"--breeding", "guided"}, {"--select", "2:7", "dump", "3"});
  // No --breeding is given here. The result can only equal the uninterrupted guided run if the
  // saved file carries the mode, as classic is the default.
  const Result continued = RunOnData({"--run", file, "--select", "2:7", "dump", "3"});
  ASSERT_EQ(continued.status, 0) << continued.err;
  EXPECT_EQ(continued.out, straight.out);
}

TEST_F(Cli, RunAndSaveFailuresSayWhatIsWrong) {
  const std::string file = scratch_ / "one.mimic";
  // The saved run ends at generation 1, and the messages below count from there.
  ASSERT_EQ(RunOnData({"--select", "0:3", "save", file}).status, 0);
  const std::string junk = scratch_ / "junk.mimic";
  ASSERT_TRUE(WriteFileBytes(junk, "not a run"));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // The statuses follow the stage that fails: 2 for a command line that is refused, 255 for a run
  // file that cannot be opened or understood, and 1 for a file that cannot be written. For the
  // unreadable runs, the whole line with the path is expected.
  const Case cases[] = {
      // Generations count from the opened run's newest (1).
      {{"--run", file, "--select", "2:0", "dump", "0"},
       2,
       "--select '2:0': generation 2 does not exist yet (the newest is 1)"},
      {{"--run", file, "--select", "1:0", "dump", "3"},
       2,
       "dump: generation 3 does not exist (the newest is 2)"},
      {{"--run", file, "--run", file, "dump", "0"}, 2, "--run: only one run can be opened"},
      {{"--run", file, "quality", "1"},
       2,
       "quality: breeds its own runs from generation 0; no --run"},
      {{"save"}, 2, "usage: mimic-cli [options] save FILE"},
      {{"save", ""}, 2, "save: FILE is empty"},
      {{"--run", junk, "dump", "0"},
       255,
       "mimic-cli: '" + junk + "' is neither a run file nor a run log\n"},
      {{"--run", scratch_ / "none.mimic", "dump", "0"},
       255,
       "mimic-cli: cannot open '" + (scratch_ / "none.mimic") + "': No such file or directory\n"},
      {{"save", scratch_ / "no/dir/x.mimic"}, 1, "x.mimic': No such file or directory"},
  };
  for (const Case& c : cases) {
    const Result r = RunOnData(c.args);
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    EXPECT_EQ(r.status, c.status) << shown;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << "\n" << r.err;
    EXPECT_EQ(r.out, "") << shown;
  }
  // In a Japanese locale the same refusals in Japanese.
  language_ = "env -u LC_ALL LC_MESSAGES=ja_JP.UTF-8 ";
  const Result japanese = RunOnData({"--run", junk, "dump", "0"});
  EXPECT_EQ(japanese.err,
            "mimic-cli: 「" + junk + "」は系列ファイルでも履歴ファイルでもありません\n");
  const Result help = Run({"--help"});
  // The help is asked for in the Japanese locale too, and the option and command names must still
  // appear as they are typed.
  EXPECT_NE(help.out.find("--run FILE"), std::string::npos);
  EXPECT_NE(help.out.find("save FILE"), std::string::npos);
}

TEST_F(Cli, ARunLogOpensAsTheRunThatWroteIt) {
  TempDir work;
  WriteOrdinaryDataFiles(work.Path());
  std::filesystem::create_directory(work.Path() / "Output");
  // The script carries its own -C, so the test calls Run; RunOnData would put the shared folder in
  // front.
  const std::vector<std::string> script = {"-C",  work.Path().string(), "--select",
                                           "0:3", "--select",           "1:0,1:5,0:7"};
  std::vector<std::string> output = script;
  output.insert(output.end(), {"output", "2:4"});
  ASSERT_EQ(Run(output).status, 0);
  std::vector<std::string> dump = script;
  dump.insert(dump.end(), {"dump", "2"});
  const Result replayed =
      Run({"-C", work.Path().string(), "--run", "Output/Rireki.txt", "dump", "2"});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  // Equal dumps of the whole generation show that the log holds enough to breed the run again, and
  // not only the one face that was written out.
  EXPECT_EQ(replayed.out, Run(dump).out);
}
