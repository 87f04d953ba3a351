// The frames of marked faces: inset by their width, drawn for the marks of the viewed page only
// and only while something was marked since Enter, erased in the background colour.
#include <gtest/gtest.h>

#include <string>

#include "PageDrawing.h"
#include "TraceSurface.h"

namespace {

struct Frames {
  SelectionRecord record;
  ColorSet colors;
  std::string trace;
  TraceSurface surface{&trace};
  Frames() {
    colors[kBackgroundColor] = 0x0000FF;
    colors[kSelectionFrameColor] = 0x123456;
  }
};

TEST(PageDrawing, AFrameIsInsetByItsWidthAndLeavesNothingSelected) {
  Frames f;
  DrawCellFrame(f.surface, 7, 0x123456, 100, 3);  // column 1, row 1 of cells 100 wide
  EXPECT_EQ(f.trace, "polyline pen=3:123456 5 103 103 197 103 197 197 103 197 103 103\n");
  EXPECT_EQ(f.surface.LiveObjectCount(), 0);
  EXPECT_EQ(f.surface.SelectedPenHandle(), f.surface.GetStockObject(kStockBlackPen));
}

TEST(PageDrawing, FramesOnRepaintOnlyForTheViewedGenerationAndOnlyWhenNotFresh) {
  Frames f;
  for (RecordAddress a : {RecordAddress{2, 7}, RecordAddress{4, 0}, RecordAddress{2, 23}}) {
    f.record.ToggleSelection(a.generation, 0, a.position, 4);
  }
  DrawSelectionFrames(f.surface, f.record, f.colors, 2, 0, 4, 60, 2);
  EXPECT_EQ(f.trace,
            "polyline pen=2:123456 5 62 62 118 62 118 118 62 118 62 62\n"
            "polyline pen=2:123456 5 302 182 358 182 358 238 302 238 302 182\n");
  f.trace.clear();
  DrawSelectionFrames(f.surface, f.record, f.colors, 2, 1, 4, 60, 2);  // page 1 holds none
  EXPECT_EQ(f.trace, "");
  f.record.CloseList(4);
  DrawSelectionFrames(f.surface, f.record, f.colors, 2, 0, 4, 60, 2);
  EXPECT_EQ(f.trace, "");
}

TEST(PageDrawing, AFaceAloneIsDrawnOnItsBackgroundAtTheCentre) {
  Frames f;
  Individual face;  // all points at the origin: the face draws little, but at the centre
  face.colors = &f.colors;
  DrawFaceAlone(face, f.surface, 201, 2);
  EXPECT_EQ(f.trace.substr(0, f.trace.find('\n')), "fillrect 0 0 201 201 brush=0000FF");
  face.colors = nullptr;  // no colours: the defaults
  f.trace.clear();
  DrawFaceAlone(face, f.surface, 10, 1);
  EXPECT_EQ(f.trace.substr(0, f.trace.find('\n')), "fillrect 0 0 10 10 brush=FFFFFF");
}

}  // namespace
