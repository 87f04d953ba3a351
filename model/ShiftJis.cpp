// Shift-JIS conversion through glibc's iconv ("CP932" knows every character code page 932 has).
#include "ShiftJis.h"

#include <iconv.h>

#include <utility>

namespace {

#if defined(__EMSCRIPTEN__)
// The browser edition's C library has no "CP932"; its "SHIFT_JIS" (JIS X 0208) gives the same
// bytes for every character our labels and the run log use, none of them a vendor extension.
constexpr const char* kCodePage932 = "SHIFT_JIS";
#else
constexpr const char* kCodePage932 = "CP932";
#endif

}  // namespace

std::string Utf8ToCp932(const std::string& utf8) {
  iconv_t cd = iconv_open(kCodePage932, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
  std::string out(utf8.size() * 2 + 8, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) {
      // Not representable: keep the byte as it is and go on.
      if (outLeft == 0) break;
      *dst++ = *in++;
      --inLeft;
      --outLeft;
    }
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

bool Cp932ToUtf8(const std::string& cp932, std::string* utf8) {
  iconv_t cd = iconv_open("UTF-8", kCodePage932);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // A character of code page 932 takes at most three bytes in UTF-8 for each of its bytes.
  std::string out(cp932.size() * 3 + 8, '\0');
  char* in = const_cast<char*>(cp932.data());
  size_t inLeft = cp932.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  const bool ok = iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  if (!ok) return false;
  out.resize(out.size() - outLeft);
  *utf8 = std::move(out);
  return true;
}
