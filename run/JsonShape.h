// A JSON text's shape checked in one pass before it is parsed into a document: how deep it
// nests, how many values it holds, how long its arrays and objects are, and whether an object
// names a key twice. Linear in the text, with memory for the keys of the open objects only, so
// that a hostile run file is refused before a document of it is built.
#pragma once

#include <cstddef>
#include <string>

struct JsonLimits {
  int depth = 0;                // arrays and objects inside each other
  std::size_t values = 0;       // values of every kind, arrays and objects included
  std::size_t arrayLength = 0;  // elements of one array
  std::size_t members = 0;      // keys of one object
};

enum class JsonShape {
  kFits,          // within the limits, each key once per object
  kNotJson,       // not a JSON text (cut short, garbled); what is wrong is left to the parser
  kTooLarge,      // beyond one of the limits
  kDuplicateKey,  // an object names a key twice (the key in *key)
};

JsonShape CheckJsonShape(const std::string& text, const JsonLimits& limits,
                         std::string* key = nullptr);
