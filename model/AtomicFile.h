// A file written whole or not at all: a temporary file beside the target, flushed, synced and
// checked, then renamed over the target; and a set of such files replaced together.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Why a write failed, in words, for an errno value from AtomicFile (or a writer built on it):
// its refusal of a target that is not a regular file reads as that, not as EINVAL's
// "Invalid argument".
const char* WriteErrorText(int error);

// The target is never opened: a link there is replaced (not written through), and a target
// that exists but is not a regular file or a link (a folder, a FIFO, a device) is refused
// without blocking. Until Commit succeeds the target keeps what it held.
//
// The temporary file is ".mimic-PID-XXXXXXXX.tmp" in the target's folder: short, so any name the
// file system takes can be written, and on the same file system, so the rename replaces the
// target at once. A replaced file keeps its permissions and, where the process may set them,
// its owner and group; a new one gets 0666 less the umask, as a plain create would. Each new
// AtomicFile first removes the temporaries an interrupted write of ours left in its folder.
// Where the folder takes no new file but the target itself may be written (a shared file in a
// folder of someone else's), the file is written in place instead, as a plain save would: its
// bytes are gathered in memory and written over the old ones at Commit, so only a failure
// during that one write (a kill, a full disk when the file grows) can leave it partly new.
class AtomicFile {
 public:
  explicit AtomicFile(const char* path);
  ~AtomicFile();  // an uncommitted temporary file is removed (errno is kept)
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  std::FILE* Stream() { return file_; }
  // Why opening or committing failed (an errno value), 0 when it did not.
  int Error() const { return error_; }

  // Flushes, syncs and closes the temporary file and renames it over the target (then syncs
  // the folder, so the rename outlives a power cut). While an AtomicFileSet is open on this
  // thread, the finished temporary joins it instead, and the set renames it. False (and the
  // target untouched) when any step fails; errno then holds the reason, as after a failed open.
  bool Commit();

 private:
  void Discard();

  bool CommitInPlace();

  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  int error_ = 0;
  // Written in place: the bytes gathered by open_memstream.
  bool inPlace_ = false;
  char* memory_ = nullptr;
  std::size_t memorySize_ = 0;
};

// Files replaced together, such as the seven of one output: while the set is open, every
// AtomicFile committed on this thread is written whole into its temporary and waits there.
// Commit renames them all at once, holding a lock on their folder so that two processes
// committing sets there do not interleave, in a child process that a kill of this one does not
// stop; a set destroyed uncommitted removes the temporaries, and every target keeps what it
// held. Only a rename that fails half way (reported), or a power cut or a kill of both processes
// within the microseconds of the renames, can leave some targets replaced and others not.
class AtomicFileSet {
 public:
  AtomicFileSet();
  ~AtomicFileSet();
  AtomicFileSet(const AtomicFileSet&) = delete;
  AtomicFileSet& operator=(const AtomicFileSet&) = delete;

  // The set open on this thread, or nullptr.
  static AtomicFileSet* Current();
  void Join(std::string temporary, std::string target);
  // Renames every waiting file over its target in the order they joined and syncs the folder.
  // False with the reason in errno (and the target in *failedTarget) when a rename failed: the
  // files after it keep their old content, and their temporaries are removed.
  bool Commit(std::string* failedTarget = nullptr);

 private:
  struct Waiting {
    std::string temporary;
    std::string target;
  };
  std::vector<Waiting> waiting_;
  AtomicFileSet* outer_ = nullptr;
};

// Removes the temporary files an interrupted write of ours left in folder (empty: the current
// one): names of our patterns whose process is gone and which nothing has touched for 5 s, or
// which nothing has touched for an hour. Returns how many.
int RemoveStaleTemporaries(const std::string& folder);
