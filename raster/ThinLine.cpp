// Clipped one-pixel line walk.
#include "ThinLine.h"

#include <algorithm>
#include <cstddef>

#include "IntMath.h"

namespace {

// The line in major/minor form: major m = m0 + sm*i for i in [0, dm), minor n = n0 + sn*k(i)
// with k(i) = floor((2*i*dn + bias) / (2*dm)).
struct Walk {
  bool xMajor;
  std::int64_t m0, n0;
  int sm, sn;
  std::int64_t dm, dn, bias;
};

void Run(const PixelTarget& t, const Walk& w, std::uint32_t pixel) {
  // The window along each axis, both ends included.
  const std::int64_t mLo = w.xMajor ? t.left : t.top;
  const std::int64_t mHi = std::int64_t{w.xMajor ? t.right : t.bottom} - 1;
  const std::int64_t nLo = w.xMajor ? t.top : t.left;
  const std::int64_t nHi = std::int64_t{w.xMajor ? t.bottom : t.right} - 1;

  // Steps whose major coordinate lies in the window.
  std::int64_t iLo = 0;
  std::int64_t iHi = w.dm - 1;
  if (w.sm > 0) {
    iLo = std::max(iLo, mLo - w.m0);
    iHi = std::min(iHi, mHi - w.m0);
  } else {
    iLo = std::max(iLo, w.m0 - mHi);
    iHi = std::min(iHi, w.m0 - mLo);
  }
  if (iLo > iHi) return;

  // Steps whose minor coordinate lies in the window: k(i) is non-decreasing in i.
  const std::int64_t kLo = w.sn >= 0 ? nLo - w.n0 : w.n0 - nHi;
  const std::int64_t kHi = w.sn >= 0 ? nHi - w.n0 : w.n0 - nLo;
  if (w.dn == 0) {
    if (kLo > 0 || kHi < 0) return;
  } else {
    const std::int64_t twoDn = 2 * w.dn;
    const std::int64_t first = Clamp64(CeilDiv(Wide(2) * w.dm * kLo - w.bias, twoDn), -1, w.dm);
    const std::int64_t last =
        Clamp64(FloorDiv(Wide(2) * w.dm * (kHi + 1) - w.bias - 1, twoDn), -1, w.dm);
    iLo = std::max(iLo, first);
    iHi = std::min(iHi, last);
    if (iLo > iHi) return;
  }

  const std::int64_t twoDm = 2 * w.dm;
  const Wide num = Wide(2) * iLo * w.dn + w.bias;
  const std::int64_t k = static_cast<std::int64_t>(FloorDiv(num, twoDm));
  std::int64_t rem = static_cast<std::int64_t>(num - Wide(k) * twoDm);
  const std::int64_t m = w.m0 + w.sm * iLo;
  const std::int64_t n = w.n0 + w.sn * k;
  const std::int64_t x = w.xMajor ? m : n;
  const std::int64_t y = w.xMajor ? n : m;
  std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y * t.stride + x);
  const std::ptrdiff_t majorStep = w.xMajor ? w.sm : w.sm * t.stride;
  const std::ptrdiff_t minorStep = w.xMajor ? w.sn * t.stride : w.sn;
  const std::int64_t twoDn = 2 * w.dn;
  for (std::int64_t count = iHi - iLo + 1; count > 0; --count) {
    t.bits[at] = pixel;
    at += majorStep;
    rem += twoDn;
    if (rem >= twoDm) {
      rem -= twoDm;
      at += minorStep;
    }
  }
}

// The same walk for a line whose two ends lie in the window, so every step does too: the usual
// case, with no clipping arithmetic.
void RunInside(const PixelTarget& t, const Walk& w, std::uint32_t pixel) {
  const std::int64_t x = w.xMajor ? w.m0 : w.n0;
  const std::int64_t y = w.xMajor ? w.n0 : w.m0;
  std::uint32_t* p = t.bits + y * t.stride + x;
  const std::ptrdiff_t majorStep = w.xMajor ? w.sm : w.sm * t.stride;
  const std::ptrdiff_t minorStep = w.xMajor ? w.sn * t.stride : w.sn;
  const std::int64_t twoDm = 2 * w.dm;
  const std::int64_t twoDn = 2 * w.dn;
  std::int64_t rem = w.bias;  // k(0) = 0 since bias < 2*dm
  for (std::int64_t count = w.dm;;) {
    *p = pixel;
    if (--count == 0) break;
    p += majorStep;
    rem += twoDn;
    if (rem >= twoDm) {
      rem -= twoDm;
      p += minorStep;
    }
  }
}

int Sign(std::int64_t v) {
  return (v > 0) - (v < 0);
}

// A line of more than one step; kept out of line so that the one-step lines, nearly all of a
// face's, cost no more than a call.
[[gnu::noinline]] void DrawLongThinLine(const PixelTarget& target, IntPoint from, IntPoint to,
                                        std::uint32_t pixel) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const std::int64_t adx = dx < 0 ? -dx : dx;
  const std::int64_t ady = dy < 0 ? -dy : dy;
  Walk w;
  if (adx >= ady) {
    w = Walk{true, from.x, from.y, Sign(dx), Sign(dy), adx, ady, 0};
  } else {
    w = Walk{false, from.y, from.x, Sign(dy), Sign(dx), ady, adx, 0};
  }
  // Rounding to nearest; an exact half goes to the smaller coordinate, which is a step down in
  // k when the minor coordinate grows and a step up in k when it shrinks.
  w.bias = w.sn > 0 ? w.dm - 1 : w.dm;
  const bool inside = from.x >= target.left && from.y >= target.top && to.x >= target.left &&
                      to.y >= target.top && from.x < target.right && to.x < target.right &&
                      from.y < target.bottom && to.y < target.bottom;
  if (inside) {
    RunInside(target, w, pixel);
  } else {
    Run(target, w, pixel);
  }
}

inline void DrawAnyThinLine(const PixelTarget& target, IntPoint from, IntPoint to,
                            std::uint32_t pixel) {
  // As unsigned numbers, differences of -1, 0 and 1 plus one are the only ones up to 2.
  const auto dx = static_cast<std::uint64_t>(std::int64_t{to.x} - from.x);
  const auto dy = static_cast<std::uint64_t>(std::int64_t{to.y} - from.y);
  if (dx + 1 <= 2 && dy + 1 <= 2) {
    // One step (or none): the end pixel is left out, so only the start is painted, and nothing
    // for a line of no length.
    if ((dx | dy) != 0 && from.x >= target.left && from.x < target.right && from.y >= target.top &&
        from.y < target.bottom) {
      target.Row(from.y)[from.x] = pixel;
    }
    return;
  }
  DrawLongThinLine(target, from, to, pixel);
}

}  // namespace

void DrawThinLine(const PixelTarget& target, IntPoint from, IntPoint to, std::uint32_t pixel) {
  if (target.Empty()) return;
  DrawAnyThinLine(target, from, to, pixel);
}

void DrawThinLines(const PixelTarget& target, const IntPoint* points, int count, bool closed,
                   std::uint32_t pixel) {
  if (target.Empty() || count < 2) return;
  for (int i = 0; i + 1 < count; ++i) DrawAnyThinLine(target, points[i], points[i + 1], pixel);
  if (closed) DrawAnyThinLine(target, points[count - 1], points[0], pixel);
}
