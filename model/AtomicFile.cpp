// Whole-or-nothing file writing through a temporary file and a rename.
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// The temporary file's name: hidden, in the target's folder (so the rename stays on one file
// system), unique by process, time and a counter.
std::string TemporaryNameFor(const std::string& target, unsigned attempt) {
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  static std::atomic<unsigned> counter{0};
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return dir + "." + base + "." + std::to_string(getpid()) + "-" +
         std::to_string(static_cast<unsigned long>(now.tv_nsec) ^ ++counter) + "-" +
         std::to_string(attempt) + ".tmp";
}

}  // namespace

const char* WriteErrorText(int error) {
  // Nothing else AtomicFile does gives EINVAL: its flags, modes and names are always valid.
  if (error == EINVAL) return "not a regular file (a FIFO, a device or a socket is never written)";
  if (error == 0) error = EIO;
  return std::strerror(error);
}

AtomicFile::AtomicFile(const char* path) : target_(path) {
  struct stat st;
  if (lstat(path, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    errno = error_;
    return;
  }
  // A file the user made read-only stays as it is, as it would for a plain write.
  if (lstat(path, &st) == 0 && S_ISREG(st.st_mode) &&
      faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
    error_ = errno;
    return;
  }
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary_ = TemporaryNameFor(target_, attempt);
    // 0666 less the umask, as a plain fopen would create the file.
    const int fd =
        open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      file_ = fdopen(fd, "wb");
      if (file_ == nullptr) {
        error_ = errno;
        close(fd);
        unlink(temporary_.c_str());
      }
      return;
    }
    if (errno != EEXIST) {
      error_ = errno;
      return;
    }
  }
  error_ = EEXIST;
  errno = error_;
}

AtomicFile::~AtomicFile() {
  Discard();
}

void AtomicFile::Discard() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  unlink(temporary_.c_str());
}

bool AtomicFile::Commit() {
  if (file_ == nullptr) return false;
  bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
  if (!ok) error_ = errno != 0 ? errno : EIO;
  if (ok && fsync(fileno(file_)) != 0) {
    ok = false;
    error_ = errno;
  }
  if (std::fclose(file_) != 0 && ok) {
    ok = false;
    error_ = errno;
  }
  file_ = nullptr;
  if (ok && rename(temporary_.c_str(), target_.c_str()) != 0) {
    ok = false;
    error_ = errno;
  }
  if (!ok) {
    unlink(temporary_.c_str());
    errno = error_;
  }
  return ok;
}
