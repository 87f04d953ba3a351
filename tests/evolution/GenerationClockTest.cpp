// The generation clock and the run log: timing rules and the exact bytes of Rireki.txt.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "GenerationClock.h"
#include "MessageWords.h"
#include "ShiftJis.h"
#include "TestSupport.h"

namespace {

// The time in seconds that the clock under test reads. It is shared by all tests here, so each one
// sets it before making its clock and then moves it by hand, without real waiting.
std::int32_t gNow = 0;
std::int32_t TestClock() {
  return gNow;
}

struct Shown {
  std::vector<std::string> texts;
  // The returned function keeps a pointer to this object, so the object must stay in place for as
  // long as the function may be called.
  MessageFn Fn() {
    return [this](const Message& text) { texts.push_back(Words(text)); };
  }
};

void Mark(SelectionRecord& r, int newest, std::initializer_list<RecordAddress> entries) {
  for (RecordAddress a : entries) r.ToggleSelection(a.generation, 0, a.position, newest);
}

std::string Cp932Lines(const std::string& utf8WithNewlines) {
  std::string crlf;
  // Replacing single bytes is sound in UTF-8, because a newline byte never occurs inside a longer
  // character. The input must not already hold "\r\n", or the "\r" would be doubled.
  for (char c : utf8WithNewlines) crlf += (c == '\n') ? std::string("\r\n") : std::string(1, c);
  return Utf8ToCp932(crlf);
}

}  // namespace

TEST(RunLog, ThreeGenerationsWithAnOlderParentAndTheLastOutput) {
  TempDir dir;
  Shown shown;
  gNow = 1000;
  GenerationClock clock(TestClock);
  SelectionRecord record;

  Mark(record, 0, {{0, 3}, {0, 10}});
  record.CloseList(0);
  gNow += 75;
  clock.EndGenerationTime();
  // No breeding step runs here, so the test itself empties the next generation's list before
  // marking in it.
  record.lists[1].count = 0;

  Mark(record, 1, {{1, 0}, {0, 5}, {1, 23}});  // (0, 5): browsed back to generation 0
  record.CloseList(1);
  gNow += 3600;  // a generation of one hour prints as 60 minutes
  clock.EndGenerationTime();
  record.lists[2].count = 0;

  gNow += 50;  // 75 + 3600 + 50 = 1 hour, 2 minutes, 5 seconds in all
  record.lastOutput.generation[0] = 2;
  record.lastOutput.position[0] = 11;
  clock.WriteRunLog(record, shown.Fn(), dir.Path().c_str());

  EXPECT_TRUE(shown.texts.empty());
  // Encoded by an independent cp932 codec from the layout written out by hand (see
  // tests/data/evolution/make_run_log.py).
  const std::string expected =
      ReadFileBytes(MIMIC_TEST_DATA "/evolution/rireki_three_generations.txt");
  // A missing or empty fixture must fail here; otherwise it could match a log that was not written
  // either.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ReadFileBytes(dir / "Rireki.txt"), expected);
}

TEST(RunLog, LiteralBytesAreShiftJisWithIdeographicSpacesAndFullWidthParentheses) {
  TempDir dir;
  gNow = 0;
  GenerationClock clock(TestClock);
  SelectionRecord record;
  clock.WriteRunLog(record, {}, dir.Path().c_str());
  const std::string log = ReadFileBytes(dir / "Rireki.txt");
  EXPECT_NE(log.find("\x81\x40\x81\x40\x81\x40No. 1( 0"), std::string::npos);  // U+3000 = 81 40
  EXPECT_NE(log.find(" ------- 0"), std::string::npos);
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // 0 would become part of the escape after 81.
  EXPECT_NE(log.find("\x81\x69"
                     "0"),
            std::string::npos);  // full-width "(" = 81 69
  EXPECT_NE(log.find("-------\r\n\r\n"), std::string::npos);
  // The first newline must come directly after the first carriage return, so a bare newline before
  // it would fail.
  EXPECT_EQ(log.find('\n'), log.find("\r\n") + 1);
}

TEST(RunLog, OutputRightAfterStartAndEmptyEarlierLists) {
  struct Case {
    const char* name;
    int enters;           // generations closed before the output, each taking 10 s
    bool emptyFirstList;  // lists[0] with count 0 although generation 1 exists
    int secondsBeforeOutput;
    const char* expected;
  };
  // The total is the sum over the generations: in the second case 10 s for generation 0 plus 0 s
  // for generation 1. In the third, the clock goes from 500 to 495, and the negative time is
  // printed as it is, not cut to 0.
  const Case cases[] = {
      {"right after start", 0, false, 7,
       "完成までにかかった世代数 :   0世代\n完成までにかかった時間 : 0時間 0分 7秒\n\n\n"
       " ------- 0世代目 （0分7秒）-------\n\n　　最後に出力した個体\n　　　No. 1( 0世代目)\n\n\n"},
      {"no individual selected", 1, true, 0,
       "完成までにかかった世代数 :   1世代\n完成までにかかった時間 : 0時間 0分10秒\n\n\n"
       " ------- 0世代目 （0分10秒）-------\n\n　　選択した個体なし\n\n\n"
       " ------- 1世代目 （0分0秒）-------\n\n　　最後に出力した個体\n　　　No. 1( 0世代目)\n\n\n"},
      {"clock set back", 0, false, -5,
       "完成までにかかった世代数 :   0世代\n完成までにかかった時間 : 0時間 0分-5秒\n\n\n"
       " ------- 0世代目 （0分-5秒）-------\n\n　　最後に出力した個体\n　　　No. 1( "
       "0世代目)\n\n\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    gNow = 500;
    GenerationClock clock(TestClock);
    SelectionRecord record;
    for (int i = 0; i < c.enters; ++i) {
      // Without a mark the list keeps its count of 0, and the log then has to print the line for
      // no selected individual.
      if (!c.emptyFirstList) Mark(record, i, {{i, 0}});
      gNow += 10;
      clock.EndGenerationTime();
    }
    gNow += c.secondsBeforeOutput;
    clock.WriteRunLog(record, {}, dir.Path().c_str());
    EXPECT_EQ(ReadFileBytes(dir / "Rireki.txt"), Cp932Lines(c.expected)) << c.name;
  }
}

TEST(GenerationClock, EverySecondIsCountedOnceAcrossOutputsAndEnter) {
  TempDir dir;
  gNow = 100;
  GenerationClock clock(TestClock);
  SelectionRecord record;
  gNow = 120;
  clock.WriteRunLog(record, {}, dir.Path().c_str());
  // Writing a log adds the time since the last reading and goes on from there: 20 s at 120, 60
  // more at 180 make 80, and 30 more at 210 make 110. Counting from the start at every write would
  // give 20 + 80 + 110 = 210 instead.
  EXPECT_EQ(clock.GenerationSeconds(0), 20);
  gNow = 180;
  clock.WriteRunLog(record, {}, dir.Path().c_str());
  EXPECT_EQ(clock.GenerationSeconds(0), 80);
  gNow = 210;
  clock.EndGenerationTime();
  EXPECT_EQ(clock.GenerationSeconds(0), 110);
  EXPECT_EQ(clock.GenerationIndex(), 1);
  gNow = 215;
  clock.EndGenerationTime();
  // The new generation starts at the moment the old one ended, 210, so it has 5 s at 215.
  EXPECT_EQ(clock.GenerationSeconds(1), 5);
}

TEST(RunLog, OpenAndCloseFailuresAreReportedAndTheTimeStaysCounted) {
  TempDir dir;
  Shown shown;
  gNow = 0;
  GenerationClock clock(TestClock);
  SelectionRecord record;
  gNow = 30;
  // The directory does not exist, so the file cannot be opened. The 30 s must be added all the
  // same, or a failed output would lose time from the next log.
  clock.WriteRunLog(record, shown.Fn(), (dir / "missing").c_str());
  ASSERT_EQ(shown.texts.size(), 1u);
  EXPECT_EQ(shown.texts[0], "テキストファイルopenに失敗しました");
  EXPECT_EQ(clock.GenerationSeconds(0), 30);

  // A log that cannot be written to the end (the file-size limit stands in for a full disk)
  // is a close failure and leaves the older log as it was.
  const std::string older = dir / "Rireki.txt";
  ASSERT_TRUE(WriteFileBytes(older, "older log"));
  // Cleared so that the count of one below covers only the second failure.
  shown.texts.clear();
  int error = 0;
  // Starts as true, so the later check passes only if the call itself returned false.
  bool written = true;
  {
    // The limit of 100 bytes is less than the log needs, so writing fails with EFBIG after the
    // file was opened. The block ends the limit's lifetime before the results are checked.
    FileSizeLimit limit(100);
    ASSERT_TRUE(limit.Ok());
    written = clock.WriteRunLog(record, shown.Fn(), dir.Path().c_str(), &error);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  ASSERT_EQ(shown.texts.size(), 1u);
  EXPECT_EQ(shown.texts[0], "テキストファイルcloseに失敗しました");
  EXPECT_EQ(ReadFileBytes(older), "older log");
}
