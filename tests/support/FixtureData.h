// A scratch working directory for the program's tests: the ordinary faces as the Data folder
// the program reads, and an Output folder.
#pragma once

#include <string>

#include "TestFiles.h"

// A temporary folder holding Data/ (the ordinary faces' data files) and an empty Output/, made
// the current directory for the object's life; the previous current directory comes back
// afterwards.
class ScratchWorkDir {
 public:
  explicit ScratchWorkDir(bool withOutput = true);
  ~ScratchWorkDir();
  ScratchWorkDir(const ScratchWorkDir&) = delete;
  ScratchWorkDir& operator=(const ScratchWorkDir&) = delete;

  bool Ok() const { return ok_; }
  std::string Path() const { return dir_.Path().string(); }

 private:
  TempDir dir_;
  std::string previous_;
  bool ok_ = false;
};
