// Number conversion and formatting in the "C" locale, whatever locale the program runs in.
// The data files always use '.' as the decimal point; the GUI toolkit sets the user's locale
// at start-up, so the plain C library functions cannot be trusted to read or write them.
#pragma once

// atof of the C library in the "C" locale: strtod, so leading white space is skipped,
// exponents, hexadecimal floats, "inf" and "nan" are accepted, and a text with no number
// reads as 0.
double ParseDoubleC(const char* text);

// atoi of the C library in the "C" locale: (int)strtol(text, nullptr, 10). strtol saturates
// at LONG_MIN/LONG_MAX; the conversion to int then keeps the low 32 bits (two's complement),
// as glibc's atoi does, so "9999999999" reads as 1410065407 and LONG_MAX reads as -1. This
// conversion is well defined (modular) in C++20, never undefined behaviour.
int ParseIntC(const char* text);

// While alive, the calling thread formats and parses in the "C" locale (uselocale); the
// thread's previous locale comes back at the end of the scope.
class CLocaleScope {
 public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  void* previous_ = nullptr;  // a locale_t, kept opaque so callers need no <locale.h>
};
