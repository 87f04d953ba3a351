// Reading the likeness command's options and printing its tables.
#include "CliLikeness.h"

#include <cstdio>
#include <cstring>

#include "BreedingMode.h"
#include "CliMessages.h"
#include "SimulatedUser.h"

namespace {

// Takes plain digits only, so an empty text, a sign, a space or a decimal point is refused.
// `value` is written only when the whole text and the range check pass; on false it keeps what it
// held.
bool ReadCount(const char* text, int low, int high, int& value) {
  const std::size_t n = std::strlen(text);
  // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below cannot overflow.
  // Leading zeros count too: a ten-character 0000000001 is refused.
  if (n == 0 || n > 9) return false;
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (v < low || v > high) return false;
  value = v;
  return true;
}

// "classic,natural": each mode once, in the order given.
std::string ReadModes(const char* text, std::vector<BreedingMode>& modes) {
  // The list given replaces whatever modes stood there, such as those of an earlier --modes.
  modes.clear();
  const char* start = text;
  for (;;) {
    const char* end = std::strchr(start, ',');
    // The name runs to the next comma or to the end of the text. A trailing comma therefore makes
    // one more name, an empty one, which goes through the same lookup.
    const std::string name(start, end == nullptr ? std::strlen(start) : end - start);
    BreedingMode found{};
    if (!BreedingModeNamed(name.c_str(), found)) {
      std::string names;
      for (int m = 0; m < kBreedingModeCount; ++m) {
        names += std::string(m ? ", " : "") + BreedingModeName(static_cast<BreedingMode>(m));
      }
      return "likeness --modes: no mode '" + name + "' (modes: " + names + ")";
    }
    for (BreedingMode m : modes) {
      if (m == found) return "likeness --modes: '" + name + "' named twice";
    }
    modes.push_back(found);
    if (end == nullptr) return "";
    start = end + 1;
  }
}

// The member pointer lets ReadLikenessArguments check and store each whole-number option with the
// same code; a further one needs only a row in the table below.
struct CountOption {
  const char* name;
  int LikenessOptions::*field;
  int low, high;
};
constexpr CountOption kCountOptions[] = {
    {"--seeds", &LikenessOptions::seeds, 1, kMaxLikenessSeeds},
    {"--generations", &LikenessOptions::generations, 1, kMaxLikenessGenerations},
    {"--children", &LikenessOptions::children, 0, kMaxLikenessChildren},
    {"--variety-runs", &LikenessOptions::varietyRuns, 1, kMaxLikenessVarietyRuns},
    {"--jobs", &LikenessOptions::jobs, 1, kMaxLikenessJobs},
};

}  // namespace

std::string ReadLikenessArguments(int count, const char* const* args, LikenessOptions& o) {
  // --quick first, so that the options given with it override its sizes wherever they stand.
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(args[i], "--quick") == 0) MakeQuick(o);
  }
  for (int i = 0; i < count; ++i) {
    const std::string option = args[i];
    if (option == "--quick") continue;
    const CountOption* counted = nullptr;
    for (const CountOption& c : kCountOptions) {
      if (option == c.name) counted = &c;
    }
    const bool valued = counted != nullptr || option == "--targets" || option == "--modes" ||
                        option == "--pictures";
    if (!valued) return "likeness: unknown option '" + option + "'";
    if (i + 1 >= count) return "likeness " + option + " needs a value";
    // Steps past the value, so the loop goes on with the next option. Whatever follows the option
    // is taken as its value, even if it begins with dashes.
    const char* value = args[++i];
    if (counted != nullptr) {
      // The row's limits are inclusive and also word the error: --jobs 300 exceeds
      // kMaxLikenessJobs and is answered with "'300' is not a whole number from 1 to 256".
      if (!ReadCount(value, counted->low, counted->high, o.*(counted->field))) {
        return "likeness " + option + ": '" + value + "' is not a whole number from " +
               std::to_string(counted->low) + " to " + std::to_string(counted->high);
      }
    } else if (option == "--targets") {
      if (*value == '\0') return "likeness --targets: FILE is empty";
      o.targets = value;
    } else if (option == "--pictures") {
      if (*value == '\0') return "likeness --pictures: DIR is empty";
      o.pictures = value;
    } else {
      // Only --modes can get here, since unknown options were turned away above.
      const std::string error = ReadModes(value, o.modes);
      if (!error.empty()) return error;
    }
  }
  return "";
}

int RunLikeness(const char* dataFolder, const LikenessOptions& options) {
  // Complain is overloaded, so each lambda picks the version for its kind of message.
  const LikenessComplaints complain{[](const Message& m) { Complain(m); },
                                    [](const char* text) { Complain(text); }};
  if (!PrintLikenessReport(dataFolder, options, stdout, complain)) return 255;
  // Output is buffered, so a failed write may show only at the flush, while ferror remembers an
  // earlier one. Either gives status 1, apart from the 255 of a report that failed.
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
