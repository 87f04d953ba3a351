// "C"-locale number conversion (strtod_l/strtol_l) and a scope that switches the thread's
// locale to "C" for printf-style formatting.
#include "CNumbers.h"

#include <locale.h>
#include <stdlib.h>

namespace {

// Made once and kept for the life of the process. newlocale fails only without memory; the
// callers then fall back to the process locale.
locale_t TheCLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

double ParseDoubleC(const char* text) {
  const locale_t c = TheCLocale();
  return c ? strtod_l(text, nullptr, c) : strtod(text, nullptr);
}

int ParseIntC(const char* text) {
#if defined(__EMSCRIPTEN__)
  // The browser edition: its C library has no strtol_l and parses in "C" always, and its long
  // has 32 bits; strtoll saturates where the desktop's 64-bit strtol does.
  const long long value = strtoll(text, nullptr, 10);
#else
  const locale_t c = TheCLocale();
  const long value = c ? strtol_l(text, nullptr, 10, c) : strtol(text, nullptr, 10);
#endif
  return static_cast<int>(value);  // low 32 bits, modular since C++20
}

CLocaleScope::CLocaleScope() {
  const locale_t c = TheCLocale();
  if (c) previous_ = static_cast<void*>(uselocale(c));
}

CLocaleScope::~CLocaleScope() {
  if (previous_) uselocale(static_cast<locale_t>(previous_));
}
