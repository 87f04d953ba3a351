// Runs the simulated users and the one-face runs in worker processes and prints the tables.
#include "LikenessReport.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "DrawnCoordinates.h"
#include "FaceBuilder.h"
#include "FaceDescription.h"
#include "FaceFiles.h"
#include "FaceRenderer.h"
#include "LikenessPictures.h"
#include "LikenessStatistics.h"
#include "LikenessTargets.h"
#include "OneFaceRuns.h"
#include "ProcessPool.h"
#include "SelectionList.h"
#include "SimulatedUser.h"

namespace {

// Loads the starting faces and targets into one Bench, runs the simulated users and the one-face
// runs as two batches of worker jobs, and reduces the results to text tables and, on request,
// picture sheets. Results are matched by position: runs[j] answers jobs[j], and a one-face result
// sits at mode index times runs per mode plus run index, so the code that makes the jobs and the
// code that reads the results must keep the same order. The Bench has to be complete before the
// workers start.
constexpr int kMarkCounts[] = {1, 3};
constexpr int kTableGenerations[] = {5, 10, 20, 40};
constexpr double kHalved = 0.5;

// Everything the runs read, made once before the workers start (they share it by fork).
struct Bench {
  std::unique_ptr<StartFaces> faces = std::make_unique<StartFaces>();
  std::unique_ptr<Individual[]> generation0 = std::make_unique<Individual[]>(kPopulationSize);
  // Signatures of the first kPageSize records of generation0, index for index.
  std::unique_ptr<FaceSignature[]> starting = std::make_unique<FaceSignature[]>(kPageSize);
  LikenessScale scale;
  std::vector<LikenessTarget> targets;
  // Same order and length as targets, so one target index serves both.
  std::vector<std::unique_ptr<FaceSignature>> targetSignatures;
  // LoadTargets fills in every mode when the options name none, so that modes[0] can be read
  // later.
  std::vector<BreedingMode> modes;
  // The starting faces' range of each measure.
  double low[kFaceMeasureCount]{};
  double high[kFaceMeasureCount]{};
};

// The starting faces: false after telling why.
bool LoadStartingFaces(const char* dataFolder, Bench& b, const LikenessComplaints& complain) {
  Message failure = ReadStartFaces(*b.faces, dataFolder);
  // Skipped when reading failed, so the message passed on is that of the first failure.
  if (!failure) failure = BuildStartPopulation(*b.faces, b.generation0.get());
  if (failure) {
    complain.message(failure);
    return false;
  }
  for (int p = 0; p < kPageSize; ++p) {
    // DescribeFace settles only its own copy, so the record itself must be settled here for
    // MeasureFace, which reads the absolute points.
    SettleRecord(b.generation0[p]);
    DescribeFace(b.generation0[p], b.starting[p]);
    for (int m = 0; m < kFaceMeasureCount; ++m) {
      const double v = MeasureFace(b.generation0[p], static_cast<FaceMeasure>(m));
      // The first face sets both ends of the range. Values of 50, 44 and 57 give 50..50, then
      // 44..50, then 44..57.
      b.low[m] = p == 0 ? v : std::min(b.low[m], v);
      b.high[m] = p == 0 ? v : std::max(b.high[m], v);
    }
  }
  // Needs every signature of the page, since the scale is a median over all pairs: 24 * 23 / 2 =
  // 276.
  b.scale = LearnLikenessScale(b.starting.get(), kPageSize);
  return true;
}

// The targets and the modes: "" or what is wrong.
std::string LoadTargets(const LikenessOptions& o, Bench& b) {
  std::string text = kLikenessTargetsText;
  // The built-in targets stand unless a file is named. A named file that cannot be opened is an
  // error and does not fall back to them.
  if (!o.targets.empty() && !ReadTextFile(o.targets, text)) {
    return "cannot read the targets '" + o.targets + "'";
  }
  const std::string error = ReadLikenessTargets(text, b.targets);
  if (!error.empty()) return (o.targets.empty() ? "targets: " : o.targets + ": ") + error;
  if (o.quick) {
    // The first inside and the first outside target.
    std::vector<LikenessTarget> kept;
    // The first pass looks for an inside target and the second for an outside one. A list that
    // lacks one of the kinds leaves a single target. The chosen elements are moved out, so
    // b.targets is replaced as a whole afterwards.
    for (bool outside : {false, true}) {
      for (LikenessTarget& t : b.targets) {
        if (t.face != nullptr && t.outside == outside) {
          kept.push_back(std::move(t));
          break;
        }
      }
    }
    b.targets = std::move(kept);
  }
  // Runs after the quick option has thinned the list; done earlier, targetSignatures[t] would no
  // longer belong to targets[t].
  for (const LikenessTarget& t : b.targets) {
    b.targetSignatures.push_back(std::make_unique<FaceSignature>());
    DescribeFace(*t.face, *b.targetSignatures.back());
  }
  b.modes = o.modes;
  if (b.modes.empty()) {
    for (int m = 0; m < kBreedingModeCount; ++m) b.modes.push_back(static_cast<BreedingMode>(m));
  }
  return "";
}

// The user runs in job order: mode, k, target, seed.
struct UserJob {
  BreedingMode mode;
  // marks is the k of the tables, target an index into Bench::targets, and seed counts from 1.
  int marks, target, seed;
};
// One job for each combination of mode, mark count, target and seed: 2 modes, 2 mark counts, 10
// targets and 3 seeds give 120 jobs. The tables pick their runs by comparing these fields, then
// read runs at the same index.
std::vector<UserJob> UserJobs(const Bench& b, const LikenessOptions& o) {
  std::vector<UserJob> jobs;
  for (BreedingMode mode : b.modes) {
    for (int k : kMarkCounts) {
      for (int t = 0; t < static_cast<int>(b.targets.size()); ++t) {
        for (int s = 1; s <= o.seeds; ++s) jobs.push_back({mode, k, t, s});
      }
    }
  }
  return jobs;
}

// The generations the table shows: those of kTableGenerations the runs reach, and the last.
std::vector<int> TableGenerations(int generations) {
  std::vector<int> shown;
  for (int g : kTableGenerations) {
    if (g <= generations) shown.push_back(g);
  }
  // With 30 generations the loop gives 5, 10, 20 and this adds 30. With 40 the list already ends
  // in 40, and with 3 it is empty and becomes just 3.
  if (shown.empty() || shown.back() != generations) shown.push_back(generations);
  return shown;
}

// The first generation whose best is at most half generation 0's, or -1.
int HalvedAt(const UserRunResult& r, int generations) {
  for (int g = 0; g <= generations; ++g) {
    // From a start of 0.8 the first best of 0.4 or less answers. A run that starts at distance 0
    // counts as halved at generation 0, because 0 <= 0.5 * 0.
    if (r.best[g] <= kHalved * r.best[0]) return g;
  }
  return -1;
}

// Each run's best is divided by its own start before the median is taken, so targets with a
// distant start weigh no more than near ones: 0.30 after 0.60 and 0.50 after 1.00 both count as
// 0.500.
void PrintLikenessTable(std::FILE* out, const Bench& b, const LikenessOptions& o,
                        const std::vector<UserJob>& jobs, const std::vector<UserRunResult>& runs) {
  const std::vector<int> shown = TableGenerations(o.generations);
  std::fprintf(out,
               "median of the best distance shown so far / the best of generation 0 (%d seeds "
               "per target)\n%-8s %2s %-8s %4s",
               o.seeds, "mode", "k", "targets", "runs");
  for (int g : shown) std::fprintf(out, " %6s", ("g" + std::to_string(g)).c_str());
  std::fprintf(out, "  %7s  %s\n", "halved", "by generation (median, last)");
  constexpr const char* kGroups[] = {"all", "inside", "outside"};
  for (BreedingMode mode : b.modes) {
    for (int k : kMarkCounts) {
      for (int group = 0; group < 3; ++group) {
        std::vector<const UserRunResult*> rows;
        for (std::size_t j = 0; j < jobs.size(); ++j) {
          const bool outside = b.targets[jobs[j].target].outside;
          // Group 0 takes every target. For group 1 the comparison asks for outside == false, for
          // group 2 for outside == true.
          if (jobs[j].mode == mode && jobs[j].marks == k &&
              (group == 0 || outside == (group == 2))) {
            rows.push_back(&runs[j]);
          }
        }
        // The targets may all be of one kind; the other kind then gets no row.
        if (rows.empty()) continue;
        std::fprintf(out, "%-8s %2d %-8s %4zu", BreedingModeName(mode), k, kGroups[group],
                     rows.size());
        for (int g : shown) {
          std::vector<double> ratios;
          for (const UserRunResult* r : rows) {
            // A target among the starting faces is met at generation 0: nothing left to close.
            ratios.push_back(r->best[0] > 0 ? r->best[g] / r->best[0] : 0.0);
          }
          std::fprintf(out, " %6.3f", Median(ratios));
        }
        // Holds only the runs that halved, so the median and the last are taken over those alone.
        // "8/10  6, 15" means that eight of ten runs halved, with a median generation of 6 and the
        // slowest at 15.
        std::vector<double> when;
        for (const UserRunResult* r : rows) {
          const int g = HalvedAt(*r, o.generations);
          if (g >= 0) when.push_back(g);
        }
        const std::string halved = std::to_string(when.size()) + "/" + std::to_string(rows.size());
        std::fprintf(out, "  %7s", halved.c_str());
        // max_element gives the end iterator for an empty list, which must not be dereferenced, so
        // a row without a halved run stops after its count.
        if (!when.empty()) {
          std::fprintf(out, "  %g, %g", Median(when), *std::max_element(when.begin(), when.end()));
        }
        std::fputc('\n', out);
      }
    }
  }
  std::fputc('\n', out);
}

// Each target's median over the seeds at the last generation, a column per mode and k: which
// people a breeding fails.
void PrintTargetTable(std::FILE* out, const Bench& b, const LikenessOptions& o,
                      const std::vector<UserJob>& jobs, const std::vector<UserRunResult>& runs) {
  std::fprintf(out, "per target at generation %d (median over the seeds)\n%-44s %5s", o.generations,
               "target", "start");
  for (BreedingMode mode : b.modes) {
    for (int k : kMarkCounts) {
      std::fprintf(out, " %10s",
                   (std::string(BreedingModeName(mode)) + " k=" + std::to_string(k)).c_str());
    }
  }
  std::fputc('\n', out);
  for (std::size_t t = 0; t < b.targets.size(); ++t) {
    double start = 0;
    std::vector<double> cells;
    for (BreedingMode mode : b.modes) {
      for (int k : kMarkCounts) {
        std::vector<double> ratios;
        for (std::size_t j = 0; j < jobs.size(); ++j) {
          if (jobs[j].target != static_cast<int>(t) || jobs[j].mode != mode || jobs[j].marks != k) {
            continue;
          }
          const UserRunResult& r = runs[j];
          // The start column shows one value per target, so each matching run simply overwrites
          // it.
          start = r.best[0];
          // The index is o.generations and not one less, because generation 0 takes the first
          // place in best.
          ratios.push_back(r.best[0] > 0 ? r.best[o.generations] / r.best[0] : 0.0);
        }
        // One cell is added per mode and mark count in the order of the header's loops, which puts
        // it under its own heading.
        cells.push_back(Median(ratios));
      }
    }
    const std::string name =
        std::string(b.targets[t].outside ? "outside: " : "inside: ") + b.targets[t].title;
    // The width pads a short title and the precision cuts a long one at 44 bytes, so the columns
    // stay in line.
    std::fprintf(out, "%-44.44s %5.3f", name.c_str(), start);
    for (double c : cells) std::fprintf(out, " %11.3f", c);
    std::fputc('\n', out);
  }
  std::fputc('\n', out);
}

// Prints how far the runs of each mode got towards the values that lie beyond the starting range.
// Runs of both mark counts share a cell, so jobs are picked by target and mode alone.
void PrintRangeTable(std::FILE* out, const Bench& b, const std::vector<UserJob>& jobs,
                     const std::vector<UserRunResult>& runs) {
  std::fprintf(out,
               "proportions the outside targets ask for beyond the 24 starting faces: the furthest "
               "value shown\ntowards the target (runs with k = 1 and 3, every seed) and the runs "
               "that went past the range\n%-34s %-18s %-13s %7s",
               "target", "measure", "start range", "target");
  for (BreedingMode mode : b.modes) std::fprintf(out, "  %-14s", BreedingModeName(mode));
  std::fputc('\n', out);
  for (std::size_t t = 0; t < b.targets.size(); ++t) {
    if (!b.targets[t].outside) continue;
    for (int m = 0; m < kFaceMeasureCount; ++m) {
      const double asked = MeasureFace(*b.targets[t].face, static_cast<FaceMeasure>(m));
      const bool below = asked<b.low[m], above = asked> b.high[m];
      // With a start range of 40..60 a target at 70 gets a row, while one at 50 or exactly 60 gets
      // none. From here on exactly one of the flags is set, so below alone gives the direction.
      if (!below && !above) continue;
      const bool ratio = static_cast<FaceMeasure>(m) == FaceMeasure::kHeadShape;
      const char* format = ratio ? "%.3f" : "%.0f";
      char range[64], target[32];
      std::snprintf(range, sizeof range, ratio ? "%.3f..%.3f" : "%.0f..%.0f", b.low[m], b.high[m]);
      std::snprintf(target, sizeof target, format, asked);
      std::fprintf(out, "%-34.34s %-18s %-13s %7s", b.targets[t].title.c_str(),
                   FaceMeasureName(static_cast<FaceMeasure>(m)), range, target);
      for (BreedingMode mode : b.modes) {
        // Starts at the far end of the wrong side, so the first run counted replaces it. It is not
        // printed as it stands: with no run counted the cell shows a dash.
        double furthest = below ? 1e300 : -1e300;
        int past = 0, count = 0;
        for (std::size_t j = 0; j < jobs.size(); ++j) {
          if (jobs[j].target != static_cast<int>(t) || jobs[j].mode != mode) continue;
          const UserRunResult& r = runs[j];
          // A run without generations stays out of both numbers of the cell.
          if (r.generations == 0) continue;
          ++count;
          furthest = below ? std::min(furthest, r.low[m]) : std::max(furthest, r.high[m]);
          // The comparison adds 0 or 1. For a target below a range of 40..60, a run whose lowest
          // value is 38 went past the range, and one that stopped at 40 did not.
          past += below ? r.low[m] < b.low[m] : r.high[m] > b.high[m];
        }
        char cell[64];
        char value[32] = "-";
        if (count > 0) std::snprintf(value, sizeof value, format, furthest);
        // A cell such as "66 3/6" gives the furthest value, then the runs past the range out of
        // the runs counted.
        std::snprintf(cell, sizeof cell, "%s %d/%d", value, past, count);
        std::fprintf(out, "  %-14s", cell);
      }
      std::fputc('\n', out);
    }
  }
  std::fputc('\n', out);
}

// Lays the one-face runs of a mode end to end, up to o.children children, and marks each genome
// value that moved within that stretch. The drawn coordinates left unmarked are then listed by
// name.
void PrintFreedomTable(std::FILE* out, const Bench& b, const LikenessOptions& o,
                       const std::vector<int>& drawn, int runsPerMode,
                       const std::vector<OneFaceRunResult>& runs) {
  int sameInAll = 0;
  for (int v : drawn) {
    bool same = true;
    for (int p = 1; p < kPageSize; ++p) {
      // Comparing every face with face 0 is enough to show that all of them agree on the value.
      same = same && GenomeValue(b.generation0[p], v) == GenomeValue(b.generation0[0], v);
    }
    sameInAll += same;
  }
  std::fprintf(out,
               "freedom: the %zu drawn coordinates (moved by some mutation group, and the drawing "
               "of some\nstarting face changes when they move; %d are equal in all 24 starting "
               "faces) that moved in\nsome child of one-face runs (random marks, seeds 1..)\n",
               drawn.size(), sameInAll);
  std::fprintf(out, "%-8s %8s %9s  %s\n", "mode", "children", "moved", "never moved");
  for (std::size_t i = 0; i < b.modes.size(); ++i) {
    std::vector<bool> moved(kGenomeValues, false);
    int counted = 0;
    for (int r = 0; r < runsPerMode && counted < o.children; ++r) {
      const OneFaceRunResult& run = runs[i * runsPerMode + r];
      for (int v = 0; v < kGenomeValues; ++v) {
        // firstMoved counts children within its own run and is negative for a value that did not
        // move, so the children of earlier runs are added before the limit is applied. With 200
        // counted and a limit of 300, a first move at 99 counts (299) and one at 100 does not.
        if (run.firstMoved[v] >= 0 && counted + run.firstMoved[v] < o.children) moved[v] = true;
      }
      // Capped at the limit, which also ends the loop: runs of 200 and 250 children against a
      // limit of 300 give 200, then 300.
      counted = std::min(o.children, counted + run.children);
    }
    int movedCount = 0;
    std::string never;
    for (int v : drawn) {
      if (moved[v]) {
        ++movedCount;
      } else {
        never += (never.empty() ? "" : ", ") + GenomeValueName(v);
      }
    }
    const std::string share = std::to_string(movedCount) + "/" + std::to_string(drawn.size());
    std::fprintf(out, "%-8s %8d %9s  ", BreedingModeName(b.modes[i]), counted, share.c_str());
    // The list wrapped under its column.
    constexpr std::size_t kWidth = 70;
    std::size_t column = 0;
    std::size_t start = 0;
    if (never.empty()) never = "none";
    while (start < never.size()) {
      std::size_t end = never.find(", ", start);
      // An item keeps its comma and space, so the next search starts right at the following name.
      // The last item has no separator and runs to the end.
      end = end == std::string::npos ? never.size() : end + 2;
      const std::string item = never.substr(start, end - start);
      // An item of 12 characters at column 60 would reach 72 and moves to a new line. The test for
      // column > 0 avoids a break before the first item of a line.
      if (column > 0 && column + item.size() > kWidth) {
        std::fprintf(out, "\n%30s", "");
        column = 0;
      }
      std::fputs(item.c_str(), out);
      column += item.size();
      start = end;
    }
    std::fputc('\n', out);
  }
  std::fputc('\n', out);
}

// Sets the page's spread at generation 0 beside its spread at generation 10, under random marks
// and under the simulated users. At most o.varietyRuns one-face runs per mode are read, even when
// the freedom table needed more.
void PrintVarietyTable(std::FILE* out, const Bench& b, const LikenessOptions& o, int runsPerMode,
                       const std::vector<OneFaceRunResult>& oneFace,
                       const std::vector<UserJob>& jobs, const std::vector<UserRunResult>& runs) {
  std::fprintf(out,
               "variety: the page's spread (mean distance between the 24 faces of page 0), "
               "median over runs\n%-8s %6s %20s %14s %14s\n",
               "mode", "g0", "g10 one face random", "g10 user k=1", "g10 user k=3");
  for (std::size_t i = 0; i < b.modes.size(); ++i) {
    std::vector<double> start, random;
    for (int r = 0; r < std::min(runsPerMode, o.varietyRuns); ++r) {
      start.push_back(oneFace[i * runsPerMode + r].spread0);
      random.push_back(oneFace[i * runsPerMode + r].spread10);
    }
    std::fprintf(out, "%-8s %6.3f %20.3f", BreedingModeName(b.modes[i]), Median(start),
                 Median(random));
    for (int k : kMarkCounts) {
      std::vector<double> user;
      for (std::size_t j = 0; j < jobs.size(); ++j) {
        // spread10 is taken only from runs that reached generation 10. When none did, the cell
        // shows a dash.
        if (jobs[j].mode == b.modes[i] && jobs[j].marks == k && runs[j].generations >= 10) {
          user.push_back(runs[j].spread10);
        }
      }
      if (user.empty()) {
        std::fprintf(out, " %14s", "-");
      } else {
        std::fprintf(out, " %14.3f", Median(user));
      }
    }
    std::fputc('\n', out);
  }
}

// The sheets of the pictures option; false after complaining when one cannot be written.
bool WriteSheets(const Bench& b, const LikenessOptions& o, const std::vector<UserJob>& jobs,
                 const std::vector<UserRunResult>& runs, const LikenessComplaints& complain) {
  constexpr int kCell = 120;
  for (BreedingMode mode : b.modes) {
    std::vector<LikenessSheetRow> rows;
    for (std::size_t t = 0; t < b.targets.size(); ++t) {
      // The columns are the target, its nearest starting face, and the nearest face reached with k
      // = 1 and with k = 3. The null holds the second place until the loop below finds that face.
      LikenessSheetRow row{b.targets[t].face.get(), nullptr};
      double nearest = 1e300;
      for (int p = 0; p < kPageSize; ++p) {
        // The distance is taken from the signature, but the picture needs the record; both arrays
        // use the same index p.
        const double d = LikenessDistance(b.starting[p], *b.targetSignatures[t], b.scale);
        if (d < nearest) {
          nearest = d;
          row[1] = &b.generation0[p];
        }
      }
      for (int k : kMarkCounts) {
        for (std::size_t j = 0; j < jobs.size(); ++j) {
          if (jobs[j].mode == mode && jobs[j].marks == k && jobs[j].target == static_cast<int>(t) &&
              jobs[j].seed == 1) {
            // The rows hold plain pointers into runs and the Bench, so neither may be changed or
            // resized before the sheet is written.
            row.push_back(&runs[j].nearest);
          }
        }
      }
      rows.push_back(row);
    }
    const std::string path = o.pictures + "/likeness-" + BreedingModeName(mode) + ".png";
    if (!WriteLikenessSheet(rows, kCell, path)) {
      complain.text(("cannot write the picture '" + path + "'").c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// Overwrites these fields and leaves the rest alone, so a seed count or number of generations
// meant to win must be set after this call. Ten generations are the fewest that still fill the g10
// user columns of the variety table.
void MakeQuick(LikenessOptions& o) {
  o.quick = true;
  o.seeds = 1;
  o.generations = 10;
  o.children = 300;
  o.varietyRuns = 1;
}

// All loading and running comes before the first line is printed, so a failure there writes
// nothing to out. A sheet that cannot be written also gives false, but by then the tables are
// printed.
bool PrintLikenessReport(const char* dataFolder, const LikenessOptions& o, std::FILE* out,
                         const LikenessComplaints& complain) {
  Bench b;
  if (!LoadStartingFaces(dataFolder, b, complain)) return false;
  const std::string error = LoadTargets(o, b);
  if (!error.empty()) {
    complain.text(error.c_str());
    return false;
  }
  const int workers = o.jobs > 0 ? o.jobs : OnlineProcessors();

  const std::vector<UserJob> jobs = UserJobs(b, o);
  std::vector<UserRunResult> runs;
  const bool usersRan =
      RunInProcesses<UserRunResult>(static_cast<int>(jobs.size()), workers, runs, [&](int j) {
        UserRunSetup setup;
        setup.faces = b.faces.get();
        setup.target = b.targetSignatures[jobs[j].target].get();
        setup.scale = b.scale;
        setup.mode = jobs[j].mode;
        setup.marks = jobs[j].marks;
        setup.seed = static_cast<std::uint32_t>(jobs[j].seed);
        setup.generations = o.generations;
        return RunSimulatedUser(setup);
      });

  // Enough one-face runs for the children asked for (a generation breeds at least 40) and for
  // the variety table.
  constexpr int kChildrenPerRunAtLeast = 40 * kOneFaceGenerations;
  // Adding the divisor less one rounds the division up. If a run bred at least 400 children, 1000
  // children would need (1000 + 399) / 400 = 3 runs, and a varietyRuns of 5 would raise that to 5.
  const int runsPerMode =
      std::max(o.varietyRuns, (o.children + kChildrenPerRunAtLeast - 1) / kChildrenPerRunAtLeast);
  std::vector<OneFaceRunResult> oneFace;
  const bool oneFaceRan = RunInProcesses<OneFaceRunResult>(
      runsPerMode * static_cast<int>(b.modes.size()), workers, oneFace, [&](int j) {
        // Jobs lie in blocks of runsPerMode, one block per mode. With 3 runs per mode, job 7 is
        // mode index 7 / 3 = 2 with seed 7 % 3 + 1 = 2. The freedom and variety tables find it
        // again at i * runsPerMode + r, so a change here must be made there too.
        return RunOneFaceRun(*b.faces, b.modes[j / runsPerMode],
                             static_cast<std::uint32_t>(j % runsPerMode + 1), b.scale);
      });
  if (!usersRan || !oneFaceRan) {
    complain.text("likeness: a worker process failed");
    return false;
  }
  const std::vector<int> drawn = FindDrawnCoordinates(b.generation0.get(), kPageSize, workers);

  int outside = 0;
  std::vector<double> start, startInside, startOutside;
  for (std::size_t t = 0; t < b.targets.size(); ++t) {
    outside += b.targets[t].outside;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      // Picks one run per target, so that each target enters the medians once however many seeds,
      // modes and mark counts were run.
      if (jobs[j].target == static_cast<int>(t) && jobs[j].seed == 1 && jobs[j].marks == 1 &&
          jobs[j].mode == b.modes[0]) {
        start.push_back(runs[j].best[0]);
        (b.targets[t].outside ? startOutside : startInside).push_back(runs[j].best[0]);
      }
    }
  }
  std::fprintf(out,
               "likeness: %zu targets (%zu inside the starting faces' range, %d outside) x %d "
               "seeds, %d generations, modes",
               b.targets.size(), b.targets.size() - outside, outside, o.seeds, o.generations);
  for (BreedingMode mode : b.modes) std::fprintf(out, " %s", BreedingModeName(mode));
  std::fprintf(out,
               "\ndistance: mean of geometry (1 = %.2f face units) and blurred pixels (1 = %.4f "
               "grey), each the median\nover the 276 pairs of starting faces; the best starting "
               "face is at %.3f from a target (median;\ninside %.3f, outside %.3f)\n\n",
               b.scale.geometry, b.scale.pixels, Median(start), Median(startInside),
               Median(startOutside));
  PrintLikenessTable(out, b, o, jobs, runs);
  PrintTargetTable(out, b, o, jobs, runs);
  PrintRangeTable(out, b, jobs, runs);
  PrintFreedomTable(out, b, o, drawn, runsPerMode, oneFace);
  PrintVarietyTable(out, b, o, runsPerMode, oneFace, jobs, runs);
  // Without a pictures folder no sheet is tried and the report has succeeded once the tables are
  // printed.
  return o.pictures.empty() || WriteSheets(b, o, jobs, runs, complain);
}
