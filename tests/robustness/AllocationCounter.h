// Counts heap allocations made by this test binary while armed: every form of global operator
// new, and (in builds without AddressSanitizer, which owns malloc there) malloc, calloc and
// realloc as well.
#pragma once

namespace alloc_count {

// Starts counting from zero.
void Arm();
// Stops counting and returns the allocations made since Arm().
long Disarm();
// Whether malloc and its relatives are counted in this build.
bool CountsMalloc();

}  // namespace alloc_count
