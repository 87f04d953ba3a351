// Guided breeding's judge: the face checker asked whether a bred child is a face.
#pragma once

#include "FaceChecker.h"
#include "FaceJudge.h"
#include "ParallelChecks.h"

class GuidedJudge : public FaceJudge {
 public:
  // Children are judged in a population view cell of ordinary size, as the guard judges them.
  static constexpr int kCellSize = 150;
  bool IsFace(const Individual& record) override { return checker.IsWhole(record, kCellSize); }
  // The first tries of a generation, shared out over the cores.
  void JudgeEach(const Individual* const* records, int count, bool* faces) override {
    CheckEachWhole(checker, records, count, kCellSize, faces);
  }

  // Its own checker: it never learns the starting faces' span, so it holds a child to the
  // relations between its parts, never to a box around each coordinate.
  FaceChecker checker;
};
