// The parts of a lineage line: what every front end says about how a face was made.
#include <gtest/gtest.h>

#include <vector>

#include "LineageParts.h"

namespace {

// Keeps only the phrases, in order, and reads no entry past `count`; the faces, numbers and
// regions of the parts are checked separately below.
std::vector<LineagePhrase> Phrases(const LineageParts& parts) {
  std::vector<LineagePhrase> out;
  for (int i = 0; i < parts.count; ++i) out.push_back(parts.part[i].phrase);
  return out;
}

TEST(LineageParts, EachOriginSaysWhatMadeTheFace) {
  using P = LineagePhrase;
  RecordLineage copy;
  copy.origin = RecordOrigin::kEliteCopy;
  copy.parents[0] = copy.hairFrom = {1, 5};
  // Face from 1:5 but hair from 1:7: the differing addresses are what add kHairOf, while `copy`,
  // with both at 1:5, gets one phrase.
  RecordLineage copyWithHair = copy;
  copyWithHair.hairFrom = {1, 7};
  RecordLineage kept = copy;
  kept.origin = RecordOrigin::kMarkedCopy;
  RecordLineage crossed;
  crossed.origin = RecordOrigin::kCrossover;
  crossed.parents[0] = {2, 1};
  crossed.parents[1] = {2, 7};
  crossed.parents[2] = {2, 1};
  // Hairline points and flags share one source here, so no kStylesOf is expected; `everything`
  // moves only the flags to 2:1, which adds it.
  crossed.hairFrom = crossed.hairFlagsFrom = {2, 7};
  RecordLineage everything = crossed;
  everything.hairFlagsFrom = {2, 1};
  everything.mutations = kFacePointsMutated | kHairlineFlagsMutated;
  everything.guardRebreeds = 3;
  // One bit per region, at the region's enum value, which also indexes lockedFrom. Two bits set
  // give two kLockedFrom parts.
  everything.lockedRegions =
      (1u << static_cast<int>(FaceRegion::kEyes)) | (1u << static_cast<int>(FaceRegion::kMouth));
  everything.lockedFrom[static_cast<int>(FaceRegion::kEyes)] = {0, 4};
  everything.lockedFrom[static_cast<int>(FaceRegion::kMouth)] = {1, 9};
  const struct {
    RecordLineage lineage;
    std::vector<LineagePhrase> phrases;
  } cases[] = {
      {RecordLineage{}, {P::kStartingFace}},
      {copy, {P::kCopyOf}},
      {copyWithHair, {P::kCopyOf, P::kHairOf}},
      {kept, {P::kKeptCopyOf}},
      {crossed, {P::kCrossoverOf}},
      {everything,
       {P::kCrossoverOf, P::kStylesOf, P::kMutated, P::kBredAgain, P::kLockedFrom, P::kLockedFrom}},
  };
  // Comparing whole vectors makes an extra phrase or a changed order fail just as a missing phrase
  // does.
  for (const auto& c : cases) {
    EXPECT_EQ(Phrases(DescribeLineage(c.lineage)), c.phrases);
  }
  const LineageParts parts = DescribeLineage(everything);
  EXPECT_EQ(parts.part[0].faces[1].position, 7);
  EXPECT_EQ(parts.part[0].faces[3].position, 7);  // the hairline's points
  EXPECT_EQ(parts.part[1].faces[0].position, 1);  // its styles
  EXPECT_EQ(parts.part[2].number, kFacePointsMutated | kHairlineFlagsMutated);
  EXPECT_EQ(parts.part[3].number, 3);
  EXPECT_EQ(parts.part[4].region, FaceRegion::kEyes);
  EXPECT_EQ(parts.part[5].region, FaceRegion::kMouth);
  // The mouth came from generation 1 and the eyes from 0, so mixing up the two sources would show.
  EXPECT_EQ(parts.part[5].faces[0].generation, 1);
  EXPECT_EQ(DescribeLineage(copyWithHair).part[1].faces[0].position, 7);
}

}  // namespace
