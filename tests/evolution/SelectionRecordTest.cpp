// Marking and unmarking, the fresh flag and hovering.
#include <gtest/gtest.h>

#include <string>

#include "SelectionRecord.h"

namespace {

struct Marks {
  SelectionRecord record;
  ToggleResult Toggle(int g, int cell, int newest) {
    return record.ToggleSelection(g, 0, cell, newest);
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

TEST(SelectionRecord, AToggleSaysWhetherItMarkedOrUnmarked) {
  Marks m;
  EXPECT_EQ(m.Toggle(0, 7, 0), ToggleResult::kMarked);
  EXPECT_EQ(m.Entries(0), "0:7 ");
  EXPECT_EQ(m.Toggle(0, 7, 0), ToggleResult::kUnmarked);
  EXPECT_EQ(m.record.lists[0].count, 0);
  // No such newest generation: nothing changes.
  EXPECT_EQ(m.Toggle(0, 7, kMaxGenerations), ToggleResult::kNothing);
  EXPECT_EQ(m.Toggle(0, 7, -1), ToggleResult::kNothing);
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
  ASSERT_EQ(m.record.lists[1].count, kPopulationSize);
  // (1, 24): not in the list
  EXPECT_EQ(m.record.ToggleSelection(1, 1, 0, 1), ToggleResult::kNothing);
  EXPECT_EQ(m.record.lists[1].count, kPopulationSize);
  // A face in the list still leaves it.
  EXPECT_EQ(m.Toggle(1, 0, 1), ToggleResult::kUnmarked);
  EXPECT_EQ(m.record.lists[1].count, kPopulationSize - 1);
}

TEST(SelectionRecord, FramesShowOnlyWhenSomethingWasMarkedSinceEnter) {
  Marks m;
  EXPECT_FALSE(m.record.ShowsFrames(4));
  m.Toggle(2, 7, 4);
  EXPECT_TRUE(m.record.ShowsFrames(4));
  EXPECT_FALSE(m.record.ShowsFrames(kMaxGenerations));
  m.record.CloseList(4);
  EXPECT_FALSE(m.record.ShowsFrames(4));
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
