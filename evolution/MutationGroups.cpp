// The try-and-test procedure shared by the face and hairline point mutations.
#include "MutationGroups.h"

#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "RandomSource.h"

namespace {

// A move past an edge of the range is mirrored back inside it (and held inside should it
// overshoot the far edge too); infinite bounds leave the value as it is.
double Reflect(double v, double low, double high) {
  if (v < low) v = 2 * low - v;
  if (v > high) v = 2 * high - v;
  return v < low ? low : v;
}

// RandomDelta makes its second draw when r / 32768 < p, that is when r < this count: r / 32768
// and p * 32768 are both exact, so they compare as r and p * 32768 do.
int SecondDrawBelow(double p) {
  const double t = p * 32768.0;
  if (!(t > 0)) return 0;
  if (t >= 32768.0) return 32768;
  return static_cast<int>(std::ceil(t));
}

// RandomDelta(amplitude, p), with p given as its count above: the same draws and value.
inline int Delta(int amplitude, int below) {
  if (NextRandom() >= below) return 0;
  // trunc(r2 * (2a + 1) / 32768) of a product below 2^53, exact in integers.
  const std::int64_t r2 = NextRandom();
  return static_cast<int>(-amplitude + ((r2 * (2 * std::int64_t{amplitude} + 1)) >> 15));
}

// One try: the group's points moved from their old values, the midline x zeroed.
inline void Try(const MutationGroup& group, const Point* oldPoints, Point* buffer, int below,
                PointBounds bounds) {
  for (int i = 0; i < group.pointCount; ++i) {
    const int k = group.points[i];
    if (!group.yOnly) buffer[k].x = oldPoints[k].x + Delta(group.amplitude, below);
    buffer[k].y = oldPoints[k].y + Delta(group.amplitude, below);
    if (bounds.low != nullptr) {
      if (!group.yOnly) buffer[k].x = Reflect(buffer[k].x, bounds.low[2 * k], bounds.high[2 * k]);
      buffer[k].y = Reflect(buffer[k].y, bounds.low[2 * k + 1], bounds.high[2 * k + 1]);
    }
  }
  if (group.zeroX >= 0) buffer[group.zeroX].x = 0.0;
}

// The values a try can give a coordinate of old value v: v + d for d in -a..a, mirrored into
// the bounds when there are any. False when one of them is not a number.
bool MovedRange(double v, int amplitude, const double* low, const double* high, int at,
                ValueRange* range) {
  const double least = v + (-amplitude);
  const double most = v + amplitude;
  // Rounding keeps the order of the sums; inside the bounds none is mirrored.
  if (low == nullptr || (least >= low[at] && most <= high[at])) {
    *range = ValueRange(least, most);
    return least == least && most == most;
  }
  double lo = INFINITY;
  double hi = -INFINITY;
  for (int d = -amplitude; d <= amplitude; ++d) {
    const double w = Reflect(v + d, low[at], high[at]);
    if (w != w) return false;
    lo = w < lo ? w : lo;
    hi = w > hi ? w : hi;
  }
  *range = ValueRange(lo, hi);
  return true;
}

// Whether some try of the group could pass its test, given the buffer after one try. True
// whenever it cannot be told.
bool SomeTryCouldHold(const MutationGroup& group, const Point* oldPoints, const Point* buffer,
                      PointBounds bounds) {
  if (group.couldHold == nullptr) return true;
  PointRange ranges[8] = {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0},
                          {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
  for (int i = 0; i < group.pointCount; ++i) {
    const int k = group.points[i];
    // Not drawn, or zeroed after the moves: what the try left is what every try leaves.
    if (group.yOnly || k == group.zeroX) {
      ranges[i].x = ValueRange(buffer[k].x);
    } else if (!MovedRange(oldPoints[k].x, group.amplitude, bounds.low, bounds.high, 2 * k,
                           &ranges[i].x)) {
      return true;
    }
    if (!MovedRange(oldPoints[k].y, group.amplitude, bounds.low, bounds.high, 2 * k + 1,
                    &ranges[i].y)) {
      return true;
    }
  }
  return group.couldHold(GroupReach(buffer, group.points, ranges, group.pointCount));
}

// Skipping is a walk along the generator's states: a call reads the next state and, when its
// draw is below the count, the one after too. The walk is cut into blocks of eight states
// whose draws are worked out side by side (each state of a block is a fixed multiply and add
// away from the state before the block) and taken as an 8-bit mask: which ones are below.
// The table tells for a block entered at its first or second state how many calls it ends
// and whether the last one reads the first state of the next block.
struct SkipBlock {
  std::uint8_t calls;
  std::uint8_t carry;
};
struct SkipTable {
  SkipBlock step[2][256];
  alignas(16) std::uint32_t multiplier[8];  // state j + 1 of a block from the state before it
  alignas(16) std::uint32_t increment[8];
};
constexpr SkipTable MakeSkipTable() {
  SkipTable t{};
  for (int entry = 0; entry < 2; ++entry) {
    for (int mask = 0; mask < 256; ++mask) {
      int i = entry;
      int calls = 0;
      while (i < 8) {
        i += 1 + ((mask >> i) & 1);
        ++calls;
      }
      t.step[entry][mask] = {static_cast<std::uint8_t>(calls), static_cast<std::uint8_t>(i - 8)};
    }
  }
  std::uint32_t a = 1;
  std::uint32_t c = 0;
  for (int j = 0; j < 8; ++j) {
    // g(a s + c) = (214013 a) s + g(c)
    a *= 214013u;
    c = NextRandomState(c);
    t.multiplier[j] = a;
    t.increment[j] = c;
  }
  return t;
}
constexpr SkipTable kSkip = MakeSkipTable();

// Which of the eight states after s (bit j: state j + 1) have a draw below `below`.
#if defined(__SSE2__)
// The low 32 bits of each lane's product; SSE2 multiplies only lanes 0 and 2 at a time.
inline __m128i MultiplyLanes(__m128i a, __m128i b) {
  const __m128i even = _mm_mul_epu32(a, b);
  const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
  return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                            _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}
inline unsigned BelowMask(std::uint32_t s, int below) {
  const __m128i state = _mm_set1_epi32(static_cast<int>(s));
  const __m128i limit = _mm_set1_epi32(below);
  const __m128i draw = _mm_set1_epi32(0x7FFF);
  const auto* a = reinterpret_cast<const __m128i*>(kSkip.multiplier);
  const auto* c = reinterpret_cast<const __m128i*>(kSkip.increment);
  unsigned mask = 0;
  for (int half = 0; half < 2; ++half) {
    const __m128i next =
        _mm_add_epi32(MultiplyLanes(state, _mm_load_si128(a + half)), _mm_load_si128(c + half));
    const __m128i draws = _mm_and_si128(_mm_srli_epi32(next, 16), draw);
    const int lanes = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(draws, limit)));
    mask |= static_cast<unsigned>(lanes) << (4 * half);
  }
  return mask;
}
#else
inline unsigned BelowMask(std::uint32_t s, int below) {
  unsigned mask = 0;
  for (int j = 0; j < 8; ++j) {
    const std::uint32_t state = s * kSkip.multiplier[j] + kSkip.increment[j];
    mask |= static_cast<unsigned>(DrawOfState(state) < below) << j;
  }
  return mask;
}
#endif

// Moves the random source past `count` calls of RandomDelta without working out their values:
// a draw below `below` takes a second one.
void SkipDeltas(int count, int below) {
  std::uint32_t s = RandomState();
  int entry = 0;
  // A block ends at most eight calls.
  for (; count >= 8; s = s * kSkip.multiplier[7] + kSkip.increment[7]) {
    const SkipBlock& b = kSkip.step[entry][BelowMask(s, below)];
    count -= b.calls;
    entry = b.carry;
  }
  if (entry == 1) s = NextRandomState(s);
  for (; count > 0; --count) {
    const std::uint32_t once = NextRandomState(s);
    const std::uint32_t twice = NextRandomState(once);
    s = DrawOfState(once) < below ? twice : once;
  }
  SetRandomState(s);
}

}  // namespace

void MutateGroup(const MutationGroup& group, const Point* oldPoints, Point* buffer, double p,
                 PointBounds bounds) {
  const int below = SecondDrawBelow(p);
  Try(group, oldPoints, buffer, below, bounds);
  if (group.test == nullptr || group.test(buffer)) return;
  // Some groups cannot pass from the points a child has (a point stored where its group's
  // rule never holds keeps it still): their other tries only use up their draws.
  if (SomeTryCouldHold(group, oldPoints, buffer, bounds)) {
    for (int tries = 1; tries < kMaxGroupTries; ++tries) {
      Try(group, oldPoints, buffer, below, bounds);
      if (group.test(buffer)) return;
    }
  } else {
    const int drawsPerTry = group.pointCount * (group.yOnly ? 1 : 2);
    SkipDeltas((kMaxGroupTries - 1) * drawsPerTry, below);
  }
  for (int i = 0; i < group.pointCount; ++i) {
    const int k = group.points[i];
    buffer[k] = oldPoints[k];
  }
}
