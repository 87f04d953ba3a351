// Many seeded runs at once. The breeding's random state is one global of the program, so runs
// cannot share a process: each worker is a process of its own (fork), taking the next job from
// a counter in shared memory and writing the job's result into shared memory.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

// Runs job(i, result i) for i = 0..count-1 in up to `workers` processes (1: here, in order).
// Results are plain bytes: `resultSize` each, `results` holding count of them. False when a
// worker failed (the results are then not all written).
bool RunJobsInProcesses(int count, int workers, std::size_t resultSize, void* results,
                        const std::function<void(int, void*)>& job);

// The same for a result type that copies as plain bytes.
template <typename Result>
bool RunInProcesses(int count, int workers, std::vector<Result>& results,
                    const std::function<Result(int)>& job) {
  static_assert(std::is_trivially_copyable_v<Result>);
  results.assign(count, Result{});
  return RunJobsInProcesses(count, workers, sizeof(Result), results.data(), [&](int i, void* out) {
    const Result r = job(i);
    std::memcpy(out, &r, sizeof r);
  });
}

// The processors online: the default count of workers.
int OnlineProcessors();
