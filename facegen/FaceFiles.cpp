// Writes the data folder with the face information writer, so the starting faces have the
// same layout as an exported face.
#include "FaceFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FaceBuilder.h"
#include "FaceInfoWriter.h"

// Builds each described face in memory and saves it as text files in a numbered folder, and
// separately loads a whole file into a string. The writer stops at the first folder or file that
// fails and returns a message naming its path, so what was written before stays on disk. The
// reader leaves the caller's string alone when the file cannot be opened.
bool ReadTextFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

std::string WriteStartingFaces(const FaceBook& book, const std::string& dataDir) {
  namespace fs = std::filesystem;
  for (const FaceDescription& d : book.faces) {
    const fs::path folder = fs::path(dataDir) / ("facedata" + std::to_string(d.number));
    std::error_code error;
    // A folder that already exists is no error here, so a second run writes into the same folders.
    fs::create_directories(folder, error);
    if (error) return "cannot create " + folder.string();
    FaceFeatures face;
    HaegiwaData haegiwa;
    BuildFace(d, face, haegiwa);
    const std::string facePath = (folder / "face.txt").string();
    const std::string hairPath = (folder / "haegiwa.txt").string();
    if (WriteFaceText(facePath.c_str(), face) != TextWriteStatus::kOk) {
      return "cannot write " + facePath;
    }
    if (WriteHaegiwaText(hairPath.c_str(), haegiwa) != TextWriteStatus::kOk) {
      return "cannot write " + hairPath;
    }
    // The hair elements belong to the book and not to one face, so they are written once, beside
    // face 1.
    if (d.number == 1) {
      KamiyousoData kamiyouso;
      BuildHairElements(book.hairElements, kamiyouso);
      const std::string path = (folder / "kamiyouso.txt").string();
      if (WriteKamiyousoText(path.c_str(), kamiyouso) != TextWriteStatus::kOk) {
        return "cannot write " + path;
      }
    }
  }
  return "";
}
