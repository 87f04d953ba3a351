// Run files: a scripted run saved and opened again is the same run, record for record, and goes
// on as if it had never stopped; an empty file is a fresh run; damaged and foreign files are
// refused with a message naming them and leave everything as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FixtureData.h"
#include "MessageWords.h"
#include "RandomSource.h"
#include "RunFile.h"
#include "ScriptedRun.h"
#include "TestFiles.h"

namespace {

const char* const kData = MIMIC_SOURCE_DIR "/Data";

// A clock that moves on 7 seconds each time it is read.
std::int32_t g_now = 1000;
std::int32_t SteppingClock() {
  return g_now += 7;
}

using Marks = std::vector<RecordAddress>;

// n keys the format does not name, each followed by a comma.
std::string ManyKeys(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "\"k" + std::to_string(i) + "\":0,";
  return keys;
}

std::unique_ptr<RunState> FreshRun() {
  auto run = std::make_unique<RunState>(kData, SteppingClock);
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  return run;
}

void Breed(RunState& run, const Marks& marks) {
  NullSurface screen;
  ASSERT_TRUE(EnterMarks(run, marks.data(), static_cast<int>(marks.size()), screen, {}, {}));
}

bool SameRecord(const Individual& a, const Individual& b) {
  return a.samplingStep == b.samplingStep && std::memcmp(&a.face, &b.face, sizeof a.face) == 0 &&
         std::memcmp(&a.hair, &b.hair, sizeof a.hair) == 0;
}

// Generations 0..newest of both runs, record by record; the number of records that differ.
int DifferentRecords(const RunState& a, const RunState& b) {
  int different = 0;
  for (int g = 0; g <= a.Newest(); ++g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      different += !SameRecord(a.archive.At(g, p), b.archive.At(g, p));
    }
  }
  return different;
}

bool SameAddress(RecordAddress a, RecordAddress b) {
  return a.generation == b.generation && a.position == b.position;
}

// How each record was made is not stored: the replay must make it again.
int DifferentLineages(const RunState& a, const RunState& b) {
  int different = 0;
  for (int g = 0; g <= a.Newest(); ++g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      const RecordLineage& x = a.archive.Lineage(g, p);
      const RecordLineage& y = b.archive.Lineage(g, p);
      bool same =
          x.origin == y.origin && x.parentCount == y.parentCount && x.mutations == y.mutations &&
          x.guardRebreeds == y.guardRebreeds && SameAddress(x.hairFrom, y.hairFrom) &&
          SameAddress(x.hairFlagsFrom, y.hairFlagsFrom) && x.lockedRegions == y.lockedRegions;
      for (int i = 0; i < 3; ++i) same = same && SameAddress(x.parents[i], y.parents[i]);
      different += !same;
    }
  }
  return different;
}

bool SameList(const SelectionList& a, const SelectionList& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i) {
    if (!a.SameEntry(i, b, i)) return false;
  }
  return true;
}

// A run that uses everything a file holds: several lists (one with an unmark in it), the guard
// switched on half way, changed colours, marks not yet bred, an older generation in view and
// an output face.
std::unique_ptr<RunState> ScriptedRun() {
  auto run = FreshRun();
  Breed(*run, {{0, 3}});
  Breed(*run, {{1, 0}, {1, 5}, {0, 7}});
  run->SetKeepNatural(true);
  run->locks.Lock(FaceRegion::kEyes, {1, 5});  // locks change children without a random draw
  Breed(*run, {{2, 1}, {2, 2}, {2, 3}, {1, 4}, {2, 9}, {0, 11}});
  run->locks.Unlock(FaceRegion::kEyes);
  run->locks.Lock(FaceRegion::kHairline, {3, 2});
  run->ToggleMark(3, 4);
  run->ToggleMark(3, 8);
  run->ToggleMark(2, 6);
  run->ToggleMark(3, 4);  // unmarked: (2, 6) moves into its place
  Breed(*run, {});
  run->ToggleMark(4, 23);
  run->ToggleMark(0, 1);
  run->SetColor(kHairColor, MakeColorRef(10, 20, 30));
  run->SetColor(kBackgroundColor, MakeColorRef(250, 240, 230));
  run->viewedGeneration = 2;
  run->MarkOutput({3, 17});
  run->SetExaggeration(140);
  return run;
}

class RunFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRandomState(1); }
  TempDir dir_;
};

TEST_F(RunFileTest, SavedAndOpenedRunIsTheSameRun) {
  auto run = ScriptedRun();
  const std::string path = dir_ / "portrait.mimic";
  Message message;
  ASSERT_TRUE(SaveRunFile(*run, path.c_str(), &message)) << Words(message);
  const std::uint32_t savedRandom = RandomState();

  SetRandomState(99);  // whatever happened in between
  OpenedRun opened = OpenRunFile(path.c_str(), kData, SteppingClock);
  ASSERT_NE(opened.run, nullptr) << opened.message;
  const RunState& back = *opened.run;
  ASSERT_EQ(back.Newest(), 4);
  EXPECT_EQ(DifferentRecords(*run, back), 0);
  EXPECT_EQ(DifferentLineages(*run, back), 0);
  for (int g = 0; g <= 4; ++g) {
    EXPECT_TRUE(SameList(run->selection.lists[g], back.selection.lists[g])) << g;
  }
  EXPECT_EQ(back.selection.fresh, 0);
  EXPECT_EQ(back.colors, run->colors);
  EXPECT_EQ(back.viewedGeneration, 2);
  // The preview shows a face of that generation (its focus cell), not one of generation 0.
  EXPECT_EQ(back.PreviewTarget().generation, 2);
  EXPECT_EQ(back.PreviewTarget().position, back.focusCell);
  EXPECT_TRUE(back.KeepNatural());
  EXPECT_EQ(back.exaggeration, 140);
  EXPECT_TRUE(back.locks.Locked(FaceRegion::kHairline));
  EXPECT_FALSE(back.locks.Locked(FaceRegion::kEyes));
  EXPECT_EQ(back.locks.from[static_cast<int>(FaceRegion::kHairline)].generation, 3);
  EXPECT_EQ(back.selection.lastOutput.generation[0], 3);
  EXPECT_EQ(back.selection.lastOutput.position[0], 17);
  for (int g = 0; g <= 4; ++g) {
    EXPECT_EQ(back.clock.GenerationSeconds(g), run->clock.GenerationSeconds(g)) << g;
  }
  EXPECT_EQ(back.clock.GenerationIndex(), 4);
  EXPECT_EQ(RandomState(), savedRandom);
}

TEST_F(RunFileTest, OpenAndContinueEqualsNeverStopping) {
  for (BreedingMode mode :
       {BreedingMode::kClassic, BreedingMode::kNatural, BreedingMode::kGuided}) {
    SetRandomState(1);
    auto straight = FreshRun();
    straight->SetBreedingMode(mode);
    Breed(*straight, {{0, 3}, {0, 8}});
    Breed(*straight, {{1, 2}});
    const std::string text = RunFileText(*straight);
    Breed(*straight, {{2, 0}, {1, 1}});
    Breed(*straight, {{3, 5}});

    SetRandomState(12345);
    OpenedRun opened = RunFromBytes(text, "run.mimic", kData, SteppingClock);
    ASSERT_NE(opened.run, nullptr) << opened.message;
    EXPECT_EQ(opened.run->Breeding(), mode);
    Breed(*opened.run, {{2, 0}, {1, 1}});
    Breed(*opened.run, {{3, 5}});
    EXPECT_EQ(DifferentRecords(*straight, *opened.run), 0) << BreedingModeName(mode);
    EXPECT_EQ(DifferentLineages(*straight, *opened.run), 0) << BreedingModeName(mode);
    EXPECT_EQ(opened.run->steps[4].randomAfter, straight->steps[4].randomAfter);
    EXPECT_EQ(opened.run->archive.Guided().stepScale, straight->archive.Guided().stepScale);
  }
}

TEST_F(RunFileTest, ModesChangedDuringARunReplayAndOldFilesKeepTheirForm) {
  auto run = FreshRun();
  run->SetBreedingMode(BreedingMode::kGuided);
  Breed(*run, {{0, 3}});
  run->SetBreedingMode(BreedingMode::kClassic);
  Breed(*run, {{1, 2}, {1, 7}});
  run->SetBreedingMode(BreedingMode::kGuided);
  Breed(*run, {{2, 23}});
  run->SetBreedingMode(BreedingMode::kNatural);
  const std::string text = RunFileText(*run);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  ASSERT_TRUE(doc.is_object());
  // Classic and natural steps are written as before guided breeding; guided ones say so.
  EXPECT_EQ(doc["steps"][0]["breeding"], "guided");
  EXPECT_FALSE(doc["steps"][1].contains("breeding"));
  EXPECT_FALSE(doc["steps"][1].contains("stepScale"));
  EXPECT_FALSE(doc.contains("breeding"));
  EXPECT_TRUE(doc["keepNatural"].get<bool>());
  OpenedRun opened = RunFromBytes(text, "mixed.mimic", kData, SteppingClock);
  ASSERT_NE(opened.run, nullptr) << opened.message;
  EXPECT_EQ(DifferentRecords(*run, *opened.run), 0);
  EXPECT_EQ(opened.run->Breeding(), BreedingMode::kNatural);
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(opened.run->steps[g].mode, run->steps[g].mode) << g;

  // A step size that the replay does not reach, or a mode nobody knows, is refused.
  nlohmann::json changed = doc;
  changed["steps"][2]["stepScale"] = 0.5;
  EXPECT_EQ(RunFromBytes(changed.dump(), "scale.mimic", kData, SteppingClock).run, nullptr);
  changed = doc;
  changed["steps"][0]["breeding"] = "psychic";
  EXPECT_EQ(RunFromBytes(changed.dump(), "mode.mimic", kData, SteppingClock).run, nullptr);
}

TEST_F(RunFileTest, AnEmptyFileIsAFreshRun) {
  auto run = ScriptedRun();
  for (const char* bytes : {"", "\r\n  \n"}) {
    const std::string path = dir_ / "old.mimic";
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    SetRandomState(555);
    OpenedRun opened = OpenRunFile(path.c_str(), kData, SteppingClock);
    ASSERT_NE(opened.run, nullptr) << opened.message;
    EXPECT_EQ(opened.run->Newest(), 0);
    EXPECT_EQ(opened.run->selection.lists[0].count, 0);
    EXPECT_EQ(DifferentRecords(*std::make_unique<RunState>(kData, SteppingClock), *opened.run), 0);
    EXPECT_EQ(RandomState(), 555u) << "a fresh run goes on with the program's random state";
  }
  // Without the starting faces it cannot be made: the loader's message.
  const OpenedRun none = RunFromBytes("", "old.mimic", (dir_ / "nowhere").c_str(), SteppingClock);
  EXPECT_EQ(none.run, nullptr);
  EXPECT_EQ(none.message.Id(), MessageId::kFaceFileOpen);
}

TEST_F(RunFileTest, DamagedForeignAndNewerFilesAreRefusedWithAMessage) {
  auto run = FreshRun();
  Breed(*run, {{0, 3}});
  Breed(*run, {{1, 2}, {0, 4}});
  const std::string good = RunFileText(*run);
  using Json = nlohmann::ordered_json;
  const Json doc = Json::parse(good);
  // The good file with one change made to it.
  const auto edited = [&](const std::function<void(Json&)>& change) {
    Json d = doc;
    change(d);
    return d.dump();
  };
  struct Case {
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {good.substr(0, good.size() / 2), "は壊れています：途中で切れているか"},
      {"hello", "は系列ファイルでも履歴ファイルでもありません"},
      {"\x89PNG\r\n\x1a\n", "は系列ファイルでも履歴ファイルでもありません"},
      {R"({"format":"something-else","version":1})",
       "は系列ファイルでも履歴ファイルでもありません"},
      {"[1,2,3]", "は系列ファイルでも履歴ファイルでもありません"},
      {edited([](Json& d) { d["version"] = 2; }), "この版より新しい系列ファイルです（形式 2）"},
      {edited([](Json& d) { d["version"] = "1"; }), "項目「version」"},
      {edited([](Json& d) { d.erase("steps"); }), "項目「steps」"},
      {edited([](Json& d) { d["steps"][0]["marks"][0][1] = 24; }), "第0世代の選択に範囲外の個体"},
      {edited([](Json& d) { d["steps"][0]["marks"][0][0] = 1; }), "第0世代の選択に範囲外の個体"},
      {edited([](Json& d) {
         d["steps"][1]["marks"][1] = {1, 2};
       }),
       "第1世代の選択に同じ個体が二度"},
      {edited([](Json& d) { d["steps"][0]["marks"] = Json::array(); }), "項目「marks」"},
      {edited([](Json& d) { d["steps"][0]["randomAfter"] = 1ull << 32; }), "項目「randomAfter」"},
      {edited([](Json& d) { d["steps"][1]["randomAfter"] = 7; }),
       "第2世代の交配が保存されたとおりに再現できません"},
      {edited([](Json& d) { d["steps"][0]["randomBefore"] = 2; }), "第1世代の交配"},
      {edited([](Json& d) { d["startFaces"]["face"][5]["points"].push_back(1); }),
       "項目「startFaces」"},
      {edited([](Json& d) { d["startFaces"]["haegiwa"].erase(0); }), "項目「startFaces」"},
      {edited([](Json& d) { d["startFaces"]["face"][5]["points"][0] = 1e9; }),
       "最初の顔が読み込めません（can't get face feature points）"},
      {edited([](Json& d) { d["startFaces"]["haegiwa"][0]["points"][0] = 0; }),
       "最初の顔が読み込めません（can't get haegiwa feature points）"},
      {edited([](Json& d) { d["colors"][0] = 0x1000000; }), "項目「colors」"},
      {edited([](Json& d) { d["colors"].erase(11); }), "項目「colors」"},
      {edited([](Json& d) { d["viewedGeneration"] = 3; }), "項目「viewedGeneration」"},
      {edited([](Json& d) { d["lastOutput"][0] = 100; }), "項目「lastOutput」"},
      {edited([](Json& d) { d["lastOutput"][1] = 48; }), "項目「lastOutput」"},
      {edited([](Json& d) { d["seconds"].push_back(1); }), "項目「seconds」"},
      {edited([](Json& d) {
         d["marks"].push_back(Json::array({3, 0}));
       }),
       "第2世代の選択に範囲外の個体"},
      {edited([](Json& d) { d["random"] = -1; }), "項目「random」"},
      {edited([](Json& d) { d["exaggeration"] = 301; }), "項目「exaggeration」"},
      {edited([](Json& d) {
         d["locks"] = {{{"region", "ears"}, {"from", {0, 1}}}};
       }),
       "項目「locks」"},
      {edited([](Json& d) {
         d["steps"][0]["locks"] = {{{"region", "eyes"}, {"from", {0, 1}}},
                                   {{"region", "eyes"}, {"from", {0, 2}}}};
       }),
       "項目「locks」"},
      // Locks come from cells of the grid, as every front end makes them.
      {edited([](Json& d) {
         d["locks"] = {{{"region", "eyes"}, {"from", {0, 24}}}};
       }),
       "項目「locks」"},
      // A key twice is ambiguous; more keys, values or nesting than a run file holds are
      // refused before a document is built.
      {"{\"random\":5," + good.substr(1), "項目「random」が二度あります"},
      {std::string(good).insert(good.find("\"steps\":[{") + 10, "\"keepNatural\":true,"),
       "項目「keepNatural」が二度あります"},
      {std::string(good).insert(good.find(',') + 1, ManyKeys(100)),
       "系列ファイルが持つより多くの値"},
      {edited([](Json& d) {
         d["steps"][0]["marks"] = Json(2000, Json::array({0, 1}));
       }),
       "系列ファイルが持つより多くの値"},
      {edited(
           [](Json& d) { d["note"] = Json::parse(std::string(20, '[') + std::string(20, ']')); }),
       "系列ファイルが持つより多くの値"},
  };
  const std::uint32_t random = RandomState();
  for (const Case& c : cases) {
    const OpenedRun opened = RunFromBytes(c.bytes, "broken.mimic", kData, SteppingClock);
    EXPECT_EQ(opened.run, nullptr) << c.says;
    const std::string words = Words(opened.message);
    EXPECT_EQ(words.rfind("「broken.mimic」", 0), 0u) << words;
    EXPECT_NE(words.find(c.says), std::string::npos) << c.says << "\n" << words;
    EXPECT_EQ(RandomState(), random) << "a refused file leaves the random state alone";
  }
  // A file that cannot be read at all says why.
  const OpenedRun missing = OpenRunFile((dir_ / "none.mimic").c_str(), kData, SteppingClock);
  EXPECT_EQ(missing.run, nullptr);
  EXPECT_NE(Words(missing.message).find("none.mimic」を開けませんでした（No such file"),
            std::string::npos)
      << Words(missing.message);
}

// Keys the format does not name are passed over, wherever they are.
TEST_F(RunFileTest, UnknownKeysArePassedOver) {
  auto run = FreshRun();
  Breed(*run, {{0, 3}});
  using Json = nlohmann::ordered_json;
  Json doc = Json::parse(RunFileText(*run));
  doc["comment"] = "written by hand";
  doc["steps"][0]["note"] = {1, 2, 3};
  doc["startFaces"]["face"][0]["label"] = "first";
  const OpenedRun opened = RunFromBytes(doc.dump(), "extra.mimic", kData, SteppingClock);
  ASSERT_NE(opened.run, nullptr) << opened.message;
  EXPECT_EQ(DifferentRecords(*run, *opened.run), 0);
}

// A file above the cap is refused from its size, before it is read (a sparse file of a
// terabyte costs nothing), and so are as many bytes handed over from memory.
TEST_F(RunFileTest, AFileAboveTheCapIsRefusedBeforeItIsRead) {
  const std::string path = dir_ / "huge.mimic";
  ASSERT_TRUE(WriteFileBytes(path, ""));
  for (const long long size : {static_cast<long long>(kMaxRunFileBytes) + 1, 1LL << 40}) {
    ASSERT_EQ(truncate(path.c_str(), size), 0);
    const OpenedRun opened = OpenRunFile(path.c_str(), kData, SteppingClock);
    EXPECT_EQ(opened.run, nullptr);
    EXPECT_NE(Words(opened.message).find("huge.mimic」は大きすぎて開けません（4 MB を超える"),
              std::string::npos)
        << opened.message;
  }
  const OpenedRun fromBytes =
      RunFromBytes(std::string(kMaxRunFileBytes + 1, ' '), "big.mimic", kData, SteppingClock);
  EXPECT_EQ(fromBytes.run, nullptr);
  EXPECT_EQ(fromBytes.message.Id(), MessageId::kRunFileTooLarge) << fromBytes.message;
  // Just at the cap, blank: the fresh run an empty file is.
  EXPECT_NE(RunFromBytes(std::string(kMaxRunFileBytes, ' '), "b.mimic", kData, SteppingClock).run,
            nullptr);
}

TEST_F(RunFileTest, ASaveThatFailsLeavesTheOldFile) {
  auto run = FreshRun();
  const std::string path = dir_ / "keep.mimic";
  ASSERT_TRUE(WriteFileBytes(path, "old"));
  Message message;
  EXPECT_FALSE(SaveRunFile(*run, (dir_ / "no/such/folder/x.mimic").c_str(), &message));
  EXPECT_NE(Words(message).find("x.mimic」の保存に失敗しました（No such file"), std::string::npos)
      << Words(message);
  {
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.Ok());
    EXPECT_FALSE(SaveRunFile(*run, path.c_str(), &message));
  }
  EXPECT_NE(Words(message).find("File too large"), std::string::npos) << Words(message);
  EXPECT_EQ(ReadFileBytes(path), "old");
}

TEST_F(RunFileTest, ANinetyNineGenerationRunFitsInAMegabyte) {
  // The largest lists the grid allows: 24 cells of the newest and 24 of the one before.
  auto run = FreshRun();
  for (int g = 0; g < kLastGeneration; ++g) {
    Marks marks;
    for (int c = 0; c < kPageSize; ++c) marks.push_back({g, c});
    for (int c = 0; c < kPageSize && g > 0; ++c) marks.push_back({g - 1, c});
    Breed(*run, marks);
  }
  const std::string text = RunFileText(*run);
  EXPECT_LE(text.size(), 1000000u);
  OpenedRun opened = RunFromBytes(text, "big.mimic", kData, SteppingClock);
  ASSERT_NE(opened.run, nullptr) << opened.message;
  EXPECT_EQ(DifferentRecords(*run, *opened.run), 0);
}

}  // namespace
