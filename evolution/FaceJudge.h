// What breeding asks of a face checker: whether a child is a face. Breeding depends on this
// small interface, not on the checker itself, so that the modes that need no checker do not
// carry one.
#pragma once

#include "Individual.h"

class FaceJudge {
 public:
  virtual ~FaceJudge() = default;
  // True when the record, drawn as the population view draws it, shows a whole face.
  virtual bool IsFace(const Individual& record) = 0;
  // faces[i] = IsFace(*records[i]) for i = 0..count-1; a judge may make them side by side.
  virtual void JudgeEach(const Individual* const* records, int count, bool* faces) {
    for (int i = 0; i < count; ++i) faces[i] = IsFace(*records[i]);
  }
};
