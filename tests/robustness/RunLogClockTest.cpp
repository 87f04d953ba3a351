// The run log with clock readings at the ends of the 32-bit range: a clock that wraps (the
// 32-bit seconds run out in January 2038) or is set years back or forward makes stretches of
// more than 2^31 seconds. Their conversion to whole seconds and the total must stay defined:
// each generation's seconds are held at the nearest int, the total is summed without overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GenerationClock.h"
#include "ShiftJis.h"
#include "TestFiles.h"

namespace {

std::vector<std::int32_t> g_readings;
std::size_t g_next = 0;
std::int32_t ScriptedClock() {
  return g_next < g_readings.size() ? g_readings[g_next++] : g_readings.back();
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The second line of the log (the total time), back in UTF-8 terms: compared as Shift-JIS.
std::string TimeLine(const std::string& log) {
  const std::size_t first = log.find("\r\n");
  const std::size_t second = log.find("\r\n", first + 2);
  return log.substr(first + 2, second - first - 2);
}

TEST(RunLogClock, AWrappingClockGivesDefinedSeconds) {
  TempDir dir;
  SelectionRecord record;
  // Mark at the last second of 2038-01-19, the output one second later, after the wrap.
  g_readings = {kMax, kMin};
  g_next = 0;
  GenerationClock clock(ScriptedClock);
  clock.WriteRunLog(record, {}, dir.Path().c_str());
  EXPECT_EQ(clock.GenerationSeconds(0), -4294967295.0);  // added unchanged, as a double
  const std::string log = ReadFileBytes(dir / "Rireki.txt");
  // Held at INT_MIN: -596523 hours, -14 minutes, -8 seconds; the block shows -35791394:-8.
  EXPECT_EQ(TimeLine(log), Utf8ToCp932("完成までにかかった時間 : -596523時間-14分-8秒"));
  EXPECT_NE(log.find(Utf8ToCp932("（-35791394分-8秒）")), std::string::npos);
}

TEST(RunLogClock, TheTotalOfLongGenerationsDoesNotOverflow) {
  TempDir dir;
  SelectionRecord record;
  record.lists[0].count = 1;
  record.lists[1].count = 1;
  // Three stretches of 2^31 - 1 seconds: the clock set forward twice by 68 years.
  g_readings = {0, kMax, 0, kMax, 0, kMax};
  g_next = 0;
  GenerationClock clock(ScriptedClock);
  clock.EndGenerationTime();
  clock.EndGenerationTime();
  clock.WriteRunLog(record, {}, dir.Path().c_str());
  // 3 * 2147483647 = 6442450941 s = 1789569 h 42 min 21 s.
  EXPECT_EQ(TimeLine(ReadFileBytes(dir / "Rireki.txt")),
            Utf8ToCp932("完成までにかかった時間 : 1789569時間42分21秒"));
}

}  // namespace
