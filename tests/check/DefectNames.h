// The defects a check names, as one line of their short names ("whole" for none), for the
// checker's tests to compare.
#pragma once

#include <string>

#include "FaceChecker.h"

inline std::string Names(const FaceCheck& c) {
  std::string s;
  for (int d = 0; d < kFaceDefectCount; ++d) {
    if (c.Has(static_cast<FaceDefect>(d)))
      s += std::string(s.empty() ? "" : " ") + FaceDefectName(static_cast<FaceDefect>(d));
  }
  return s.empty() ? "whole" : s;
}
