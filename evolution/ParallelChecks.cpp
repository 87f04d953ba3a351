// A small pool of helper threads, started on first use and kept for the life of the process:
// starting threads for every generation would cost more than the checks they share.
#include "ParallelChecks.h"

#include <atomic>
#include <memory>
#include <vector>

#if !defined(__EMSCRIPTEN__)
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace {

bool IsWholeBy(FaceChecker& checker, const Individual& record, int cellSize, CheckProfile profile) {
  return profile == CheckProfile::kGuided ? checker.IsWholeGuided(record, cellSize)
                                          : checker.IsWhole(record, cellSize);
}

void CheckOneByOne(FaceChecker& checker, const Individual* const* records, int count, int cellSize,
                   bool* whole, CheckProfile profile) {
  for (int i = 0; i < count; ++i) whole[i] = IsWholeBy(checker, *records[i], cellSize, profile);
}

#if !defined(__EMSCRIPTEN__)

class CheckPool {
 public:
  CheckPool() {
    const unsigned cores = std::thread::hardware_concurrency();
    const int helpers = cores > 1 ? static_cast<int>(cores - 1) : 0;
    for (int h = 0; h < helpers && h < kMaxCheckHelpers; ++h) {
      checkers_.push_back(std::make_unique<FaceChecker>());
    }
    for (std::size_t h = 0; h < checkers_.size(); ++h) {
      threads_.emplace_back([this, h] { Serve(*checkers_[h]); });
    }
  }
  CheckPool(const CheckPool&) = delete;
  CheckPool& operator=(const CheckPool&) = delete;

  // The helpers run in the process that started them: a process made from it by fork (the
  // likeness runs' workers, say) has the pool's memory but none of its threads, and checks
  // one by one.
  bool HasHelpers() const { return !threads_.empty() && getpid() == owner_; }

  void Run(FaceChecker& checker, const Individual* const* records, int count, int cellSize,
           bool* whole, CheckProfile profile) {
    // One batch at a time: the breeding that asks is single-threaded, but two runs could
    // breed at once in one process.
    std::lock_guard<std::mutex> batchLock(batchMutex_);
    const long long before = TotalHelperChecks();
    for (auto& c : checkers_) {
      c->limits = checker.limits;
      c->guidedLimits = checker.guidedLimits;
      c->span = checker.span;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      records_ = records;
      count_ = count;
      cellSize_ = cellSize;
      whole_ = whole;
      profile_ = profile;
      next_.store(0);
      busy_ = static_cast<int>(threads_.size());
      ++batch_;
    }
    wake_.notify_all();
    Share(checker);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    checker.checksMade += TotalHelperChecks() - before;
  }

 private:
  // Takes records in turn until none is left.
  void Share(FaceChecker& checker) {
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) {
      whole_[i] = IsWholeBy(checker, *records_[i], cellSize_, profile_);
    }
  }
  void Serve(FaceChecker& checker) {
    long long seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return batch_ != seen; });
        seen = batch_;
      }
      Share(checker);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        --busy_;
      }
      done_.notify_one();
    }
  }
  long long TotalHelperChecks() const {
    long long n = 0;
    for (const auto& c : checkers_) n += c->checksMade;
    return n;
  }

  const pid_t owner_ = getpid();
  std::vector<std::unique_ptr<FaceChecker>> checkers_;
  std::vector<std::thread> threads_;
  std::mutex batchMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  long long batch_ = 0;
  int busy_ = 0;
  // The batch being checked; set under the mutex before the helpers are woken.
  const Individual* const* records_ = nullptr;
  int count_ = 0;
  int cellSize_ = 0;
  bool* whole_ = nullptr;
  CheckProfile profile_ = CheckProfile::kNatural;
  std::atomic<int> next_{0};
};

// Made once and never taken down: the helpers wait in it until the process ends, and a process
// forked from this one must not try to join threads it does not have on its way out.
CheckPool& Pool() {
  static CheckPool* const pool = new CheckPool;
  return *pool;
}

#endif

}  // namespace

void StartCheckHelpers() {
#if !defined(__EMSCRIPTEN__)
  Pool();
#endif
}

void CheckEachWhole(FaceChecker& checker, const Individual* const* records, int count, int cellSize,
                    bool* whole, CheckProfile profile) {
#if !defined(__EMSCRIPTEN__)
  CheckPool& pool = Pool();
  if (pool.HasHelpers() && count > 1) {
    pool.Run(checker, records, count, cellSize, whole, profile);
    return;
  }
#endif
  CheckOneByOne(checker, records, count, cellSize, whole, profile);
}
