// Undo and Redo of the run: an Enter taken back restores marks, view, clock and random state,
// and bred again it is the same generation; marks and colours go back in order; a new action
// ends Redo; the ring forgets the oldest; Modified follows the saved state through all of it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "MessageWords.h"
#include "RandomSource.h"
#include "RunFile.h"
#include "ScriptedRun.h"
#include "TestFiles.h"

namespace {

const char* const kData = MIMIC_SOURCE_DIR "/Data";

std::int32_t g_now = 5000;
std::int32_t SteppingClock() {
  return g_now += 3;
}

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomState(1);
    run_ = std::make_unique<RunState>(kData, SteppingClock);
    ASSERT_FALSE(run_->LoadError()) << Words(run_->LoadError());
    PaintScriptGrid(*run_, screen_);
  }
  void Mark(int g, int cell) { ASSERT_EQ(run_->ToggleMark(g, cell), cell); }
  void Enter() {
    ASSERT_EQ(run_->KeyDown(GridKey::kEnter, false, {}, {}), KeyEffect::kRepaintGrid);
    run_->DrawGrid(screen_);
  }
  std::vector<Individual> Generation(int g) const {
    std::vector<Individual> records;
    for (int p = 0; p < kPopulationSize; ++p) records.push_back(run_->archive.At(g, p));
    return records;
  }
  static bool Same(const std::vector<Individual>& a, const std::vector<Individual>& b) {
    for (std::size_t p = 0; p < a.size(); ++p) {
      if (std::memcmp(&a[p].face, &b[p].face, sizeof a[p].face) != 0 ||
          std::memcmp(&a[p].hair, &b[p].hair, sizeof a[p].hair) != 0) {
        return false;
      }
    }
    return a.size() == b.size();
  }
  static bool SameList(const SelectionList& a, const SelectionList& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i) {
      if (!a.SameEntry(i, b, i)) return false;
    }
    return true;
  }
  const SelectionList& Newest() const { return run_->selection.lists[run_->Newest()]; }

  NullSurface screen_;
  std::unique_ptr<RunState> run_;
};

TEST_F(UndoTest, AnEnterTakenBackAndRedoneIsTheSameGeneration) {
  Mark(0, 3);
  Enter();
  Mark(1, 2);
  Mark(0, 9);
  const SelectionList marks = Newest();
  run_->KeyDown(GridKey::kUp, false, {}, {});
  const int viewed = run_->viewedGeneration;
  run_->SetKeepNatural(true);  // the guard draws more numbers: Redo must use it again
  run_->locks.Lock(FaceRegion::kNose, {0, 9});  // and the locks, which draw none
  const std::uint32_t before = RandomState();
  Enter();
  run_->SetKeepNatural(false);
  run_->locks = FeatureLocks{};
  const std::vector<Individual> bred = Generation(2);
  const std::uint32_t after = RandomState();
  run_->selection.SetHover(2, 0, 5);  // the preview shows a face of the new generation

  EXPECT_EQ(run_->Undo(), RunChange::kGenerations);
  EXPECT_EQ(run_->Newest(), 1);
  EXPECT_TRUE(SameList(Newest(), marks));
  EXPECT_EQ(run_->selection.fresh, 0);
  EXPECT_EQ(run_->viewedGeneration, viewed);
  EXPECT_EQ(run_->clock.GenerationIndex(), 1);
  EXPECT_EQ(RandomState(), before);
  EXPECT_EQ(run_->PreviewTarget().generation, 1);

  EXPECT_EQ(run_->Redo(), RunChange::kGenerations);
  run_->DrawGrid(screen_);  // the repaint the change asks for
  EXPECT_EQ(run_->Newest(), 2);
  EXPECT_TRUE(Same(Generation(2), bred));
  EXPECT_EQ(RandomState(), after);
  EXPECT_FALSE(run_->KeepNatural()) << "the setting in force is kept";
  EXPECT_FALSE(run_->locks.Any());

  // Taken back and entered again by hand, with the same marks: the same generation too.
  run_->Undo();
  run_->SetKeepNatural(true);
  run_->locks.Lock(FaceRegion::kNose, {0, 9});
  Enter();
  EXPECT_TRUE(Same(Generation(2), bred));
  EXPECT_FALSE(run_->CanRedo());
}

TEST_F(UndoTest, MarksAndColoursGoBackInOrder) {
  std::vector<SelectionList> lists = {Newest()};
  std::vector<ColorSet> colours = {run_->colors};
  const auto keep = [&] {
    lists.push_back(Newest());
    colours.push_back(run_->colors);
  };
  Mark(0, 4);
  keep();
  Mark(0, 7);
  keep();
  run_->SetColor(kSkinColor, MakeColorRef(1, 2, 3));
  keep();
  Mark(0, 11);
  keep();
  Mark(0, 4);  // unmarked: the last entry takes its place
  keep();
  EXPECT_TRUE(run_->ClearMarks());  // all at once, one step back
  keep();
  EXPECT_FALSE(run_->ClearMarks());  // nothing left: nothing to undo
  Mark(0, 13);
  keep();
  run_->ResetColors();
  keep();
  run_->SetColor(kSkinColor, run_->colors[kSkinColor]);  // no change, nothing to undo
  run_->ResetColors();

  for (int i = static_cast<int>(lists.size()) - 2; i >= 0; --i) {
    EXPECT_NE(run_->Undo(), RunChange::kNothing);
    EXPECT_TRUE(SameList(Newest(), lists[i])) << i;
    EXPECT_EQ(run_->colors, colours[i]) << i;
  }
  EXPECT_EQ(run_->Undo(), RunChange::kNothing);
  EXPECT_EQ(run_->selection.fresh, 1);
  for (std::size_t i = 1; i < lists.size(); ++i) {
    EXPECT_NE(run_->Redo(), RunChange::kNothing);
    EXPECT_TRUE(SameList(Newest(), lists[i])) << i;
    EXPECT_EQ(run_->colors, colours[i]) << i;
  }
  EXPECT_EQ(run_->Redo(), RunChange::kNothing);

  // A new action after an undo ends what could be redone.
  run_->Undo();
  run_->Undo();
  Mark(0, 20);
  EXPECT_FALSE(run_->CanRedo());
  EXPECT_EQ(run_->Redo(), RunChange::kNothing);
}

TEST_F(UndoTest, TheOldestActionsAreForgotten) {
  for (int i = 0; i < kUndoDepth + 100; ++i) Mark(0, i % 2);
  int undone = 0;
  while (run_->Undo() != RunChange::kNothing) ++undone;
  EXPECT_EQ(undone, kUndoDepth);
  EXPECT_EQ(Newest().count, 0);  // 100 toggles in, an even number: nothing marked
  EXPECT_TRUE(run_->Modified()) << "the start is out of reach";
}

TEST_F(UndoTest, ModifiedFollowsTheSavedState) {
  EXPECT_FALSE(run_->Modified());
  Mark(0, 1);
  EXPECT_TRUE(run_->Modified());
  run_->Undo();
  EXPECT_FALSE(run_->Modified());
  Mark(0, 2);
  Enter();
  TempDir dir;
  Message message;
  ASSERT_TRUE(SaveRunFile(*run_, (dir / "a.mimic").c_str(), &message)) << Words(message);
  EXPECT_FALSE(run_->Modified());
  run_->SetColor(kLipsColor, 0x123456);
  EXPECT_TRUE(run_->Modified());
  run_->Undo();
  EXPECT_FALSE(run_->Modified());
  run_->Undo();  // the Enter, from before the save
  EXPECT_TRUE(run_->Modified());
  run_->Redo();
  EXPECT_FALSE(run_->Modified());

  // Opened, a run is as saved, with nothing to undo.
  OpenedRun opened = OpenRunFile((dir / "a.mimic").c_str(), kData, SteppingClock);
  ASSERT_NE(opened.run, nullptr) << opened.message;
  EXPECT_FALSE(opened.run->Modified());
  EXPECT_FALSE(opened.run->CanUndo());
}

TEST_F(UndoTest, ARunSavedAfterAnUndoOpensAsTheRunItIs) {
  Mark(0, 3);
  Enter();
  Mark(1, 4);
  Enter();
  run_->MarkOutput({2, 6});
  run_->Undo();
  run_->Undo();  // the mark on generation 1 too
  Mark(1, 8);
  Enter();
  const std::vector<Individual> bred = Generation(2);
  OpenedRun opened = RunFromBytes(RunFileText(*run_), "u.mimic", kData, SteppingClock);
  ASSERT_NE(opened.run, nullptr) << opened.message;
  run_.swap(opened.run);
  EXPECT_TRUE(Same(Generation(2), bred));
}

}  // namespace
