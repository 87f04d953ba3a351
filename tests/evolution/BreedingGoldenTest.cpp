// Five scripted breeding steps from random state 1, compared record by record with results
// computed by a separate plain re-implementation of the breeding rules
// (tests/data/evolution/reference_breeding.py, which also wrote the fixture). It shares no code
// with the library, so a wrong draw order, a missing or extra draw, a wrong table entry or a
// wrong arithmetic step shows up as a differing record here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "GenerationArchive.h"
#include "RandomSource.h"
#include "RecordDump.h"
#include "TestSupport.h"

namespace {

const std::string kData = MIMIC_TEST_DATA "/evolution/";

std::uint64_t Fnv1a64(const std::string& text) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

// Reads records in the dump form into the archive; values not listed stay 0.
void LoadFixture(GenerationArchive& archive, const std::string& text) {
  std::istringstream in(text);
  std::string line;
  Individual* r = nullptr;
  while (std::getline(in, line)) {
    char name[32];
    int a = 0, b = 0;
    double x = 0, y = 0;
    if (line.empty() || line[0] == '#') continue;
    if (std::sscanf(line.c_str(), "record %d %d", &a, &b) == 2) {
      r = &archive.At(a, b);
      continue;
    }
    ASSERT_NE(r, nullptr);
    const int n = std::sscanf(line.c_str(), "%31s %d %lf %lf", name, &a, &x, &y);
    const std::string kind = name;
    if (kind == "face-rel" && n == 4)
      r->face.relative[a] = {x, y};
    else if (kind == "haegiwa-rel" && n == 4)
      r->hair.haegiwa.relative[a] = {x, y};
    else if (kind == "kamiyouso-rel" && n == 4)
      r->hair.kamiyouso.relative[a] = {x, y};
    else if (kind == "face-flag" && n == 3)
      r->face.flags[a] = static_cast<int>(x);
    else if (kind == "haegiwa-flag" && n == 3)
      r->hair.haegiwa.flags[a] = static_cast<int>(x);
    else if (kind == "kamiyouso-flag" && n == 3)
      r->hair.kamiyouso.flags[a] = static_cast<int>(x);
    else if (kind != "sampling")
      FAIL() << "unreadable fixture line: " << line;
  }
}

}  // namespace

TEST(BreedingGolden, FiveScriptedStepsMatchTheSeparateImplementation) {
  auto archive = std::make_unique<GenerationArchive>();
  const std::string fixture = ReadFileBytes(kData + "breeding_fixture.txt");
  const std::string golden = ReadFileBytes(kData + "breeding_golden.txt");
  ASSERT_FALSE(fixture.empty());
  ASSERT_FALSE(golden.empty());
  LoadFixture(*archive, fixture);

  // The selections of the reference run: one parent; two; three with one from generation 0;
  // seven (random elites) with one from generation 1; five.
  const std::vector<std::vector<RecordAddress>> selections = {
      {{0, 3}},
      {{1, 0}, {1, 5}},
      {{2, 1}, {0, 7}, {2, 9}},
      {{3, 0}, {3, 2}, {3, 4}, {3, 6}, {3, 8}, {3, 10}, {1, 20}},
      {{4, 0}, {4, 11}, {4, 12}, {4, 13}, {4, 23}},
  };
  SetRandomState(1);
  for (const auto& entries : selections) {
    ASSERT_EQ(archive->BreedNextGeneration(SelectionOf(entries), {}, {}), BreedResult::kBred);
  }

  std::istringstream in(golden);
  std::string line;
  int hashes = 0;
  std::string fullDumps;
  bool inDump = false;
  while (std::getline(in, line)) {
    unsigned long long state = 0;
    int g = 0, p = 0;
    char hex[17] = {};
    if (line[0] == '#') continue;
    if (std::sscanf(line.c_str(), "state %llu", &state) == 1) {
      EXPECT_EQ(RandomState(), state) << "number of draws differs";
    } else if (std::sscanf(line.c_str(), "hash %d %d %16s", &g, &p, hex) == 3) {
      ++hashes;
      char mine[17];
      std::snprintf(
          mine, sizeof mine, "%016llx",
          static_cast<unsigned long long>(Fnv1a64(RecordDumpText(g, p, archive->At(g, p)))));
      EXPECT_STREQ(mine, hex) << "record (" << g << ", " << p << ") differs";
    } else {
      inDump = true;
      fullDumps += line + "\n";
    }
  }
  EXPECT_EQ(hashes, 5 * kPopulationSize);
  ASSERT_TRUE(inDump);
  // Two records in full, so a difference can be read value by value.
  EXPECT_EQ(RecordDumpText(3, 9, archive->At(3, 9)) + RecordDumpText(5, 47, archive->At(5, 47)),
            fullDumps);
}
