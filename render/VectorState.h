// Clearing the upper halves of the vector registers before the renderer's floating-point work.
#pragma once

// A library built for AVX (a platform plugin's painting, say) may return with the upper halves
// of the 256-bit registers still set. On processors that track them, every 128-bit instruction
// after that pays to merge with them, and the renderer's arithmetic ran at a third of its
// speed. Clearing them costs a cycle where the processor has AVX (asked once, at run time) and
// nothing elsewhere; the 128-bit halves our code works in are kept.
inline void ClearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) asm volatile("vzeroupper" ::: "memory");
#endif
}
