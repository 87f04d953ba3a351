// The committed starting faces: they are exactly what the generator makes from their
// descriptions, every mutation group but the held ones can move from each of them, the held
// ones never do, they leave bred children room to drift, and together they show every variant
// of the eyes, brows, nose, mouth, lines and hairline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "FaceBuilder.h"
#include "FaceDataReader.h"
#include "FaceDescription.h"
#include "FaceFiles.h"
#include "FaceLoadCheck.h"
#include "FaceRenderer.h"
#include "GenerationArchive.h"
#include "GeometrySurface.h"
#include "MutationGroups.h"
#include "RandomSource.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = MIMIC_SOURCE_DIR;

class StartingFaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    records_ = std::make_unique<Individual[]>(kPopulationSize);
    loadError_ = LoadStartPopulation(records_.get(), (kSource + "/Data").c_str());
  }
  static void TearDownTestSuite() { records_.reset(); }

  const Individual& Face(int n) const { return records_[n - 1]; }

  std::set<int> FaceFlagValues(int flag) const {
    std::set<int> values;
    for (int n = 1; n <= 24; ++n) values.insert(Face(n).face.flags[flag]);
    return values;
  }
  std::set<int> HairFlagValues(int flag) const {
    std::set<int> values;
    for (int n = 1; n <= 24; ++n) values.insert(Face(n).hair.haegiwa.flags[flag]);
    return values;
  }

  static std::unique_ptr<Individual[]> records_;
  static Message loadError_;
};
std::unique_ptr<Individual[]> StartingFaces::records_;
Message StartingFaces::loadError_;

TEST(StartingFaceFiles, AreWhatTheGeneratorMakesFromTheDescriptions) {
  std::string text;
  ASSERT_TRUE(ReadTextFile(kSource + "/tools/facegen/faces.txt", text));
  FaceBook book;
  ASSERT_EQ(ReadFaceBook(text, book), "");
  ASSERT_EQ(book.faces.size(), 24u);
  const TempDir dir;
  ASSERT_FALSE(dir.Path().empty());
  const fs::path out = dir.Path() / "Data";
  ASSERT_EQ(WriteStartingFaces(book, out.string()), "");
  int compared = 0;
  for (int n = 1; n <= 24; ++n) {
    const std::string folder = "facedata" + std::to_string(n);
    for (const char* name : {"face.txt", "haegiwa.txt", "kamiyouso.txt"}) {
      const fs::path made = out / folder / name;
      const fs::path committed = fs::path(kSource) / "Data" / folder / name;
      const bool shared = std::string(name) == "kamiyouso.txt";
      if (shared && n != 1) {
        EXPECT_FALSE(fs::exists(made));
        continue;
      }
      std::string a, b;
      ASSERT_TRUE(ReadTextFile(made.string(), a)) << made;
      ASSERT_TRUE(ReadTextFile(committed.string(), b)) << committed;
      EXPECT_EQ(a, b) << committed << " differs from the generator's output; run mimic-facegen";
      ++compared;
    }
  }
  EXPECT_EQ(compared, 49);
}

TEST(StartingFaceFiles, DescriptionsDrawWithoutKnownProblems) {
  std::string text;
  ASSERT_TRUE(ReadTextFile(kSource + "/tools/facegen/faces.txt", text));
  FaceBook book;
  ASSERT_EQ(ReadFaceBook(text, book), "");
  for (const FaceDescription& d : book.faces) {
    FaceFeatures face;
    HaegiwaData hair;
    BuildFace(d, face, hair);
    for (const std::string& problem : CheckDrawing(d, face, hair)) {
      ADD_FAILURE() << "face " << d.number << ": " << problem;
    }
  }
}

TEST_F(StartingFaces, EveryMutationGroupButTheHeldOnesCanMoveFromEveryFace) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  for (int n = 1; n <= 24; ++n) {
    for (int g = 1; g <= kFaceGroupCount; ++g) {
      EXPECT_EQ(FaceGroupTestHolds(g, Face(n).face.relative), !IsHeldFaceGroup(g))
          << "face " << n << " group " << g;
    }
    for (int g = 1; g <= kHaegiwaGroupCount; ++g) {
      EXPECT_TRUE(HaegiwaGroupTestHolds(g, Face(n).hair.haegiwa.relative))
          << "face " << n << " hairline group " << g;
    }
  }
}

TEST_F(StartingFaces, LoadUnscaled) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  // The files are written in the frame the loader normalises to, so loading keeps the
  // designed whole numbers.
  for (int n = 1; n <= 24; ++n) {
    const FaceFeatures& f = Face(n).face;
    EXPECT_EQ(f.absolute[167].y, -105) << n;
    EXPECT_EQ(f.absolute[154].y, 105) << n;
    EXPECT_EQ(f.absolute[9].x, std::round(f.absolute[9].x)) << n;
    EXPECT_EQ(Face(n).hair.haegiwa.absolute[0].x, f.absolute[166].x) << n;
  }
}

TEST_F(StartingFaces, KeepClearOfTheCellEdge) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  // One marked face per generation moves the head, neck and hair points a few units each time;
  // a face drawn up to the edge of its cell spills over it after a generation or two.
  constexpr int kCell = 300;  // one unit per pixel
  constexpr int kMargin = 15;
  GeometrySurface surface;
  for (int n = 1; n <= 24; ++n) {
    surface.Reset(kCell);
    Individual copy = Face(n);
    DrawIndividual(copy, surface, kCell / 2, kCell / 2, kCell, 1);
    const DrawnExtent all = surface.TotalExtent();
    ASSERT_TRUE(all.drawn) << n;
    EXPECT_GE(all.left, kMargin) << "face " << n;
    EXPECT_GE(all.top, kMargin) << "face " << n;
    EXPECT_LE(all.right, kCell - kMargin) << "face " << n;
    EXPECT_LE(all.bottom, kCell - kMargin) << "face " << n;
  }
}

TEST_F(StartingFaces, LeaveRoomInTheRulesThatTieAPointToItsNeighbours) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  // Where a breeding rule keeps one point beyond another and both drift, a rule that holds only
  // just keeps pushing the points apart: the cheek out past the temple dents the head beside
  // the eyes, the shoulders swell, the eyes and brows part. Some room at the start keeps these
  // pushes rare in the first generations.
  struct Rule {
    const char* what;
    double (*room)(const Point* p);
    double least;
  };
  const Rule rules[] = {
      {"cheek 169 outside the temple 166", [](const Point* p) { return p[166].x - p[169].x; }, 8},
      {"shoulder corner 159 outside the cheek 169",
       [](const Point* p) { return p[169].x - p[159].x; }, 12},
      {"eye points 0, 6, 10, 14, 18 left of the midline",
       [](const Point* p) {
         return -std::max({p[0].x, p[6].x, p[10].x, p[14].x, p[18].x});
       },
       6},
      {"frown lines 35-38 left of the midline",
       [](const Point* p) {
         return -std::max({p[35].x, p[36].x, p[37].x, p[38].x});
       },
       8},
  };
  for (int n = 1; n <= 24; ++n) {
    const Point* p = Face(n).face.absolute;
    for (const Rule& rule : rules) {
      EXPECT_GE(rule.room(p), rule.least) << "face " << n << ": " << rule.what;
    }
  }
}

TEST_F(StartingFaces, HoldTheCrownJawAndShouldersBeyondAnyTry) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  // Each held group's rule must stay broken whatever a try moves (4 units a point, 8 between
  // two) and however bred children mix the faces: the shoulders' offsets come from one parent
  // and their anchor, like every head point, from another.
  constexpr double kBeyondAnyTry = 8 + 8;
  for (int a = 1; a <= 24; ++a) {
    const Point* r = Face(a).face.relative;  // lone points: relative is absolute
    EXPECT_GE(r[174].x - r[167].x, kBeyondAnyTry) << "face " << a << ": 174 left of 167";
    EXPECT_GE(r[172].x - r[173].x, kBeyondAnyTry) << "face " << a << ": 172 left of 173";
    for (int b = 1; b <= 24; ++b) {
      const Point* base = Face(b).face.relative;
      EXPECT_GE(base[161].x + r[164].x - base[170].x, kBeyondAnyTry)
          << "shoulders of face " << a << " on face " << b << ": 164 outside 170";
    }
  }
}

TEST_F(StartingFaces, BreedingLeavesTheHeldPointsWhereOneStartingFaceHasThem) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  auto archive = std::make_unique<GenerationArchive>();
  ASSERT_FALSE(archive->LoadGenerationZero((kSource + "/Data").c_str()));
  constexpr int kHeld[] = {161, 166, 167, 170, 171, 172, 173, 174};
  const auto fromOneFace = [&](const Individual& child) {
    for (int n = 1; n <= 24; ++n) {
      bool same = true;
      for (int k : kHeld) {
        same = same && child.face.relative[k].x == Face(n).face.relative[k].x &&
               child.face.relative[k].y == Face(n).face.relative[k].y;
      }
      if (same) return true;
    }
    return false;
  };
  // One face marked, then two to four, 30 generations each: mutation moves nothing held, and
  // crossover takes the held points together from one face.
  SetRandomState(11);
  std::mt19937 script(5);
  for (int g = 0; g < 60; ++g) {
    SelectionList list;
    const int marks = g < 30 ? 1 : 2 + static_cast<int>(script() % 3);
    for (int m = 0; m < marks; ++m) {
      list.generation[m] = g < 30 ? g : static_cast<int>(script() % (g + 1));
      list.position[m] = static_cast<int>((script() % 6) * 4 + m);
    }
    list.count = marks;
    ASSERT_EQ(archive->BreedNextGeneration(list, {}, {}), BreedResult::kBred);
    for (int p = 0; p < kPopulationSize; ++p) {
      EXPECT_TRUE(fromOneFace(archive->At(g + 1, p))) << "record " << g + 1 << ":" << p;
    }
  }
}

TEST_F(StartingFaces, ShowEveryVariant) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  auto expect = [](const std::set<int>& have, std::initializer_list<int> want, const char* what) {
    for (int v : want) EXPECT_TRUE(have.count(v)) << what << " never takes the value " << v;
  };
  expect(FaceFlagValues(3), {0, 1, 2, 3, 4, 5}, "eye style (face flag 3)");
  expect(FaceFlagValues(17), {1, 2}, "brow style (face flag 17)");
  expect(FaceFlagValues(24), {0, 1, 2}, "bridge line (face flag 24)");
  expect(FaceFlagValues(25), {0, 1}, "nose wings (face flag 25)");
  expect(FaceFlagValues(26), {0, 1}, "nose flare (face flag 26)");
  expect(FaceFlagValues(27), {0, 1}, "nostrils (face flag 27)");
  expect(FaceFlagValues(28), {0, 1}, "nose tip (face flag 28)");
  expect(FaceFlagValues(41), {0, 1}, "open mouth (face flag 41)");
  expect(FaceFlagValues(42), {0, 1, 2}, "lip corners (face flag 42)");
  expect(FaceFlagValues(44), {0, 1}, "opening width (face flag 44)");
  expect(FaceFlagValues(45), {0, 1, 2}, "mouth line (face flag 45)");
  expect(FaceFlagValues(50), {0, 1, 2}, "forehead lines (face flag 50)");
  for (int flag : {51, 61, 79, 81}) expect(FaceFlagValues(flag), {0, 1}, "face lines");
  expect(FaceFlagValues(62), {0, 1, 2, 3}, "philtrum (face flag 62)");
  expect(HairFlagValues(0), {0, 1}, "hair (haegiwa flag 0)");
  expect(HairFlagValues(3), {0, 1}, "hair on head (haegiwa flag 3)");
  expect(HairFlagValues(4), {0, 1}, "hair mass in front / behind (haegiwa flag 4)");
  expect(HairFlagValues(10), {0, 1}, "side locks (haegiwa flag 10)");
  expect(HairFlagValues(14), {0, 1}, "locks in front / behind (haegiwa flag 14)");
  expect(HairFlagValues(25), {0, 1}, "side patches (haegiwa flag 25)");
  expect(HairFlagValues(30), {0, 1}, "top patch (haegiwa flag 30)");
}

TEST_F(StartingFaces, AreTwentyFourDifferentPeople) {
  ASSERT_FALSE(loadError_) << ShapeOf(loadError_.Id()).code;
  // Head width at the cheekbone and eye, nose and mouth placement differ widely.
  std::map<std::tuple<double, double, double, double>, int> seen;
  double narrowest = 1e9, widest = 0;
  for (int n = 1; n <= 24; ++n) {
    const Point* p = Face(n).face.absolute;
    auto [at, added] = seen.insert({{p[169].x, p[9].y, p[58].y, p[77].y}, n});
    EXPECT_TRUE(added) << "faces " << at->second << " and " << n
                       << " share head width and eye, nose and mouth heights";
    narrowest = std::min(narrowest, -p[169].x);
    widest = std::max(widest, -p[169].x);
  }
  EXPECT_GE(widest - narrowest, 20);
}

}  // namespace
