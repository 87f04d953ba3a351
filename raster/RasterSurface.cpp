// Device-context drawing into a pixel buffer with the raster routines of this folder.
#include "RasterSurface.h"

#include <algorithm>
#include <cerrno>

#include "EllipseScan.h"
#include "PictureFiles.h"
#include "ThinLine.h"

// Draws into an array of 32-bit pixels that pixels_ owns, picking the raster routine by effective
// pen width: 0 draws no outline, 1 takes the thin-line routines and more goes to widePen_. The
// drawing calls share target_, which holds the buffer's address and layout, set once at
// construction, and the clip window that ClipRectChanged recomputes. PenWidth also loads the
// selected width into widePen_, so it has to run before any wide stroke. Clear, SaveImage and
// PixelAt work on the whole picture and ignore the clip window.
RasterSurface::RasterSurface(int width, int height) {
  const int w = std::max(width, 0);
  const int h = std::max(height, 0);
  if (w > 0 && h > 0) {
    // Not value-initialised: Clear below writes every pixel once.
    pixels_.reset(new std::uint32_t[static_cast<std::size_t>(w) * static_cast<std::size_t>(h)]);
    target_.bits = pixels_.get();
    target_.width = w;
    target_.height = h;
    target_.stride = w;
  }
  ClipRectChanged();
  Clear(0xFFFFFF);
}

// Starts from the full picture, so removing the clip rectangle restores the whole window.
void RasterSurface::ClipRectChanged() {
  target_.left = 0;
  target_.top = 0;
  target_.right = target_.width;
  target_.bottom = target_.height;
  if (!HasClipRect()) return;
  const IntRect& clip = ClipRect();
  // The window is the part of the clip rectangle on the picture; empty when they do not meet.
  target_.left = std::clamp(clip.left, 0, target_.width);
  target_.top = std::clamp(clip.top, 0, target_.height);
  // Needs left already clamped: using it as the lower bound keeps right >= left. With width 100
  // and a clip of 120..150, left and right both become 100, an empty window.
  target_.right = std::clamp(clip.right, target_.left, target_.width);
  target_.bottom = std::clamp(clip.bottom, target_.top, target_.height);
}

void RasterSurface::Clear(ColorRef color) {
  if (pixels_ == nullptr) return;
  Fill(pixels_.get(), static_cast<std::int64_t>(target_.stride) * target_.height, PixelOf(color));
}

bool RasterSurface::SaveImage(const char* path) const {
  if (pixels_ == nullptr || path == nullptr) {
    errno = EDOM;  // an empty picture, as PictureUsable says it
    return false;
  }
  const bool png = HasPngExtension(path);
  const PictureView picture{pixels_.get(), target_.width, target_.height, target_.stride};
  return png ? WritePng(picture, path) : WriteBmp24(picture, path);
}

// Outside the picture the result is 0, the same value as a black pixel, so callers can't tell the
// two apart.
ColorRef RasterSurface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) return 0;
  const std::uint32_t p = target_.Row(y)[x];
  return MakeColorRef((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Not const because it resizes widePen_; the result is then the width widePen_ reports. Negative
// widths count as 1.
int RasterSurface::PenWidth() {
  const PenState& pen = SelectedPen();
  if (pen.isNull) return 0;
  if (pen.width <= 1) return 1;
  widePen_.SetWidth(pen.width);
  return widePen_.Width();
}

void RasterSurface::DrawLine(IntPoint from, IntPoint to) {
  const int width = PenWidth();
  if (width == 0) return;
  const std::uint32_t pixel = PixelOf(SelectedPen().color);
  if (width == 1) {
    // The end pixel is left out: (0,0) to (3,0) paints x = 0..2.
    DrawThinLine(target_, from, to, pixel);
  } else {
    widePen_.Segment(target_, from, to, pixel);
  }
}

void RasterSurface::DrawPolyline(const IntPoint* points, int count) {
  if (count < 2) return;
  const int width = PenWidth();
  if (width == 0) return;
  if (width == 1) {
    DrawThinLines(target_, points, count, false, PixelOf(SelectedPen().color));
  } else {
    StrokeWide(points, count, false);
  }
}

// Uses whatever width widePen_ holds, so callers first get a PenWidth above 1.
void RasterSurface::StrokeWide(const IntPoint* points, int count, bool closed) {
  widePen_.Stroke(target_, points, count, closed, PixelOf(SelectedPen().color));
}

void RasterSurface::DrawPolygon(const IntPoint* points, int count) {
  if (count < 2) return;
  const BrushState& brush = SelectedBrush();
  // The fill goes first so that the outline lands on top of it.
  if (!brush.isNull) filler_.Fill(target_, points, count, PixelOf(brush.color));
  const int width = PenWidth();
  if (width == 0) return;
  if (width == 1) {
    // Closing the outline paints the last point too: for (0,0) and (3,0), the way out paints x =
    // 0..2 and the way back 3..1.
    DrawThinLines(target_, points, count, true, PixelOf(SelectedPen().color));
  } else {
    StrokeWide(points, count, true);
  }
}

void RasterSurface::DrawEllipse(int left, int top, int right, int bottom) {
  // Corners may come in any order. They are widened to 64 bits so that r - 1 and b - 1 can't
  // overflow; right and bottom are exclusive, so 2..6 covers columns 2..5.
  std::int64_t l = std::min(left, right);
  std::int64_t r = std::max(left, right);
  std::int64_t t = std::min(top, bottom);
  std::int64_t b = std::max(top, bottom);
  if (l == r || t == b) return;
  const int width = PenWidth();
  if (width > 1) {
    WideEllipse(l, t, r, b);
    return;
  }
  const BrushState& brush = SelectedBrush();
  const bool fill = !brush.isNull;
  if (width == 0 && !fill) return;
  const std::uint32_t penPixel = PixelOf(SelectedPen().color);
  const std::uint32_t brushPixel = PixelOf(brush.color);
  const PixelTarget& target = target_;
  ScanEllipse(l, t, r - 1, b - 1, target.top, target.bottom - 1,
              [&](std::int64_t y, std::int64_t outerL, std::int64_t innerL, std::int64_t innerR,
                  std::int64_t outerR) {
                if (y < target.top || y >= target.bottom) return;
                const int row = static_cast<int>(y);
                if (width == 0) {
                  // With no outline, the brush takes the edge pixels as well.
                  target.FillSpan(row, outerL, outerR, brushPixel);
                  return;
                }
                // The inner columns belong to the pen. For outerL 2, innerL 4, innerR 9 and outerR
                // 11, the brush gets 5..8 and the pen 2..4 and 9..11.
                if (fill) target.FillSpan(row, innerL + 1, innerR - 1, brushPixel);
                target.FillSpan(row, outerL, innerL, penPixel);
                target.FillSpan(row, innerR, outerR, penPixel);
              });
}

// Two separate scans, because a dot spreads over neighbouring rows: filling and stroking row by
// row would let a later row's brush cover part of the edge already drawn.
void RasterSurface::WideEllipse(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  // The brush inside the one-pixel outline, then the pen's dot along every outline pixel.
  const PixelTarget& target = target_;
  const std::int64_t reach = widePen_.Width();
  const BrushState& brush = SelectedBrush();
  if (!brush.isNull) {
    const std::uint32_t brushPixel = PixelOf(brush.color);
    ScanEllipse(
        l, t, r - 1, b - 1, target.top, target.bottom - 1,
        [&](std::int64_t y, std::int64_t, std::int64_t innerL, std::int64_t innerR, std::int64_t) {
          if (y >= target.top && y < target.bottom) {
            target.FillSpan(static_cast<int>(y), innerL + 1, innerR - 1, brushPixel);
          }
        });
  }
  const std::uint32_t penPixel = PixelOf(SelectedPen().color);
  const WidePen& pen = widePen_;
  // Outline rows outside the window can still reach into it, so the scan is widened by the pen's
  // width: window rows 0..99 with width 5 scan -5..104.
  ScanEllipse(l, t, r - 1, b - 1, target.top - reach, target.bottom - 1 + reach,
              [&](std::int64_t y, std::int64_t outerL, std::int64_t innerL, std::int64_t innerR,
                  std::int64_t outerR) {
                if (y < target.top - reach || y >= target.bottom + reach) return;
                pen.Run(target, y, outerL, innerL, penPixel);
                pen.Run(target, y, innerR, outerR, penPixel);
              });
}

void RasterSurface::DrawFillRect(int left, int top, int right, int bottom,
                                 const BrushState& brush) {
  if (brush.isNull) return;
  const std::int64_t x0 = std::min(left, right);
  const std::int64_t x1 = std::int64_t{std::max(left, right)} - 1;
  // Clipping the rows here bounds the loop and keeps the cast to int in range. Top 8 and bottom 3
  // in a window of rows 0..4 give y0 = 3 and y1 = 5, so rows 3 and 4 are painted.
  const std::int64_t y0 = std::max(std::min(top, bottom), target_.top);
  const std::int64_t y1 = std::min(std::max(top, bottom), target_.bottom);
  const std::uint32_t pixel = PixelOf(brush.color);
  for (std::int64_t y = y0; y < y1; ++y) target_.FillSpan(static_cast<int>(y), x0, x1, pixel);
}
