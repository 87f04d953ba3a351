// Reading the run log back (the layout GenerationClock::WriteRunLog writes) and replaying it.
#include "RunLogImport.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "RandomSource.h"
#include "ScriptedRun.h"
#include "ShiftJis.h"

namespace {

constexpr const char* kFirstLineStart = "完成までにかかった世代数";

std::string Named(const char* name) {
  return std::string("「") + name + "」";
}

OpenedRun Refused(const char* name, const std::string& what) {
  OpenedRun opened;
  opened.message = Named(name) + "は履歴ファイルとして読めません：" + what;
  return opened;
}

// The log's lines without their line ends, blank lines left out.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// sscanf of the whole line: true when the format matched up to its end and nothing follows.
template <typename... Args>
bool Whole(const std::string& line, const std::string& format, Args*... values) {
  int used = -1;
  const int n = std::sscanf(line.c_str(), (format + "%n").c_str(), values..., &used);
  return n == static_cast<int>(sizeof...(values)) && used == static_cast<int>(line.size());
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
                        bool keepNatural, ClockSource clockSource) {
  std::string text;
  if (!Cp932ToUtf8(bytes, &text))
    return Refused(name, "Shift-JIS の文字として読めない部分があります");
  const std::vector<std::string> lines = TextLines(text);
  std::size_t at = 0;
  const auto next = [&]() -> const std::string& {
    static const std::string none;
    return at < lines.size() ? lines[at++] : none;
  };

  int last = 0;
  int hours = 0, minutes = 0, seconds = 0;
  if (!Whole(next(), std::string(kFirstLineStart) + " : %d世代", &last) || last < 0 ||
      last > kLastGeneration ||
      !Whole(next(), "完成までにかかった時間 : %d時間%d分%d秒", &hours, &minutes, &seconds)) {
    return Refused(name, "最初の二行が履歴の形ではありません");
  }

  std::vector<LoggedGeneration> generations(last + 1);
  RecordAddress output;
  for (int g = 0; g <= last; ++g) {
    const std::string where = "第" + std::to_string(g) + "世代";
    int index = -1, m = 0, s = 0;
    if (!Whole(next(), " -------%d世代目 （%d分%d秒）-------", &index, &m, &s) || index != g) {
      return Refused(name, where + "の見出しがありません");
    }
    generations[g].seconds = m * 60.0 + s;  // in double: any two ints the log may hold
    const std::string& head = next();
    int count = 0;
    if (g < last) {
      if (!Whole(head, "　　選択した個体(%d個)", &count) || count < 1 || count > kPopulationSize) {
        return Refused(name, where + "の選択が読めません");
      }
    } else if (!Whole(head, "　　最後に出力した個体")) {
      return Refused(name, "最後に出力した個体が読めません");
    } else {
      count = 1;
    }
    for (int k = 0; k < count; ++k) {
      int number = 0, generation = 0;
      if (!Whole(next(), "　　　No.%d(%d世代目)", &number, &generation)) {
        return Refused(name, where + "の個体が読めません");
      }
      // Numbers count from 1; 0 and below name no face (and must not wrap when made 0-based).
      const RecordAddress a{generation, number >= 1 ? number - 1 : -1};
      if (g == last) {
        if (a.generation < 0 || a.generation > kLastGeneration || a.position < 0 ||
            a.position >= kPopulationSize) {
          return Refused(name, "最後に出力した個体が範囲外です");
        }
        output = a;
        continue;
      }
      // Only faces of the grid of generations that existed, none twice.
      bool twice = false;
      for (const RecordAddress& b : generations[g].marks) {
        twice = twice || (b.generation == a.generation && b.position == a.position);
      }
      if (a.generation < 0 || a.generation > g || a.position < 0 || a.position >= kPageSize ||
          twice) {
        return Refused(name, where + "の選択に範囲外か重複した個体があります");
      }
      generations[g].marks.push_back(a);
    }
  }
  if (at != lines.size()) return Refused(name, "最後の世代の後に余分な行があります");

  auto run = std::make_unique<RunState>(dataDir, clockSource);
  if (const char* failure = run->LoadError()) {
    OpenedRun opened;
    opened.message = failure;
    return opened;
  }
  run->SetKeepNatural(keepNatural);
  SetRandomState(kProgramStartRandomState);
  SettleNewestPage(*run);
  for (int g = 0; g < last; ++g) {
    const std::vector<RecordAddress>& marks = generations[g].marks;
    if (!EnterMarksUnseen(*run, marks.data(), static_cast<int>(marks.size()))) {
      return Refused(name, "第" + std::to_string(g + 1) + "世代を交配できません");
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
