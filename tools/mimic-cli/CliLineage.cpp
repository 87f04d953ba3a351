// The family of a record as text, one line per record.
#include "CliLineage.h"

#include <memory>
#include <string>

#include "FeatureLocks.h"

namespace {

std::string Address(RecordAddress a) {
  return std::to_string(a.generation) + ":" + std::to_string(a.position);
}

struct PassName {
  MutationPass pass;
  const char* name;
};
constexpr PassName kPassNames[] = {
    {kFacePointsMutated, "face points"},
    {kFaceFlagsMutated, "face flags"},
    {kHairlinePointsMutated, "hairline points"},
    {kHairlineFlagsMutated, "hairline flags"},
};

// "; locked: eyes from 2:5, mouth from 1:0", or nothing.
std::string Locked(const RecordLineage& l) {
  std::string text;
  for (int r = 0; r < kFaceRegionCount; ++r) {
    if (((l.lockedRegions >> r) & 1u) == 0) continue;
    text += std::string(text.empty() ? "; locked: " : ", ") +
            FaceRegionName(static_cast<FaceRegion>(r)) + " from " + Address(l.lockedFrom[r]);
  }
  return text;
}

std::string DescribeOrigin(const RecordLineage& l) {
  switch (l.origin) {
    case RecordOrigin::kStartingFace:
      return "starting face";
    case RecordOrigin::kEliteCopy:
      return "copy of " + Address(l.parents[0]) +
             (l.hairFrom.generation != l.parents[0].generation ||
                      l.hairFrom.position != l.parents[0].position
                  ? ", hair of " + Address(l.hairFrom)
                  : std::string());
    case RecordOrigin::kMarkedCopy:
      return "copy of " + Address(l.parents[0]) + " (keep faces natural: no whole child)";
    case RecordOrigin::kCrossover:
      break;
  }
  std::string text = "crossover of " + Address(l.parents[0]) + " " + Address(l.parents[1]) + " " +
                     Address(l.parents[2]) + ", hairline of " + Address(l.hairFrom);
  if (l.hairFlagsFrom.generation != l.hairFrom.generation ||
      l.hairFlagsFrom.position != l.hairFrom.position) {
    text += " with the styles of " + Address(l.hairFlagsFrom);
  }
  std::string passes;
  for (const PassName& p : kPassNames) {
    if (l.mutations & p.pass) passes += std::string(passes.empty() ? "" : ", ") + p.name;
  }
  if (!passes.empty()) text += "; mutated: " + passes;
  if (l.guardRebreeds > 0) {
    text += "; bred again " + std::to_string(l.guardRebreeds) + " times (keep faces natural)";
  }
  return text;
}

std::string Describe(const RecordLineage& l) {
  return DescribeOrigin(l) + Locked(l);
}

}  // namespace

void PrintLineage(const GenerationArchive& archive, RecordAddress face, std::FILE* out) {
  auto family = std::make_unique<Family>();  // 4800 flags: not for the stack of a deep caller
  FindFamily(archive, face, *family);
  for (int g = face.generation; g >= 0; --g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      if (!family->member[g][p]) continue;
      std::fprintf(out, "%d:%d %s\n", g, p, Describe(archive.Lineage(g, p)).c_str());
    }
  }
}
