// Pen and brush bookkeeping shared by every drawing surface.
#include "DrawSurface.h"

// Keeps pens and brushes in a fixed table of slots and hands drawing calls on to the virtual
// functions of the concrete surface. Lookup resolves a handle to a stock object built on the spot
// or to a table slot, and SelectObject copies that state into pen_ or brush_. An object must be
// deselected before DeleteObject frees its slot, which Add then reuses.
GdiHandle DrawSurface::Add(const Object& object) {
  for (int i = 0; i < kMaxObjects; ++i) {
    if (objects_[i].kind == Kind::kFree) {
      objects_[i] = object;
      ++liveCount_;
      ++createdCount_;
      return kFirstCreated + i;
    }
  }
  return 0;
}

GdiHandle DrawSurface::CreatePen(int width, ColorRef color) {
  Object o;
  o.kind = Kind::kPen;
  o.pen = PenState{false, false, width, color};
  return Add(o);
}

GdiHandle DrawSurface::CreateSolidBrush(ColorRef color) {
  Object o;
  o.kind = Kind::kBrush;
  o.brush = BrushState{false, false, color};
  return Add(o);
}

// For a stock object only the matching one of *pen and *brush is written, so callers test *kind
// before using either.
bool DrawSurface::Lookup(GdiHandle h, Kind* kind, PenState* pen, BrushState* brush) const {
  switch (h) {
    case kStockBlackPen:
      *kind = Kind::kPen;
      *pen = PenState{false, true, 1, 0x000000};
      return true;
    case kStockNullPen:
      *kind = Kind::kPen;
      *pen = PenState{true, true, 1, 0x000000};
      return true;
    case kStockWhiteBrush:
      *kind = Kind::kBrush;
      *brush = BrushState{false, true, 0xFFFFFF};
      return true;
    case kStockNullBrush:
      *kind = Kind::kBrush;
      *brush = BrushState{true, true, 0xFFFFFF};
      return true;
    default:
      break;
  }
  // Created handles run from 16 to 79: 79 gives slot 63, the last, while 0 comes out negative and
  // is rejected.
  const int i = h - kFirstCreated;
  if (i < 0 || i >= kMaxObjects || objects_[i].kind == Kind::kFree) return false;
  *kind = objects_[i].kind;
  *pen = objects_[i].pen;
  *brush = objects_[i].brush;
  return true;
}

GdiHandle DrawSurface::SelectObject(GdiHandle object) {
  Kind kind;
  PenState pen;
  BrushState brush;
  if (!Lookup(object, &kind, &pen, &brush)) return 0;
  GdiHandle previous;
  if (kind == Kind::kPen) {
    previous = selectedPen_;
    selectedPen_ = object;
    pen_ = pen;
  } else {
    previous = selectedBrush_;
    selectedBrush_ = object;
    brush_ = brush;
  }
  return previous;
}

bool DrawSurface::DeleteObject(GdiHandle object) {
  const int i = object - kFirstCreated;
  if (i < 0 || i >= kMaxObjects || objects_[i].kind == Kind::kFree) return false;
  if (object == selectedPen_ || object == selectedBrush_) return false;
  // Add takes the first free slot, so an old copy of this handle may later name a different
  // object.
  objects_[i].kind = Kind::kFree;
  --liveCount_;
  return true;
}

void DrawSurface::LineTo(int x, int y) {
  const IntPoint to{x, y};
  DrawLine(current_, to);
  current_ = to;
}

void DrawSurface::Polyline(const IntPoint* points, int count) {
  if (points == nullptr || count < 0) return;
  DrawPolyline(points, count);
}

void DrawSurface::Polygon(const IntPoint* points, int count) {
  if (points == nullptr || count < 0) return;
  DrawPolygon(points, count);
}

void DrawSurface::Ellipse(int left, int top, int right, int bottom) {
  DrawEllipse(left, top, right, bottom);
}

void DrawSurface::FillRect(int left, int top, int right, int bottom, GdiHandle brush) {
  Kind kind;
  PenState pen;
  BrushState state;
  if (!Lookup(brush, &kind, &pen, &state) || kind != Kind::kBrush) return;
  DrawFillRect(left, top, right, bottom, state);
}

void DrawSurface::SetClipRect(int left, int top, int right, int bottom) {
  // Each axis is sorted on its own: left 10 and right 4 are stored as 4 and 10.
  clip_ = IntRect{left < right ? left : right, top < bottom ? top : bottom,
                  left < right ? right : left, top < bottom ? bottom : top};
  // Set before the hook runs, so an override that reads HasClipRect sees the new state.
  clipped_ = true;
  ClipRectChanged();
}

void DrawSurface::ClearClipRect() {
  clipped_ = false;
  ClipRectChanged();
}
