// The face record: one face of the population as plain fixed-size values.
#pragma once

#include "ColorSet.h"
#include "Geometry.h"

inline constexpr int kPopulationSize = 48;  // records per generation

inline constexpr int kFacePointCount = 178;
inline constexpr int kFaceFlagCount = 96;
inline constexpr int kHaegiwaPointCount = 57;
inline constexpr int kHaegiwaFlagCount = 35;
inline constexpr int kKamiyousoPointCount = 100;
inline constexpr int kKamiyousoFlagCount = 29;

// Kamiyouso entries that are parameters rather than positions. A width entry holds
// (stroke width, taper fraction); an axis entry holds (sampling axis, taper mode).
inline constexpr int kWidthEntries[6] = {8, 19, 39, 55, 68, 88};
inline constexpr int kAxisEntries[5] = {20, 40, 56, 69, 89};
constexpr bool IsWidthEntry(int j) {
  return j == 8 || j == 19 || j == 39 || j == 55 || j == 68 || j == 88;
}
constexpr bool IsAxisEntry(int j) {
  return j == 20 || j == 40 || j == 56 || j == 69 || j == 89;
}

// Each block holds its points twice: relative (offsets from the anchor of the point's group,
// the genome that breeding changes) and absolute (positions in the face frame, rebuilt from
// the relative set before every drawing).
struct FaceFeatures {
  Point relative[kFacePointCount]{};
  Point absolute[kFacePointCount]{};
  int flags[kFaceFlagCount]{};
};

struct HaegiwaData {
  Point relative[kHaegiwaPointCount]{};
  Point absolute[kHaegiwaPointCount]{};
  int flags[kHaegiwaFlagCount]{};
};

struct KamiyousoData {
  Point relative[kKamiyousoPointCount]{};
  Point absolute[kKamiyousoPointCount]{};
  int flags[kKamiyousoFlagCount]{};
};

// Hairline and hair elements travel together through breeding and drawing.
struct HairBlock {
  HaegiwaData haegiwa;
  KamiyousoData kamiyouso;
};

struct Individual {
  double samplingStep = 1.0;
  FaceFeatures face;
  HairBlock hair;
  // The owning document's working colours; not owned, null until a document sets it.
  const ColorSet* colors = nullptr;
};
