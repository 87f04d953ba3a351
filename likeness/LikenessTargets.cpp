// Target descriptions built into face records through the face generator and the loader.
#include "LikenessTargets.h"

#include <cstring>

#include "FaceBuilder.h"
#include "FaceDataReader.h"
#include "FaceDescription.h"
#include "FaceRenderer.h"

namespace {

// "inside: ..." or "outside: ..."; false for any other title.
bool ReadPlace(const std::string& title, bool& outside, std::string& rest) {
  for (const char* word : {"inside:", "outside:"}) {
    const std::size_t n = std::strlen(word);
    if (title.compare(0, n, word) == 0) {
      outside = word[0] == 'o';
      const std::size_t start = title.find_first_not_of(' ', n);
      rest = start == std::string::npos ? "" : title.substr(start);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ReadLikenessTargets(const std::string& text, std::vector<LikenessTarget>& targets) {
  targets.clear();
  FaceBook book;
  const std::string error = ReadFaceBook(text, book);
  if (!error.empty()) return error;
  if (book.faces.empty()) return "no [face N] section: no target";
  // The loader makes generation 0 from 24 faces; each target fills all of them, so that its
  // record is normalised exactly as a starting face with its description would be.
  auto faces = std::make_unique<StartFaces>();
  auto population = std::make_unique<Individual[]>(kPopulationSize);
  for (const FaceDescription& d : book.faces) {
    LikenessTarget target;
    if (!ReadPlace(d.title, target.outside, target.title)) {
      return "face " + std::to_string(d.number) + ": the title must start with inside: or outside:";
    }
    FaceFeatures face;
    HaegiwaData haegiwa;
    BuildFace(d, face, haegiwa);
    for (int i = 0; i < kStartFaceCount; ++i) {
      faces->face[i] = face;
      faces->haegiwa[i] = haegiwa;
    }
    BuildHairElements(book.hairElements, faces->kamiyouso);
    if (BuildStartPopulation(*faces, population.get())) {
      return "face " + std::to_string(d.number) + ": the loader refuses the face built from it";
    }
    target.face = std::make_unique<Individual>(population[0]);
    // No bred face carries hair elements (tuft, fringe): a target that had them would keep a
    // distance no run can close.
    target.face->hair.kamiyouso = KamiyousoData{};
    target.face->colors = nullptr;
    SettleRecord(*target.face);
    targets.push_back(std::move(target));
  }
  return "";
}
