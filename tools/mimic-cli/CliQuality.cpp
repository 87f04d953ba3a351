// The quality report: seeded scripted runs through the Enter press, checked at fixed
// generations, and the listing of one generation's checks.
#include "CliQuality.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CliMessages.h"
#include "RandomSource.h"
#include "RunState.h"
#include "ScriptedRun.h"

namespace {

// Measures how often bred faces come out broken. PrintQualityReport breeds seeded runs for each
// kind of script, checks whole generations at the listed points and adds the results to tallies,
// which PrintTable prints as percentages. PrintFaceChecks puts a checker to one generation of an
// archive it is given and lists the records one by one. In both, the checker's span has to be
// learned from generation 0 before the first check, because proportions are judged against it.
constexpr int kReportRows = static_cast<int>(std::size(kReportGenerations));

// The counts behind one table row. A face with two counted defects adds one to defective and one
// to each of the two kinds, so the kinds can add up to more than defective.
struct Tally {
  int faces = 0;
  int defective = 0;
  int kinds[kFaceDefectCount]{};

  void Add(const FaceCheck& c, std::uint32_t counted) {
    ++faces;
    // The mask narrows only the "any" figure; the loop below counts each kind whether or not its
    // bit is in it.
    if ((c.defects & counted) != 0) ++defective;
    for (int d = 0; d < kFaceDefectCount; ++d) kinds[d] += c.Has(static_cast<FaceDefect>(d));
  }
};

struct ScriptKind {
  const char* title;
  int fewest;  // faces marked per generation: fewest..most
  int most;
};
constexpr ScriptKind kScripts[] = {
    {"one face marked per generation", 1, 1},
    {"2-4 faces marked per generation", 2, 4},
};

// The marks of one Enter press: distinct cells of page 0 of the newest generation. The script's
// own generator (not the breeding one) chooses them, so a run is the same on every machine.
std::vector<RecordAddress> ChooseMarks(std::mt19937& script, const ScriptKind& kind, int g) {
  // For 2..4 the remainder is 0, 1 or 2, giving 2, 3 or 4 marks; for 1..1 it is 0. The raw output
  // of mt19937 is fixed by the C++ standard, while the library's distributions may differ between
  // implementations.
  const int count = kind.fewest + static_cast<int>(script() % (kind.most - kind.fewest + 1));
  std::vector<RecordAddress> marks;
  // A cell already taken is drawn again. This ends because the scripts ask for at most 4 of the
  // page's 24 cells; a kind asking for more than a page would loop forever.
  while (static_cast<int>(marks.size()) < count) {
    const int p = static_cast<int>(script() % kPageSize);
    bool taken = false;
    for (const RecordAddress& a : marks) taken = taken || a.position == p;
    if (!taken) marks.push_back(RecordAddress{g, p});
  }
  return marks;
}

// A measure of a part the face does not draw is shown as "-".
void PrintMeasure(const char* name, double v, std::FILE* out) {
  if (v == FaceMeasures::kNotDrawn) {
    std::fprintf(out, " %s=-", name);
  } else {
    std::fprintf(out, " %s=%.3f", name, v);
  }
}

void PrintMeasures(const FaceMeasures& m, std::FILE* out) {
  PrintMeasure("eye-opening", m.eyeOpening, out);
  PrintMeasure("eye-width", m.eyeWidthToHead, out);
  std::fprintf(out, " eye-line-turn=%.1f", m.eyeLineTurn);
  PrintMeasure("brow-gap", m.browAboveEye, out);
  PrintMeasure("nose-lip", m.noseToLip, out);
  PrintMeasure("mouth-chin", m.mouthToChin, out);
  // A join under hair is marked with "h".
  const double turns[4] = {m.templeTurn, m.cheekTurn, m.jawTurn, m.chinTurn};
  std::fputs(" turns=", out);
  for (int j = 0; j < 4; ++j) {
    std::fprintf(out, "%s%.1f%s", j > 0 ? "/" : "", turns[j], m.joinUnderHair[j] ? "h" : "");
  }
  std::fprintf(out, " corner=%.1f", m.polylineCorner);
}

double Share(int n, int of) {
  // A row that no face reached gives 0 instead of dividing by zero. Starting with 100.0 keeps the
  // sum in floating point: 12 of 48 gives 25, where 12 / 48 in integers would be 0.
  return of == 0 ? 0.0 : 100.0 * n / of;
}

// Bit d of columns stands for defect d. Heading and cells must test the same bits and keep the
// same width: " %17s" and " %16.1f%%" both take 18 characters.
void PrintTable(std::FILE* out, const char* title, const Tally (&rows)[kReportRows],
                std::uint32_t columns) {
  std::fprintf(out, "%s\n%4s %7s", title, "gen", "any");
  for (int d = 0; d < kFaceDefectCount; ++d) {
    if ((columns >> d) & 1u) std::fprintf(out, " %17s", FaceDefectName(static_cast<FaceDefect>(d)));
  }
  std::fputc('\n', out);
  for (int r = 0; r < kReportRows; ++r) {
    const Tally& t = rows[r];
    std::fprintf(out, "%4d %6.1f%%", kReportGenerations[r], Share(t.defective, t.faces));
    for (int d = 0; d < kFaceDefectCount; ++d) {
      if ((columns >> d) & 1u) std::fprintf(out, " %16.1f%%", Share(t.kinds[d], t.faces));
    }
    std::fputc('\n', out);
  }
  std::fputc('\n', out);
}

}  // namespace

bool PrintQualityReport(const char* dataFolder, int runs, BreedingMode mode, CheckProfile profile,
                        std::uint32_t counted, std::FILE* out) {
  if (mode == BreedingMode::kGuided) {
    std::fprintf(out, "quality report: %d seeded runs of each kind, guided breeding\n", runs);
  } else {
    std::fprintf(out, "quality report: %d seeded runs of each kind, \"keep faces natural\" %s\n",
                 runs, mode == BreedingMode::kNatural ? "on" : "off");
  }
  std::fputs("share of the faces that are broken (any) and that show each defect\n", out);
  const std::uint32_t columns = DefectsOf(profile);
  // Defects outside the profile are dropped first, so the comparison below tells only whether a
  // column is left out of "any". With columns 0111 and counted 1101 the mask leaves 0101, and the
  // line names defects 0 and 2.
  counted &= columns;
  if (profile == CheckProfile::kGuided) {
    std::fputs("checked by the guided checks: the face's relationships, no coordinate ranges\n",
               out);
  }
  if (counted != columns) {
    std::fputs("\"any\" counts only:", out);
    for (int d = 0; d < kFaceDefectCount; ++d) {
      if ((counted >> d) & 1u) std::fprintf(out, " %s", FaceDefectName(static_cast<FaceDefect>(d)));
    }
    std::fputc('\n', out);
  }
  std::fputc('\n', out);
  const std::uint32_t savedState = RandomState();
  for (const ScriptKind& kind : kScripts) {
    // Both tallies gather over all runs of one script kind. Faces of page 0 go into both, so ten
    // full runs give 240 faces in a row of page and 480 in a row of all.
    Tally page[kReportRows];
    Tally all[kReportRows];
    for (int run = 0; run < runs; ++run) {
      // The archive's room: never on the stack; a fresh run each time.
      auto session = std::make_unique<RunState>(dataFolder);
      if (session->LoadError()) {
        Complain(session->LoadError());
        return false;
      }
      session->SetBreedingMode(mode);
      // Proportions are measured against this run's starting faces, guard or no guard.
      session->checker.span.Learn(&session->archive.At(0, 0), kPageSize);
      // Breeding and marking get the same seed, run + 1, in both script kinds and in each mode, so
      // reports for different modes start from the same seeds.
      SetRandomState(static_cast<std::uint32_t>(run + 1));
      std::mt19937 script(static_cast<std::uint32_t>(run + 1));
      NullSurface screen;
      PaintScriptGrid(*session, screen);
      for (int g = 0, row = 0; row < kReportRows; ++g) {
        // Matching one row at a time needs kReportGenerations to rise strictly: a number already
        // passed would never match, and its row and those after it would stay empty.
        if (g == kReportGenerations[row]) {
          for (int p = 0; p < kPopulationSize; ++p) {
            const FaceCheck c = session->checker.Check(session->archive.At(g, p), profile);
            all[row].Add(c, counted);
            if (p < kPageSize) page[row].Add(c, counted);
          }
          ++row;
        }
        // Once the last row is filled no further press is made; the loop condition then ends the
        // run. Presses at generations 0 to 98 are enough to reach 99.
        if (row >= kReportRows) continue;
        const std::vector<RecordAddress> marks = ChooseMarks(script, kind, g);
        // Quiet about the last generation: the report breeds up to it on purpose.
        const MessageFn complain = [](const Message& message) { Complain(message); };
        if (!EnterMarks(*session, marks.data(), static_cast<int>(marks.size()), screen, complain,
                        MessageFn())) {
          // A failed press ends this run only. Its later rows get no faces from it, and their
          // shares are taken over the faces the other runs brought.
          break;
        }
      }
    }
    PrintTable(out, (std::string(kind.title) + ", page 0 (24 faces)").c_str(), page, columns);
    PrintTable(out, (std::string(kind.title) + ", all 48 faces").c_str(), all, columns);
  }
  // The runs reseeded the breeding generator; this lets later breeding go on from the state it had
  // before them.
  SetRandomState(savedState);
  return true;
}

void PrintFaceChecks(const GenerationArchive& archive, int g, FaceChecker& checker,
                     CheckProfile profile, std::FILE* out) {
  // A span learned earlier is kept. Otherwise page 0 of generation 0 sets it, passed as a pointer
  // to its first record, which relies on the page's records lying next to each other in the
  // archive.
  if (!checker.span.Learned()) checker.span.Learn(&archive.At(0, 0), kPageSize);
  for (int p = 0; p < kPopulationSize; ++p) {
    const FaceCheck c = checker.Check(archive.At(g, p), profile);
    std::fprintf(out, "%d", p);
    if (c.Whole()) std::fputs(" whole", out);
    for (int d = 0; d < kFaceDefectCount; ++d) {
      if (c.Has(static_cast<FaceDefect>(d))) {
        std::fprintf(out, " %s", FaceDefectName(static_cast<FaceDefect>(d)));
      }
    }
    std::fprintf(out, " hull=%.4f", c.hullRatio);
    if (profile == CheckProfile::kGuided) PrintMeasures(c.measures, out);
    std::fputc('\n', out);
  }
}
