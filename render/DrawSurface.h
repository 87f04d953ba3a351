// The drawing target of the renderer: a small device-context-like interface (pens, brushes,
// lines, polygons, ellipses, rectangle fills) that each surface kind implements.
#pragma once

#include "ColorSet.h"
#include "Geometry.h"

// Pens and brushes are handles into a fixed table kept by the surface, so drawing never
// allocates. Handle 0 is "no object".
using GdiHandle = int;

enum StockObject : GdiHandle {
  kStockBlackPen = 1,    // the pen selected when a surface starts: solid, width 1, black
  kStockNullPen = 2,     // draws nothing
  kStockWhiteBrush = 3,  // the brush selected when a surface starts
  kStockNullBrush = 4,   // fills nothing
};

struct PenState {
  bool isNull = false;
  bool isStock = true;
  int width = 1;
  ColorRef color = 0x000000;
};

struct BrushState {
  bool isNull = false;
  bool isStock = true;
  ColorRef color = 0xFFFFFF;
};

// A rectangle of device pixels: columns left..right-1, rows top..bottom-1.
struct IntRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The part of a face that the drawing calls after a step mark belong to, in drawing order.
// Painting surfaces ignore the marks; a surface that inspects a face's geometry uses them to
// tell the head outline from the hair or the mouth.
enum class FaceStep : unsigned char {
  kHairlineFill,
  kTopPatch,
  kHairBack,
  kNeck,
  kSidePatches,
  kSideLocks,
  kHairMiddle,
  kHairMass,
  kHead,
  kEyeWhites,
  kMouthOpening,
  kIrises,
  kUpperLip,
  kLowerLip,
  kMaskAboveLids,
  kMaskBelowLids,
  kEyeLines,
  kNoseLines,
  kMouthLines,
  kForeheadAndCheekLines,
  kBrows,
  kHairFront,
  kCount,
};

class DrawSurface {
 public:
  static constexpr int kMaxObjects = 64;

  DrawSurface() = default;
  DrawSurface(const DrawSurface&) = delete;
  DrawSurface& operator=(const DrawSurface&) = delete;
  virtual ~DrawSurface() = default;

  // A solid pen (PS_SOLID). Width 0 draws like width 1. Returns 0 when the table is full.
  GdiHandle CreatePen(int width, ColorRef color);
  GdiHandle CreateSolidBrush(ColorRef color);
  GdiHandle GetStockObject(StockObject which) const { return which; }
  // Selects a pen or brush; returns the previously selected object of the same kind, or 0
  // for an unknown handle (nothing changes then).
  GdiHandle SelectObject(GdiHandle object);
  // Deletes a created object. Refuses (returns false) stock objects, unknown handles and
  // objects that are still selected.
  bool DeleteObject(GdiHandle object);

  void MoveTo(int x, int y) { current_ = {x, y}; }
  // Draws from the current position up to, not including, (x, y); (x, y) becomes current.
  void LineTo(int x, int y);
  void Polyline(const IntPoint* points, int count);
  // Closed, edged with the selected pen and filled alternate (even-odd) with the brush.
  void Polygon(const IntPoint* points, int count);
  // The figure spans l..r-1 and t..b-1, edged with the pen and filled with the brush.
  void Ellipse(int left, int top, int right, int bottom);
  // Fills l..r-1 x t..b-1 with the given brush, which need not be selected.
  void FillRect(int left, int top, int right, int bottom, GdiHandle brush);

  // Marks that the calls which follow draw this part of the face. Draws nothing.
  virtual void BeginStep(FaceStep) {}

  // Limits every later drawing call to columns l..r-1 and rows t..b-1 (the corners may come in
  // any order; an empty rectangle lets nothing through), so that a face drawn far off its place
  // cannot paint over its neighbours. Replaces any earlier rectangle. The calls themselves stay
  // as they are: a surface that records them records them whole.
  void SetClipRect(int left, int top, int right, int bottom);
  // Lets drawing reach the whole surface again.
  void ClearClipRect();

  const PenState& SelectedPen() const { return pen_; }
  const BrushState& SelectedBrush() const { return brush_; }
  GdiHandle SelectedPenHandle() const { return selectedPen_; }
  GdiHandle SelectedBrushHandle() const { return selectedBrush_; }
  // Created objects not deleted yet; a drawing that cleans up leaves this where it found it.
  int LiveObjectCount() const { return liveCount_; }
  int CreatedObjectCount() const { return createdCount_; }

 protected:
  // What each surface kind paints. The pen and brush are those selected at the call.
  virtual void DrawLine(IntPoint from, IntPoint to) = 0;
  virtual void DrawPolyline(const IntPoint* points, int count) = 0;
  virtual void DrawPolygon(const IntPoint* points, int count) = 0;
  virtual void DrawEllipse(int left, int top, int right, int bottom) = 0;
  virtual void DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) = 0;

  // The clip rectangle, normalised (left <= right, top <= bottom); meaningful while HasClipRect.
  bool HasClipRect() const { return clipped_; }
  const IntRect& ClipRect() const { return clip_; }
  // Called after every SetClipRect and ClearClipRect, for a surface that keeps its own copy of
  // the clip (a painter's clip, a pixel window) instead of reading ClipRect at each call.
  virtual void ClipRectChanged() {}

 private:
  enum class Kind : unsigned char { kFree, kPen, kBrush };
  struct Object {
    Kind kind = Kind::kFree;
    PenState pen;
    BrushState brush;
  };
  static constexpr GdiHandle kFirstCreated = 16;

  bool Lookup(GdiHandle h, Kind* kind, PenState* pen, BrushState* brush) const;
  GdiHandle Add(const Object& object);

  Object objects_[kMaxObjects];
  IntPoint current_;
  PenState pen_;
  BrushState brush_;
  GdiHandle selectedPen_ = kStockBlackPen;
  GdiHandle selectedBrush_ = kStockWhiteBrush;
  int liveCount_ = 0;
  int createdCount_ = 0;
  IntRect clip_;
  bool clipped_ = false;
};

// A surface that draws nothing: for measuring the renderer's own computation.
class NullSurface final : public DrawSurface {
 protected:
  void DrawLine(IntPoint, IntPoint) override {}
  void DrawPolyline(const IntPoint*, int) override {}
  void DrawPolygon(const IntPoint*, int) override {}
  void DrawEllipse(int, int, int, int) override {}
  void DrawFillRect(int, int, int, int, const BrushState&) override {}
};
