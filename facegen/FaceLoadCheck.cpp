// Group tests of the starting faces on their values after loading.
#include "FaceLoadCheck.h"

#include <memory>

#include "FaceDataReader.h"
#include "MutationGroups.h"

// Loads the start population from a data folder and runs the ordering test of each mutation group
// on the first 24 records, collecting a line for each unexpected answer. A load failure ends the
// check with a single line. An empty list means that all the groups answered as expected.
std::vector<std::string> CheckStartingFaces(const std::string& dataDir) {
  std::vector<std::string> problems;
  auto records = std::make_unique<Individual[]>(kPopulationSize);
  if (const Message error = LoadStartPopulation(records.get(), dataDir.c_str())) {
    problems.push_back(std::string("cannot load: ") + ShapeOf(error.Id()).code);
    return problems;
  }
  for (int n = 0; n < 24; ++n) {
    const Individual& r = records[n];
    for (int g = 1; g <= kFaceGroupCount; ++g) {
      const bool holds = FaceGroupTestHolds(g, r.face.relative);
      // Held groups are expected to fail the test: group 15 holding is a problem, group 16 holding
      // is not.
      if (IsHeldFaceGroup(g) && holds) {
        problems.push_back("face " + std::to_string(n + 1) + ": held face group " +
                           std::to_string(g) + " can move");
      } else if (!IsHeldFaceGroup(g) && !holds) {
        problems.push_back("face " + std::to_string(n + 1) + ": face group " + std::to_string(g));
      }
    }
    for (int g = 1; g <= kHaegiwaGroupCount; ++g) {
      if (!HaegiwaGroupTestHolds(g, r.hair.haegiwa.relative)) {
        problems.push_back("face " + std::to_string(n + 1) + ": hairline group " +
                           std::to_string(g));
      }
    }
  }
  return problems;
}
