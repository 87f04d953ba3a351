// Value decoding and record edits shared by the fuzz targets.
#include "FuzzValues.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "FaceDataReader.h"
#include "RenderTestSupport.h"
#include "TestSupport.h"

namespace {

// Turns fuzzer bytes into awkward doubles, flags and sampling steps, and writes them into face
// records. A target copies a record from BaseFace and passes it to ApplyRecordEdits, which draws
// its values through the Consume functions. All of them read from the caller's one
// FuzzedDataProvider, so the order of the reads decides what an input means: reordering them
// changes what saved inputs do. The base faces are built once and shared read-only.
constexpr double kTroublesome[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.5,
    1e-10,
    5e-11,
    1e-300,
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    1e300,
    -1e300,
    1e10,
    -1e10,
    2147483647.0,
    2147483648.0,
    -2147483648.0,
    -2147483649.0,
    4294967296.0,
    9.2233720368547758e18,
    300.0,
    -300.0,
    0.9999999999999999,
    1.0000000000000002,
};
constexpr int kTroublesomeCount = sizeof kTroublesome / sizeof kTroublesome[0];

}  // namespace

double ConsumeAnyDouble(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    case 1:
      return kTroublesome[data.ConsumeIntegralInRange<int>(0, kTroublesomeCount - 1)];
    case 2:
      return data.ConsumeIntegralInRange<int>(-400, 400);
    default:
      return data.ConsumeFloatingPointInRange<double>(-1000.0, 1000.0);
  }
}

// Half the draws stay in -2..6; the other half may be any int, so code that indexes or switches on
// a flag also meets extreme values.
int ConsumeAnyFlag(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) return data.ConsumeIntegralInRange<int>(-2, 6);
  return data.ConsumeIntegral<int>();
}

double ConsumeSamplingStep(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return 1.0;
    case 1:
      return data.ConsumeIntegralInRange<int>(-3, 12);
    default:
      return ConsumeAnyDouble(data);
  }
}

// Stops at maxEdits or when the input runs dry, so the result can be below maxEdits. An edit begun
// on the last bytes still completes, because the provider returns range minimums once it is empty.
int ApplyRecordEdits(FuzzedDataProvider& data, Individual& record, int maxEdits) {
  int applied = 0;
  while (applied < maxEdits && data.remaining_bytes() > 0) {
    const int kind = data.ConsumeIntegralInRange<int>(0, 7);
    // Read for every kind, even the flag and step edits that ignore it. 0 sets x, 1 sets y, and 2
    // gives both the same value.
    const int coordinate = data.ConsumeIntegralInRange<int>(0, 2);  // x, y or both
    auto setPoint = [&](Point& p) {
      const double v = ConsumeAnyDouble(data);
      if (coordinate != 1) p.x = v;
      if (coordinate != 0) p.y = v;
    };
    switch (kind) {
      case 0:
        setPoint(record.face.relative[data.ConsumeIntegralInRange<int>(0, kFacePointCount - 1)]);
        break;
      case 1:
        setPoint(record.hair.haegiwa
                     .relative[data.ConsumeIntegralInRange<int>(0, kHaegiwaPointCount - 1)]);
        break;
      case 2:
        setPoint(record.hair.kamiyouso
                     .relative[data.ConsumeIntegralInRange<int>(0, kKamiyousoPointCount - 1)]);
        break;
      case 3:
        record.face.flags[data.ConsumeIntegralInRange<int>(0, kFaceFlagCount - 1)] =
            ConsumeAnyFlag(data);
        break;
      case 4:
        record.hair.haegiwa.flags[data.ConsumeIntegralInRange<int>(0, kHaegiwaFlagCount - 1)] =
            ConsumeAnyFlag(data);
        break;
      case 5:
        record.hair.kamiyouso.flags[data.ConsumeIntegralInRange<int>(0, kKamiyousoFlagCount - 1)] =
            ConsumeAnyFlag(data);
        break;
      // Writes the same array as case 2, but aims at the few entries in the two tables, so they
      // are hit far more often than by a uniform pick.
      case 6: {
        // A parameter entry of the hair elements: a width entry or an axis entry.
        const int j = data.ConsumeBool() ? kWidthEntries[data.ConsumeIntegralInRange<int>(0, 5)]
                                         : kAxisEntries[data.ConsumeIntegralInRange<int>(0, 4)];
        setPoint(record.hair.kamiyouso.relative[j]);
        break;
      }
      default:
        record.samplingStep = ConsumeSamplingStep(data);
        break;
    }
    ++applied;
  }
  return applied;
}

namespace {

struct BaseFaces {
  // 24 starting faces + 1 fixture + 24 variants = 49. If the starting faces fail to load, count
  // ends at 25 and the fixture moves from index 24 to 0, so an input then picks different faces.
  static constexpr int kCapacity = 49;
  Individual faces[kCapacity];
  int count = 0;
  BaseFaces() {
    auto loaded = std::make_unique<Individual[]>(kPopulationSize);
    if (!LoadStartPopulation(loaded.get(), MIMIC_SOURCE_DIR "/Data")) {
      for (int i = 0; i < 24; ++i) faces[count++] = loaded[i];
    }
    faces[count++] = LoadFaceFixture("test_face.txt");
    for (int v = 0; v < 24; ++v) faces[count++] = OrdinaryFace(v);
    for (int i = 0; i < count; ++i) faces[i].colors = &kDefaultColors;
  }
};

const BaseFaces& Bases() {
  static const BaseFaces* bases = new BaseFaces();
  return *bases;
}

}  // namespace

int BaseFaceCount() {
  return Bases().count;
}

const Individual& BaseFace(int which) {
  const BaseFaces& bases = Bases();
  // Index 0 exists even when loading failed, so an out-of-range request still gets a face.
  if (which < 0 || which >= bases.count) which = 0;
  return bases.faces[which];
}
