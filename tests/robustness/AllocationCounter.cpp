// Replacement of the global allocation functions for the allocation-counting tests. They
// forward to the C library's allocator and count while armed.
#include "AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MIMIC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIMIC_ASAN 1
#endif
#endif

#if !defined(MIMIC_ASAN)
// The C library's own entry points, under the public names that this binary replaces below.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}
#endif

namespace {

bool g_armed = false;
long g_count = 0;

void Count() {
  if (g_armed) ++g_count;
}

// Uncounted allocation for the operators (each operator call counts once).
void* Raw(std::size_t n) {
#if defined(MIMIC_ASAN)
  return std::malloc(n);
#else
  return __libc_malloc(n);
#endif
}
void* RawAligned(std::size_t align, std::size_t n) {
#if defined(MIMIC_ASAN)
  return std::aligned_alloc(align, (n + align - 1) / align * align);
#else
  return __libc_memalign(align, n);
#endif
}
void RawFree(void* p) {
#if defined(MIMIC_ASAN)
  std::free(p);
#else
  __libc_free(p);
#endif
}

void* NewOrThrow(std::size_t n) {
  Count();
  if (void* p = Raw(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* AlignedNewOrThrow(std::size_t n, std::align_val_t a) {
  Count();
  if (void* p = RawAligned(static_cast<std::size_t>(a), n ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace alloc_count {

void Arm() {
  g_count = 0;
  g_armed = true;
}

long Disarm() {
  g_armed = false;
  return g_count;
}

bool CountsMalloc() {
#if defined(MIMIC_ASAN)
  return false;
#else
  return true;
#endif
}

}  // namespace alloc_count

#if !defined(MIMIC_ASAN)
// malloc and its relatives for everything else in the binary (the C and C++ libraries too).
extern "C" {
void* malloc(std::size_t n) {
  Count();
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  Count();
  return __libc_realloc(p, n);
}
void free(void* p) {
  __libc_free(p);
}
}
#endif

void* operator new(std::size_t n) {
  return NewOrThrow(n);
}
void* operator new[](std::size_t n) {
  return NewOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  Count();
  return Raw(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  Count();
  return Raw(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) {
  return AlignedNewOrThrow(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return AlignedNewOrThrow(n, a);
}
void operator delete(void* p) noexcept {
  RawFree(p);
}
void operator delete[](void* p) noexcept {
  RawFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
  RawFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  RawFree(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  RawFree(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  RawFree(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  RawFree(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  RawFree(p);
}
