// Whole-or-nothing file writing through a temporary file and a rename, alone or as a set.
#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr const char* kTemporaryPrefix = ".mimic-";
constexpr const char* kTemporarySuffix = ".tmp";
// A temporary whose process is gone is a leftover once nothing has touched it for a few
// seconds (a writer in another PID namespace, whose process this one cannot see, is still
// writing or syncing it then); one whose process runs (or whose number was taken again) only
// after an hour.
constexpr time_t kYoungestStaleSeconds = 5;
constexpr time_t kOldestLiveSeconds = 3600;

thread_local AtomicFileSet* t_currentSet = nullptr;

// The target's folder with its slash ("" for the current folder).
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// ".mimic-PID-XXXXXXXX.tmp": the process and 32 bits of time and a counter.
std::string TemporaryNameIn(const std::string& folder) {
  static std::atomic<unsigned> counter{0};
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const unsigned mix = static_cast<unsigned>(now.tv_nsec) ^
                       (static_cast<unsigned>(now.tv_sec) << 20) ^ (++counter * 2654435761u);
  char name[48];
  std::snprintf(name, sizeof name, "%s%ld-%08x%s", kTemporaryPrefix, static_cast<long>(getpid()),
                mix, kTemporarySuffix);
  return folder + name;
}

bool AllDigits(const char* from, const char* to) {
  if (from == to) return false;
  for (const char* c = from; c < to; ++c) {
    if (*c < '0' || *c > '9') return false;
  }
  return true;
}

bool AllHex(const char* from, const char* to) {
  if (from == to) return false;
  for (const char* c = from; c < to; ++c) {
    const bool hex = (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f');
    if (!hex) return false;
  }
  return true;
}

// The process that made a temporary of ours, or 0 when the name is not one of ours: today's
// ".mimic-PID-XXXXXXXX.tmp", or the earlier ".NAME.PID-NUMBER-ATTEMPT.tmp".
long OwnerOfTemporary(const char* name) {
  const std::size_t length = std::strlen(name);
  const std::size_t suffix = std::strlen(kTemporarySuffix);
  if (length <= suffix + 1 || name[0] != '.' ||
      std::strcmp(name + length - suffix, kTemporarySuffix) != 0) {
    return 0;
  }
  const char* end = name + length - suffix;
  const std::size_t prefix = std::strlen(kTemporaryPrefix);
  if (std::strncmp(name, kTemporaryPrefix, prefix) == 0) {
    const char* dash = static_cast<const char*>(std::memchr(name + prefix, '-', end - name));
    if (dash != nullptr && AllDigits(name + prefix, dash) && AllHex(dash + 1, end) &&
        end - dash - 1 == 8) {
      return std::strtol(name + prefix, nullptr, 10);
    }
    return 0;
  }
  // The earlier form: the last three parts before ".tmp" are PID-NUMBER-ATTEMPT after a dot.
  const char* attempt = end;
  while (attempt > name && attempt[-1] != '-') --attempt;
  if (attempt == name || !AllDigits(attempt, end)) return 0;
  const char* number = attempt - 1;
  while (number > name && number[-1] != '-') --number;
  if (number == name || !AllDigits(number, attempt - 1)) return 0;
  const char* pid = number - 1;
  while (pid > name && pid[-1] != '.') --pid;
  if (pid <= name + 1 || !AllDigits(pid, number - 1)) return 0;
  return std::strtol(pid, nullptr, 10);
}

bool ProcessGone(long pid) {
  return pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// fsync of a folder, so that the renames in it are on the disk.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The replaced file's permissions, and its owner and group where this process may set them
// (the owner first: changing it may clear set-id bits that the mode then puts back).
void KeepModeAndOwner(int fd, const struct stat& old) {
  struct stat now {};
  if (fstat(fd, &now) != 0) return;
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      [[maybe_unused]] const int ignored = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
  }
  fchmod(fd, old.st_mode & 07777);
}

}  // namespace

const char* WriteErrorText(int error) {
  // Nothing else AtomicFile does gives EINVAL: its flags, modes and names are always valid.
  if (error == EINVAL) return "not a regular file (a FIFO, a device or a socket is never written)";
  // The picture writers' word for a picture of no pixels (a size of 0).
  if (error == EDOM) return "the picture has no pixels (its size is 0)";
  if (error == 0) error = EIO;
  return std::strerror(error);
}

int RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return 0;
  const int dirFd = dirfd(dir);
  const time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const long owner = OwnerOfTemporary(entry->d_name);
    if (owner == 0) continue;
    struct stat st {};
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
      continue;
    }
    const time_t age = now - st.st_mtime;
    if (age < kYoungestStaleSeconds) continue;
    // This process's own are the files of a set waiting for its commit.
    if (age < kOldestLiveSeconds && (owner == getpid() || !ProcessGone(owner))) continue;
    if (unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

AtomicFile::AtomicFile(const char* path) : target_(path) {
  struct stat st {};
  const bool exists = lstat(path, &st) == 0;
  if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    errno = error_;
    return;
  }
  // A file the user made read-only stays as it is, as it would for a plain write.
  if (exists && S_ISREG(st.st_mode) && faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
    error_ = errno;
    return;
  }
  const std::string folder = FolderOf(target_);
  RemoveStaleTemporaries(folder);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary_ = TemporaryNameIn(folder);
    // 0666 less the umask, as a plain fopen would create the file.
    const int fd =
        open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      if (exists && S_ISREG(st.st_mode)) KeepModeAndOwner(fd, st);
      file_ = fdopen(fd, "wb");
      if (file_ == nullptr) {
        error_ = errno;
        close(fd);
        unlink(temporary_.c_str());
        errno = error_;
      }
      return;
    }
    if (errno != EEXIST) {
      error_ = errno;
      // The folder refuses a new file, the target may be written: in place, on its own (a set
      // could not wait for it).
      if ((error_ == EACCES || error_ == EPERM) && exists && S_ISREG(st.st_mode) &&
          t_currentSet == nullptr) {
        file_ = open_memstream(&memory_, &memorySize_);
        if (file_ != nullptr) {
          inPlace_ = true;
          error_ = 0;
          return;
        }
      }
      errno = error_;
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
  const int saved = errno;
  std::fclose(file_);
  file_ = nullptr;
  if (inPlace_) {
    std::free(memory_);
    memory_ = nullptr;
  } else {
    unlink(temporary_.c_str());
  }
  errno = saved;
}

bool AtomicFile::CommitInPlace() {
  bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
  std::fclose(file_);  // memory_ and memorySize_ now hold every byte
  file_ = nullptr;
  int fd = -1;
  if (!ok) {
    error_ = ENOMEM;
  } else {
    fd = open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      error_ = fd < 0 ? errno : EINVAL;
      ok = false;
    }
  }
  for (std::size_t done = 0; ok && done < memorySize_;) {
    const ssize_t n = write(fd, memory_ + done, memorySize_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      ok = false;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  if (ok && (ftruncate(fd, static_cast<off_t>(memorySize_)) != 0 || fsync(fd) != 0)) {
    error_ = errno;
    ok = false;
  }
  if (fd >= 0 && close(fd) != 0 && ok) {
    error_ = errno;
    ok = false;
  }
  std::free(memory_);
  memory_ = nullptr;
  if (!ok) errno = error_;
  return ok;
}

bool AtomicFile::Commit() {
  if (file_ == nullptr) return false;
  if (inPlace_) return CommitInPlace();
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
  if (ok && t_currentSet != nullptr) {
    t_currentSet->Join(temporary_, target_);
    return true;
  }
  if (ok && rename(temporary_.c_str(), target_.c_str()) != 0) {
    ok = false;
    error_ = errno;
  }
  if (!ok) {
    unlink(temporary_.c_str());
    errno = error_;
    return false;
  }
  SyncFolder(FolderOf(target_));
  return true;
}

AtomicFileSet::AtomicFileSet() : outer_(t_currentSet) {
  t_currentSet = this;
}

AtomicFileSet::~AtomicFileSet() {
  const int saved = errno;
  for (const Waiting& w : waiting_) unlink(w.temporary.c_str());
  t_currentSet = outer_;
  errno = saved;
}

AtomicFileSet* AtomicFileSet::Current() {
  return t_currentSet;
}

void AtomicFileSet::Join(std::string temporary, std::string target) {
  waiting_.push_back({std::move(temporary), std::move(target)});
}

namespace {

// Renames each temporary over its target in order and syncs the folder; 0, or the errno of the
// first rename that failed. Only system calls: safe in a child process made by fork.
int RenameAll(const char* const* from, const char* const* to, std::size_t count,
              const char* folder) {
  for (std::size_t i = 0; i < count; ++i) {
    if (rename(from[i], to[i]) != 0) return errno;
  }
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  return 0;
}

// The renames in a child process of their own where there is one: a kill of this process (a
// kill -9, a hung window closed by force) cannot stop them half way, as the child goes on and
// finishes them in microseconds. The child's exit status is the errno of a failed rename.
int RenameAllUninterrupted(const char* const* from, const char* const* to, std::size_t count,
                           const char* folder) {
#ifndef __EMSCRIPTEN__
  const pid_t child = fork();
  if (child == 0) _exit(RenameAll(from, to, count, folder));
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
      if (errno != EINTR) return RenameAll(from, to, count, folder);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : EIO;
  }
#endif
  return RenameAll(from, to, count, folder);
}

}  // namespace

bool AtomicFileSet::Commit(std::string* failedTarget) {
  if (waiting_.empty()) return true;
  const std::string folder = FolderOf(waiting_.front().target);
  const char* const folderName = folder.empty() ? "." : folder.c_str();
  // Another process committing a set into this folder waits, and so does this one: their
  // renames never interleave. Where the folder cannot be locked, the renames go on alone.
  const int lock = open(folderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock >= 0) {
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  std::vector<const char*> from;
  std::vector<const char*> to;
  for (const Waiting& w : waiting_) {
    from.push_back(w.temporary.c_str());
    to.push_back(w.target.c_str());
  }
  const int error = RenameAllUninterrupted(from.data(), to.data(), from.size(), folderName);
  if (lock >= 0) close(lock);  // releases the lock
  if (error == 0) {
    waiting_.clear();
    return true;
  }
  // The renamed ones are gone from their temporaries: the first one still there failed.
  std::size_t failed = 0;
  struct stat st {};
  while (failed < waiting_.size() && lstat(waiting_[failed].temporary.c_str(), &st) != 0) {
    ++failed;
  }
  if (failedTarget != nullptr && failed < waiting_.size()) {
    *failedTarget = waiting_[failed].target;
  }
  for (const Waiting& w : waiting_) unlink(w.temporary.c_str());
  waiting_.clear();
  errno = error;
  return false;
}
