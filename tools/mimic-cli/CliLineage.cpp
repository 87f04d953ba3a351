// The family of a record as text, one line per record.
#include "CliLineage.h"

#include <memory>
#include <string>

#include "FeatureLocks.h"
#include "LineageParts.h"

namespace {

// Writes the same G:P form that PrintLineage puts at the start of its lines, so a parent named in
// one line can be found as the head of another.
std::string Address(RecordAddress a) {
  return std::to_string(a.generation) + ":" + std::to_string(a.position);
}

// Pairs one bit of a mutation mask with its wording.
struct PassName {
  MutationPass pass;
  const char* name;
};
// The order of the rows is the order of the words in the line, whatever the values of the bits.
constexpr PassName kPassNames[] = {
    {kFacePointsMutated, "face points"},         {kFaceFlagsMutated, "face flags"},
    {kHairlinePointsMutated, "hairline points"}, {kHairlineFlagsMutated, "hairline flags"},
    {kWideVariantMoved, "a wider variant"},
};

// One part of the line as mimic-cli words it; the first lock opens the list of locks.
std::string Words(const LineagePart& part, bool firstLock) {
  const RecordAddress* f = part.faces;
  switch (part.phrase) {
    case LineagePhrase::kStartingFace:
      return "starting face";
    case LineagePhrase::kCopyOf:
      return "copy of " + Address(f[0]);
    case LineagePhrase::kKeptCopyOf:
      return "copy of " + Address(f[0]) + " (keep faces natural: no whole child)";
    case LineagePhrase::kCrossoverOf:
      return "crossover of " + Address(f[0]) + " " + Address(f[1]) + " " + Address(f[2]) +
             ", hairline of " + Address(f[3]);
    case LineagePhrase::kHairOf:
      return ", hair of " + Address(f[0]);
    case LineagePhrase::kStylesOf:
      return " with the styles of " + Address(f[0]);
    case LineagePhrase::kMutated: {
      std::string passes;
      // Here the number is a bit mask, unlike the plain count of kBredAgain. With the bits for
      // face points and hairline flags set, the text is "; mutated: face points, hairline flags".
      for (const PassName& p : kPassNames) {
        if (part.number & p.pass) passes += std::string(passes.empty() ? "" : ", ") + p.name;
      }
      return "; mutated: " + passes;
    }
    case LineagePhrase::kBredAgain:
      return "; bred again " + std::to_string(part.number) + " times (keep faces natural)";
    case LineagePhrase::kLockedFrom:
      // Two locks in a row read "; locked: A from 3:7, B from 2:1", A and B being region names.
      return std::string(firstLock ? "; locked: " : ", ") + FaceRegionName(part.region) + " from " +
             Address(f[0]);
  }
  // Reached only when the phrase matches none of the cases; such a part adds nothing to the line.
  return std::string();
}

// Joins the parts in the order DescribeLineage gives them. Nothing is put between them, because
// each wording brings its own leading comma, semicolon or space.
std::string Describe(const RecordLineage& l) {
  const LineageParts parts = DescribeLineage(l);
  std::string text;
  bool firstLock = true;
  for (int i = 0; i < parts.count; ++i) {
    text += Words(parts.part[i], firstLock);
    // Only a lock clears the flag, so the heading appears once however many other parts come
    // before it.
    if (parts.part[i].phrase == LineagePhrase::kLockedFrom) firstLock = false;
  }
  return text;
}

}  // namespace

void PrintLineage(const GenerationArchive& archive, RecordAddress face, std::FILE* out) {
  auto family = std::make_unique<Family>();  // 4800 flags: not for the stack of a deep caller
  // Marks the members first; the loops below only read these flags.
  FindFamily(archive, face, *family);
  // An ancestor cannot be newer than the face, so the walk starts at the face's own generation and
  // goes down to the starting faces of generation 0. Within a generation the positions rise.
  for (int g = face.generation; g >= 0; --g) {
    for (int p = 0; p < kPopulationSize; ++p) {
      if (!family->member[g][p]) continue;
      std::fprintf(out, "%d:%d %s\n", g, p, Describe(archive.Lineage(g, p)).c_str());
    }
  }
}
