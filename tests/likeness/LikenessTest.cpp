// The likeness benchmark's parts on the committed starting faces: targets built as starting
// faces are, a distance that sees what it should, seeded runs that repeat, worker processes that
// keep runs apart, and the freedom counts against what the guard is known to hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "DrawnCoordinates.h"
#include "FaceDataReader.h"
#include "FaceDescription.h"
#include "FaceDistance.h"
#include "FaceFiles.h"
#include "FaceMeasures.h"
#include "FaceRenderer.h"
#include "LikenessTargets.h"
#include "OneFaceRuns.h"
#include "ProcessPool.h"
#include "RandomSource.h"
#include "SelectionList.h"
#include "SimulatedUser.h"

namespace {

const std::string kSource = MIMIC_SOURCE_DIR;

// The committed starting faces, generation 0 built from them, their signatures and scale.
struct Starting {
  std::unique_ptr<StartFaces> faces = std::make_unique<StartFaces>();
  std::unique_ptr<Individual[]> records = std::make_unique<Individual[]>(kPopulationSize);
  std::unique_ptr<FaceSignature[]> signatures = std::make_unique<FaceSignature[]>(kPageSize);
  LikenessScale scale;
  Starting() {
    EXPECT_FALSE(ReadStartFaces(*faces, (kSource + "/Data").c_str()));
    EXPECT_FALSE(BuildStartPopulation(*faces, records.get()));
    for (int p = 0; p < kPageSize; ++p) {
      SettleRecord(records[p]);
      DescribeFace(records[p], signatures[p]);
    }
    scale = LearnLikenessScale(signatures.get(), kPageSize);
  }
};
const Starting& StartingFaces() {
  static const Starting* s = new Starting;
  return *s;
}
const std::vector<int>& DrawnCoordinates() {
  static const std::vector<int>* drawn =
      new std::vector<int>(FindDrawnCoordinates(StartingFaces().records.get(), kPageSize, 4));
  return *drawn;
}

FaceBook ReadBook(const std::string& text) {
  FaceBook book;
  EXPECT_EQ(ReadFaceBook(text, book), "");
  return book;
}

std::string StartingDescriptions() {
  std::string text;
  EXPECT_TRUE(ReadTextFile(kSource + "/tools/facegen/faces.txt", text));
  return text;
}

TEST(LikenessTargets, AreBuiltExactlyAsTheStartingFacesAre) {
  // The starting faces' own descriptions, read as targets, give generation 0's records.
  std::string text = StartingDescriptions();
  for (std::size_t at = 0; (at = text.find("[face ", at)) != std::string::npos;) {
    at = text.find("] ", at) + 2;
    text.insert(at, "inside: ");
  }
  std::vector<LikenessTarget> targets;
  ASSERT_EQ(ReadLikenessTargets(text, targets), "");
  ASSERT_EQ(targets.size(), static_cast<std::size_t>(kPageSize));
  const Starting& s = StartingFaces();
  for (int p = 0; p < kPageSize; ++p) {
    const Individual& a = *targets[p].face;
    const Individual& b = s.records[p];
    EXPECT_EQ(std::memcmp(&a.face, &b.face, sizeof a.face), 0) << p;
    EXPECT_EQ(std::memcmp(&a.hair.haegiwa, &b.hair.haegiwa, sizeof a.hair.haegiwa), 0) << p;
    // No hair elements: no bred face has them.
    EXPECT_EQ(a.hair.kamiyouso.flags[0], 0);
  }
}

TEST(LikenessTargets, TitlesSayTruthfullyWhetherATargetLiesOutsideTheStartingFaces) {
  const FaceBook starting = ReadBook(StartingDescriptions());
  std::string text;
  ASSERT_TRUE(ReadTextFile(kSource + "/likeness/targets.txt", text));
  EXPECT_EQ(text, kLikenessTargetsText);  // the built-in copy is the committed file
  const FaceBook book = ReadBook(text);
  std::vector<LikenessTarget> targets;
  ASSERT_EQ(ReadLikenessTargets(text, targets), "");
  ASSERT_EQ(targets.size(), book.faces.size());
  int beyond[kFaceParameterCount]{};  // -1 below every starting face, 1 above, per target
  for (std::size_t t = 0; t < targets.size(); ++t) {
    int outside = 0;
    for (int k = 0; k < kFaceParameterCount; ++k) {
      double low = starting.faces[0].value[k], high = low;
      for (const FaceDescription& d : starting.faces) {
        low = std::min(low, d.value[k]);
        high = std::max(high, d.value[k]);
      }
      const double v = book.faces[t].value[k];
      beyond[k] = v < low ? -1 : v > high ? 1 : 0;
      outside += beyond[k] != 0;
    }
    EXPECT_EQ(targets[t].outside, outside > 0) << targets[t].title;
    // The people the benchmark must hold, by what makes them lie outside.
    const std::string& title = targets[t].title;
    if (title.find("long narrow face") != std::string::npos) {
      EXPECT_EQ(beyond[k_cheek], -1);
    }
    if (title.find("very broad face, big") != std::string::npos) {
      EXPECT_EQ(beyond[k_cheek], 1);
      EXPECT_EQ(beyond[k_eye_open], 1);
    }
    if (title.find("pointed chin") != std::string::npos) {
      EXPECT_EQ(beyond[k_chin_point], -1);
    }
    if (title.find("very wide mouth") != std::string::npos) {
      EXPECT_EQ(beyond[k_mouth_width], 1);
    }
  }
  for (const char* needed :
       {"long narrow face", "very broad face, big", "pointed chin", "very wide mouth"}) {
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const LikenessTarget& t) {
      return t.outside && t.title.find(needed) != std::string::npos;
    })) << needed;
  }
}

TEST(LikenessTargets, ATitleWithoutItsPlaceIsRefused) {
  std::vector<LikenessTarget> targets;
  EXPECT_EQ(ReadLikenessTargets("[face 1] someone\n", targets),
            "face 1: the title must start with inside: or outside:");
  EXPECT_EQ(ReadLikenessTargets("# nobody\n", targets), "no [face N] section: no target");
  EXPECT_EQ(ReadLikenessTargets("[face 1] inside: x\nears = 2\n", targets),
            "line 2: unknown face parameter ears");
}

TEST(FaceDistance, StartingFacesAreOneApartAndAFaceIsNoneFromItself) {
  const Starting& s = StartingFaces();
  std::vector<double> combined;
  for (int i = 0; i < kPageSize; ++i) {
    EXPECT_EQ(LikenessDistance(s.signatures[i], s.signatures[i], s.scale), 0.0);
    for (int j = i + 1; j < kPageSize; ++j) {
      const double d = LikenessDistance(s.signatures[i], s.signatures[j], s.scale);
      EXPECT_EQ(d, LikenessDistance(s.signatures[j], s.signatures[i], s.scale));
      combined.push_back(d);
    }
  }
  std::nth_element(combined.begin(), combined.begin() + combined.size() / 2, combined.end());
  // Each half's median is 1 by its scale; the two halves rank pairs alike, so their mean's
  // median lies near 1 too.
  EXPECT_NEAR(combined[combined.size() / 2], 1.0, 0.15);
  EXPECT_GT(s.scale.geometry, 1.0);  // face units: the 24 differ by several units
  EXPECT_GT(s.scale.pixels, 0.01);
}

// A copy of the starting face with the mouth's anchor (77) moved down by dy units.
Individual MouthMoved(double dy) {
  Individual face = StartingFaces().records[0];
  face.face.relative[77].y += dy;
  SettleRecord(face);
  return face;
}

TEST(FaceDistance, GeometryCountsEachPartAlikeAndPixelsGrowWithTheMove) {
  const Starting& s = StartingFaces();
  FaceSignature two, six;
  DescribeFace(MouthMoved(2), two);
  DescribeFace(MouthMoved(6), six);
  // Every mouth point moved by 6, nothing else: the mouth part's 6 over the five parts.
  EXPECT_NEAR(GeometryDistance(six, s.signatures[0]), 6.0 / kLikenessPartCount, 1e-9);
  EXPECT_NEAR(GeometryDistance(two, s.signatures[0]), 2.0 / kLikenessPartCount, 1e-9);
  // The blur makes the picture's distance grow with the move instead of jumping once.
  const double nearer = PixelDistance(two, s.signatures[0]);
  const double farther = PixelDistance(six, s.signatures[0]);
  EXPECT_GT(nearer, 0.0);
  EXPECT_GT(farther, 1.5 * nearer);
}

TEST(FaceMeasures, ReadTheDrawnProportions) {
  const Starting& s = StartingFaces();
  const Individual& face = s.records[0];
  EXPECT_EQ(MeasureFace(face, FaceMeasure::kMouthWidth), std::fabs(face.face.absolute[79].x));
  EXPECT_EQ(MeasureFace(face, FaceMeasure::kJawWidth), std::fabs(face.face.absolute[171].x));
  // Face 1: head_width 87 (point 168, the widest) on a head 210 high.
  EXPECT_NEAR(MeasureFace(face, FaceMeasure::kHeadShape), 2 * 87.0 / 210.0, 1e-9);
}

UserRunResult UserRun(BreedingMode mode, int marks, std::uint32_t seed, const FaceSignature& target,
                      int generations) {
  UserRunSetup setup;
  setup.faces = StartingFaces().faces.get();
  setup.target = &target;
  setup.scale = StartingFaces().scale;
  setup.mode = mode;
  setup.marks = marks;
  setup.seed = seed;
  setup.generations = generations;
  return RunSimulatedUser(setup);
}

// Field by field: the result's padding bytes hold anything.
bool SameRun(const UserRunResult& a, const UserRunResult& b) {
  return std::equal(std::begin(a.best), std::end(a.best), std::begin(b.best)) &&
         a.generations == b.generations &&
         std::equal(std::begin(a.low), std::end(a.low), std::begin(b.low)) &&
         std::equal(std::begin(a.high), std::end(a.high), std::begin(b.high)) &&
         a.spread10 == b.spread10 &&
         std::memcmp(&a.nearest.face, &b.nearest.face, sizeof a.nearest.face) == 0;
}

TEST(SimulatedUser, RepeatsWithItsSeedAndOnlyEverGetsCloser) {
  std::vector<LikenessTarget> targets;
  ASSERT_EQ(ReadLikenessTargets(kLikenessTargetsText, targets), "");
  FaceSignature target;
  DescribeFace(*targets.back().face, target);
  for (int m = 0; m < kBreedingModeCount; ++m) {
    const BreedingMode mode = static_cast<BreedingMode>(m);
    const UserRunResult a = UserRun(mode, 3, 7, target, 6);
    const UserRunResult b = UserRun(mode, 3, 7, target, 6);
    EXPECT_TRUE(SameRun(a, b)) << BreedingModeName(mode);
    EXPECT_EQ(a.generations, 6);
    for (int g = 1; g <= 6; ++g) EXPECT_LE(a.best[g], a.best[g - 1]);
    // Generation 0's best is the nearest starting face.
    double nearest = 1e300;
    for (int p = 0; p < kPageSize; ++p) {
      nearest = std::min(
          nearest, LikenessDistance(StartingFaces().signatures[p], target, StartingFaces().scale));
    }
    EXPECT_EQ(a.best[0], nearest);
    EXPECT_LE(a.low[0], a.high[0]);
    const UserRunResult other = UserRun(mode, 3, 8, target, 6);
    EXPECT_FALSE(SameRun(a, other));
  }
  // A target that is a starting face is met at once.
  const UserRunResult met = UserRun(BreedingMode::kClassic, 1, 1, StartingFaces().signatures[5], 2);
  EXPECT_EQ(met.best[0], 0.0);
}

TEST(ProcessPool, RunsAreKeptApartAndAFailedWorkerIsReported) {
  // Each job sets and draws from the one global random state: in one process or in four, each
  // job must see only its own draws.
  const auto job = [](int i) {
    SetRandomState(static_cast<std::uint32_t>(i));
    long sum = 0;
    for (int k = 0; k < 1000; ++k) sum += NextRandom();
    return sum;
  };
  std::vector<long> here, apart;
  ASSERT_TRUE(RunInProcesses<long>(37, 1, here, job));
  ASSERT_TRUE(RunInProcesses<long>(37, 4, apart, job));
  EXPECT_EQ(here, apart);
  std::vector<int> failed;
  EXPECT_FALSE(RunInProcesses<int>(5, 2, failed, [](int i) {
    if (i == 3) _exit(1);
    return i;
  }));
  std::vector<int> none;
  EXPECT_TRUE(RunInProcesses<int>(0, 4, none, [](int i) { return i; }));
  EXPECT_TRUE(none.empty());
}

TEST(DrawnCoordinates, AreThoseWhoseMoveChangesADrawing) {
  const Starting& s = StartingFaces();
  const std::vector<int>& drawn = DrawnCoordinates();
  const auto has = [&](int v) { return std::find(drawn.begin(), drawn.end(), v) != drawn.end(); };
  struct Case {
    int point;
    int axis;  // 0 x, 1 y
    bool shows;
  };
  const Case cases[] = {
      {9, 0, true},     // the iris centre
      {79, 0, true},    // the mouth corner
      {171, 0, true},   // the jaw angle
      {76, 0, false},   // drawn as the mirror of 78
      {173, 0, false},  // drawn as 152
      {52, 1, false},   // drawn on 55
      {167, 0, false},  // drawn on the midline
      {42, 1, false},   // never drawn
  };
  for (const Case& c : cases) EXPECT_EQ(has(2 * c.point + c.axis), c.shows) << c.point;
  EXPECT_TRUE(has(StartingFaceSpan::kHaegiwaValues + 2 * 5 + 1));  // the hair's side point
  // In one process, of the first six faces: none of what they show is missing.
  const std::vector<int> some = FindDrawnCoordinates(s.records.get(), 6, 1);
  EXPECT_TRUE(std::includes(drawn.begin(), drawn.end(), some.begin(), some.end()));
  EXPECT_GT(some.size(), drawn.size() * 3 / 4);
  EXPECT_EQ(GenomeValueName(2 * 171), "face 171.x");
  EXPECT_EQ(GenomeValueName(StartingFaceSpan::kHaegiwaValues + 11), "hairline 5.y");
}

TEST(OneFaceRuns, TheGuardHoldsEveryCoordinateTheStartingFacesShare) {
  // With the guard a drawn coordinate equal in all 24 starting faces has an empty range and
  // never moves; without it, such coordinates move (the eye points' x do, for one).
  const Starting& s = StartingFaces();
  const std::vector<int>& drawn = DrawnCoordinates();
  const OneFaceRunResult classic = RunOneFaceRun(*s.faces, BreedingMode::kClassic, 3, s.scale);
  const OneFaceRunResult natural = RunOneFaceRun(*s.faces, BreedingMode::kNatural, 3, s.scale);
  EXPECT_GE(classic.children, 40 * kOneFaceGenerations);
  int shared = 0, movedClassic = 0;
  for (int v : drawn) {
    bool same = true;
    for (int p = 1; p < kPageSize; ++p) {
      same = same && GenomeValue(s.records[p], v) == GenomeValue(s.records[0], v);
    }
    if (!same) continue;
    ++shared;
    EXPECT_EQ(natural.firstMoved[v], -1) << GenomeValueName(v);
    movedClassic += classic.firstMoved[v] >= 0;
  }
  EXPECT_GT(shared, 0);
  EXPECT_GT(movedClassic, 0);
  EXPECT_GE(classic.firstMoved[2 * 9], 0);     // the iris centre's x
  EXPECT_EQ(classic.firstMoved[2 * 171], -1);  // the jaw is held in the starting faces
  EXPECT_LT(classic.firstMoved[2 * 9], classic.children);
  // The page narrows from generation 0's spread.
  EXPECT_GT(classic.spread0, 0.9);
  EXPECT_LT(classic.spread10, classic.spread0);
}

}  // namespace
