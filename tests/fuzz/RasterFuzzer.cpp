// Fuzz target: the raster surface that the program's views and pictures are drawn on. Any
// sequence of device-context calls (pens of any width, brushes, lines, polylines, polygons,
// ellipses and rectangle fills with coordinates anywhere in the 32-bit range) on a small
// picture, and whole faces drawn at sizes up to 2000 with any centre, so that nearly everything
// falls outside the picture. Nothing may be written outside the picture, and no call may run
// for long: a call walks only the rows and columns it can paint.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "FaceRenderer.h"
#include "FuzzValues.h"
#include "RasterSurface.h"

namespace {

int AnyCoordinate(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return data.ConsumeIntegralInRange<int>(-8, 72);
    case 1:
      return data.ConsumeIntegralInRange<int>(-70000, 70000);
    case 2:
      return data.ConsumeBool()
                 ? std::numeric_limits<int>::max() - data.ConsumeIntegral<std::uint8_t>()
                 : std::numeric_limits<int>::min() + data.ConsumeIntegral<std::uint8_t>();
    default:
      return data.ConsumeIntegral<int>();
  }
}

int AnyPenWidth(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
      return data.ConsumeIntegralInRange<int>(-1, 8);
    case 1:
      return data.ConsumeIntegralInRange<int>(9, 70000);
    default:
      return data.ConsumeIntegral<int>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
  FuzzedDataProvider data(bytes, length);
  const int width = data.ConsumeIntegralInRange<int>(0, 64);
  const int height = data.ConsumeIntegralInRange<int>(0, 64);
  RasterSurface surface(width, height);
  GdiHandle made[8] = {};
  static std::vector<IntPoint> points;

  for (int op = 0; op < 48 && data.remaining_bytes() > 0; ++op) {
    const int call = data.ConsumeIntegralInRange<int>(0, 10);
    switch (call) {
      case 0: {
        GdiHandle& slot = made[data.ConsumeIntegralInRange<int>(0, 7)];
        slot = data.ConsumeBool()
                   ? surface.CreatePen(AnyPenWidth(data), data.ConsumeIntegral<int>())
                   : surface.CreateSolidBrush(data.ConsumeIntegral<int>());
        break;
      }
      case 1:
        surface.SelectObject(data.ConsumeBool() ? made[data.ConsumeIntegralInRange<int>(0, 7)]
                                                : data.ConsumeIntegralInRange<int>(0, 80));
        break;
      case 2:
        surface.DeleteObject(made[data.ConsumeIntegralInRange<int>(0, 7)]);
        break;
      case 3:
        surface.MoveTo(AnyCoordinate(data), AnyCoordinate(data));
        surface.LineTo(AnyCoordinate(data), AnyCoordinate(data));
        break;
      case 4:
      case 5: {
        points.resize(data.ConsumeIntegralInRange<int>(0, 40));
        for (IntPoint& p : points) p = {AnyCoordinate(data), AnyCoordinate(data)};
        const int count = static_cast<int>(points.size());
        if (call == 4) {
          surface.Polygon(points.data(), count);
        } else {
          surface.Polyline(points.data(), count);
        }
        break;
      }
      case 6:
        surface.Ellipse(AnyCoordinate(data), AnyCoordinate(data), AnyCoordinate(data),
                        AnyCoordinate(data));
        break;
      case 7:
        surface.FillRect(AnyCoordinate(data), AnyCoordinate(data), AnyCoordinate(data),
                         AnyCoordinate(data), made[data.ConsumeIntegralInRange<int>(0, 7)]);
        break;
      default: {
        Individual record = BaseFace(data.ConsumeIntegralInRange<int>(0, BaseFaceCount() - 1));
        ApplyRecordEdits(data, record, data.ConsumeIntegralInRange<int>(0, 12));
        const int size = data.ConsumeIntegralInRange<int>(0, 2000);
        const double cx = data.ConsumeBool() ? size / 2 : ConsumeAnyDouble(data);
        const double cy = data.ConsumeBool() ? size / 2 : ConsumeAnyDouble(data);
        const int lineWidth =
            data.ConsumeBool() ? data.ConsumeIntegralInRange<int>(0, 12) : AnyPenWidth(data);
        DrawIndividual(record, surface, cx, cy, size, lineWidth);
        break;
      }
    }
  }
  return 0;
}
