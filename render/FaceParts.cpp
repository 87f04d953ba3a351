// The face steps of the renderer: neck, head and chin, eye whites, mouth opening, irises, lips,
// the skin masks around the eyes, the face lines and the brows. Each chooses its shapes by face
// flags (always by equality) and draws only through the curve primitives.
#include "FaceRenderer.h"
#include "StepObject.h"
#include "Truncate.h"

namespace {

bool OneOf(int v, std::initializer_list<int> values) {
  for (int x : values) {
    if (v == x) return true;
  }
  return false;
}

}  // namespace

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
  AppendCurve(1, {159, 160, 161, 162, 163});
  AppendCurve(0, {163, 164});
  AppendCurve(0, {164, 244});
  AppendCurve(0, {244, 243});
  AppendCurve(1, {243, 242, 241, 240, 239});
  AppendCurve(0, {239, 238});
  FillOutline(Color(kSkinColor));
}

void FaceRenderer::DrawHeadOutline(const FaceFeatures& face) {
  StepObject pen(*surface, surface->CreatePen(1, Color(kSkinColor)));
  // Head: from the right-hand bottom over the top and down the left side; the polygon closes
  // across the chin.
  AppendCurve(1, {252, 251, 250});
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
  pen.Release();

  StrokeCurve(1, {171, 172, 173});
  StrokeCurve(1, {250, 251, 252});
  StrokeCurve(1, {169, 170, 171});
  StrokeCurve(1, {248, 249, 250});
  StrokeCurve(1, {166, 168, 169});
  StrokeCurve(1, {246, 247, 248});
  StrokeCurve(0, {166, 174, 167, 245, 246});
  if (face.flags[79] == 1) StrokeCurve(0, {149, 150, 234});
  if (face.flags[81] == 1) {
    StrokeCurve(1, {151, 152});
    StrokeCurve(1, {235, 236});
  }
  StrokeCurve(0, {152, 153, 154, 237, 236});
}

void FaceRenderer::FillEyeWhites(const FaceFeatures& face) {
  if (!OneOf(face.flags[3], {0, 1, 4, 5})) return;
  StepObject pen(*surface, surface->CreatePen(1, Color(kEyeWhiteColor)));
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
  if (f45 == 0 && f44 == 0) {
    AppendCurve(0, {79, 78, 77, 76, 75});
    TrimOutline(W(78).x, W(76).x);
  } else if (f45 == 0 && f44 == 1) {
    AppendCurve(0, {79, 78, 77, 76, 75});
  } else if (f45 == 1 || f45 == 2) {
    AppendCurve(0, {78, 77, 76});
  }
  AppendCurve(0, {80, 81, 82});
  FillOutline(Color(kMouthInsideColor));
}

void FaceRenderer::DrawIrises(const FaceFeatures& face) {
  if (!OneOf(face.flags[3], {1, 4, 5})) return;
  const double r = W(24).x < 0 ? -W(24).x : W(24).x;
  {
    StepObject brush(*surface, surface->CreateSolidBrush(Color(kIrisColor)));
    DrawDisc(W(9).x, W(9).y, r);
    DrawDisc(W(187).x, W(187).y, r);
  }
  if (r > 3) {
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
      TrimOutline(W(68).x, W(62).x);
      AppendCurve(0, {75, 76, 77, 78, 79});
    } else if (f42 == 2) {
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
  if (f5 == 0 || f5 == 1) AppendCurve(0, {17, 16, 15, 14});
  if (f5 == 2) AppendCurve(0, {17, 16, 15});
  if (f5 == 3) AppendCurve(0, {16, 15, 14});
  AppendCurve(0, {6, 7, 8});
  FillOutline(Color(kSkinColor));
  if (f5 == 0 || f5 == 1) AppendCurve(0, {192, 193, 194, 195});
  if (f5 == 2) AppendCurve(0, {193, 194, 195});
  if (f5 == 3) AppendCurve(0, {192, 193, 194});
  AppendCurve(0, {186, 185, 184});
  FillOutline(Color(kSkinColor));
}

void FaceRenderer::StrokeFaceLines(const FaceFeatures& face) {
  const int* f = face.flags;

  if (OneOf(f[3], {3, 4, 5})) {
    if (f[0] == 0 && f[1] == 0) {
      StrokeCurve(0, {4, 3, 2, 1});
      StrokeCurve(0, {179, 180, 181, 182});
    } else if (f[0] == 0 && f[1] == 1) {
      StrokeCurve(0, {5, 4, 3, 2, 1});
      StrokeCurve(0, {179, 180, 181, 182, 183});
    } else if (f[0] == 1 && f[1] == 0) {
      StrokeCurve(0, {4, 3, 2, 1, 0});
      StrokeCurve(0, {178, 179, 180, 181, 182});
    } else if (f[0] == 1 && f[1] == 1) {
      StrokeCurve(0, {5, 4, 3, 2, 1, 0});
      StrokeCurve(0, {178, 179, 180, 181, 182, 183});
    }
  }
  if (f[3] == 2 || f[3] == 5) {
    StrokeCurve(0, {8, 7, 6});
    StrokeCurve(0, {184, 185, 186});
  }
  if (f[6] == 1) {
    StrokeCurve(0, {19, 18});
    StrokeCurve(0, {196, 197});
  }
  if (f[7] == 1) {
    StrokeCurve(0, {21, 20});
    StrokeCurve(0, {198, 199});
    StrokeCurve(0, {23, 22});
    StrokeCurve(0, {200, 201});
  }
  // Crease lines above the eyes.
  if (f[4] == 1) {
    StrokeCurve(0, {13, 12, 11, 10});
    StrokeCurve(0, {188, 189, 190, 191});
  } else if (f[4] == 2) {
    StrokeCurve(0, {13, 12, 11});
    StrokeCurve(0, {189, 190, 191});
  } else if (f[4] == 3) {
    StrokeCurve(0, {12, 11, 10});
    StrokeCurve(0, {188, 189, 190});
  }
  // Lines below the eyes.
  if (f[5] == 1) {
    StrokeCurve(0, {17, 16, 15, 14});
    StrokeCurve(0, {192, 193, 194, 195});
  } else if (f[5] == 2) {
    StrokeCurve(0, {17, 16, 15});
    StrokeCurve(0, {193, 194, 195});
  } else if (f[5] == 3) {
    StrokeCurve(0, {16, 15, 14});
    StrokeCurve(0, {192, 193, 194});
  }
  if (f[2] == 1) {
    StrokeCurve(1, {4, 8});
    StrokeCurve(1, {182, 186});
    StrokeCurve(1, {1, 6});
    StrokeCurve(1, {179, 184});
  }
  // Nose lines; the first may be drawn on the left side only.
  surface->BeginStep(FaceStep::kNoseLines);
  if (f[24] == 1 || f[24] == 2) {
    StrokeCurve(1, {46, 47, 48});
    if (f[24] == 2) StrokeCurve(1, {213, 214, 215});
  }
  if (f[25] == 1) {
    StrokeCurve(1, {49, 50, 51});
    StrokeCurve(1, {216, 217, 218});
  }
  if (f[26] == 1) {
    StrokeCurve(1, {52, 53, 54});
    StrokeCurve(1, {219, 220, 221});
  }
  if (f[27] == 0) {
    StrokeCurve(0, {53, 55, 56});
    StrokeCurve(0, {223, 222, 220});
  }
  if (f[27] == 1) StrokeCurve(0, {55, 56, 57, 223, 222});
  if (f[28] == 1) StrokeCurve(0, {49, 58, 216});
  // Mouth.
  surface->BeginStep(FaceStep::kMouthLines);
  if (f[39] == 1) {
    if (f[42] == 0) {
      StrokeCurve(0, {68, 67, 66, 65});
      StrokeCurve(0, {65, 64, 63, 62});
    } else if (f[42] == 1) {
      StrokeCurve(0, {69, 68, 67, 66, 65});
      StrokeCurve(0, {65, 64, 63, 62, 61});
    } else if (f[42] == 2) {
      StrokeCurve(0, {67, 66, 65});
      StrokeCurve(0, {65, 64, 63});
    }
  }
  if (f[40] == 1) StrokeCurve(0, {74, 73, 72, 71, 70});
  if (f[45] == 0) StrokeCurve(0, {79, 78, 77, 76, 75});
  if (f[45] == 1 || f[45] == 2) StrokeCurve(0, {78, 77, 76});
  if (f[41] == 1) StrokeCurve(0, {82, 81, 80});
  surface->BeginStep(FaceStep::kForeheadAndCheekLines);
  if (f[51] == 1) StrokeCurve(0, {91, 92, 224});
  if (f[50] == 2) {
    // The doubled line: a copy raised by the size in point 96, then the line in place.
    const double raise = W(96).x;
    for (int k : {93, 94, 95, 230, 229}) points[k].y -= raise;
    StrokeCurve(0, {93, 94, 95, 230, 229});
    for (int k : {93, 94, 95, 230, 229}) points[k].y += raise;
  }
  if (f[50] == 1 || f[50] == 2) StrokeCurve(0, {93, 94, 95, 230, 229});
  if (f[61] == 1) {
    StrokeCurve(1, {114, 115, 116});
    StrokeCurve(1, {117, 118, 119});
  }
  if (f[62] == 1) {
    StrokeCurve(1, {120, 121});
    StrokeCurve(1, {231, 232});
    StrokeCurve(0, {121, 122, 232});
  }
  if (f[62] == 2 || f[62] == 3) {
    StrokeCurve(1, {120, 121});
    StrokeCurve(1, {231, 232});
  }
}

void FaceRenderer::DrawBrows(const FaceFeatures& face) {
  const int f17 = face.flags[17];
  const int f18 = face.flags[18];
  StepObject pen(*surface, surface->CreatePen(1, Color(kBrowColor)));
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
  pen.Release();

  if (f17 == 1 || f17 == 2) {
    StrokeCurve(0, {31, 30, 29, 28});
    StrokeCurve(0, {202, 203, 204, 205});
  }
  if (f17 == 1) {
    StrokeCurve(0, {34, 33, 32});
    StrokeCurve(0, {206, 207, 208});
  }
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
  if (f17 == 1) {
    StrokeCurve(1, {31, 34});
    StrokeCurve(1, {205, 208});
    StrokeCurve(1, {28, 32});
    StrokeCurve(1, {202, 206});
  }
}
