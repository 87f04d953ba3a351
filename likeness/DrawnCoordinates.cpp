// Drawn coordinates found by moving each one and comparing the drawings' traces.
#include "DrawnCoordinates.h"

#include <set>

#include "FaceRenderer.h"
#include "MutationGroups.h"
#include "ProcessPool.h"
#include "StartingFaceSpan.h"
#include "TraceSurface.h"

namespace {

constexpr int kTraceSize = 300;
constexpr double kMove = 3.0;

// Genome values that some group's tries may change: x (unless the group moves only y or puts
// the point on the midline) and y of each of its points.
std::set<int> MovableValues() {
  std::set<int> values;
  const auto add = [&](const MutationGroup& group, int offset) {
    for (int i = 0; i < group.pointCount; ++i) {
      const int k = group.points[i];
      if (!group.yOnly && group.zeroX != k) values.insert(offset + 2 * k);
      values.insert(offset + 2 * k + 1);
    }
  };
  for (int g = 1; g <= kFaceGroupCount; ++g) add(FaceGroup(g), 0);
  for (int g = 1; g <= kHaegiwaGroupCount; ++g)
    add(HaegiwaGroup(g), StartingFaceSpan::kHaegiwaValues);
  return values;
}

std::string Trace(const Individual& record) {
  Individual copy = record;
  std::string text;
  TraceSurface surface(&text);
  DrawIndividual(copy, surface, kTraceSize / 2, kTraceSize / 2, kTraceSize, 1);
  return text;
}

double& ValueOf(Individual& record, int v) {
  Point& p = v < StartingFaceSpan::kFaceValues
                 ? record.face.relative[v / 2]
                 : record.hair.haegiwa.relative[(v - StartingFaceSpan::kHaegiwaValues) / 2];
  return v % 2 == 0 ? p.x : p.y;
}

}  // namespace

std::vector<int> FindDrawnCoordinates(const Individual* faces, int count, int workers) {
  std::vector<std::string> traces;
  for (int i = 0; i < count; ++i) traces.push_back(Trace(faces[i]));
  const std::set<int> movable = MovableValues();
  const std::vector<int> values(movable.begin(), movable.end());
  const auto tryValue = [&](int j) {
    for (int i = 0; i < count; ++i) {
      for (double move : {kMove, -kMove}) {
        Individual moved = faces[i];
        ValueOf(moved, values[j]) += move;
        if (Trace(moved) != traces[i]) return char{1};
      }
    }
    return char{0};
  };
  std::vector<char> shows;
  // Should a worker fail, this process makes every try itself.
  const int n = static_cast<int>(values.size());
  if (!RunInProcesses<char>(n, workers, shows, tryValue))
    RunInProcesses<char>(n, 1, shows, tryValue);
  std::vector<int> drawn;
  for (std::size_t j = 0; j < values.size(); ++j) {
    if (shows[j]) drawn.push_back(values[j]);
  }
  return drawn;
}

std::string GenomeValueName(int v) {
  const bool face = v < StartingFaceSpan::kFaceValues;
  const int k = (face ? v : v - StartingFaceSpan::kHaegiwaValues) / 2;
  return std::string(face ? "face " : "hairline ") + std::to_string(k) + (v % 2 == 0 ? ".x" : ".y");
}
