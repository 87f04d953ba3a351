// The archive's room: a new archive holds only generation 0 in memory; breeding makes the next
// generation with default records pointing at the archive's colours.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

TEST(GenerationArchive, GenerationsAreMadeWhenFirstReached) {
  ColorSet colors;
  std::unique_ptr<GenerationArchive> archive = MakeOrdinaryArchive();
  EXPECT_EQ(archive->MadeGenerations(), 1);
  archive->SetColors(&colors);
  EXPECT_EQ(archive->At(0, 47).colors, &colors);
  ASSERT_EQ(archive->BreedNextGeneration(SelectionOf({{0, 2}, {0, 9}}), {}, {}),
            BreedResult::kBred);
  EXPECT_EQ(archive->MadeGenerations(), 2);
  EXPECT_EQ(archive->At(1, 47).colors, &colors);
  // A generation reached before it is bred reads as default records.
  const GenerationArchive& view = *archive;
  const Individual& untouched = view.At(5, 3);
  EXPECT_EQ(archive->MadeGenerations(), 6);
  EXPECT_EQ(untouched.samplingStep, 1.0);
  EXPECT_EQ(untouched.face.flags[3], 0);
  EXPECT_EQ(untouched.colors, &colors);
  archive->SetColors(nullptr);
  EXPECT_EQ(archive->At(5, 3).colors, nullptr);
  EXPECT_EQ(archive->At(7, 0).colors, nullptr);
}

}  // namespace
