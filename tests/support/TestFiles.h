// Files in tests: a temporary folder per test and whole files read and written as bytes.
#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system's temp directory, removed with everything in it at the end.
// Path() is empty when the folder could not be made.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The whole file, or "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Replaces the file's content; false when it could not be written.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// While alive, files written by this process cannot grow beyond `bytes` (writes past it fail
// with EFBIG instead of raising SIGXFSZ): a full disk without mounting one.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Ok() const { return ok_; }

 private:
  unsigned long savedCurrent_ = 0;
  void (*savedHandler_)(int) = nullptr;
  bool ok_ = false;
};
