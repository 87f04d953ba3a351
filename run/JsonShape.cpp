// The one-pass shape check of a JSON text (nlohmann's SAX reader, which stops at the first
// value beyond a limit).
#include "JsonShape.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace {

using json = nlohmann::json;

class ShapeCheck {
 public:
  explicit ShapeCheck(const JsonLimits& limits) : limits_(limits) {}

  JsonShape result = JsonShape::kFits;
  std::string duplicate;

  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(json::number_integer_t) { return Value(); }
  bool number_unsigned(json::number_unsigned_t) { return Value(); }
  bool number_float(json::number_float_t, const json::string_t&) { return Value(); }
  bool string(json::string_t&) { return Value(); }
  bool binary(json::binary_t&) { return Value(); }

  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  // A key is checked against the others of its object: at most limits_.members of them, so the
  // whole check stays linear in the text.
  bool key(json::string_t& name) {
    Level& level = open_.back();
    for (const std::string& other : level.keys) {
      if (other == name) {
        duplicate = name;
        return Stop(JsonShape::kDuplicateKey);
      }
    }
    if (level.keys.size() == limits_.members) return Stop(JsonShape::kTooLarge);
    level.keys.push_back(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    if (result == JsonShape::kFits) result = JsonShape::kNotJson;
    return false;
  }

 private:
  struct Level {
    bool object = false;
    std::size_t elements = 0;
    std::vector<std::string> keys;
  };

  bool Stop(JsonShape why) {
    result = why;
    return false;
  }

  // Counts a value, and an element of the array it is in.
  bool Value() {
    if (++values_ > limits_.values) return Stop(JsonShape::kTooLarge);
    if (!open_.empty() && !open_.back().object && ++open_.back().elements > limits_.arrayLength) {
      return Stop(JsonShape::kTooLarge);
    }
    return true;
  }

  bool Open(bool object) {
    if (!Value()) return false;
    if (open_.size() == static_cast<std::size_t>(limits_.depth)) return Stop(JsonShape::kTooLarge);
    open_.push_back({object, 0, {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  const JsonLimits& limits_;
  std::size_t values_ = 0;
  std::vector<Level> open_;
};

}  // namespace

JsonShape CheckJsonShape(const std::string& text, const JsonLimits& limits, std::string* key) {
  ShapeCheck check(limits);
  const bool whole = json::sax_parse(text, &check);
  if (check.result == JsonShape::kFits && !whole) check.result = JsonShape::kNotJson;
  if (key != nullptr) *key = check.duplicate;
  return check.result;
}
