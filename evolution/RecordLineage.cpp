// Tracing a face's family back through the archive's lineage.
#include "RecordLineage.h"

#include "GenerationArchive.h"

void FindFamily(const GenerationArchive& archive, RecordAddress face, Family& family) {
  family = Family{};
  if (!archive.Exists(face.generation, face.position)) return;
  family.member[face.generation][face.position] = true;
  // Parents always lie in older generations, so one sweep from the face's generation down
  // reaches every ancestor after all of its descendants.
  for (int g = face.generation; g > 0; --g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      if (!family.member[g][p]) continue;
      const RecordLineage& l = archive.Lineage(g, p);
      if (l.origin == RecordOrigin::kStartingFace) continue;
      for (int j = 0; j < l.parentCount; ++j) {
        family.member[l.parents[j].generation][l.parents[j].position] = true;
      }
      family.member[l.hairFrom.generation][l.hairFrom.position] = true;
      family.member[l.hairFlagsFrom.generation][l.hairFlagsFrom.position] = true;
      for (int r = 0; r < kLockableRegions; ++r) {
        if ((l.lockedRegions >> r) & 1u) {
          family.member[l.lockedFrom[r].generation][l.lockedFrom[r].position] = true;
        }
      }
    }
  }
}
