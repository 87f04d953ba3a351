// Reading the run log back (the layout GenerationClock::WriteRunLog writes) and replaying it.
#include "RunLogImport.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "RandomSource.h"
#include "ScriptedRun.h"
#include "ShiftJis.h"

namespace {

constexpr const char* kFirstLineStart = "完成までにかかった世代数";

OpenedRun Refused(const char* name, const Message& what) {
  OpenedRun opened;
  opened.message = Message(MessageId::kRunLogRefused).WithText(name).Because(what);
  return opened;
}

// The log's lines one after another, without their line ends, blank lines left out; each a
// view into the text, so a log of many lines costs no more memory than its text.
class LogLines {
 public:
  explicit LogLines(const std::string& text) : text_(text) {}
  std::string_view Next() {
    while (at_ < text_.size()) {
      std::size_t end = text_.find('\n', at_);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view line = text_.substr(at_, end - at_);
      at_ = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!line.empty()) return line;
    }
    return {};
  }
  bool AtEnd() {
    const std::size_t at = at_;
    const bool end = Next().empty();
    at_ = at;
    return end;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// The whole line against a pattern whose "%d" each stand for a whole number (blanks before
// it, a minus sign, at most 18 digits, so it never overflows); everything else matches itself.
// True when the line is exactly that, the numbers in values in order.
bool Whole(std::string_view line, std::string_view pattern, std::int64_t* values = nullptr) {
  std::size_t at = 0;
  int n = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    if (pattern.compare(p, 2, "%d") != 0) {
      if (at == line.size() || line[at] != pattern[p]) return false;
      ++at;
      continue;
    }
    ++p;
    while (at < line.size() && line[at] == ' ') ++at;
    const bool negative = at < line.size() && line[at] == '-';
    if (negative) ++at;
    std::int64_t value = 0;
    int digits = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at, ++digits) {
      if (digits == 18) return false;
      value = value * 10 + (line[at] - '0');
    }
    if (digits == 0) return false;
    values[n++] = negative ? -value : value;
  }
  return at == line.size();
}

// A generation's minutes and seconds as the log writes them: the two parts of one int of
// seconds (so the seconds lie within -59..59 and share the minutes' sign). Anything else would
// be read as another time and written back changed.
bool WrittenTime(std::int64_t minutes, std::int64_t seconds, double* total) {
  if (seconds < -59 || seconds > 59 || (minutes > 0 && seconds < 0) ||
      (minutes < 0 && seconds > 0)) {
    return false;
  }
  const std::int64_t all = minutes * 60 + seconds;  // 18 digits of minutes cannot overflow this
  if (all < INT32_MIN || all > INT32_MAX) return false;
  *total = static_cast<double>(all);
  return true;
}

// What one generation's part of the log says.
struct LoggedGeneration {
  double seconds = 0.0;
  std::vector<RecordAddress> marks;  // the list bred from (all but the last generation)
};

}  // namespace

bool LooksLikeRunLog(const std::string& bytes) {
  return bytes.rfind(Utf8ToCp932(kFirstLineStart), 0) == 0;
}

OpenedRun RunFromRunLog(const std::string& bytes, const char* name, const char* dataDir,
                        BreedingMode mode, ClockSource clockSource) {
  std::string text;
  if (!Cp932ToUtf8(bytes, &text)) return Refused(name, MessageId::kNotShiftJis);
  LogLines lines(text);

  std::int64_t last = 0;
  std::int64_t total[3] = {};
  if (!Whole(lines.Next(), std::string(kFirstLineStart) + " : %d世代", &last) || last < 0 ||
      last > kLastGeneration ||
      !Whole(lines.Next(), "完成までにかかった時間 : %d時間%d分%d秒", total)) {
    return Refused(name, MessageId::kLogFirstLines);
  }

  std::vector<LoggedGeneration> generations(last + 1);
  RecordAddress output;
  for (int g = 0; g <= last; ++g) {
    std::int64_t heading[3] = {};
    if (!Whole(lines.Next(), " -------%d世代目 （%d分%d秒）-------", heading) || heading[0] != g) {
      return Refused(name, Message(MessageId::kLogHeadingMissing).WithNumber(g));
    }
    if (!WrittenTime(heading[1], heading[2], &generations[g].seconds)) {
      return Refused(name, Message(MessageId::kLogTimeWrong).WithNumber(g));
    }
    const std::string_view head = lines.Next();
    std::int64_t count = 0;
    if (g < last) {
      if (!Whole(head, "　　選択した個体(%d個)", &count) || count < 1 || count > kPopulationSize) {
        return Refused(name, Message(MessageId::kLogMarksUnreadable).WithNumber(g));
      }
    } else if (!Whole(head, "　　最後に出力した個体")) {
      return Refused(name, MessageId::kLogLastOutputUnreadable);
    } else {
      count = 1;
    }
    for (int k = 0; k < count; ++k) {
      std::int64_t entry[2] = {};
      if (!Whole(lines.Next(), "　　　No.%d(%d世代目)", entry)) {
        return Refused(name, Message(MessageId::kLogRecordUnreadable).WithNumber(g));
      }
      // Numbers count from 1; anything outside the grid's records names no face.
      const std::int64_t number = entry[0];
      const std::int64_t generation = entry[1];
      const bool inGrid = number >= 1 && number <= kPopulationSize && generation >= 0 &&
                          generation <= kLastGeneration;
      const RecordAddress a{inGrid ? static_cast<int>(generation) : -1,
                            inGrid ? static_cast<int>(number - 1) : -1};
      if (g == last) {
        if (!inGrid) return Refused(name, MessageId::kLogLastOutputOutOfRange);
        output = a;
        continue;
      }
      // Only faces of the grid of generations that existed, none twice.
      bool twice = false;
      for (const RecordAddress& b : generations[g].marks) {
        twice = twice || (b.generation == a.generation && b.position == a.position);
      }
      if (!inGrid || a.generation > g || a.position >= kPageSize || twice) {
        return Refused(name, Message(MessageId::kLogMarksWrong).WithNumber(g));
      }
      generations[g].marks.push_back(a);
    }
  }
  if (!lines.AtEnd()) return Refused(name, MessageId::kLogExtraLines);

  auto run = std::make_unique<RunState>(dataDir, clockSource);
  if (run->LoadError()) {
    OpenedRun opened;
    opened.message = run->LoadError();
    return opened;
  }
  run->SetBreedingMode(mode);
  SetRandomState(kProgramStartRandomState);
  SettleNewestPage(*run);
  for (int g = 0; g < last; ++g) {
    const std::vector<RecordAddress>& marks = generations[g].marks;
    if (!EnterMarksUnseen(*run, marks.data(), static_cast<int>(marks.size()))) {
      return Refused(name, Message(MessageId::kLogCannotBreed).WithNumber(g + 1));
    }
  }
  double spent[kMaxGenerations] = {};
  for (int g = 0; g <= last; ++g) spent[g] = generations[g].seconds;
  run->clock.Restore(last, spent);
  run->MarkOutput(output);
  run->history.Clear();
  run->MarkUnsaved();
  OpenedRun opened;
  opened.run = std::move(run);
  opened.fromRunLog = true;
  return opened;
}
