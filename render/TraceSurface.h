// A drawing surface that writes every drawing call as one line of text: the exact, platform-free
// picture of a drawing, used by the command-line tool and the renderer's tests.
#pragma once

#include <cstdio>
#include <string>

#include "DrawSurface.h"

// Lines, in call order:
//   fillrect L T R B brush=CCCCCC
//   line pen=W:CCCCCC X0 Y0 X1 Y1
//   polyline pen=W:CCCCCC N X0 Y0 X1 Y1 ...
//   polygon pen=W:CCCCCC brush=CCCCCC N X0 Y0 X1 Y1 ...
//   ellipse pen=W:CCCCCC brush=CCCCCC L T R B
// CCCCCC is the COLORREF in six uppercase hex digits; the surface's initial pen and brush print
// as pen=stock and brush=stock. MoveTo prints nothing.
class TraceSurface final : public DrawSurface {
 public:
  // Appends to a string, or writes to a stream; the sink must outlive the surface.
  explicit TraceSurface(std::string* sink) : text_(sink) {}
  explicit TraceSurface(std::FILE* sink) : file_(sink) {}

 protected:
  void DrawLine(IntPoint from, IntPoint to) override;
  void DrawPolyline(const IntPoint* points, int count) override;
  void DrawPolygon(const IntPoint* points, int count) override;
  void DrawEllipse(int left, int top, int right, int bottom) override;
  void DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) override;

 private:
  void Write(const char* text, int length);
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void WritePen();
  void WriteBrush(const BrushState& brush);
  void WritePoints(const IntPoint* points, int count);

  std::string* text_ = nullptr;
  std::FILE* file_ = nullptr;
};
