// Parameter tables and the reader of the face description file.
#include "FaceDescription.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

// Expands the two parameter lists into lookup tables and parses the description text against them.
// ReadFaceBook goes line by line: a header in brackets picks the section, and each later "name =
// value" line is trimmed, converted by ParseNumber and stored at the index FindParameter returns.
// That index doubles as the enum value, because table and enum expand the same list. The first
// error ends the read with a message.
const FaceParameterInfo kFaceParameterTable[kFaceParameterCount] = {
#define MIMIC_FACE_PARAMETER_ROW(name, value, meaning) {#name, value, meaning},
    MIMIC_FACE_PARAMETERS(MIMIC_FACE_PARAMETER_ROW)
#undef MIMIC_FACE_PARAMETER_ROW
};

const FaceParameterInfo kHairElementParameterTable[kHairElementParameterCount] = {
#define MIMIC_HAIR_PARAMETER_ROW(name, value, meaning) {#name, value, meaning},
    MIMIC_HAIR_ELEMENT_PARAMETERS(MIMIC_HAIR_PARAMETER_ROW)
#undef MIMIC_HAIR_PARAMETER_ROW
};

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

int FindParameter(const FaceParameterInfo* table, int count, const std::string& name) {
  for (int i = 0; i < count; ++i) {
    if (name == table[i].name) return i;
  }
  return -1;
}

// The whole text must be used up, so "12" and "-0.5" pass while "12px" and an empty value are
// rejected.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == '\0';
}

}  // namespace

std::string ReadFaceBook(const std::string& text, FaceBook& book) {
  // Clears whatever the caller passed in; after an error the book keeps what was read up to that
  // line.
  book = FaceBook{};
  double defaults[kFaceParameterCount];
  for (int i = 0; i < kFaceParameterCount; ++i) defaults[i] = kFaceParameterTable[i].defaultValue;
  for (int i = 0; i < kHairElementParameterCount; ++i) {
    book.hairElements.value[i] = kHairElementParameterTable[i].defaultValue;
  }

  enum class Section { kNone, kDefaults, kHairElements, kFace } section = Section::kNone;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  auto fail = [&](const std::string& what) {
    return "line " + std::to_string(lineNumber) + ": " + what;
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    // Without a '#', find gives npos and substr keeps the whole line.
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close == std::string::npos) return fail("missing ]");
      std::string head = Trim(line.substr(1, close - 1));
      if (head == "defaults") {
        section = Section::kDefaults;
      } else if (head == "hair elements") {
        section = Section::kHairElements;
      } else if (head.rfind("face ", 0) == 0) {
        FaceDescription face;
        face.number = std::atoi(head.c_str() + 5);
        // With two faces stored only 3 is accepted, so repeated, skipped and unnumbered headers
        // all fail here.
        if (face.number != static_cast<int>(book.faces.size()) + 1) {
          return fail("faces must be numbered 1, 2, 3, ... in order");
        }
        face.title = Trim(line.substr(close + 1));
        // Copies the defaults as they stand now; a later [defaults] section changes only the faces
        // that follow it.
        std::memcpy(face.value, defaults, sizeof defaults);
        book.faces.push_back(face);
        section = Section::kFace;
      } else {
        return fail("unknown section [" + head + "]");
      }
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) return fail("expected name = value");
    std::string name = Trim(line.substr(0, eq));
    double value = 0;
    if (!ParseNumber(Trim(line.substr(eq + 1)), value)) return fail("bad number for " + name);
    if (section == Section::kHairElements) {
      int p = FindParameter(kHairElementParameterTable, kHairElementParameterCount, name);
      if (p < 0) return fail("unknown hair element parameter " + name);
      book.hairElements.value[p] = value;
    } else if (section == Section::kDefaults || section == Section::kFace) {
      int p = FindParameter(kFaceParameterTable, kFaceParameterCount, name);
      if (p < 0) return fail("unknown face parameter " + name);
      if (section == Section::kDefaults) {
        defaults[p] = value;
      } else {
        // back() is valid because kFace is set only after a face was pushed.
        book.faces.back().value[p] = value;
      }
    } else {
      return fail("parameter outside a section");
    }
  }
  return "";
}
