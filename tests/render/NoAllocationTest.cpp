// Drawing a face allocates no heap memory: the global allocation functions of this test binary
// count the allocations made while a drawing runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "FaceRenderer.h"
#include "RenderTestSupport.h"

namespace {
bool counting = false;
int allocations = 0;
}  // namespace

namespace {
void* CountedAllocation(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// The array forms too: with AddressSanitizer the runtime's own operator new[] would not come
// through the replaced operator new.
void* operator new(std::size_t size) {
  return CountedAllocation(size);
}
void* operator new[](std::size_t size) {
  return CountedAllocation(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

TEST(DrawIndividual, AllocatesNoHeapMemory) {
  // The counter sees allocations at all.
  allocations = 0;
  counting = true;
  int* block = new int[1000];
  volatile int* touch = block;
  touch[0] = 1;
  delete[] block;
  counting = false;
  ASSERT_EQ(allocations, 1);

  for (const char* name : {"test_face.txt", "test_face_long.txt"}) {
    Individual record = LoadFaceFixture(name);
    NullSurface surface;
    allocations = 0;
    counting = true;
    for (int size : {100, 300, 600}) DrawIndividual(record, surface, size / 2, size / 2, size, 2);
    counting = false;
    EXPECT_EQ(allocations, 0) << name;
  }
}
