// Guided breeding's judge: the face checker asked whether a bred child is a face.
#pragma once

#include "FaceChecker.h"
#include "FaceJudge.h"
#include "ParallelChecks.h"

class GuidedJudge : public FaceJudge {
 public:
  // Children are judged in a population view cell of ordinary size, as the guard judges them.
  static constexpr int kCellSize = 150;
  bool IsFace(const Individual& record) override {
    return checker.IsWholeGuided(record, kCellSize);
  }
  // The first tries of a generation, shared out over the cores.
  void JudgeEach(const Individual* const* records, int count, bool* faces) override {
    CheckEachWhole(checker, records, count, kCellSize, faces, CheckProfile::kGuided);
  }

  // Its own checker, with the guided checks: a child is held to the relations between its
  // parts (FaceMeasures), never to a box around each coordinate.
  FaceChecker checker;
};
