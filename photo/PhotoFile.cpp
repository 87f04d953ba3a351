// The photo's file read by the reader every file from outside goes through, and its refusals
// put in a photo's words.
#include "PhotoFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "RegularFile.h"

PhotoFileRead ReadPhotoFile(const char* path, std::size_t maxBytes) {
  PhotoFileRead result;
  const std::string name = std::string("'") + path + "'";
  const int error = ReadRegularFile(path, maxBytes, &result.bytes);
  if (error == 0) {
    result.ok = true;
  } else if (error == EISDIR || error == ENODEV) {
    result.message = name + " is not a regular file";
  } else if (error == EFBIG) {
    struct stat info {};
    const long long megabytes =
        stat(path, &info) == 0 ? static_cast<long long>(info.st_size >> 20) : 0;
    result.message = name + " is too large for a photo (" + std::to_string(megabytes) +
                     " MB; at most " + std::to_string(maxBytes >> 20) + " MB)";
  } else {
    result.message = "cannot open " + name + ": " + ReadErrorText(error);
  }
  return result;
}
