// The trace surface: each drawing call as one line of text.
#include "TraceSurface.h"

#include <cstdarg>

// Turns each drawing call into one line of text, put together from fragments: the call's name, the
// selected pen and brush where they apply, then the coordinates and a newline. Every fragment ends
// up here and goes to the string or the stream, whichever the constructor set. Since a line is
// written in several parts, the order of the calls in a Draw method is the line format.
void TraceSurface::Write(const char* text, int length) {
  if (length <= 0) return;
  if (text_ != nullptr) text_->append(text, static_cast<std::size_t>(length));
  if (file_ != nullptr) std::fwrite(text, 1, static_cast<std::size_t>(length), file_);
}

void TraceSurface::Printf(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return;
  // vsnprintf returns the full length even when the text was cut: for 200 characters the buffer
  // holds 127 and the terminator, so 127 are written.
  Write(buffer, n < static_cast<int>(sizeof buffer) ? n : static_cast<int>(sizeof buffer) - 1);
}

void TraceSurface::WritePen() {
  const PenState& pen = SelectedPen();
  if (pen.isStock) {
    Printf(" pen=stock");
  } else {
    // The mask drops the top byte, so that the colour never takes more than six digits.
    Printf(" pen=%d:%06X", pen.width, static_cast<unsigned>(pen.color) & 0xFFFFFFu);
  }
}

void TraceSurface::WriteBrush(const BrushState& brush) {
  if (brush.isStock) {
    Printf(" brush=stock");
  } else {
    Printf(" brush=%06X", static_cast<unsigned>(brush.color) & 0xFFFFFFu);
  }
}

void TraceSurface::WritePoints(const IntPoint* points, int count) {
  Printf(" %d", count);
  // One Printf per point keeps long point lists clear of the buffer's limit.
  for (int i = 0; i < count; ++i) Printf(" %d %d", points[i].x, points[i].y);
  Write("\n", 1);
}

void TraceSurface::DrawLine(IntPoint from, IntPoint to) {
  Printf("line");
  WritePen();
  Printf(" %d %d %d %d\n", from.x, from.y, to.x, to.y);
}

void TraceSurface::DrawPolyline(const IntPoint* points, int count) {
  Printf("polyline");
  WritePen();
  WritePoints(points, count);
}

void TraceSurface::DrawPolygon(const IntPoint* points, int count) {
  Printf("polygon");
  WritePen();
  WriteBrush(SelectedBrush());
  WritePoints(points, count);
}

void TraceSurface::DrawEllipse(int left, int top, int right, int bottom) {
  Printf("ellipse");
  WritePen();
  WriteBrush(SelectedBrush());
  Printf(" %d %d %d %d\n", left, top, right, bottom);
}

void TraceSurface::DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) {
  Printf("fillrect %d %d %d %d", left, top, right, bottom);
  WriteBrush(brush);
  Write("\n", 1);
}
