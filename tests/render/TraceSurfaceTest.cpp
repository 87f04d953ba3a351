// The trace format: one line per drawing call, exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TraceSurface.h"

// Pins the trace text by comparing the whole output with literal expected lines. Pen, brush and
// current position are state: the calls that set them write nothing, and their effect shows in the
// lines of later drawing calls. The text goes to a string in most cases and to a stdio stream in
// the last one.
TEST(TraceSurface, PrintsEachDrawingCallOnOneLine) {
  std::string text;
  TraceSurface s(&text);
  s.MoveTo(1, 2);
  s.LineTo(3, 4);
  const IntPoint points[] = {{5, 6}, {-7, 8}};
  // Degenerate polygons are still recorded: no points gives the count 0 alone, one point gives "1
  // 5 6".
  s.Polygon(points, 0);
  s.Polygon(points, 1);
  const GdiHandle pen = s.CreatePen(3, 0x96C8FF);
  const GdiHandle brush = s.CreateSolidBrush(0x0A0B0C);
  s.SelectObject(pen);
  s.SelectObject(brush);
  s.Polyline(points, 2);
  s.Polygon(points, 2);
  s.Ellipse(-1, -2, 3, 4);
  // Starts at 3 4, where the earlier LineTo ended: the polyline, polygon and ellipse between them
  // leave the current position alone.
  s.LineTo(9, 9);
  // Prints the brush passed in, not the selected 0A0B0C.
  s.FillRect(0, 0, 10, 20, s.GetStockObject(kStockWhiteBrush));
  const GdiHandle other = s.CreateSolidBrush(0x00ABCDEF);
  s.FillRect(0, 1, 2, 3, other);
  const GdiHandle thin = s.CreatePen(0, 0x000000);
  s.SelectObject(thin);
  s.LineTo(0, 0);
  EXPECT_EQ(text,
            "line pen=stock 1 2 3 4\n"
            "polygon pen=stock brush=stock 0\n"
            "polygon pen=stock brush=stock 1 5 6\n"
            "polyline pen=3:96C8FF 2 5 6 -7 8\n"
            "polygon pen=3:96C8FF brush=0A0B0C 2 5 6 -7 8\n"
            "ellipse pen=3:96C8FF brush=0A0B0C -1 -2 3 4\n"
            "line pen=3:96C8FF 3 4 9 9\n"
            "fillrect 0 0 10 20 brush=stock\n"
            "fillrect 0 1 2 3 brush=ABCDEF\n"
            "line pen=0:000000 9 9 0 0\n");
}

// A clip rectangle belongs to the surface, not to the drawing: the calls are recorded whole and
// the rectangle itself leaves no line, so traces of clipped pages match those of the record.
TEST(TraceSurface, ClipRectanglesLeaveTheTraceAsItIs) {
  std::string text;
  TraceSurface s(&text);
  s.SetClipRect(0, 0, 5, 5);
  s.MoveTo(1, 2);
  s.LineTo(30, 40);
  // An empty rectangle, which would hide the whole ellipse if clipping reached the trace.
  s.SetClipRect(10, 10, 10, 10);
  s.Ellipse(-3, -4, 50, 60);
  s.ClearClipRect();
  s.FillRect(-9, -9, 99, 99, s.GetStockObject(kStockWhiteBrush));
  EXPECT_EQ(text,
            "line pen=stock 1 2 30 40\n"
            "ellipse pen=stock brush=stock -3 -4 50 60\n"
            "fillrect -9 -9 99 99 brush=stock\n");
}

TEST(TraceSurface, WritesLongPolygonsWholeToAStream) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  IntPoint points[800];
  // Ten-digit coordinates make each point 23 characters with its spaces, so 800 points give 18400,
  // more than four fills of the read buffer below.
  for (int i = 0; i < 800; ++i) points[i] = IntPoint{-2147483647 + i, 2147483647 - i};
  {
    TraceSurface s(file);
    s.Polygon(points, 800);
  }
  // A stream open for update needs a repositioning or flush between writing and reading.
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  std::string expected = "polygon pen=stock brush=stock 800";
  for (int i = 0; i < 800; ++i) {
    expected += " " + std::to_string(points[i].x) + " " + std::to_string(points[i].y);
  }
  EXPECT_EQ(text, expected + "\n");
}
