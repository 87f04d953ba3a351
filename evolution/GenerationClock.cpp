// The generation clock and the run log "Rireki.txt".
#include "GenerationClock.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "AtomicFile.h"
#include "FaceInfoWriter.h"
#include "ShiftJis.h"
#include "Truncate.h"

std::int32_t SystemClockSeconds() {
  return static_cast<std::int32_t>(std::time(nullptr));
}

GenerationClock::GenerationClock(ClockSource clock) : clock_(clock), mark_(clock_()) {}

void GenerationClock::AddTimeSinceMark() {
  // A clock set back gives a negative stretch, which is added unchanged.
  generationSeconds_[generationIndex_] += static_cast<double>(std::int64_t{now_} - mark_);
}

void GenerationClock::EndGenerationTime() {
  now_ = clock_();
  AddTimeSinceMark();
  // Breeding stops at the last generation, so the index never needs to pass it.
  if (generationIndex_ < kLastGeneration) ++generationIndex_;
  mark_ = clock_();
}

void GenerationClock::CountUntilNow() {
  now_ = clock_();
  AddTimeSinceMark();
  mark_ = now_;
}

void GenerationClock::Restore(int index, const double* seconds) {
  generationIndex_ = index < 0 ? 0 : index > kLastGeneration ? kLastGeneration : index;
  for (int g = 0; g < kMaxGenerations; ++g) {
    generationSeconds_[g] = g <= generationIndex_ ? seconds[g] : 0.0;
  }
  mark_ = clock_();
}

void GenerationClock::StepBack() {
  CountUntilNow();
  if (generationIndex_ == 0) return;
  generationSeconds_[generationIndex_ - 1] += generationSeconds_[generationIndex_];
  generationSeconds_[generationIndex_] = 0.0;
  --generationIndex_;
}

namespace {

// Formats one piece of the log (UTF-8 literal, ASCII numbers) and writes it in Shift-JIS.
template <typename... Args>
void Put(std::FILE* file, const char* format, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  const std::string bytes = Utf8ToCp932(text);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
}

void LineBreaks(std::FILE* file, int n) {
  for (int i = 0; i < n; ++i) std::fputs("\r\n", file);
}

// Whole seconds of a generation. A stretch is the difference of two 32-bit clock readings, so a
// clock that wraps (January 2038) or is set years back or forward can give more than an int
// holds: such a value is held at the nearest int, so the conversion stays defined.
int WholeSeconds(double seconds) {
  return Truncate(seconds);
}

void PutEntry(std::FILE* file, int position, int generation) {
  Put(file, "　　　No.%2d(%2d世代目)", position + 1, generation);
  LineBreaks(file, 1);
}

}  // namespace

bool GenerationClock::WriteRunLog(const SelectionRecord& record, const MessageFn& show,
                                  const char* outputDir, int* error) {
  now_ = clock_();
  AddTimeSinceMark();
  mark_ = now_;

  const std::string path = std::string(outputDir) + "/Rireki.txt";
  AtomicFile log(path.c_str());
  const auto fail = [&](MessageId message) {
    const int reason = errno;
    if (error != nullptr) *error = reason;
    if (show) show(Message(message).Because(OutputFileFailed(path.c_str(), reason)));
    return false;
  };
  if (!log.IsOpen()) return fail(MessageId::kTextOpenFailed);
  std::FILE* file = log.Stream();

  const int lastGeneration = generationIndex_;
  // Summed in 64 bits: 100 generations of whole ints cannot overflow it, and the hours fit an
  // int again.
  std::int64_t total = 0;
  for (int i = 0; i <= lastGeneration; ++i) total += WholeSeconds(generationSeconds_[i]);

  Put(file, "完成までにかかった世代数 : %3d世代", lastGeneration);
  LineBreaks(file, 1);
  Put(file, "完成までにかかった時間 : %d時間%2d分%2d秒", static_cast<int>(total / 3600),
      static_cast<int>((total % 3600) / 60), static_cast<int>(total % 60));
  LineBreaks(file, 3);

  for (int i = 0; i <= lastGeneration; ++i) {
    const int s = WholeSeconds(generationSeconds_[i]);
    Put(file, " -------");
    Put(file, "%2d世代目 ", i);
    Put(file, "（%d分%d秒）-------", s / 60, s % 60);
    LineBreaks(file, 2);
    if (i < lastGeneration) {
      const SelectionList& list = record.lists[i];
      if (list.count <= 0) {
        Put(file, "　　選択した個体なし");
        LineBreaks(file, 1);
      } else {
        Put(file, "　　選択した個体(%d個)", list.count);
        LineBreaks(file, 1);
        for (int k = 0; k < list.count && k < kPopulationSize; ++k) {
          PutEntry(file, list.position[k], list.generation[k]);
        }
      }
    } else {
      Put(file, "　　最後に出力した個体");
      LineBreaks(file, 1);
      PutEntry(file, record.lastOutput.position[0], record.lastOutput.generation[0]);
    }
    LineBreaks(file, 2);
  }

  if (!log.Commit()) return fail(MessageId::kTextCloseFailed);
  return true;
}
