// Smooth edges by coverage: the calls drawn on a finer raster surface, each pixel the mean of its
// samples.
#include "SmoothSurface.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Clamped(int factor) {
  return std::clamp(factor, 1, 8);
}

}  // namespace

SmoothSurface::SmoothSurface(int width, int height, int factor)
    : factor_(Clamped(factor)),
      centre_((factor_ - 1) / 2),
      picture_(width, height),
      dirty_{0, 0, 0, 0} {
  if (factor_ > 1 && picture_.Width() > 0 && picture_.Height() > 0) {
    fine_ =
        std::make_unique<RasterSurface>(picture_.Width() * factor_, picture_.Height() * factor_);
  }
}

void SmoothSurface::Clear(ColorRef color) {
  picture_.Clear(color);
  if (fine_ != nullptr) fine_->Clear(color);
  dirty_ = {0, 0, 0, 0};
}

void SmoothSurface::SyncObjects() {
  RasterSurface& target = fine_ != nullptr ? *fine_ : picture_;
  const PenState& pen = SelectedPen();
  const BrushState& brush = SelectedBrush();
  // A 1-pixel pen stays 1 sample wide on the fine surface: the strokes that need it wide are
  // drawn as parallel sample lines (ThinSegment) or with a pen `factor_` wide (ellipses).
  const int width = pen.width <= 1 ? 1 : pen.width * factor_;
  if (!synced_ || pen.isNull != finePen_.isNull || width != finePen_.width ||
      pen.color != finePen_.color) {
    const GdiHandle made =
        pen.isNull ? target.GetStockObject(kStockNullPen) : target.CreatePen(width, pen.color);
    target.DeleteObject(target.SelectObject(made));
    finePen_ = {pen.isNull, false, width, pen.color};
  }
  if (!synced_ || brush.isNull != fineBrush_.isNull || brush.color != fineBrush_.color) {
    const GdiHandle made = brush.isNull ? target.GetStockObject(kStockNullBrush)
                                        : target.CreateSolidBrush(brush.color);
    target.DeleteObject(target.SelectObject(made));
    fineBrush_ = {brush.isNull, false, brush.color};
  }
  synced_ = true;
}

void SmoothSurface::ClipRectChanged() {
  RasterSurface& target = fine_ != nullptr ? *fine_ : picture_;
  if (!HasClipRect()) {
    target.ClearClipRect();
    return;
  }
  const IntRect& c = ClipRect();
  target.SetClipRect(c.left * factor_, c.top * factor_, c.right * factor_, c.bottom * factor_);
}

void SmoothSurface::Touch(int left, int top, int right, int bottom) {
  if (fine_ == nullptr) return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, picture_.Width());
  bottom = std::min(bottom, picture_.Height());
  if (HasClipRect()) {
    const IntRect& c = ClipRect();
    left = std::max(left, c.left);
    top = std::max(top, c.top);
    right = std::min(right, c.right);
    bottom = std::min(bottom, c.bottom);
  }
  if (left >= right || top >= bottom) return;
  if (dirty_.left >= dirty_.right || dirty_.top >= dirty_.bottom) {
    dirty_ = {left, top, right, bottom};
    return;
  }
  dirty_.left = std::min(dirty_.left, left);
  dirty_.top = std::min(dirty_.top, top);
  dirty_.right = std::max(dirty_.right, right);
  dirty_.bottom = std::max(dirty_.bottom, bottom);
}

void SmoothSurface::TouchPoints(const IntPoint* points, int count) {
  if (fine_ == nullptr || count <= 0) return;
  int l = points[0].x, t = points[0].y, r = l, b = t;
  for (int i = 1; i < count; ++i) {
    l = std::min(l, points[i].x);
    t = std::min(t, points[i].y);
    r = std::max(r, points[i].x);
    b = std::max(b, points[i].y);
  }
  // A wide pen reaches half its width past the points, rounded up, and one pixel more.
  const int reach = SelectedPen().isNull ? 1 : SelectedPen().width / 2 + 2;
  Touch(l - reach, t - reach, r + reach, b + reach);
}

void SmoothSurface::ThinSegment(IntPoint from, IntPoint to) {
  RasterSurface& target = *fine_;
  // The sample line runs through the pixel centres along the major axis and is repeated on
  // every sample row (or column) of the pixels across it, so that the stroke covers a pixel's
  // width as the 1-pixel line does.
  const bool flat = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  const IntPoint a = Fine(from);
  const IntPoint b = Fine(to);
  for (int k = 0; k < factor_; ++k) {
    const int shift = k - centre_;
    if (flat) {
      target.MoveTo(a.x, a.y + shift);
      target.LineTo(b.x, b.y + shift);
    } else {
      target.MoveTo(a.x + shift, a.y);
      target.LineTo(b.x + shift, b.y);
    }
  }
}

void SmoothSurface::DrawLine(IntPoint from, IntPoint to) {
  SyncObjects();
  if (fine_ == nullptr) {
    picture_.MoveTo(from.x, from.y);
    picture_.LineTo(to.x, to.y);
    return;
  }
  if (SelectedPen().isNull) return;
  const IntPoint two[2] = {from, to};
  TouchPoints(two, 2);
  if (SelectedPen().width <= 1) {
    ThinSegment(from, to);
  } else {
    const IntPoint a = Fine(from);
    const IntPoint b = Fine(to);
    fine_->MoveTo(a.x, a.y);
    fine_->LineTo(b.x, b.y);
  }
}

void SmoothSurface::DrawPolyline(const IntPoint* points, int count) {
  SyncObjects();
  if (fine_ == nullptr) {
    picture_.Polyline(points, count);
    return;
  }
  if (count < 2 || SelectedPen().isNull) return;
  TouchPoints(points, count);
  if (SelectedPen().width <= 1) {
    for (int i = 1; i < count; ++i) ThinSegment(points[i - 1], points[i]);
    return;
  }
  scratch_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) scratch_[i] = Fine(points[i]);
  fine_->Polyline(scratch_.data(), count);
}

void SmoothSurface::DrawPolygon(const IntPoint* points, int count) {
  SyncObjects();
  if (fine_ == nullptr) {
    picture_.Polygon(points, count);
    return;
  }
  if (count < 2) return;
  TouchPoints(points, count);
  scratch_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) scratch_[i] = Fine(points[i]);
  const bool thinEdge = !SelectedPen().isNull && SelectedPen().width <= 1;
  if (!thinEdge) {
    fine_->Polygon(scratch_.data(), count);
    return;
  }
  // The fill alone, then the edge as parallel sample lines, closed.
  const GdiHandle pen = fine_->SelectObject(fine_->GetStockObject(kStockNullPen));
  fine_->Polygon(scratch_.data(), count);
  fine_->SelectObject(pen);
  for (int i = 1; i < count; ++i) ThinSegment(points[i - 1], points[i]);
  ThinSegment(points[count - 1], points[0]);
}

void SmoothSurface::DrawEllipse(int left, int top, int right, int bottom) {
  SyncObjects();
  if (fine_ == nullptr) {
    picture_.Ellipse(left, top, right, bottom);
    return;
  }
  Touch(std::min(left, right) - 1, std::min(top, bottom) - 1, std::max(left, right) + 1,
        std::max(top, bottom) + 1);
  // The pen's edge is drawn a pixel wide on the samples (the figure's extent stays the pixels'
  // extent l..r-1, so a wide pen is inset by half a pixel as on the plain surface).
  GdiHandle wide = 0;
  GdiHandle old = 0;
  if (!SelectedPen().isNull && SelectedPen().width <= 1) {
    wide = fine_->CreatePen(factor_, SelectedPen().color);
    old = fine_->SelectObject(wide);
  }
  fine_->Ellipse(left * factor_, top * factor_, right * factor_, bottom * factor_);
  if (wide != 0) {
    fine_->SelectObject(old);
    fine_->DeleteObject(wide);
  }
}

void SmoothSurface::DrawFillRect(int left, int top, int right, int bottom,
                                 const BrushState& brush) {
  RasterSurface& target = fine_ != nullptr ? *fine_ : picture_;
  if (brush.isNull) return;
  Touch(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
  const GdiHandle made = target.CreateSolidBrush(brush.color);
  target.FillRect(left * factor_, top * factor_, right * factor_, bottom * factor_, made);
  target.DeleteObject(made);
}

const RasterSurface& SmoothSurface::Picture() {
  if (fine_ != nullptr && dirty_.left < dirty_.right && dirty_.top < dirty_.bottom) {
    Resolve(dirty_.left, dirty_.top, dirty_.right, dirty_.bottom);
  }
  dirty_ = {0, 0, 0, 0};
  return picture_;
}

void SmoothSurface::Resolve(int left, int top, int right, int bottom) {
  const int f = factor_;
  const int samples = f * f;
  const std::ptrdiff_t fineStride = fine_->Stride();
  std::uint32_t* out = picture_.MutablePixels();
  const std::uint32_t* in = fine_->Pixels();
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = out + picture_.Stride() * y;
    const std::uint32_t* fineRow = in + fineStride * (static_cast<std::ptrdiff_t>(y) * f);
    for (int x = left; x < right; ++x) {
      const std::uint32_t* s = fineRow + static_cast<std::ptrdiff_t>(x) * f;
      const std::uint32_t first = s[0];
      // Red and blue summed in two 16-bit lanes at once (at most 64 samples of 255 each).
      std::uint32_t redBlue = 0;
      std::uint32_t green = 0;
      bool uniform = true;
      for (int j = 0; j < f; ++j, s += fineStride) {
        for (int i = 0; i < f; ++i) {
          const std::uint32_t p = s[i];
          uniform = uniform && p == first;
          redBlue += p & 0x00FF00FFu;
          green += p & 0x0000FF00u;
        }
      }
      if (uniform) {
        row[x] = first;
        continue;
      }
      const std::uint32_t half = static_cast<std::uint32_t>(samples / 2);
      const std::uint32_t r = (((redBlue >> 16) & 0xFFFFu) + half) / samples;
      const std::uint32_t b = ((redBlue & 0xFFFFu) + half) / samples;
      const std::uint32_t g = ((green >> 8) + half) / samples;
      row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
}
