// Jaw, mouth, head shape and chin read off a settled record's absolute points.
#include "FaceMeasures.h"

#include <algorithm>
#include <cmath>

const char* FaceMeasureName(FaceMeasure m) {
  switch (m) {
    case FaceMeasure::kJawWidth:
      return "jaw half-width";
    case FaceMeasure::kMouthWidth:
      return "mouth half-width";
    case FaceMeasure::kHeadShape:
      return "head width/height";
    case FaceMeasure::kChinWidth:
      return "chin half-width";
    default:
      return "?";
  }
}

double MeasureFace(const Individual& settled, FaceMeasure m) {
  const Point* p = settled.face.absolute;
  switch (m) {
    case FaceMeasure::kJawWidth:
      return std::fabs(p[171].x);
    case FaceMeasure::kMouthWidth:
      return std::fabs(p[79].x);
    case FaceMeasure::kHeadShape: {
      // The outline's points from the temple down to the jaw; the top 167 and the chin 154.
      double half = 0;
      for (int k : {166, 168, 169, 170, 171, 172}) half = std::max(half, std::fabs(p[k].x));
      const double height = p[154].y - p[167].y;
      return height > 0 ? 2 * half / height : 0.0;
    }
    case FaceMeasure::kChinWidth:
      return std::fabs(p[153].x);
    default:
      return 0.0;
  }
}
