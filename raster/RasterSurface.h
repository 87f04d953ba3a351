// A drawing surface over a plain pixel buffer that paints the pixels the device context would:
// the off-screen picture of the views and the exported pictures. No window system: a front end
// shows the buffer as it is (its pixels are 0xFFRRGGBB words, rows `Stride()` pixels apart).
#pragma once

#include <cstdint>
#include <memory>

#include "DrawSurface.h"
#include "PixelTarget.h"
#include "PolygonFill.h"
#include "WidePen.h"

class RasterSurface final : public DrawSurface {
 public:
  // A width x height picture, white. Negative sizes count as 0.
  RasterSurface(int width, int height);

  int Width() const { return target_.width; }
  int Height() const { return target_.height; }
  // Pixels of row y start at Pixels() + y * Stride(); null for an empty picture.
  const std::uint32_t* Pixels() const { return pixels_.get(); }
  std::ptrdiff_t Stride() const { return target_.stride; }
  // The same pixels for a writer that computes them itself (SmoothSurface's mean of samples).
  std::uint32_t* MutablePixels() { return pixels_.get(); }

  // Paints every pixel with the colour.
  void Clear(ColorRef color);
  // Writes the picture: PNG when the path ends in ".png" (any case), otherwise an uncompressed
  // 24-bit BMP. False when the file cannot be written or the picture is empty.
  bool SaveImage(const char* path) const;

  // The colour of a pixel as a COLORREF; 0 outside the picture.
  ColorRef PixelAt(int x, int y) const;

  static std::uint32_t PixelOf(ColorRef color) {
    return 0xFF000000u | (std::uint32_t(RedOf(color)) << 16) |
           (std::uint32_t(GreenOf(color)) << 8) | std::uint32_t(BlueOf(color));
  }

 protected:
  void DrawLine(IntPoint from, IntPoint to) override;
  void DrawPolyline(const IntPoint* points, int count) override;
  void DrawPolygon(const IntPoint* points, int count) override;
  void DrawEllipse(int left, int top, int right, int bottom) override;
  void DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) override;
  // Narrows the pixel window the raster routines write into to the clip rectangle.
  void ClipRectChanged() override;

 private:
  // Width of the selected pen as drawn: 0 for the null pen, 1 for widths 0 and 1.
  int PenWidth();
  void StrokeWide(const IntPoint* points, int count, bool closed);
  void WideEllipse(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b);

  std::unique_ptr<std::uint32_t[]> pixels_;
  PixelTarget target_;
  PolygonFiller filler_;
  WidePen widePen_;
};
