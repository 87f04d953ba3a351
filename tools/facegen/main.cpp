// mimic-facegen: writes the starting faces (Data/facedata1..24) from their descriptions.
//
//   mimic-facegen [DESCRIPTIONS [DATA_DIR]]
//   mimic-facegen --parameters      prints the parameter tables (Markdown) for the docs
//
// DESCRIPTIONS defaults to tools/facegen/faces.txt and DATA_DIR to Data, both under the
// current directory. Problems that would draw badly are printed as warnings; mutation groups
// whose ordering test a face breaks after loading (or, for a held group, meets) are printed
// and give exit status 1.
#include <cstdio>
#include <string>

#include "FaceBuilder.h"
#include "FaceDescription.h"
#include "FaceFiles.h"
#include "FaceLoadCheck.h"

namespace {
void PrintTable(const FaceParameterInfo* table, int count) {
  std::printf("| name | default | meaning |\n|---|---|---|\n");
  for (int i = 0; i < count; ++i) {
    std::printf("| `%s` | %g | %s |\n", table[i].name, table[i].defaultValue, table[i].meaning);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--parameters") {
    PrintTable(kFaceParameterTable, kFaceParameterCount);
    std::printf("\nHair elements (the `[hair elements]` section):\n\n");
    PrintTable(kHairElementParameterTable, kHairElementParameterCount);
    return 0;
  }
  if (argc > 3 || (argc > 1 && std::string(argv[1]) == "--help")) {
    std::fprintf(stderr, "usage: mimic-facegen [DESCRIPTIONS [DATA_DIR]]\n");
    return 2;
  }
  const std::string descriptions = argc > 1 ? argv[1] : "tools/facegen/faces.txt";
  const std::string dataDir = argc > 2 ? argv[2] : "Data";
  std::string text;
  if (!ReadTextFile(descriptions, text)) {
    std::fprintf(stderr, "mimic-facegen: cannot read %s\n", descriptions.c_str());
    return 1;
  }
  FaceBook book;
  const std::string error = ReadFaceBook(text, book);
  if (!error.empty()) {
    std::fprintf(stderr, "mimic-facegen: %s: %s\n", descriptions.c_str(), error.c_str());
    return 1;
  }
  for (const FaceDescription& d : book.faces) {
    FaceFeatures face;
    HaegiwaData haegiwa;
    BuildFace(d, face, haegiwa);
    for (const std::string& problem : CheckDrawing(d, face, haegiwa)) {
      std::fprintf(stderr, "warning: face %d (%s): %s\n", d.number, d.title.c_str(),
                   problem.c_str());
    }
  }
  const std::string failure = WriteStartingFaces(book, dataDir);
  if (!failure.empty()) {
    std::fprintf(stderr, "mimic-facegen: %s\n", failure.c_str());
    return 1;
  }
  std::printf("wrote %zu faces into %s\n", book.faces.size(), dataDir.c_str());
  // Every mutation group must be able to move from every starting face, but for the held ones.
  const auto broken = CheckStartingFaces(dataDir);
  for (const std::string& line : broken) std::fprintf(stderr, "breaks: %s\n", line.c_str());
  return broken.empty() ? 0 : 1;
}
