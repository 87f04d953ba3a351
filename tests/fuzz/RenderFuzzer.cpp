// Fuzz target: the face renderer on arbitrary records. A well-formed face is edited with any
// doubles (NaN, infinities, huge values), any flags and any sampling step, then drawn twice (a
// drawing rewrites parts of the record, so the second drawing sees what the first left), first
// on the trace surface at a size from 0 to 2000, with any line width and centre.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FaceRenderer.h"
#include "FuzzValues.h"
#include "TraceSurface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
  FuzzedDataProvider data(bytes, length);
  Individual record = BaseFace(data.ConsumeIntegralInRange<int>(0, BaseFaceCount() - 1));
  const int size = data.ConsumeIntegralInRange<int>(0, 2000);
  const int lineWidth =
      data.ConsumeBool() ? data.ConsumeIntegralInRange<int>(-2, 40) : data.ConsumeIntegral<int>();
  double centreX = size / 2;
  double centreY = size / 2;
  if (data.ConsumeIntegralInRange<int>(0, 7) == 0) {
    centreX = ConsumeAnyDouble(data);
    centreY = ConsumeAnyDouble(data);
  }
  record.samplingStep = ConsumeSamplingStep(data);
  ApplyRecordEdits(data, record, 64);

  static std::string trace;
  trace.clear();
  TraceSurface surface(&trace);
  DrawIndividual(record, surface, centreX, centreY, size, lineWidth);
  NullSurface again;
  DrawIndividual(record, again, centreX, centreY, size, lineWidth);
  // Every pen and brush a drawing makes is released before it returns.
  if (surface.LiveObjectCount() != 0 || again.LiveObjectCount() != 0) std::abort();
  return 0;
}
