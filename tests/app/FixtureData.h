// A small set of starting faces for the program's tests, written into a folder as the data
// files the program reads: 24 variations of one ordinary face with two hair styles.
#pragma once

#include <string>

// Writes dir/facedata1..24/{face,haegiwa}.txt and dir/facedata1/kamiyouso.txt (dir is made
// if missing). Returns false if a file could not be written.
bool WriteFixtureData(const std::string& dir);

// A scratch working directory holding Data/ (the fixture) and an empty Output/, made current
// for the object's life; the previous current directory comes back afterwards.
class ScratchWorkDir {
 public:
  explicit ScratchWorkDir(bool withOutput = true);
  ~ScratchWorkDir();
  ScratchWorkDir(const ScratchWorkDir&) = delete;
  ScratchWorkDir& operator=(const ScratchWorkDir&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
  bool ok_ = false;
};
