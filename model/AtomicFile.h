// A file written whole or not at all: a temporary file beside the target, flushed, synced and
// checked, then renamed over the target.
#pragma once

#include <cstdio>
#include <string>

// The target is never opened: a link there is replaced (not written through), and a target
// that exists but is not a regular file or a link (a folder, a FIFO, a device) is refused
// without blocking. Until Commit succeeds the target keeps what it held.
// Why a write failed, in words, for an errno value from AtomicFile (or a writer built on it):
// its refusal of a target that is not a regular file reads as that, not as EINVAL's
// "Invalid argument".
const char* WriteErrorText(int error);

class AtomicFile {
 public:
  explicit AtomicFile(const char* path);
  ~AtomicFile();  // an uncommitted temporary file is removed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  std::FILE* Stream() { return file_; }
  // Why opening or committing failed (an errno value), 0 when it did not.
  int Error() const { return error_; }

  // Flushes, syncs and closes the temporary file and renames it over the target. False (and
  // the target untouched) when any step fails; errno then holds the reason, as after a failed
  // open.
  bool Commit();

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  int error_ = 0;
};
