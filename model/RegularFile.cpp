// Bounded reading of regular files only: the checks every file from outside goes through.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

int OpenRegularFile(const char* path) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. O_NOCTTY: a
  // terminal named here never becomes the controlling one.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    close(fd);
    errno = error;
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

int ReadRegularFile(const char* path, std::size_t maxBytes, std::string* bytes) {
  bytes->clear();
  const int fd = OpenRegularFile(path);
  if (fd < 0) return errno;
  struct stat st {};
  int error = 0;
  if (fstat(fd, &st) != 0) {
    error = errno;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = EFBIG;
  } else {
    // One byte more than the cap is asked for, so a file that grew past it is still told.
    bytes->resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
      if (have == bytes->size()) {
        if (have > maxBytes) break;
        bytes->resize(have + 1 + (have > maxBytes - have ? maxBytes - have : have));
      }
      const ssize_t got = read(fd, bytes->data() + have, bytes->size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        error = errno;
        break;
      }
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    if (error == 0 && have > maxBytes) error = EFBIG;
    bytes->resize(have);
  }
  close(fd);
  if (error != 0) {
    bytes->clear();
    bytes->shrink_to_fit();
  }
  return error;
}

const char* ReadErrorText(int error) {
  if (error == ENODEV) return "not a regular file (a FIFO, a device or a socket is never read)";
  if (error == EISDIR) return "a folder, not a file";
  if (error == EFBIG) return "larger than any file of its kind";
  if (error == 0) error = EIO;
  return std::strerror(error);
}

bool IsAbsentOrRegularFile(const char* path, std::size_t maxBytes) {
  struct stat st {};
  if (stat(path, &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  return S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) <= maxBytes;
}
