// A drawing surface that keeps the geometry of one face instead of its pixels: the extent of
// every step, the head outline, and a coarse map of which part of the face covers each cell.
#pragma once

#include <cstdint>
#include <memory>

#include "DrawSurface.h"

// What covers a cell of the coverage map; the last fill over a cell wins, as in a picture.
// kHair is the hairline's fills, kHairElement the strands, discs and crown block. Features
// (eyes, lips, brows) are not mapped: they lie on the head and matter to no map test.
enum class CoverKind : std::uint8_t { kEmpty, kHair, kHairElement, kNeck, kHead };

// The box a step drew into, pen widths included; empty until the step draws.
struct DrawnExtent {
  int left = 0;
  int top = 0;
  int right = 0;  // one past the last column
  int bottom = 0;
  bool drawn = false;

  void Add(int l, int t, int r, int b) {
    if (!drawn) {
      *this = DrawnExtent{l, t, r, b, true};
      return;
    }
    left = l < left ? l : left;
    top = t < top ? t : top;
    right = r > right ? r : right;
    bottom = b > bottom ? b : bottom;
  }
  void Add(const DrawnExtent& other) {
    if (other.drawn) Add(other.left, other.top, other.right, other.bottom);
  }
  bool Overlaps(const DrawnExtent& other) const;
};

class GeometrySurface final : public DrawSurface {
 public:
  static constexpr int kMaxSide = 300;
  static constexpr int kMaxOutline = 1024;
  // Crossings of one polygon's edges with the map's rows that a fill takes; a face's largest
  // fill crosses a few thousand.
  static constexpr int kCrossingCapacity = 16384;

  GeometrySurface();

  // Forgets the last face and starts one drawn into a side x side cell (side 16..kMaxSide).
  void Reset(int side);
  void BeginStep(FaceStep step) override;

  int Side() const { return side_; }
  CoverKind KindAt(int x, int y) const;
  // Inside the filled head or chin outline.
  bool InHead(int x, int y) const;
  // Some cell of the filled head lies in rows y-1..y+1, columns x0-1..x1 (next to or under the
  // cells x0..x1-1 of row y).
  bool HeadNear(int y, int x0, int x1) const;
  // Rows and columns that hair fills reached: [left, right) x [top, bottom), within the map.
  const DrawnExtent& HairCells() const { return hairCells_; }
  // The head outline as the first fill of the head step drew it.
  const IntPoint* HeadOutline() const { return headOutline_; }
  int HeadOutlineCount() const { return headOutlineCount_; }
  const DrawnExtent& Extent(FaceStep step) const {
    FlushExtent();
    return extents_[static_cast<int>(step)];
  }
  // Everything drawn, whatever the step.
  DrawnExtent TotalExtent() const;
  // Corners of features (eyes, brows, nose, mouth, face lines) more than one cell away from
  // the filled head: only features drawn after the head can be measured against it.
  int FeaturePointsOutsideHead() const { return featurePointsOutside_; }
  // Filled feature shapes (eye whites and masks, lips, mouth opening, brows) whose outline
  // crosses itself: a lid folded over, a lip top below the mouth line, a brow turned inside out.
  int TwistedFeatureShapes() const { return twistedFeatures_; }
  // Lines around the eyes (lids, creases, lines below, corner lines) that cross one another;
  // lines that only meet at their ends do not count.
  bool EyeLinesCross() const { return eyeStrokes_.Cross(0.0); }
  // The nose's lines (bridge, wings, nostrils) that cross one another at minDegrees or more,
  // each going on past the crossing: a nose drawn as an x. Lines running along each other
  // cross back and forth between the cells without looking crossed (their courses are near
  // parallel), and a line ending on another (a wing meeting a nostril) is no x.
  bool NoseLinesCross(double minDegrees) const { return noseStrokes_.Cross(minDegrees); }
  // The leftmost and one past the rightmost cell of the filled head (and chin) in row y;
  // false when the row holds none of it.
  bool HeadRowExtent(int y, int* x0, int* x1) const;
  // The neck and shoulders outline crosses itself (a shoulder folded back over the neck).
  bool NeckCrossed() const { return neckCrossed_; }

  // The coverage map, row by row, one CoverKind per cell; readable kCellPadding cells past its
  // end, so that it can be read eight cells at a time.
  const std::uint8_t* Cells() const { return cells_.get(); }
  static constexpr int kCellPadding = 8;

 protected:
  void DrawLine(IntPoint from, IntPoint to) override;
  void DrawPolyline(const IntPoint* points, int count) override;
  void DrawPolygon(const IntPoint* points, int count) override;
  void DrawEllipse(int left, int top, int right, int bottom) override;
  void DrawFillRect(int left, int top, int right, int bottom, const BrushState& brush) override;

 private:
  // How far the selected pen reaches beyond the path it draws.
  int PenReach() const;
  void AddExtent(int left, int top, int right, int bottom, int grow);
  void StartExtent(int left, int top, int right, int bottom, int grow);
  void FlushExtent() const;
  bool OffHead(int x, int y) const;
  void NoteFeaturePoint(int x, int y);
  void NoteFeatureLine(IntPoint from, IntPoint to);
  void FillPolygonCells(const IntPoint* points, int count, CoverKind kind);
  void FillEllipseCells(int left, int top, int right, int bottom, CoverKind kind);
  void MarkRowsFilled(int top, int bottom);
  void FillSpan(int y, int x0, int x1, CoverKind kind);
  CoverKind KindForStep() const;

  void AddHeadSpan(int y, int x0, int x1);

  // The filled head as spans of cells per row; a row with more spans than this keeps one span
  // over the last ones (the head and chin give two at most).
  static constexpr int kMaxHeadSpans = 4;
  struct HeadRow {
    int count = 0;
    int x0[kMaxHeadSpans];
    int x1[kMaxHeadSpans];
  };

  int side_ = kMaxSide;
  HeadRow headRows_[kMaxSide];
  DrawnExtent hairCells_;
  FaceStep step_ = FaceStep::kHairlineFill;
  bool featureStep_ = false;  // eyes, brows, nose, mouth, face lines: measured against the head
  mutable DrawnExtent extents_[static_cast<int>(FaceStep::kCount)];
  // What the current step drew with the current pen's reach, gathered unwidened: a stroke is
  // hundreds of short lines, and widening and clamping once per run of them gives the same box
  // as doing it for each line (both are monotone). Added to the step's extent when the step or
  // the reach changes, or when an extent is read.
  struct PendingExtent {
    int left, top, right, bottom;
    int grow;
    bool any = false;
  };
  mutable PendingExtent pending_;
  int headPolygons_ = 0;
  int featurePointsOutside_ = 0;
  // The feature corner measured last, and whether it lay off the head.
  struct NotedPoint {
    int x, y;
    bool off;
    bool valid = false;
  };
  NotedPoint lastNoted_;
  int twistedFeatures_ = 0;
  bool neckCrossed_ = false;
  // Lines as drawn, one stroke being a run of segments each starting where the last ended.
  struct StrokeLog {
    static constexpr int kMaxSegments = 1024;
    static constexpr int kMaxStrokes = 64;
    struct Segment {
      IntPoint from, to;
    };
    Segment segments[kMaxSegments];
    int segmentCount = 0;
    int strokeStart[kMaxStrokes + 1];
    int strokeCount = 0;

    void Clear() { segmentCount = strokeCount = 0; }
    void Note(IntPoint from, IntPoint to);
    // Two different strokes cross properly somewhere (minDegrees 0), or cross as an x: meet
    // (through a shared point too), their courses over a few segments either side at least
    // minDegrees apart, neither ending within two segments of the meeting.
    bool Cross(double minDegrees) const;
    // The angle in degrees between the courses of two strokes around segments i and j.
    double CourseAngle(int strokeI, int i, int strokeJ, int j) const;
  };
  StrokeLog eyeStrokes_;
  StrokeLog noseStrokes_;
  IntPoint featureScratch_[kMaxOutline];
  int headOutlineCount_ = 0;
  IntPoint headOutline_[kMaxOutline];
  std::unique_ptr<std::uint8_t[]> cells_;  // side x side, row by row
  // Rows dirtyTop_..dirtyBottom_-1 of the map may hold fills; all of it at first.
  int dirtyTop_ = 0;
  int dirtyBottom_ = kMaxSide;
  // Scratch of the polygon fill: crossings bucketed by row.
  std::unique_ptr<std::int16_t[]> crossings_;
  std::unique_ptr<int[]> rowStart_;
  std::unique_ptr<int[]> rowDelta_;
  // The edges of the polygon being filled that cross a row, ends ordered downwards.
  struct FillEdge {
    IntPoint a, b;
    int y0, y1;  // rows a.y..b.y-1 clamped to the map
  };
  std::unique_ptr<FillEdge[]> fillEdges_;
  std::unique_ptr<int[]> rowPlaced_;
};
