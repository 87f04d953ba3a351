// Window geometry formulas, the splitters' handling of ideal sizes that do not fit, the hit
// test of the grid and the status text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Layout.h"
#include "StatusText.h"

TEST(LayoutTest, FramesAndPanesOfA1024x768Desktop) {
  const MainFrameLayout main = ComputeMainFrameLayout(1024, 768);
  EXPECT_EQ(main.width, 1024);
  EXPECT_EQ(main.height, 740);
  const ChildFrameLayout child = ComputeChildFrameLayout(1024, 768);
  EXPECT_EQ(child.childWidth, 1016);
  EXPECT_EQ(child.childHeight, 648);
  EXPECT_EQ(child.gridPaneWidth, 926);
  EXPECT_EQ(child.gridPaneHeight, 648);
  EXPECT_EQ(child.previewPaneHeight, 90);
}

TEST(LayoutTest, IdealSizesOfA1280x1024DesktopDoNotFit) {
  const ChildFrameLayout child = ComputeChildFrameLayout(1280, 1024);
  EXPECT_EQ(child.childWidth, 1272);
  EXPECT_EQ(child.gridPaneWidth, 1310);
  EXPECT_EQ(child.previewPaneHeight, -38);
  // The splitters keep both panes visible: four fifths for the grid, a square preview.
  EXPECT_EQ(FitLeadingPane(1310, 1260), 1008);
  EXPECT_EQ(FitPreviewRow(-38, 250, 880), 250);
  EXPECT_EQ(FitPreviewRow(-38, 1000, 880), 880);
  // Ideal sizes that fit are kept exactly.
  EXPECT_EQ(FitLeadingPane(926, 1004), 926);
  EXPECT_EQ(FitPreviewRow(90, 78, 620), 90);
  EXPECT_EQ(FitLeadingPane(-5, 100), 80);
  EXPECT_EQ(FitLeadingPane(10, 0), 0);
}

TEST(LayoutTest, GridGeometryFromTheClientSize) {
  struct Case {
    int w, h, cell, frame, face;
  };
  const Case cases[] = {
      {900, 600, 150, 4, 1},  {1300, 800, 200, 5, 2},  {606, 404, 100, 3, 1},
      {11, 100, 0, 1, 1},     {100, 7, 0, 1, 1},       {1116, 744, 186, 4, 2},
      {1110, 740, 184, 4, 1}, {2232, 1488, 372, 8, 3}, {0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    const GridGeometry g = ComputeGridGeometry(c.w, c.h);
    EXPECT_EQ(g.width, c.w);
    EXPECT_EQ(g.height, c.h);
    EXPECT_EQ(g.cellSize, c.cell) << c.w << "x" << c.h;
    EXPECT_EQ(g.frameLineWidth, c.frame) << c.w << "x" << c.h;
    EXPECT_EQ(g.faceLineWidth, c.face) << c.w << "x" << c.h;
  }
}

TEST(LayoutTest, PreviewGeometryAndLineWidths) {
  PreviewGeometry p = ComputePreviewGeometry(300, 200);
  EXPECT_EQ(p.size, 200);
  EXPECT_EQ(p.lineWidth, 2);
  p = ComputePreviewGeometry(301, 301);
  EXPECT_EQ(p.size, 300);
  EXPECT_EQ(p.lineWidth, 2);
  const int sizes[][2] = {{0, 1}, {185, 1}, {186, 2}, {371, 2}, {372, 3}, {600, 4}, {-200, 0}};
  for (const auto& s : sizes) EXPECT_EQ(LineWidthForSize(s[0]), s[1]) << s[0];
}

TEST(LayoutTest, CellUnderAPoint) {
  EXPECT_EQ(CellAt(0, 0, 150), 0);
  EXPECT_EQ(CellAt(149, 149, 150), 0);
  EXPECT_EQ(CellAt(150, 0, 150), 1);
  EXPECT_EQ(CellAt(899, 599, 150), 23);
  EXPECT_EQ(CellAt(160, 310, 150), 13);
  // The strip right of the sixth column and the rows below the fourth lie on no cell.
  EXPECT_EQ(CellAt(900, 10, 150), -1);
  EXPECT_EQ(CellAt(10, 600, 150), -1);
  // No cell before the first paint, nor left of or above the client area.
  EXPECT_EQ(CellAt(10, 10, 0), -1);
  EXPECT_EQ(CellAt(-1, 10, 150), -1);
  EXPECT_EQ(CellAt(10, -1, 150), -1);
}

TEST(StatusTextTest, BothNumbersRightAlignedInThreeColumns) {
  char text[kStatusTextCapacity];
  FormatStatusText(text, 0, 0);
  EXPECT_STREQ(text, " 現在までにかかった世代数：  0世代，　現在閲覧している世代：  0世代目");
  FormatStatusText(text, 3, 2);
  EXPECT_NE(std::strstr(text, "：  3世代，"), nullptr);
  EXPECT_NE(std::strstr(text, "：  2世代目"), nullptr);
  FormatStatusText(text, 99, 100);
  EXPECT_NE(std::strstr(text, "： 99世代，"), nullptr);
  EXPECT_NE(std::strstr(text, "：100世代目"), nullptr);
}
