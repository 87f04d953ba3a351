// Worker processes over shared memory: fork, a shared job counter, waitpid.
#include "ProcessPool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Hands numbered jobs to forked processes that share one anonymous mapping: a job counter followed
// by one result slot per job. The parent takes no jobs while it has children; it waits for them
// all, then copies the slots out to the caller. With a single worker nothing is forked and the
// jobs write straight into the caller's buffer.
struct SharedHeader {
  std::atomic<int> next{0};
};
static_assert(std::atomic<int>::is_always_lock_free);  // works across processes

void Work(SharedHeader& header, int count, std::size_t resultSize, unsigned char* shared,
          const std::function<void(int, void*)>& job, void* scratch) {
  // Each fetch_add gives an index to one worker only, so the slots need no lock. Every worker
  // overshoots once before it stops: 5 jobs and 2 workers leave the counter at 7.
  for (int i; (i = header.next.fetch_add(1)) < count;) {
    job(i, scratch);
    std::memcpy(shared + static_cast<std::size_t>(i) * resultSize, scratch, resultSize);
  }
}

}  // namespace

int OnlineProcessors() {
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n < 1 ? 1 : static_cast<int>(std::min(n, 256L));
}

bool RunJobsInProcesses(int count, int workers, std::size_t resultSize, void* results,
                        const std::function<void(int, void*)>& job) {
  if (count <= 0) return true;
  workers = std::clamp(workers, 1, count);
  if (workers == 1) {
    for (int i = 0; i < count; ++i) {
      job(i, static_cast<unsigned char*>(results) + static_cast<std::size_t>(i) * resultSize);
    }
    return true;
  }
  const std::size_t bytes = sizeof(SharedHeader) + static_cast<std::size_t>(count) * resultSize;
  void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return false;
  auto* header = new (room) SharedHeader;
  unsigned char* shared = static_cast<unsigned char*>(room) + sizeof(SharedHeader);
  // Output buffered before the fork would be written once by every worker.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<unsigned char> scratch(resultSize);
      Work(*header, count, resultSize, shared, job, scratch.data());
      // _exit skips the exit handlers and stream flushing inherited from the parent, which belong
      // to the parent alone.
      _exit(0);
    }
    if (pid < 0) break;  // the workers made so far take every job
    children.push_back(pid);
  }
  bool ok = true;
  // Not one fork succeeded, so this process works through all the jobs itself.
  if (children.empty()) {
    std::vector<unsigned char> scratch(resultSize);
    Work(*header, count, resultSize, shared, job, scratch.data());
  }
  for (pid_t pid : children) {
    int status = 0;
    // A signal can interrupt the wait, which is then repeated; other errors count as failure.
    while (waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) {
        ok = false;
        break;
      }
    }
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  ok = ok && header->next.load() >= count;
  // After a failure on this path the caller's buffer stays as it was.
  if (ok) std::memcpy(results, shared, static_cast<std::size_t>(count) * resultSize);
  munmap(room, bytes);
  return ok;
}
