// The face steps of the renderer: neck, head and chin, eye whites, mouth opening, irises, lips,
// the skin masks around the eyes, the face lines and the brows. Each chooses its shapes by face
// flags (always by equality) and draws only through the curve primitives.
#include <cstddef>

#include "FaceRenderer.h"
#include "StepObject.h"
#include "Truncate.h"

namespace {

// Plain equality search; an empty list yields false.
bool OneOf(int v, std::initializer_list<int> values) {
  for (int x : values) {
    if (v == x) return true;
  }
  return false;
}

// A face flag that must equal one of up to three values.
struct FlagTest {
  // Index into the face's flags array.
  int flag = 0;
  int count = 0;  // the flag equals one of values[0..count-1]
  int values[3] = {};
};

// Takes the flag number first, then its accepted values: F(3, 3, 4, 5) holds when flag 3 equals 3,
// 4 or 5. Unused slots stay zero, but count keeps them from being compared, so they never match a
// flag of 0.
template <typename... Values>
constexpr FlagTest F(int flag, Values... values) {
  // Keeps the pack within the three slots of FlagTest::values.
  static_assert(sizeof...(values) >= 1 && sizeof...(values) <= 3);
  return FlagTest{flag, static_cast<int>(sizeof...(values)), {values...}};
}

// One of the face's lines (lids, creases, nose, mouth, forehead and cheeks): drawn when every
// flag test holds, as the curve through its working points sampled along x (axis 0) or y (1).
struct Line {
  int testCount = 0;
  FlagTest tests[3] = {};
  int axis = 0;
  int count = 0;
  int points[FaceRenderer::kMaxControlPoints] = {};
  bool raised = false;  // raised by point 96's x: the upper copy of a doubled line

  // Copies both lists into fixed arrays so that the tables can be constexpr. In those tables a
  // fourth test or a seventh point would index past an array during constant evaluation, which
  // stops compilation.
  constexpr Line(std::initializer_list<FlagTest> when, int sampleAxis,
                 std::initializer_list<int> through, bool raisedCopy = false)
      : testCount(static_cast<int>(when.size())),
        axis(sampleAxis),
        count(static_cast<int>(through.size())),
        raised(raisedCopy) {
    int i = 0;
    for (const FlagTest& t : when) tests[i++] = t;
    i = 0;
    for (int k : through) points[i++] = k;
  }

  // Ands the tests together, while the values inside one test are alternatives. A line without
  // tests would be drawn for every face.
  bool DrawnFor(const int* flags) const {
    for (int i = 0; i < testCount; ++i) {
      const FlagTest& t = tests[i];
      bool any = false;
      for (int v = 0; v < t.count; ++v) any = any || flags[t.flag] == t.values[v];
      if (!any) return false;
    }
    return true;
  }
};

constexpr bool kRaised = true;

// In drawing order. A line with a twin on the other side of the face comes first, the twin
// (its points mirrored) right after it.
// clang-format off
constexpr Line kEyeLines[] = {
    // The upper lid line, its corners by flags 0 and 1.
    {{F(3, 3, 4, 5), F(0, 0), F(1, 0)}, 0, {4, 3, 2, 1}},
    {{F(3, 3, 4, 5), F(0, 0), F(1, 0)}, 0, {179, 180, 181, 182}},
    {{F(3, 3, 4, 5), F(0, 0), F(1, 1)}, 0, {5, 4, 3, 2, 1}},
    {{F(3, 3, 4, 5), F(0, 0), F(1, 1)}, 0, {179, 180, 181, 182, 183}},
    {{F(3, 3, 4, 5), F(0, 1), F(1, 0)}, 0, {4, 3, 2, 1, 0}},
    {{F(3, 3, 4, 5), F(0, 1), F(1, 0)}, 0, {178, 179, 180, 181, 182}},
    {{F(3, 3, 4, 5), F(0, 1), F(1, 1)}, 0, {5, 4, 3, 2, 1, 0}},
    {{F(3, 3, 4, 5), F(0, 1), F(1, 1)}, 0, {178, 179, 180, 181, 182, 183}},
    {{F(3, 2, 5)}, 0, {8, 7, 6}},
    {{F(3, 2, 5)}, 0, {184, 185, 186}},
    {{F(6, 1)}, 0, {19, 18}},
    {{F(6, 1)}, 0, {196, 197}},
    {{F(7, 1)}, 0, {21, 20}},
    {{F(7, 1)}, 0, {198, 199}},
    {{F(7, 1)}, 0, {23, 22}},
    {{F(7, 1)}, 0, {200, 201}},
    // Crease lines above the eyes.
    {{F(4, 1)}, 0, {13, 12, 11, 10}},
    {{F(4, 1)}, 0, {188, 189, 190, 191}},
    {{F(4, 2)}, 0, {13, 12, 11}},
    {{F(4, 2)}, 0, {189, 190, 191}},
    {{F(4, 3)}, 0, {12, 11, 10}},
    {{F(4, 3)}, 0, {188, 189, 190}},
    // Lines below the eyes.
    {{F(5, 1)}, 0, {17, 16, 15, 14}},
    {{F(5, 1)}, 0, {192, 193, 194, 195}},
    {{F(5, 2)}, 0, {17, 16, 15}},
    {{F(5, 2)}, 0, {193, 194, 195}},
    {{F(5, 3)}, 0, {16, 15, 14}},
    {{F(5, 3)}, 0, {192, 193, 194}},
    {{F(2, 1)}, 1, {4, 8}},
    {{F(2, 1)}, 1, {182, 186}},
    {{F(2, 1)}, 1, {1, 6}},
    {{F(2, 1)}, 1, {179, 184}},
};

// Flag 27 chooses between two separate three-point curves (0) and one five-point curve across the
// middle through point 57 (1).
constexpr Line kNoseLines[] = {
    {{F(24, 1, 2)}, 1, {46, 47, 48}},  // with value 1 on the left side only
    {{F(24, 2)}, 1, {213, 214, 215}},
    {{F(25, 1)}, 1, {49, 50, 51}},
    {{F(25, 1)}, 1, {216, 217, 218}},
    {{F(26, 1)}, 1, {52, 53, 54}},
    {{F(26, 1)}, 1, {219, 220, 221}},
    {{F(27, 0)}, 0, {53, 55, 56}},
    {{F(27, 0)}, 0, {223, 222, 220}},
    {{F(27, 1)}, 0, {55, 56, 57, 223, 222}},
    {{F(28, 1)}, 0, {49, 58, 216}},
};

// With flag 39 set, the upper edge is two curves that share only their end point 65, so the join
// there can stay a corner. Flag 42 sets how far each half reaches: to 67 and 63 for 2, to 68 and
// 62 for 0, to 69 and 61 for 1.
constexpr Line kMouthLines[] = {
    {{F(39, 1), F(42, 0)}, 0, {68, 67, 66, 65}},
    {{F(39, 1), F(42, 0)}, 0, {65, 64, 63, 62}},
    {{F(39, 1), F(42, 1)}, 0, {69, 68, 67, 66, 65}},
    {{F(39, 1), F(42, 1)}, 0, {65, 64, 63, 62, 61}},
    {{F(39, 1), F(42, 2)}, 0, {67, 66, 65}},
    {{F(39, 1), F(42, 2)}, 0, {65, 64, 63}},
    {{F(40, 1)}, 0, {74, 73, 72, 71, 70}},
    {{F(45, 0)}, 0, {79, 78, 77, 76, 75}},
    {{F(45, 1, 2)}, 0, {78, 77, 76}},
    {{F(41, 1)}, 0, {82, 81, 80}},
};

// A face with flag 50 at 2 matches both rows with points 93 to 229, so the raised copy is stroked
// first and the line in its own place follows.
constexpr Line kForeheadAndCheekLines[] = {
    {{F(51, 1)}, 0, {91, 92, 224}},
    {{F(50, 2)}, 0, {93, 94, 95, 230, 229}, kRaised},  // value 2 doubles the line
    {{F(50, 1, 2)}, 0, {93, 94, 95, 230, 229}},
    {{F(61, 1)}, 1, {114, 115, 116}},
    {{F(61, 1)}, 1, {117, 118, 119}},
    {{F(62, 1)}, 1, {120, 121}},
    {{F(62, 1)}, 1, {231, 232}},
    {{F(62, 1)}, 0, {121, 122, 232}},
    {{F(62, 2, 3)}, 1, {120, 121}},
    {{F(62, 2, 3)}, 1, {231, 232}},
};
// clang-format on

template <std::size_t N>
void StrokeLines(FaceRenderer& r, const Line (&lines)[N], const int* flags) {
  for (const Line& line : lines) {
    if (!line.DrawnFor(flags)) continue;
    if (!line.raised) {
      r.StrokeCurve(line.axis, line.points, line.count);
      continue;
    }
    // The x of point 96 serves as a distance here, not as a position.
    const double raise = r.W(96).x;
    // StrokeCurve takes point numbers, not coordinates, so the shared working points themselves
    // are shifted for the stroke. With a raise of 4, a y of 100 becomes 96 and then 100 again.
    // Without the second loop the plain copy and later users of these points would be displaced.
    for (int i = 0; i < line.count; ++i) r.points[line.points[i]].y -= raise;
    r.StrokeCurve(line.axis, line.points, line.count);
    for (int i = 0; i < line.count; ++i) r.points[line.points[i]].y += raise;
  }
}

}  // namespace

// Flag 0 adds point 0 and flag 1 adds point 5 beyond the eye corners; they shape the curve, and
// the trim then removes the part outside. Call it with an empty outline, because TrimOutline cuts
// everything collected so far, and append the rest of the ring afterwards.
void FaceRenderer::AppendTrimmedUpperLid(const FaceFeatures& face, int eye) {
  const int f0 = face.flags[0];
  const int f1 = face.flags[1];
  if (eye == 0) {
    if (f0 == 0 && f1 == 0) AppendCurve(0, {4, 3, 2, 1});
    if (f0 == 0 && f1 == 1) AppendCurve(0, {5, 4, 3, 2, 1});
    if (f0 == 1 && f1 == 0) AppendCurve(0, {4, 3, 2, 1, 0});
    if (f0 == 1 && f1 == 1) AppendCurve(0, {5, 4, 3, 2, 1, 0});
    TrimOutline(W(4).x, W(1).x);
  } else {
    // Mirrored numbers run the other way: 179 is the twin of 1 and 182 of 4. Both eyes are
    // therefore listed with x increasing, as TrimOutline requires.
    if (f0 == 0 && f1 == 0) AppendCurve(0, {179, 180, 181, 182});
    if (f0 == 0 && f1 == 1) AppendCurve(0, {179, 180, 181, 182, 183});
    if (f0 == 1 && f1 == 0) AppendCurve(0, {178, 179, 180, 181, 182});
    if (f0 == 1 && f1 == 1) AppendCurve(0, {178, 179, 180, 181, 182, 183});
    TrimOutline(W(179).x, W(182).x);
  }
}

void FaceRenderer::FillNeck(const FaceFeatures&) {
  // Edged with the line pen; its top edge disappears under the head fill.
  AppendCurve(0, {158, 159});
  // Each run starts at the point where the previous one ended, so the pieces form one ring, closed
  // by the polygon from 238 back to 158. The sides are sampled along y, the flatter runs along x.
  AppendCurve(1, {159, 160, 161, 162, 163});
  AppendCurve(0, {163, 164});
  AppendCurve(0, {164, 244});
  AppendCurve(0, {244, 243});
  AppendCurve(1, {243, 242, 241, 240, 239});
  AppendCurve(0, {239, 238});
  FillOutline(Color(kSkinColor));
}

void FaceRenderer::DrawHeadOutline(const FaceFeatures& face) {
  // With a skin-coloured pen the straight closing edges of the two polygons leave no visible line
  // across the face.
  StepObject pen(*surface, surface->CreatePen(1, Color(kSkinColor)));
  // Head: from the right-hand bottom over the top and down the left side; the polygon closes
  // across the chin.
  AppendCurve(1, {252, 251, 250});
  // The sides are split at the same points as the strokes further down, so the edge of the fill
  // and the contour line follow the same curves.
  AppendCurve(1, {250, 249, 248});
  AppendCurve(1, {248, 247, 246});
  AppendCurve(0, {246, 245, 167, 174, 166});
  AppendCurve(1, {166, 168, 169});
  AppendCurve(1, {169, 170, 171});
  AppendCurve(1, {171, 172, 173});
  FillOutline(Color(kSkinColor));
  // Chin.
  AppendCurve(1, {151, 152});
  AppendCurve(0, {152, 153, 154, 237, 236});
  AppendCurve(1, {236, 235});
  FillOutline(Color(kSkinColor));
  // The skin pen must be gone before the contour is stroked, so that the strokes below use the
  // line pen selected by DrawIndividual.
  pen.Release();

  StrokeCurve(1, {171, 172, 173});
  StrokeCurve(1, {250, 251, 252});
  StrokeCurve(1, {169, 170, 171});
  StrokeCurve(1, {248, 249, 250});
  StrokeCurve(1, {166, 168, 169});
  StrokeCurve(1, {246, 247, 248});
  StrokeCurve(0, {166, 174, 167, 245, 246});
  if (face.flags[79] == 1) StrokeCurve(0, {149, 150, 234});
  // Only the lines at the sides of the chin depend on this flag; the chin fill above and the
  // bottom line below are drawn regardless.
  if (face.flags[81] == 1) {
    StrokeCurve(1, {151, 152});
    StrokeCurve(1, {235, 236});
  }
  StrokeCurve(0, {152, 153, 154, 237, 236});
}

void FaceRenderer::FillEyeWhites(const FaceFeatures& face) {
  // Compare the test in DrawIrises: flag 3 at 0 gives whites without irises, 1, 4 and 5 give both,
  // and 2 and 3 give neither.
  if (!OneOf(face.flags[3], {0, 1, 4, 5})) return;
  StepObject pen(*surface, surface->CreatePen(1, Color(kEyeWhiteColor)));
  // The ring runs along the upper lid from 4 to 1, down to 6 and back along the lower lid to 8;
  // the polygon closes it from 8 to 4.
  AppendTrimmedUpperLid(face, 0);
  AppendCurve(1, {1, 6});
  AppendCurve(0, {6, 7, 8});
  FillOutline(Color(kEyeWhiteColor));
  AppendTrimmedUpperLid(face, 1);
  AppendCurve(1, {182, 186});
  AppendCurve(0, {186, 185, 184});
  FillOutline(Color(kEyeWhiteColor));
}

void FaceRenderer::FillMouthOpening(const FaceFeatures& face) {
  if (face.flags[41] != 1) return;
  StepObject pen(*surface, surface->CreatePen(1, Color(kMouthInsideColor)));
  const int f44 = face.flags[44];
  const int f45 = face.flags[45];
  // The outer points 79 and 75 still shape this curve, but the trim keeps only the part between 78
  // and 76. With flag 44 at 1 the opening reaches all the way to 79 and 75.
  if (f45 == 0 && f44 == 0) {
    AppendCurve(0, {79, 78, 77, 76, 75});
    TrimOutline(W(78).x, W(76).x);
  } else if (f45 == 0 && f44 == 1) {
    AppendCurve(0, {79, 78, 77, 76, 75});
  } else if (f45 == 1 || f45 == 2) {
    AppendCurve(0, {78, 77, 76});
  }
  // The lower edge runs right to left, so it continues from the right-hand end of the upper edge
  // and does not cross it.
  AppendCurve(0, {80, 81, 82});
  FillOutline(Color(kMouthInsideColor));
}

void FaceRenderer::DrawIrises(const FaceFeatures& face) {
  if (!OneOf(face.flags[3], {1, 4, 5})) return;
  // The x of point 24 is a radius, not a position, and its sign is ignored.
  const double r = W(24).x < 0 ? -W(24).x : W(24).x;
  {
    // The irises are whole discs that may reach past the lids; the two mask steps later cover what
    // sticks out. Their rims use the line pen, as no other pen is selected here.
    StepObject brush(*surface, surface->CreateSolidBrush(Color(kIrisColor)));
    DrawDisc(W(9).x, W(9).y, r);
    DrawDisc(W(187).x, W(187).y, r);
  }
  if (r > 3) {
    // This is a whole-number division: a radius of 10 gives a highlight of 3, and 4, the smallest
    // whole radius that gets one, gives 1.
    const double highlight = Truncate(r) / 3;
    StepObject brush(*surface, surface->CreateSolidBrush(Color(kHighlightColor)));
    StepObject pen(*surface, surface->CreatePen(1, Color(kHighlightColor)));
    DrawDisc(W(9).x, W(9).y, highlight);
    DrawDisc(W(187).x, W(187).y, highlight);
  }
}

void FaceRenderer::FillUpperLip(const FaceFeatures& face) {
  StepObject pen(*surface, surface->CreatePen(1, Color(kLipsColor)));
  const int f42 = face.flags[42];
  const int f45 = face.flags[45];
  if (f45 == 0) {
    if (f42 == 0) {
      AppendCurve(0, {68, 67, 66, 65});
      AppendCurve(0, {65, 64, 63, 62});
      AppendCurve(0, {75, 76, 77, 78, 79});
    } else if (f42 == 1) {
      AppendCurve(0, {69, 68, 67, 66, 65});
      AppendCurve(0, {65, 64, 63, 62, 61});
      // The trim comes after both halves, which together increase in x, and before the return
      // edge, which runs from right to left and must not be cut.
      TrimOutline(W(68).x, W(62).x);
      AppendCurve(0, {75, 76, 77, 78, 79});
    } else if (f42 == 2) {
      // Here the edge that needs trimming is the lower one, so it goes in first, left to right,
      // and the upper edge follows from right to left to close the ring.
      AppendCurve(0, {79, 78, 77, 76, 75});
      TrimOutline(W(78).x, W(76).x);
      AppendCurve(0, {63, 64, 65});
      AppendCurve(0, {65, 66, 67});
    }
  } else if (f45 == 1 || f45 == 2) {
    if (f42 == 0) {
      AppendCurve(0, {68, 67, 66, 65});
      AppendCurve(0, {65, 64, 63, 62});
    } else if (f42 == 1) {
      AppendCurve(0, {69, 68, 67, 66, 65});
      AppendCurve(0, {65, 64, 63, 62, 61});
      TrimOutline(W(68).x, W(62).x);
    }
    if (f42 == 0 || f42 == 1) {
      // Joins the right-hand end of the upper edge to 76, where the shorter lower edge begins; the
      // polygon closes the left side from 78.
      AppendCurve(0, {62, 76});
      AppendCurve(0, {76, 77, 78});
    }
  } else {
    return;
  }
  FillOutline(Color(kLipsColor));
}

void FaceRenderer::FillLowerLip(const FaceFeatures& face) {
  StepObject pen(*surface, surface->CreatePen(1, Color(kLipsColor)));
  const int f41 = face.flags[41];
  const int f44 = face.flags[44];
  const int f45 = face.flags[45];
  // With the mouth closed, the lip's top edge is the line through points 75 to 79. With it open,
  // the edge is the lower side of the opening, points 80 to 82, so the lip does not cover the
  // opening filled earlier.
  if (f41 == 0) {
    AppendCurve(1, {79, 74});
    AppendCurve(0, {74, 73, 72, 71, 70});
    AppendCurve(1, {70, 75});
    if (f45 == 0) {
      AppendCurve(0, {75, 76, 77, 78, 79});
    } else if (f45 == 1 || f45 == 2) {
      AppendCurve(0, {75, 76});
      AppendCurve(0, {76, 77, 78});
      AppendCurve(0, {78, 79});
    }
  } else if (f41 == 1) {
    AppendCurve(0, {74, 73, 72, 71, 70});
    AppendCurve(1, {70, 75});
    // Matches the opening that FillMouthOpening trims at 78 and 76: the short pieces 75 to 76 and
    // 78 to 79 carry the lip out to the corners on either side.
    if (f44 == 0) {
      AppendCurve(0, {75, 76});
      AppendCurve(0, {80, 81, 82});
      AppendCurve(0, {78, 79});
    } else if (f44 == 1) {
      AppendCurve(0, {80, 81, 82});
    }
  } else {
    return;
  }
  FillOutline(Color(kLipsColor));
}

// Paints skin between the upper lid and points 10 to 13, covering the part of the iris disc above
// the lid. It therefore has to run after DrawIrises and before StrokeFaceLines, whose lid and
// crease lines it would otherwise paint over.
void FaceRenderer::MaskAboveUpperLids(const FaceFeatures& face) {
  if (!OneOf(face.flags[3], {0, 1, 4, 5})) return;
  StepObject pen(*surface, surface->CreatePen(1, Color(kSkinColor)));
  AppendTrimmedUpperLid(face, 0);
  AppendCurve(0, {10, 11, 12, 13});
  FillOutline(Color(kSkinColor));
  AppendTrimmedUpperLid(face, 1);
  AppendCurve(0, {191, 190, 189, 188});
  FillOutline(Color(kSkinColor));
}

void FaceRenderer::MaskBelowLowerLids(const FaceFeatures& face) {
  StepObject pen(*surface, surface->CreatePen(1, Color(kSkinColor)));
  const int f5 = face.flags[5];
  // The mask edge uses the same points as the flag 5 lines in kEyeLines. Value 0 draws no line
  // there but still needs an edge, so it shares the full four-point run of value 1.
  if (f5 == 0 || f5 == 1) AppendCurve(0, {17, 16, 15, 14});
  if (f5 == 2) AppendCurve(0, {17, 16, 15});
  if (f5 == 3) AppendCurve(0, {16, 15, 14});
  AppendCurve(0, {6, 7, 8});
  FillOutline(Color(kSkinColor));
  if (f5 == 0 || f5 == 1) AppendCurve(0, {192, 193, 194, 195});
  // Dropping 192 here mirrors dropping 14 on the other eye, since 192 to 195 are the twins of 14
  // to 17 in reverse order.
  if (f5 == 2) AppendCurve(0, {193, 194, 195});
  if (f5 == 3) AppendCurve(0, {192, 193, 194});
  AppendCurve(0, {186, 185, 184});
  FillOutline(Color(kSkinColor));
}

// The caller has already begun the eye-line step, so only the three later groups are announced
// here. No pen is created, so everything is stroked with the line pen.
void FaceRenderer::StrokeFaceLines(const FaceFeatures& face) {
  StrokeLines(*this, kEyeLines, face.flags);
  surface->BeginStep(FaceStep::kNoseLines);
  StrokeLines(*this, kNoseLines, face.flags);
  surface->BeginStep(FaceStep::kMouthLines);
  StrokeLines(*this, kMouthLines, face.flags);
  surface->BeginStep(FaceStep::kForeheadAndCheekLines);
  StrokeLines(*this, kForeheadAndCheekLines, face.flags);
}

void FaceRenderer::DrawBrows(const FaceFeatures& face) {
  const int f17 = face.flags[17];
  const int f18 = face.flags[18];
  StepObject pen(*surface, surface->CreatePen(1, Color(kBrowColor)));
  // Flag 17 at 1 gives a filled band with an outline, 2 gives only the line through 28 to 31 and
  // its twin, and other values give neither.
  if (f17 == 1) {
    AppendCurve(0, {28, 29, 30, 31});
    AppendCurve(1, {31, 34});
    AppendCurve(0, {34, 33, 32});
    AppendCurve(1, {32, 28});
    FillOutline(Color(kBrowColor));
    AppendCurve(0, {202, 203, 204, 205});
    AppendCurve(1, {205, 208});
    AppendCurve(0, {208, 207, 206});
    AppendCurve(1, {206, 202});
    FillOutline(Color(kBrowColor));
  }
  // Releasing the brow pen lets the strokes that follow use the line pen instead of the brow
  // colour.
  pen.Release();

  if (f17 == 1 || f17 == 2) {
    StrokeCurve(0, {31, 30, 29, 28});
    StrokeCurve(0, {202, 203, 204, 205});
  }
  if (f17 == 1) {
    StrokeCurve(0, {34, 33, 32});
    StrokeCurve(0, {206, 207, 208});
  }
  // Independent of flag 17: value 1 strokes all four points, 2 leaves out the first and 3 the
  // last, on both sides alike.
  if (f18 == 1) {
    StrokeCurve(1, {35, 36, 37, 38});
    StrokeCurve(1, {225, 226, 227, 228});
  } else if (f18 == 2) {
    StrokeCurve(1, {36, 37, 38});
    StrokeCurve(1, {226, 227, 228});
  } else if (f18 == 3) {
    StrokeCurve(1, {35, 36, 37});
    StrokeCurve(1, {225, 226, 227});
  }
  // Closes the two ends of the band, which the strokes along its long edges leave open.
  if (f17 == 1) {
    StrokeCurve(1, {31, 34});
    StrokeCurve(1, {205, 208});
    StrokeCurve(1, {28, 32});
    StrokeCurve(1, {202, 206});
  }
}
