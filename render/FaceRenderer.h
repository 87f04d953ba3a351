// The face renderer: DrawIndividual, the one entry through which every face is drawn, and the
// per-drawing FaceRenderer object with its working points, curve primitives and drawing steps.
#pragma once

#include <initializer_list>

#include "ColorSet.h"
#include "DrawSurface.h"
#include "Geometry.h"
#include "Individual.h"

// Draws the record with its centre (face-frame origin) at (centreX, centreY), 300 face-frame
// units mapped onto `size` device units, every line-colour outline `lineWidth` wide. Rebuilds
// the record's absolute sets and rewrites some of its flags, as every drawing does.
void DrawIndividual(Individual& record, DrawSurface& surface, double centreX, double centreY,
                    int size, int lineWidth);

// What every drawing leaves in the record, without drawing: the absolute sets rebuilt and
// completed, the flags the drawing fixes rewritten. DrawIndividual starts with it; replaying a
// run needs only this of the pages the window would have shown.
void SettleRecord(Individual& record);

// One drawing of one face. Lives on the stack of DrawIndividual; every buffer is a fixed array so
// that drawing never allocates. The members are public so that the primitives can be driven
// and inspected one by one.
class FaceRenderer {
 public:
  static constexpr int kWorkingPointCount = 417;
  static constexpr int kMaxControlPoints = 6;
  static constexpr int kMaxSamples = 100;  // samples 0..S with S <= 99
  static constexpr int kOutlineCapacity = 800;

  // Working point numbers of haegiwa point j and kamiyouso entry j.
  static constexpr int H(int j) { return 260 + j; }
  static constexpr int K(int j) { return 317 + j; }

  // Distance along the axis between curve samples.
  double samplingStep = 1.0;
  // Device positions (whole numbers, except the taper fraction in the y of width entries).
  Point points[kWorkingPointCount]{};
  const ColorSet* colors = &kDefaultColors;
  // Control points of the curve being sampled, and their count n.
  double controlX[kMaxControlPoints]{};
  double controlY[kMaxControlPoints]{};
  // Samples 0..S of the last sampled curve.
  double sampleX[kMaxSamples]{};
  double sampleY[kMaxSamples]{};
  int controlCount = 0;
  int sampleSegmentCount = 0;
  // The outline being built, filled as one polygon by FillOutline.
  int outlineCount = 0;
  IntPoint outline[kOutlineCapacity];
  DrawSurface* surface = nullptr;

  const Point& W(int k) const { return points[k]; }
  ColorRef Color(int slot) const { return (*colors)[slot]; }

  // Lays out the working points and runs the hair and face steps back to front.
  void DrawFaceParts(DrawSurface& target, double centreX, double centreY, const FaceFeatures& face,
                     const HairBlock& hair);

  // --- Curve and shape primitives ---------------------------------------------------------
  // Sorts the control points along the axis and drops duplicates when they are not strictly
  // increasing; returns true when it had to.
  bool OrderControlPoints(int axis);
  // Computes samples 0..S from the control points (may reorder and shorten them).
  void SampleCurve(int axis);
  // Appends the curve through the working points, running from the first to the last.
  void AppendCurve(int axis, std::initializer_list<int> workingPoints);
  // Draws the curve through the working points with the selected pen.
  void StrokeCurve(int axis, std::initializer_list<int> workingPoints);
  void StrokeCurve(int axis, const int* workingPoints, int count);
  // Fills the outline as one polygon with a solid brush of the colour, then empties it.
  void FillOutline(ColorRef color);
  // The circle of centre (x, y) and radius r, with the selected pen and brush.
  void DrawDisc(double x, double y, double r);
  // Cuts the outline (a run increasing in x) to [lo, hi], keeping one point at or past each end.
  void TrimOutline(double lo, double hi);
  // Adds one point to the outline; points beyond the buffer's capacity are dropped.
  void AppendOutlinePoint(int x, int y);

  // --- Face steps, back to front ----------------------------------------------------------
  void FillNeck(const FaceFeatures& face);
  void DrawHeadOutline(const FaceFeatures& face);
  void FillEyeWhites(const FaceFeatures& face);
  void FillMouthOpening(const FaceFeatures& face);
  void DrawIrises(const FaceFeatures& face);
  void FillUpperLip(const FaceFeatures& face);
  void FillLowerLip(const FaceFeatures& face);
  void MaskAboveUpperLids(const FaceFeatures& face);
  void MaskBelowLowerLids(const FaceFeatures& face);
  void StrokeFaceLines(const FaceFeatures& face);
  void DrawBrows(const FaceFeatures& face);

  // --- Hair steps ---------------------------------------------------------------------------
  void DrawHairlineFill(const FaceFeatures& face, const HairBlock& hair);
  void FillTopPatch(const HairBlock& hair);
  void DrawHairElementsBack(const HairBlock& hair);
  void FillSidePatches(const HairBlock& hair);
  void FillSideLocks(const HairBlock& hair);
  void DrawHairElementsMiddle(const HairBlock& hair);
  void FillHairMass(const HairBlock& hair);
  void DrawHairElementsFront(const HairBlock& hair);
  void FillCrownBlock(const HairBlock& hair);
  // A tapered band along the curve through `count` (3 or 4) control points, filled in the hair
  // colour and outlined along both long edges. Axis and mode values other than 0 and 1 are
  // taken as 0.
  void DrawStrand(int axis, int mode, const Point* controls, int count, double width, double taper);
  void DrawEntryStrand(int p1, int p2, int p3, int p4, int widthEntry, int axisEntry);
  void DrawThreePointStrand(int p1, int p2, int p3, int widthEntry);
  void DrawHairDisc(int centre, int widthEntry);

 private:
  void LoadControlPoints(const int* workingPoints, int count, bool reversed);
  void AppendSamples(bool reversed);
  void StrokeSamples();
  // The upper-lid run of one eye (left: 0, right: 1) chosen by face flags 0 and 1, cut at the
  // eye corners.
  void AppendTrimmedUpperLid(const FaceFeatures& face, int eye);
  // Contours of three or five points in a style chosen by a flag, appended or stroked.
  void ThreePointContour(bool stroke, int axis, int p1, int p2, int p3, int style);
  void FivePointContour(bool stroke, int axis, int p1, int p2, int p3, int p4, int p5, int style);
  // Loads a strand's control points with its offsets applied (sign +1 or -1) and samples it.
  void SampleStrandEdge(int axis, bool mirrored, const Point* controls, const double* offsets,
                        int count, double sign);
};
