// Reads a photo file whole, refusing what is not a regular file and files above a size cap
// before reading a byte of them.
#pragma once

#include <cstddef>
#include <string>

// The largest photo file read: a 40-megapixel JPEG of a camera is 15-25 MB, a PNG of that
// many pixels up to about 120 MB, but a PNG that large would be refused for its pixels anyway.
inline constexpr std::size_t kMaxPhotoFileBytes = 64u << 20;

struct PhotoFileRead {
  bool ok = false;
  std::string message;  // why not, naming the file
  std::string bytes;
};

// Through model/RegularFile (opened without blocking: a FIFO is refused, not waited on), with
// messages that say what a person can do about it.
PhotoFileRead ReadPhotoFile(const char* path, std::size_t maxBytes = kMaxPhotoFileBytes);
