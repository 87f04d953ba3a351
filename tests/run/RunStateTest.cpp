// The run state's handlers without windows: hover, marking, breeding and browsing keys, the
// output gesture's checks, colours, and the failure of a missing data folder.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FixtureData.h"
#include "MessageWords.h"
#include "RunState.h"
#include "ScriptedRun.h"
#include "TraceSurface.h"

namespace {

// Drives a RunState through the calls a window would make, with no window present. Each test gets
// a new run with a 900 by 600 grid, turns cell numbers into mouse points and sends keys whose
// messages are collected as text. Marks go into the list of the newest generation, whichever
// generation is viewed; Enter breeds from that list and moves on to the next one. Most checks
// therefore read the newest list, the viewed generation and the last output after each step. The
// load test at the end stands outside the fixture, whose set-up demands a run that loaded.
class RunStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    run_ = std::make_unique<RunState>("Data");
    ASSERT_FALSE(run_->LoadError()) << Words(run_->LoadError());
    // Six columns and four rows of 150 fill 900 by 600 exactly, so a page has cells 0 to 23 and
    // any x from 900 or y from 600 is off the grid.
    run_->SetGridGeometry(ComputeGridGeometry(900, 600));  // cell size 150
  }

  // Centre of a grid cell.
  static int X(int cell) { return (cell % 6) * 150 + 75; }
  // Cell 8 is column 2 of row 1, so its centre is (2 * 150 + 75, 1 * 150 + 75) = (375, 225).
  static int Y(int cell) { return (cell / 6) * 150 + 75; }

  // Appends errors and notices to separate lists in the order they arrive. The lists are not
  // cleared between keys, so a test sees everything reported since it began.
  KeyEffect Key(GridKey key, bool shift = false) {
    return run_->KeyDown(
        key, shift, [this](const Message& t) { errors_.push_back(Words(t)); },
        [this](const Message& t) { notices_.push_back(Words(t)); });
  }
  // Also unmarks, since the toggle returns the cell either way. It fails on a full list, where the
  // toggle returns -1.
  void Mark(int cell) { ASSERT_EQ(run_->ToggleAt(X(cell), Y(cell)), cell); }
  // Looks up the newest generation on each call, so after an Enter it gives the new, empty list
  // and no longer the one bred from.
  const SelectionList& NewestList() const { return run_->selection.lists[run_->Newest()]; }

  // Declared before run_, so it is constructed first and destroyed after the run.
  ScratchWorkDir dir_;
  std::unique_ptr<RunState> run_;
  std::vector<std::string> errors_;
  std::vector<std::string> notices_;
};

TEST_F(RunStateTest, StartsAtGenerationZeroWithTheDefaultColours) {
  EXPECT_EQ(run_->Newest(), 0);
  EXPECT_EQ(run_->viewedGeneration, 0);
  EXPECT_EQ(run_->page, 0);
  EXPECT_EQ(run_->activeView, ActiveView::kPopulation);
  EXPECT_EQ(run_->colors, kDefaultColors);
  EXPECT_EQ(run_->initialColors, kDefaultColors);
  EXPECT_EQ(run_->archive.At(0, 5).colors, &run_->colors);
  // Even the last record of the last possible generation is tied to the run's colours from the
  // start, long before it is bred.
  EXPECT_EQ(run_->archive.At(kLastGeneration, kPopulationSize - 1).colors, &run_->colors);
  const RecordAddress preview = run_->PreviewTarget();
  EXPECT_EQ(preview.generation, 0);
  EXPECT_EQ(preview.position, 0);
  char text[kStatusTextCapacity];
  run_->StatusText(text);
  EXPECT_STREQ(text, " 現在までにかかった世代数：  0世代，　現在閲覧している世代：  0世代目");
}

TEST_F(RunStateTest, HoverReportsOnlyChangesAndIgnoresPointsOffTheGrid) {
  EXPECT_FALSE(run_->HoverAt(X(0), Y(0)));  // (0, 0) is the start entry
  EXPECT_TRUE(run_->HoverAt(X(8), Y(8)));
  // (395, 195) is still inside cell 8, which spans 300 to 450 across and 150 to 300 down.
  EXPECT_FALSE(run_->HoverAt(X(8) + 20, Y(8) - 30));
  EXPECT_FALSE(run_->HoverAt(905, 10));  // right strip: no cell, no change
  EXPECT_EQ(run_->PreviewTarget().position, 8);
  // The same cell of another generation is another face.
  Mark(1);
  ASSERT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  EXPECT_TRUE(run_->HoverAt(X(8), Y(8)));
  EXPECT_EQ(run_->PreviewTarget().generation, 1);
}

TEST_F(RunStateTest, DoubleClicksMarkAndUnmark) {
  Mark(2);
  Mark(5);
  Mark(9);
  ASSERT_EQ(NewestList().count, 3);
  Mark(2);  // unmark: the last entry moves into the freed place
  ASSERT_EQ(NewestList().count, 2);
  EXPECT_EQ(NewestList().position[0], 9);
  EXPECT_EQ(NewestList().position[1], 5);
  // x = 950 is right of the six columns, so no cell is toggled and the list keeps its two entries.
  EXPECT_EQ(run_->ToggleAt(950, 10), -1);
  EXPECT_EQ(NewestList().count, 2);
}

TEST_F(RunStateTest, NoCellBeforeTheFirstPaint) {
  // A window of no size leaves no cells. With the fixture's geometry the point (10, 10) would be
  // cell 0, so the refusals below come from the geometry alone.
  run_->SetGridGeometry(ComputeGridGeometry(0, 0));
  EXPECT_FALSE(run_->HoverAt(10, 10));
  EXPECT_EQ(run_->ToggleAt(10, 10), -1);
  RecordAddress target;
  EXPECT_FALSE(run_->OutputTargetAt(10, 10, &target));
}

TEST_F(RunStateTest, EnterWithoutMarksDoesNothing) {
  EXPECT_EQ(Key(GridKey::kEnter), KeyEffect::kNothing);
  EXPECT_EQ(run_->Newest(), 0);
  // The clock must stay in step with the archive: a refused Enter starts no new time.
  EXPECT_EQ(run_->clock.GenerationIndex(), 0);
  // Marking and unmarking again leaves an empty list: still nothing.
  Mark(3);
  Mark(3);
  EXPECT_EQ(Key(GridKey::kEnter), KeyEffect::kNothing);
  EXPECT_EQ(run_->Newest(), 0);
}

TEST_F(RunStateTest, EnterBreedsAndShowsTheNewGeneration) {
  Mark(0);
  Mark(4);
  // Shift makes no difference to Enter, unlike Up and Down.
  EXPECT_EQ(Key(GridKey::kEnter, /*shift=*/true), KeyEffect::kRepaintGrid);
  EXPECT_EQ(run_->Newest(), 1);
  EXPECT_EQ(run_->viewedGeneration, 1);
  EXPECT_EQ(run_->clock.GenerationIndex(), 1);
  EXPECT_EQ(run_->selection.lists[0].count, 2);  // kept for the run log
  EXPECT_EQ(NewestList().count, 0);
  EXPECT_EQ(run_->selection.fresh, 1);
  // The first two slots are the two marked faces, copied.
  EXPECT_EQ(run_->archive.At(1, 1).face.flags[3], run_->archive.At(0, 4).face.flags[3]);
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(notices_.empty());
}

TEST_F(RunStateTest, UpAndDownBrowseUnlessShiftIsHeld) {
  for (int i = 0; i < 3; ++i) {
    Mark(i);
    ASSERT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  }
  EXPECT_EQ(Key(GridKey::kDown), KeyEffect::kNothing);  // already the newest
  EXPECT_EQ(Key(GridKey::kUp, /*shift=*/true), KeyEffect::kNothing);
  EXPECT_EQ(run_->viewedGeneration, 3);
  EXPECT_EQ(Key(GridKey::kUp), KeyEffect::kRepaintGrid);
  char text[kStatusTextCapacity];
  run_->StatusText(text);
  EXPECT_NE(std::string(text).find("：  3世代，"), std::string::npos);
  EXPECT_NE(std::string(text).find("：  2世代目"), std::string::npos);
  // Only two of the five presses can move, from 2 to 0; the rest stop at the first generation.
  for (int i = 0; i < 5; ++i) Key(GridKey::kUp);
  EXPECT_EQ(run_->viewedGeneration, 0);
  EXPECT_EQ(Key(GridKey::kUp), KeyEffect::kNothing);
  EXPECT_EQ(Key(GridKey::kDown, /*shift=*/true), KeyEffect::kNothing);
  EXPECT_EQ(Key(GridKey::kDown), KeyEffect::kRepaintGrid);
  EXPECT_EQ(run_->viewedGeneration, 1);
  EXPECT_EQ(Key(GridKey::kOther), KeyEffect::kNothing);
}

TEST_F(RunStateTest, MarksInAnOlderGenerationGoToTheNewestList) {
  for (int i = 0; i < 2; ++i) {
    Mark(i);
    ASSERT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  }
  Key(GridKey::kUp);
  Mark(7);  // (1, 7) into lists[2]
  ASSERT_EQ(NewestList().count, 1);
  // An entry keeps the generation that was viewed when it was marked, while the list it goes into
  // belongs to the newest, here 2.
  EXPECT_EQ(NewestList().generation[0], 1);
  EXPECT_EQ(NewestList().position[0], 7);
  Key(GridKey::kDown);
  Mark(7);  // (2, 7) is another entry
  // Entries are told apart by generation and position together. Had position alone counted, this
  // second mark on cell 7 would have removed the first.
  EXPECT_EQ(NewestList().count, 2);
  EXPECT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  EXPECT_EQ(run_->Newest(), 3);
  EXPECT_EQ(run_->selection.lists[2].count, 2);
}

TEST_F(RunStateTest, TheFrameOfADoubleClickShowsTheMarkAsItNowStands) {
  // Differs from the frame colour 000080, so the trace shows which of the two the pen took.
  run_->colors[kBackgroundColor] = 0x0000FF;
  std::string trace;
  TraceSurface surface(&trace);
  Mark(7);
  run_->DrawFrameOf(surface, 7);
  // Cells of 150 take frames of width 4, inset by their width.
  EXPECT_EQ(trace, "polyline pen=4:000080 5 154 154 296 154 296 296 154 296 154 154\n");
  trace.clear();
  Mark(7);
  run_->DrawFrameOf(surface, 7);
  // Unmarking draws the same five points in the background colour, which covers the old frame
  // without repainting the cell.
  EXPECT_EQ(trace, "polyline pen=4:0000FF 5 154 154 296 154 296 296 154 296 154 154\n");
}

TEST_F(RunStateTest, AScriptedEnterMarksFacesOfAnyGenerationAndBreedsLikeTheKeys) {
  NullSurface screen;
  PaintScriptGrid(*run_, screen);
  // The script grid replaces the fixture's cell size, so X() and Y() no longer fit this run.
  EXPECT_EQ(run_->cellSize, kScriptCellSize);
  const RecordAddress first[] = {{0, 3}, {0, 5}};
  ASSERT_TRUE(EnterMarks(*run_, first, 2, screen, nullptr, nullptr));
  EXPECT_EQ(run_->Newest(), 1);
  EXPECT_EQ(run_->viewedGeneration, 1);
  EXPECT_EQ(run_->clock.GenerationIndex(), 1);
  // A face of the older generation among the marks, as --select 0:9,1:2 gives it.
  const RecordAddress second[] = {{0, 9}, {1, 2}};
  ASSERT_TRUE(EnterMarks(*run_, second, 2, screen, nullptr, nullptr));
  EXPECT_EQ(run_->selection.lists[1].generation[0], 0);
  EXPECT_EQ(run_->selection.lists[1].position[0], 9);
  // Marking and unmarking the same face leaves nothing to breed from.
  const RecordAddress undone[] = {{2, 4}, {2, 4}};
  // The second mark takes back the first, so the Enter finds an empty list, returns false and
  // leaves generation 2 the newest.
  EXPECT_FALSE(EnterMarks(*run_, undone, 2, screen, nullptr, nullptr));
  EXPECT_EQ(run_->Newest(), 2);
}

TEST_F(RunStateTest, FortyEightMarksBlockMarkingAndGridOutput) {
  Mark(0);
  ASSERT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  // A page shows 24 of the 48 faces. Marking its cells in generation 1 and then again in
  // generation 0 gives 48 different entries, which is the limit.
  for (int cell = 0; cell < 24; ++cell) Mark(cell);
  Key(GridKey::kUp);
  for (int cell = 0; cell < 24; ++cell) Mark(cell);
  ASSERT_EQ(NewestList().count, kPopulationSize);
  EXPECT_TRUE(run_->NewestListFull());
  EXPECT_EQ(run_->ToggleAt(X(3), Y(3)), -1);  // not even unmarking
  EXPECT_EQ(NewestList().count, kPopulationSize);
  RecordAddress target{-1, -1};
  EXPECT_FALSE(run_->OutputTargetAt(X(3), Y(3), &target));
  // The refused gesture must not reach the log's last output, which would otherwise read 3.
  EXPECT_EQ(run_->selection.lastOutput.position[0], 0);
  // The keyboard's Space and Ctrl+E are refused alike.
  run_->focusCell = 3;
  EXPECT_EQ(run_->ToggleFocused(), -1);
  EXPECT_FALSE(run_->OutputTargetFocused(&target));
  EXPECT_EQ(run_->selection.lastOutput.position[0], 0);
  // A full list stops marking and output but can still be bred from.
  EXPECT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  EXPECT_EQ(run_->Newest(), 2);
}

TEST_F(RunStateTest, OutputGestureRecordsTheLastOutputFace) {
  Mark(0);
  Key(GridKey::kEnter);
  Key(GridKey::kUp);
  RecordAddress target;
  ASSERT_TRUE(run_->OutputTargetAt(X(10), Y(10), &target));
  EXPECT_EQ(target.generation, 0);
  EXPECT_EQ(target.position, 10);
  EXPECT_EQ(run_->selection.lastOutput.generation[0], 0);
  EXPECT_EQ(run_->selection.lastOutput.position[0], 10);
  // Below the fourth row: nothing, and the entry stays.
  EXPECT_FALSE(run_->OutputTargetAt(X(3), 650, &target));
  EXPECT_EQ(run_->selection.lastOutput.position[0], 10);
  // The preview's output names its own face in the log, wherever the view has gone since.
  run_->HoverAt(X(4), Y(4));
  Key(GridKey::kDown);
  target = run_->PreviewOutputTarget();
  EXPECT_EQ(target.generation, 0);
  EXPECT_EQ(target.position, 4);
  EXPECT_EQ(run_->selection.lastOutput.generation[0], 0);
  EXPECT_EQ(run_->selection.lastOutput.position[0], 4);
}

TEST_F(RunStateTest, TheFocusCellMovesByKeyAndFollowsTheMouse) {
  struct Case {
    int from;
    FocusMove move;
    int to;
  };
  // Left and right stop at the ends of the page, 0 and 23. The round moves wrap instead: 23 goes
  // on to 0, and 0 goes back to 23.
  const Case cases[] = {
      {5, FocusMove::kLeft, 4},           {0, FocusMove::kLeft, 0},
      {6, FocusMove::kRight, 7},          {23, FocusMove::kRight, 23},
      {9, FocusMove::kFirst, 0},          {3, FocusMove::kLast, 23},
      {10, FocusMove::kNextRound, 11},    {23, FocusMove::kNextRound, 0},
      {0, FocusMove::kPreviousRound, 23}, {12, FocusMove::kPreviousRound, 11},
  };
  for (const Case& c : cases) {
    // Sets the field alone, without a hover, so the preview can only reach the new cell through
    // MoveFocus.
    run_->focusCell = c.from;
    run_->MoveFocus(c.move);
    EXPECT_EQ(run_->focusCell, c.to) << c.from;
    // The preview shows the focus cell's face.
    EXPECT_EQ(run_->PreviewTarget().position, c.to) << c.from;
  }
  // A move that ends where the hover already is changes nothing to repaint.
  run_->focusCell = 22;
  EXPECT_TRUE(run_->MoveFocus(FocusMove::kRight));
  EXPECT_FALSE(run_->MoveFocus(FocusMove::kRight));
  EXPECT_TRUE(run_->HoverAt(X(8), Y(8)));
  EXPECT_EQ(run_->focusCell, 8);
  EXPECT_FALSE(run_->HoverAt(905, 10));  // off the grid: the focus stays
  EXPECT_EQ(run_->focusCell, 8);
  // After Enter the focus cell's face of the new generation is the preview's.
  Mark(1);
  ASSERT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  // The cell is still 8, but the hover held its face in generation 0, so this counts as a change.
  EXPECT_TRUE(run_->HoverFocusCell());
  EXPECT_EQ(run_->PreviewTarget().generation, 1);
  EXPECT_EQ(run_->PreviewTarget().position, 8);
}

TEST_F(RunStateTest, SpaceAndCtrlEActOnTheFocusCellAsTheMouseOnThatCell) {
  RunState& byMouse = *run_;
  auto keyRun = std::make_unique<RunState>("Data");
  RunState& byKeys = *keyRun;
  ASSERT_FALSE(byKeys.LoadError()) << Words(byKeys.LoadError());
  byKeys.SetGridGeometry(ComputeGridGeometry(900, 600));
  // The second 2 takes back the first, which leaves 9 and 17: the two marks counted further down.
  for (int cell : {2, 9, 2, 17}) {
    EXPECT_EQ(byMouse.ToggleAt(X(cell), Y(cell)), cell);
    byKeys.focusCell = cell;
    EXPECT_EQ(byKeys.ToggleFocused(), cell);
  }
  RecordAddress fromMouse;
  RecordAddress fromKeys;
  ASSERT_TRUE(byMouse.OutputTargetAt(X(17), Y(17), &fromMouse));
  ASSERT_TRUE(byKeys.OutputTargetFocused(&fromKeys));
  EXPECT_EQ(fromKeys.generation, fromMouse.generation);
  EXPECT_EQ(fromKeys.position, fromMouse.position);
  // Compares the whole record byte for byte, so the order of the marks and the last output have to
  // agree as well as the count.
  EXPECT_EQ(std::memcmp(&byKeys.selection, &byMouse.selection, sizeof byKeys.selection), 0);
  EXPECT_EQ(byKeys.MarkedCount(), 2);
  EXPECT_TRUE(byKeys.CanBreed());
  // Clearing the marks leaves nothing to breed, and a second clear has nothing to do.
  EXPECT_TRUE(byKeys.ClearMarks());
  EXPECT_EQ(byKeys.MarkedCount(), 0);
  EXPECT_FALSE(byKeys.CanBreed());
  EXPECT_FALSE(byKeys.ClearMarks());
}

TEST_F(RunStateTest, FaceAtNamesTheViewedFaceAndRecordsNothing) {
  Mark(0);
  Key(GridKey::kEnter);
  Key(GridKey::kUp);
  const SelectionRecord before = run_->selection;
  RecordAddress target{-1, -1};
  ASSERT_TRUE(run_->FaceAt(X(17), Y(17), &target));
  EXPECT_EQ(target.generation, 0);
  EXPECT_EQ(target.position, 17);
  EXPECT_FALSE(run_->FaceAt(X(3), 650, &target));  // below the grid
  EXPECT_EQ(target.position, 17);
  // This is what sets FaceAt apart from OutputTargetAt, which writes the face it finds into
  // lastOutput.
  EXPECT_EQ(std::memcmp(&before, &run_->selection, sizeof before), 0);
}

TEST_F(RunStateTest, GenerationLimit) {
  Mark(0);
  // Jumps to generation 98 without breeding the ones between. The mark made in generation 0 is
  // then copied to list 98, because Enter breeds from the newest list and would do nothing if it
  // were empty.
  run_->archive.SetGenerationCounter(98);
  run_->selection.lists[98] = run_->selection.lists[0];
  run_->selection.fresh = 0;
  EXPECT_EQ(Key(GridKey::kEnter), KeyEffect::kRepaintGrid);
  // The step from 98 to 99 succeeds and only adds a notice. The next Enter is the one that fails,
  // with an error and no new generation.
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0], "これが最後の世代です");
  EXPECT_EQ(run_->Newest(), 99);
  Mark(0);
  EXPECT_FALSE(run_->CanBreed());  // marked, but the last generation
  EXPECT_EQ(Key(GridKey::kEnter), KeyEffect::kLimitReached);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "許容された世代数を超えました");
  EXPECT_EQ(run_->Newest(), 99);
}

TEST_F(RunStateTest, ColoursChangeAndResetToTheStartColours) {
  run_->SetColor(kLineColor, 0x123456);
  run_->SetColor(kBackgroundColor, 0x000000);
  // Written straight into the colours, not through SetColor; the reset has to restore this one
  // too.
  run_->colors[kSelectionFrameColor] = 0x00FF00;
  // The record holds a pointer to the run's colours, so a change shows in every face without
  // touching the archive.
  EXPECT_EQ(run_->archive.At(0, 3).colors->values[kLineColor], 0x123456);
  run_->ResetColors();
  EXPECT_EQ(run_->colors, kDefaultColors);
}

TEST(RunStateLoadTest, MissingDataFolderGivesTheLoaderMessage) {
  ScratchWorkDir dir;
  ASSERT_TRUE(dir.Ok());
  auto run = std::make_unique<RunState>("NoSuchFolder");
  // A failed load does not stop the construction; the run exists and has to be asked for its error
  // before it is used.
  EXPECT_EQ(run->LoadError().Id(), MessageId::kFaceFileOpen);
}

}  // namespace
