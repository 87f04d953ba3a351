// Opening an exported run log: the run that wrote it comes back, record for record, when it was
// the program's first; logs that are not whole or not replayable are refused with a message.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MessageWords.h"
#include "RandomSource.h"
#include "RunFile.h"
#include "RunLogImport.h"
#include "ScriptedRun.h"
#include "ShiftJis.h"
#include "TestFiles.h"

namespace {

// Plays a scripted run that writes its own log, opens that log as a second run and compares the
// two record by record. The refusal test starts from a stored log instead, changes one piece of
// text at a time and checks the message each change brings. Both tests share the random state of
// the process, which the import has to set for a replay and leave alone when it refuses. They also
// share one clock, which runs on from test to test.
const char* const kData = MIMIC_SOURCE_DIR "/Data";

std::int32_t g_now = 0;
// Every reading is 61 above the last, so no two readings in the process are equal and a time put
// on the wrong generation shows up.
std::int32_t MinuteClock() {
  return g_now += 61;
}

// Counts the faces of a's generations whose face or hair bytes differ in b, so 0 means a full
// match. The colors pointer is left out because it points into the run that owns the record. Check
// b.Newest() first: the loop goes by a alone.
int DifferentRecords(const RunState& a, const RunState& b) {
  int different = 0;
  for (int g = 0; g <= a.Newest(); ++g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      const Individual& x = a.archive.At(g, p);
      const Individual& y = b.archive.At(g, p);
      different += std::memcmp(&x.face, &y.face, sizeof x.face) != 0 ||
                   std::memcmp(&x.hair, &y.hair, sizeof x.hair) != 0;
    }
  }
  return different;
}

// The program's first run, scripted, with its log written into dir.
std::unique_ptr<RunState> FirstRunWithLog(const TempDir& dir, bool natural) {
  // Must come before the run is constructed, so that generation 0 already starts from the state a
  // replay begins with.
  SetRandomState(kProgramStartRandomState);
  auto run = std::make_unique<RunState>(kData, MinuteClock);
  run->SetKeepNatural(natural);
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  // Four lists breed generations 1 to 4. From the second on, each also marks a face older than the
  // newest generation, such as {0, 7} while generation 1 is the newest.
  const std::vector<std::vector<RecordAddress>> lists = {
      {{0, 3}}, {{1, 0}, {1, 5}, {0, 7}}, {{2, 23}, {1, 4}}, {{3, 1}, {3, 2}, {3, 3}, {0, 11}}};
  for (const auto& marks : lists) {
    EXPECT_TRUE(EnterMarks(*run, marks.data(), static_cast<int>(marks.size()), screen, {}, {}));
  }
  run->MarkOutput({4, 9});
  EXPECT_TRUE(run->clock.WriteRunLog(run->selection, {}, dir.Path().c_str()));
  return run;
}

TEST(RunLogImport, TheFirstRunOfAProgramStartComesBackFromItsLog) {
  for (bool natural : {false, true}) {
    TempDir dir;
    const auto original = FirstRunWithLog(dir, natural);
    const std::uint32_t random = RandomState();
    // Any state other than the one the run ended in: the check at the end can then only pass if
    // the import sets the state itself.
    SetRandomState(777);
    // The breeding mode is handed in by the caller and has to be the one the run was bred with.
    OpenedRun opened = OpenRunFile((dir / "Rireki.txt").c_str(), kData, MinuteClock,
                                   natural ? BreedingMode::kNatural : BreedingMode::kClassic);
    ASSERT_NE(opened.run, nullptr) << opened.message;
    const RunState& back = *opened.run;
    EXPECT_TRUE(opened.fromRunLog);
    // An imported run counts as unsaved although there is no action to undo.
    EXPECT_TRUE(back.Modified());
    EXPECT_FALSE(back.CanUndo());
    ASSERT_EQ(back.Newest(), 4);
    EXPECT_EQ(DifferentRecords(*original, back), 0) << "natural " << natural;
    for (int g = 0; g < 4; ++g) {
      EXPECT_EQ(back.selection.lists[g].count, original->selection.lists[g].count);
    }
    for (int g = 0; g <= 4; ++g) {
      EXPECT_EQ(back.clock.GenerationSeconds(g), original->clock.GenerationSeconds(g)) << g;
    }
    EXPECT_EQ(back.selection.lastOutput.generation[0], 4);
    EXPECT_EQ(back.selection.lastOutput.position[0], 9);
    EXPECT_EQ(RandomState(), random) << "breeding goes on where the program was";
  }
}

TEST(RunLogImport, BrokenLogsAreRefusedWithAMessage) {
  std::string fixture;
  ASSERT_TRUE(Cp932ToUtf8(ReadFileBytes(MIMIC_TEST_DATA "/evolution/rireki_three_generations.txt"),
                          &fixture));
  // The fixture itself is a log of three generations.
  OpenedRun good = RunFromBytes(Utf8ToCp932(fixture), "Rireki.txt", kData, MinuteClock);
  ASSERT_NE(good.run, nullptr) << good.message;
  EXPECT_EQ(good.run->Newest(), 2);
  EXPECT_EQ(good.run->clock.GenerationSeconds(1), 3600.0);
  EXPECT_EQ(good.run->selection.lastOutput.position[0], 11);

  // Replaces only the first place where the text occurs. A text that is not found fails the test
  // instead of passing an unedited log off as a broken one.
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = fixture;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return Utf8ToCp932(text);
  };
  struct Case {
    std::string bytes;
    const char* says;
  };
  // Faces are numbered from 1 in the log and from 0 in the run, so No.12 is position 11 and No.49
  // is past the last of 48. 4294967320 is 2^32 + 24 and would wrap to the valid 24. 35791395
  // minutes are 2147483700 seconds, just above the largest int, 2147483647.
  const Case cases[] = {
      {Utf8ToCp932(fixture.substr(0, fixture.find("No. 6"))), "第1世代の個体が読めません"},
      {edited("No.24( 1", "No.25( 1"), "第1世代の選択に範囲外か重複した個体"},
      {edited("No.24( 1", "No. 1( 1"), "第1世代の選択に範囲外か重複した個体"},
      {edited("No. 1( 1", "No. 1( 2"), "第1世代の選択に範囲外か重複した個体"},
      {edited("(3個)", "(4個)"), "第1世代の個体が読めません"},
      {edited("(2個)", "(0個)"), "第0世代の選択が読めません"},
      {edited(" 1世代目 ", " 2世代目 "), "第1世代の見出しがありません"},
      {edited(":   2世代", ": 100世代"), "最初の二行"},
      {edited("No.12( 2", "No.49( 2"), "最後に出力した個体が範囲外"},
      {Utf8ToCp932(fixture) + "\r\nmore\r\n", "余分な行"},
      {Utf8ToCp932("完成までにかかった世代数") + "\x81", "Shift-JIS"},
      // Numbers beyond an int never wrap into a face or a time.
      {edited("No.24( 1", "No.4294967320( 1"), "第1世代の選択に範囲外か重複した個体"},
      {edited("No.12( 2", "No.4294967297( 2"), "最後に出力した個体が範囲外"},
      {edited("No.12( 2", "No.123456789012345678901( 2"), "第2世代の個体が読めません"},
      // Only the minutes and seconds the log writes itself: one int's two parts.
      {edited("（60分0秒）", "（-1分30秒）"), "第1世代の時間"},
      {edited("（60分0秒）", "（60分60秒）"), "第1世代の時間"},
      {edited("（60分0秒）", "（35791395分0秒）"), "第1世代の時間"},
  };
  const std::uint32_t random = RandomState();
  for (const Case& c : cases) {
    const OpenedRun opened = RunFromBytes(c.bytes, "Rireki.txt", kData, MinuteClock);
    EXPECT_EQ(opened.run, nullptr) << c.says;
    const std::string words = Words(opened.message);
    // rfind with start 0 can match only at the very beginning, so this checks the prefix.
    EXPECT_EQ(words.rfind("「Rireki.txt」は履歴ファイルとして読めません：", 0), 0u) << words;
    EXPECT_NE(words.find(c.says), std::string::npos) << c.says << "\n" << words;
    // Checked after each case, so a refusal that disturbed the random state is pinned to the log
    // that caused it.
    EXPECT_EQ(RandomState(), random);
  }
  // A clock set back gives a negative time, which the log writes as it is and reads back.
  const OpenedRun back =
      RunFromBytes(edited("（60分0秒）", "（-60分-5秒）"), "Rireki.txt", kData, MinuteClock);
  ASSERT_NE(back.run, nullptr) << back.message;
  // Both parts carry the sign: -60 * 60 - 5 = -3605.
  EXPECT_EQ(back.run->clock.GenerationSeconds(1), -3605.0);
}

}  // namespace
