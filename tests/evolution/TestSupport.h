// Helpers of the evolution and command-line tests: a well-formed face built in code, archives
// filled with it, temporary folders and starting-face data files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "GenerationArchive.h"
#include "Individual.h"

// A plain face whose every point passes every face and hairline group test: absolute sets
// and flags as a data file would give them (already in the normalised frame), relative sets
// derived from them. `variant` (0..23) moves a few features by whole units so that faces differ.
Individual OrdinaryFace(int variant = 0);

// An archive whose generation 0 holds OrdinaryFace(p % 24) at every position p.
std::unique_ptr<GenerationArchive> MakeOrdinaryArchive();

// Adds `tag` to every relative coordinate of the face and hairline blocks and sets every face
// and haegiwa flag to `flag`, so that a child's values show where they came from.
void Tag(Individual& record, double tag, int flag);

// Feature points that no crossover or mutation step writes (0 in every bred child), and the
// hairline points a child takes from its hair parent.
bool InFaceZeroList(int featurePoint);
bool InHaegiwaCopiedRange(int haegiwaPoint);

// A fresh folder, removed with its content at the end.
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

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// dir/Data/facedata1..24/{face,haegiwa}.txt and dir/Data/facedata1/kamiyouso.txt holding
// OrdinaryFace(0..23) in the data-file form.
void WriteOrdinaryDataFiles(const std::filesystem::path& dir);
