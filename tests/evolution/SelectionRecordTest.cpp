// Marking and unmarking, the fresh flag, hovering, and the frames drawn for marks.
#include <gtest/gtest.h>

#include <string>

#include "SelectionRecord.h"
#include "TraceSurface.h"

namespace {

struct Marks {
  SelectionRecord record;
  ColorSet colors;
  std::string trace;
  TraceSurface surface{&trace};
  Marks() {
    colors[kBackgroundColor] = 0x0000FF;
    colors[kSelectionFrameColor] = 0x123456;
    record.colors = &colors;
  }
  void Toggle(int g, int cell, int newest) {
    record.ToggleSelection(surface, g, 0, cell, newest, 100, 3);
  }
  std::string Entries(int newest) const {
    std::string s;
    const SelectionList& l = record.lists[newest];
    for (int i = 0; i < l.count; ++i) {
      s += std::to_string(l.generation[i]) + ":" + std::to_string(l.position[i]) + " ";
    }
    return s;
  }
};

}  // namespace

TEST(SelectionRecord, FramesAreDrawnInsetByTheirWidthAndErasedInTheBackground) {
  Marks m;
  m.Toggle(0, 7, 0);  // column 1, row 1 of cells 100 wide, frame width 3
  EXPECT_EQ(m.trace, "polyline pen=3:123456 5 103 103 197 103 197 197 103 197 103 103\n");
  m.trace.clear();
  m.Toggle(0, 7, 0);
  EXPECT_EQ(m.trace, "polyline pen=3:0000FF 5 103 103 197 103 197 197 103 197 103 103\n");
  EXPECT_EQ(m.record.lists[0].count, 0);
  // The frame's pen is created, used and deleted: nothing stays selected or alive.
  EXPECT_EQ(m.surface.LiveObjectCount(), 0);
  EXPECT_EQ(m.surface.SelectedPenHandle(), m.surface.GetStockObject(kStockBlackPen));
}

TEST(SelectionRecord, UnmarkingMovesTheLastEntryIntoTheFreedPlace) {
  Marks m;
  for (int cell : {3, 5, 8, 13}) m.Toggle(2, cell, 4);
  m.Toggle(4, 3, 4);  // same cell in another generation: a new entry
  EXPECT_EQ(m.Entries(4), "2:3 2:5 2:8 2:13 4:3 ");
  m.Toggle(2, 5, 4);
  EXPECT_EQ(m.Entries(4), "2:3 4:3 2:8 2:13 ");
  m.Toggle(4, 3, 4);
  EXPECT_EQ(m.Entries(4), "2:3 2:13 2:8 ");
}

TEST(SelectionRecord, TheFirstToggleAfterEnterEmptiesTheNewestList) {
  Marks m;
  m.record.lists[3].count = 5;  // left over from elsewhere
  EXPECT_EQ(m.record.fresh, 1);
  m.Toggle(3, 1, 3);
  EXPECT_EQ(m.Entries(3), "3:1 ");
  EXPECT_EQ(m.record.fresh, 0);

  // Enter: the list goes to breeding as it is and the record is fresh again.
  m.record.CloseList(3);
  EXPECT_EQ(m.record.fresh, 1);
  EXPECT_EQ(m.Entries(3), "3:1 ");

  // Enter while still fresh (nothing marked since the last one) closes an empty list.
  m.record.lists[4].count = 2;
  m.record.CloseList(4);
  EXPECT_EQ(m.record.lists[4].count, 0);
  EXPECT_EQ(m.record.fresh, 1);
}

TEST(SelectionRecord, AFullListTakesNoFurtherEntry) {
  Marks m;
  for (int g = 0; g < 2; ++g) {
    for (int cell = 0; cell < 24; ++cell) m.Toggle(g, cell, 1);
  }
  ASSERT_EQ(m.record.lists[1].count, 48);
  m.trace.clear();
  m.record.ToggleSelection(m.surface, 1, 1, 0, 1, 100, 3);  // (1, 24): not in the list
  EXPECT_EQ(m.record.lists[1].count, 48);
  EXPECT_EQ(m.trace, "");
}

TEST(SelectionRecord, FramesOnRepaintOnlyForTheViewedGenerationAndOnlyWhenNotFresh) {
  Marks m;
  m.Toggle(2, 7, 4);
  m.Toggle(4, 0, 4);
  m.Toggle(2, 23, 4);
  m.trace.clear();
  m.record.DrawSelectionFrames(m.surface, 2, 0, 4, 60, 2);
  EXPECT_EQ(m.trace,
            "polyline pen=2:123456 5 62 62 118 62 118 118 62 118 62 62\n"
            "polyline pen=2:123456 5 302 182 358 182 358 238 302 238 302 182\n");
  m.trace.clear();
  m.record.DrawSelectionFrames(m.surface, 2, 1, 4, 60, 2);  // page 1 holds none of them
  EXPECT_EQ(m.trace, "");
  m.record.CloseList(4);
  m.record.DrawSelectionFrames(m.surface, 2, 0, 4, 60, 2);
  EXPECT_EQ(m.trace, "");
}

TEST(SelectionRecord, HoverReportsChanges) {
  SelectionRecord r;
  EXPECT_FALSE(r.SetHover(0, 0, 0));  // (0, 0) is where the hover entry starts
  EXPECT_TRUE(r.SetHover(0, 0, 5));
  EXPECT_FALSE(r.SetHover(0, 0, 5));
  EXPECT_TRUE(r.SetHover(1, 0, 5));  // same cell, other generation
  EXPECT_TRUE(r.SetHover(1, 1, 5));  // same cell, other page
  EXPECT_EQ(r.hover.position[0], 29);
}
