// Reading and checking mimic-cli's arguments: options, selection lists, commands and numbers.
#include "CliArguments.h"

#include <cstring>

#include "CliLikeness.h"
#include "FaceChecker.h"

// Turns the words after mimic-cli into a CliOptions, or into a message that says what is wrong; an
// empty string means success, and that includes a request for help or the version.
// ParseCliArguments reads the options up to the first word without a leading dash, takes that word
// as the command and then checks the command's own arguments against what the options asked for.
// Generation numbers can be judged at once when breeding starts from generation 0. When a run file
// is opened its newest generation is not known yet, so those tests wait for CheckGenerations,
// which needs the options already parsed.
const char* const kCliUsage =
    "usage: mimic-cli [-C DIR] [--select G:P[,G:P...]]... COMMAND ARGS...\n"
    "\n"
    "Loads the starting faces from Data/ (generation 0), breeds one generation for each\n"
    "--select as the Enter key does, then runs the command on the result. Outside a folder\n"
    "holding Data/, the installed starting faces are used and output goes to the Pictures\n"
    "folder's Mimic/ (made on the first output).\n"
    "\n"
    "options:\n"
    "  -C DIR                  make DIR the current directory first (Data/ and Output/ are\n"
    "                          found there, and so are relative FILE names)\n"
    "  --data DIR              read the starting faces from DIR (facedata1..24) instead\n"
    "  --output DIR            output writes into DIR (which must exist) instead\n"
    "  --select G:P[,G:P...]   the faces marked before one Enter press, in marking order:\n"
    "                          generation G (up to the newest at that point) and position P\n"
    "                          (0..23, the cell of the 6 x 4 grid); at most 48, none twice\n"
    "                          (G and P both count from 0 here; the program's windows name\n"
    "                          face G:P \"generation G, face P+1\", as the run log numbers\n"
    "                          faces from 1)\n"
    "  --run FILE              continue the run saved in FILE (docs/RUN-FILE.md; an empty\n"
    "                          file is a fresh run, an exported Rireki.txt is replayed from\n"
    "                          the program's start) instead of starting at generation 0:\n"
    "                          the newest generation is then the run's, and marks it was\n"
    "                          saved with give way to the first --select\n"
    "  --breeding MODE         how Enter breeds: classic (the default: the exact reference\n"
    "                          breeding that every dump, trace and file of these commands\n"
    "                          is checked against), natural (classic with \"keep faces\n"
    "                          natural\": a bred face that the face checker finds broken is\n"
    "                          bred again) or guided (the program's default: regions of the\n"
    "                          marked faces put together, whole-shape moves that shrink as\n"
    "                          you settle on a face, every child checked); a run opened\n"
    "                          with --run keeps its own mode without it\n"
    "  --natural               the same as --breeding natural\n"
    "  --lock REGION=G:P       every child bred takes REGION from face G:P (a cell of the\n"
    "                          grid) once that face exists; REGION is head, eyes, brows,\n"
    "                          nose, mouth, lines, hairline or hair; may be repeated\n"
    "  --exaggerate PCT        render, sheet, export and output draw caricatures: each\n"
    "                          face moved away from the mean starting face to PCT percent\n"
    "                          of its distance (0..300, 100 is the face as bred); where\n"
    "                          that would break a face, the strongest whole strength short\n"
    "                          of it (said on stderr)\n"
    "  --photo FILE            start from the face in the photo FILE (JPEG or PNG): every\n"
    "                          face of generation 0 is that face, fitted from its\n"
    "                          landmarks, under one of the 24 starting faces' hair\n"
    "  --face N                with --photo, landmarks and fit: the Nth face of the photo,\n"
    "                          largest first (default 1)\n"
    "  --photo-colors          with --photo: the skin and hair colours sampled from it\n"
    "  --defects NAME[,NAME...] quality counts a face as broken only for these defects\n"
    "                          (the names its table heads; the columns stay)\n"
    "  --checks natural|guided which checks check and quality make: natural (the default)\n"
    "                          those of \"keep faces natural\"; guided those of guided\n"
    "                          breeding: the face's relationships instead of the starting\n"
    "                          faces' ranges (no proportions-off), with the defects\n"
    "                          nose-on-lip to eye-lines-tangled and, in check, the\n"
    "                          measures\n"
    "  --help                  print this text\n"
    "  --version               print the version\n"
    "\n"
    "commands:\n"
    "  dump G                      the 48 records of generation G as text\n"
    "  trace G:P SIZE WIDTH        the drawing calls for record (G, P) at size SIZE, line\n"
    "                              width WIDTH, centred in a SIZE x SIZE square\n"
    "  trace-page G CELL WIDTH     the drawing calls for page 0 of generation G in the grid\n"
    "                              with cell size CELL and line width WIDTH\n"
    "  render G:P SIZE FILE        record (G, P) as a SIZE x SIZE picture (.bmp or .png)\n"
    "  sheet G CELL FILE           page 0 of generation G as the grid paints it (.bmp or .png)\n"
    "  output G:P                  what a right double click on that face does (cell size 150)\n"
    "  export G:P FILE [SIZE]      record (G, P) alone as a SIZE x SIZE picture (default 600)\n"
    "                              by FILE's extension: .png, .bmp, .jpg, or a vector\n"
    "                              drawing in .svg or .pdf\n"
    "  check G                     the face checker's verdict on each record of generation G\n"
    "  lineage G:P                 how record (G, P) and each of its ancestors were made, back\n"
    "                              to the starting faces, newest first\n"
    "  save FILE                   the run as a run file (.mimic) that --run and the program\n"
    "                              open again\n"
    "  landmarks FILE              the faces found in the photo FILE and the 68 landmarks of\n"
    "                              each, in the photo's pixels (upright as EXIF says)\n"
    "  fit FILE DIR                the face of the photo FILE as a starting face: DIR/face.txt,\n"
    "                              haegiwa.txt and kamiyouso.txt (DIR is made if missing); the\n"
    "                              sampled colours and what was estimated on stdout\n"
    "  quality RUNS                RUNS seeded runs of 99 generations with one face and with\n"
    "                              2-4 faces marked each time (no --select); the share of\n"
    "                              broken faces at generations 1 to 99, by defect\n"
    "  likeness [OPTIONS]          the likeness benchmark (no --select): a simulated person\n"
    "                              marks the 1 or 3 faces nearest a hidden target face each\n"
    "                              generation; prints the median best distance so far against\n"
    "                              generation 0's at generations 5 to 40 per breeding mode\n"
    "                              (every mode, or the one --breeding names), the runs that\n"
    "                              halve it, each target's figure, which proportions leave\n"
    "                              the starting faces' range, which drawn coordinates\n"
    "                              breeding moves and the page's spread (docs/LIKENESS.md).\n"
    "                              OPTIONS: --seeds N (5), --generations G (40), --children\n"
    "                              N (3000), --variety-runs N (10), --jobs N (one process\n"
    "                              per processor), --modes M[,M...], --targets FILE (else\n"
    "                              the built-in targets), --pictures DIR (a contact sheet\n"
    "                              per mode), --quick (2 targets, 1 seed, 10 generations: a\n"
    "                              smoke table)\n"
    "\n"
    "Photos: at most 64 MB and 40 megapixels (larger ones are refused before decoding);\n"
    "the landmark model is /usr/share/dlib/shape_predictor_68_face_landmarks.dat (Debian's\n"
    "libdlib-data) or $MIMIC_LANDMARK_MODEL.\n"
    "\n"
    "exit status: 0 done, 2 bad command line, 255 data files missing, the run file not\n"
    "opened, the photo refused or the generation limit reached (the program's -1), 1 output\n"
    "could not be written.\n";

namespace {

// A whole decimal number without sign, in 0..limit.
bool ReadNumber(const char* text, size_t length, int limit, int& value) {
  // Nine digits at most keeps the sum below from overflowing: 999999999 still fits a 32-bit int,
  // while ten digits might not. The count includes leading zeros, so 007 reads as 7 but 0000000007
  // is refused.
  if (length == 0 || length > 9) return false;
  int v = 0;
  for (size_t i = 0; i < length; ++i) {
    // A sign, a space or a percent sign fails here, so "-1", "+1" and "150%" are not numbers.
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  // The value is stored after the last test, so a refused text leaves the caller's variable as it
  // was, default included.
  if (v > limit) return false;
  value = v;
  return true;
}

bool ReadNumber(const char* text, int limit, int& value) {
  // For text that runs to its terminator; the form with a length serves pieces cut out of a longer
  // argument.
  return ReadNumber(text, std::strlen(text), limit, value);
}

// "G:P" with whole numbers.
bool ReadAddress(const char* text, size_t length, RecordAddress& a) {
  // The search stops at length because an entry of a --select list ends at a comma, not at a
  // terminator; without the bound, a colon in the next entry could be found.
  const void* colon = std::memchr(text, ':', length);
  if (colon == nullptr) return false;
  const size_t g = static_cast<size_t>(static_cast<const char*>(colon) - text);
  // Both halves must be plain numbers, so "3:", ":3" and "1:2:3" fail, the last because its second
  // half is "2:3". The generation may already be stored when the position fails, so a caller must
  // drop the record on false. The limit here is just a wide bound; callers test the real ranges.
  return ReadNumber(text, g, 1000000, a.generation) &&
         ReadNumber(text + g + 1, length - g - 1, 1000000, a.position);
}

// The ending must be passed in lower case, since just the file name's letters are folded, and of
// those only A to Z. "Face.PNG" matches ".png".
bool EndsWithIgnoringCase(const std::string& s, const char* end) {
  const std::size_t n = std::strlen(end);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = s[s.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != end[i]) return false;
  }
  return true;
}

// The narrower set of formats, used for render and sheet; export builds on it and adds its own.
bool HasPictureExtension(const std::string& file) {
  return EndsWithIgnoringCase(file, ".bmp") || EndsWithIgnoringCase(file, ".png");
}

bool HasExportExtension(const std::string& file) {
  return HasPictureExtension(file) || EndsWithIgnoringCase(file, ".jpg") ||
         EndsWithIgnoringCase(file, ".jpeg") || EndsWithIgnoringCase(file, ".svg") ||
         EndsWithIgnoringCase(file, ".pdf");
}

std::string Quoted(const char* text) {
  return std::string("'") + text + "'";
}

// Shared by ReadSelection, where the newest generation follows from the order of the options, and
// CheckGenerations, where it comes from the opened run, so both report the same fault in the same
// words.
std::string NotYet(const std::string& text, int generation, int newest) {
  return "--select " + Quoted(text.c_str()) + ": generation " + std::to_string(generation) +
         " does not exist yet (the newest is " + std::to_string(newest) + ")";
}

std::string NoSuchGeneration(const char* command, int generation, int newest) {
  return command + std::string(": generation ") + std::to_string(generation) +
         " does not exist (the newest is " + std::to_string(newest) + ")";
}

// The k-th --select (0-based), made when generation k is the newest; k < 0 when that is known
// only later (a run opened with --run).
std::string ReadSelection(const char* text, int k, std::vector<RecordAddress>& list) {
  // Appends the entries to list in the order typed, which is the marking order, and returns an
  // empty string or the first fault. Entries before a faulty one stay in list, so the caller must
  // not use it after an error.
  const std::string where = "--select " + Quoted(text) + ": ";
  if (*text == '\0') return where + "the list is empty";
  const char* p = text;
  while (true) {
    const char* comma = std::strchr(p, ',');
    // The last entry has no comma after it and runs to the end of the text. A trailing comma, as
    // in "0:1,", leaves a last piece of length 0, which ReadAddress refuses.
    const size_t length = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
    RecordAddress a;
    if (!ReadAddress(p, length, a)) {
      return where + "not of the form G:P[,G:P...] (whole numbers, no spaces)";
    }
    // Each --select breeds one generation, so selection k can name generations 0 to k. The second
    // one (k = 1) may mark 1:5, which the first has bred, but not 2:0. A negative k skips the
    // test, and CheckGenerations makes it later.
    if (k >= 0 && a.generation > k) return NotYet(text, a.generation, k);
    if (a.position >= kPageSize) {
      return where + "position " + std::to_string(a.position) +
             " is not a cell of the grid (0..23)";
    }
    // Compares the numbers and not the text, so "0:1,0:01" counts as the same face marked twice.
    for (const RecordAddress& b : list) {
      if (b.generation == a.generation && b.position == a.position) {
        return where + std::to_string(a.generation) + ":" + std::to_string(a.position) +
               " is marked twice";
      }
    }
    // Tested before the entry is added, so a list of exactly 48 passes and the 49th entry is
    // refused. One generation's page has 24 cells, so a list that long has to draw on more than
    // one generation.
    if (list.size() == kPopulationSize) return where + "more than 48 entries";
    list.push_back(a);
    if (comma == nullptr) break;
    p = comma + 1;
  }
  return "";
}

// "REGION=G:P": the region every bred child takes from face G:P.
std::string ReadLock(const char* text, CliOptions& o) {
  // Checks the form, the region's name and the cell, but not whether the generation exists: a
  // --select further along the command line may still breed it. CheckLocks makes that test once
  // the selections are counted.
  const std::string where = "--lock " + Quoted(text) + ": ";
  const char* equals = std::strchr(text, '=');
  RecordAddress a;
  if (equals == nullptr || !ReadAddress(equals + 1, std::strlen(equals + 1), a)) {
    return where + "not of the form REGION=G:P";
  }
  // Copies the characters before the equals sign, because the region lookup takes a terminated
  // string.
  const std::string name(text, equals);
  FaceRegion region{};
  if (!FaceRegionNamed(name.c_str(), region)) {
    std::string names;
    // The names come from the region enumeration itself, so the message keeps up with a region
    // added there.
    for (int r = 0; r < kFaceRegionCount; ++r) {
      names += std::string(r ? ", " : "") + FaceRegionName(static_cast<FaceRegion>(r));
    }
    return where + "no region " + Quoted(name.c_str()) + " (regions: " + names + ")";
  }
  if (a.position >= kPageSize) {
    return where + "position " + std::to_string(a.position) + " is not a cell of the grid (0..23)";
  }
  o.locks.Lock(region, a);
  return "";
}

// The folder options, as "--name DIR" or "--name=DIR".
struct FolderOption {
  const char* name;
  // Points at the CliOptions member that receives the folder, so one branch of the parser can fill
  // either field; a further folder option needs a row in the table and its name in
  // kOptionsWithAValue.
  std::string CliOptions::*field;
};
constexpr FolderOption kFolderOptions[] = {
    {"--data", &CliOptions::dataDir},
    {"--output", &CliOptions::outputDir},
};

const FolderOption* FolderOptionOf(const std::string& option) {
  for (const FolderOption& f : kFolderOptions) {
    const std::size_t n = std::strlen(f.name);
    // What follows the name must be the end or an equals sign. "--data" and "--data=DIR" match,
    // but "--database" starts with the same letters and does not.
    if (option.compare(0, n, f.name) == 0 && (option.size() == n || option[n] == '=')) return &f;
  }
  return nullptr;
}

struct CommandInfo {
  // The word typed on the command line, compared exactly and with regard to case.
  const char* name;
  CliCommand command;
  // Counts the words after the command's name. The parser relies on it before indexing them, so a
  // number lower than what the command's branch reads would let that branch run past the
  // arguments.
  int argumentCount;
  int optionalCount;  // arguments that may follow the required ones
  // Shown in the message for a wrong number of arguments, so it has to agree with the two counts.
  const char* arguments;
};
// The likeness command has no row because the parser handles it before this table is searched, and
// its arguments go to a reader of their own. Lookups by name or by enumerator give null for it.
constexpr CommandInfo kCommands[] = {
    {"dump", CliCommand::kDump, 1, 0, "G"},
    {"trace", CliCommand::kTrace, 3, 0, "G:P SIZE WIDTH"},
    {"trace-page", CliCommand::kTracePage, 3, 0, "G CELL WIDTH"},
    {"render", CliCommand::kRender, 3, 0, "G:P SIZE FILE"},
    {"sheet", CliCommand::kSheet, 3, 0, "G CELL FILE"},
    {"output", CliCommand::kOutput, 1, 0, "G:P"},
    {"export", CliCommand::kExport, 2, 1, "G:P FILE [SIZE]"},
    {"check", CliCommand::kCheck, 1, 0, "G"},
    {"lineage", CliCommand::kLineage, 1, 0, "G:P"},
    {"quality", CliCommand::kQuality, 1, 0, "RUNS"},
    {"save", CliCommand::kSave, 1, 0, "FILE"},
    {"landmarks", CliCommand::kLandmarks, 1, 0, "FILE"},
    {"fit", CliCommand::kFit, 2, 0, "FILE DIR"},
};

// The options that take the next argument as their value (the folder options also take it
// after "=").
constexpr const char* kOptionsWithAValue[] = {"-C",       "--select",  "--exaggerate", "--lock",
                                              "--run",    "--defects", "--data",       "--output",
                                              "--checks", "--photo",   "--face"};

// Compares whole words, so "--data=DIR", which carries its value itself, is not a match and the
// word after it is left alone.
bool TakesAValue(const std::string& option) {
  for (const char* name : kOptionsWithAValue) {
    if (option == name) return true;
  }
  return false;
}

// True when the options before the command include --run (read before the selections, whose
// generations then count from the opened run).
bool OpensARun(int argc, const char* const* argv) {
  for (int i = 1; i < argc && argv[i][0] == '-'; ++i) {
    const std::string option = argv[i];
    if (option == "--run") return true;
    if (TakesAValue(option)) ++i;
  }
  return false;
}

// Each lock's face must exist once the selections are bred (the newest is then `newest`).
std::string CheckLocks(const CliOptions& o, int newest) {
  // Goes by region order and not by the order typed, so with several bad locks the first region in
  // the enumeration is the one reported. A lock on the newest generation itself passes.
  for (int r = 0; r < kFaceRegionCount; ++r) {
    if (o.locks.locked[r] && o.locks.from[r].generation > newest) {
      return std::string("--lock ") + FaceRegionName(static_cast<FaceRegion>(r)) + ": generation " +
             std::to_string(o.locks.from[r].generation) + " does not exist (the newest is " +
             std::to_string(newest) + ")";
    }
  }
  return "";
}

// "NAME,NAME...": defect kinds by the checker's names, each at most once.
std::string ReadDefects(const char* text, CliOptions& o) {
  // One bit per defect, at the position of its enumerator: the defects numbered 0 and 3 give 1 + 8
  // = 9. The 32-bit mask leaves room for 32 kinds.
  std::uint32_t mask = 0;
  const char* start = text;
  for (;;) {
    const char* end = std::strchr(start, ',');
    const size_t length = end == nullptr ? std::strlen(start) : static_cast<size_t>(end - start);
    int found = -1;
    for (int d = 0; d < kFaceDefectCount; ++d) {
      const char* name = FaceDefectName(static_cast<FaceDefect>(d));
      // The lengths must agree as well as the letters; otherwise a shortened name would match a
      // longer one that starts with it.
      if (std::strlen(name) == length && std::strncmp(name, start, length) == 0) found = d;
    }
    const std::string name(start, length);
    if (found < 0) return "--defects: no defect is called " + Quoted(name.c_str());
    if ((mask >> found) & 1u) return "--defects: " + Quoted(name.c_str()) + " named twice";
    mask |= 1u << found;
    if (end == nullptr) break;
    start = end + 1;
  }
  // Stored after the whole list has been read, so a bad name changes nothing. A second --defects
  // replaces the first list and does not add to it.
  o.defects = mask;
  o.defectsGiven = true;
  return "";
}

// Gives null for commands without a table row, such as help, version and likeness;
// CheckGenerations tests for that before using the name.
const CommandInfo* CommandOf(CliCommand command) {
  for (const CommandInfo& c : kCommands) {
    if (c.command == command) return &c;
  }
  return nullptr;
}

}  // namespace

// Stops at the first fault and returns its message; o may be partly filled by then and is not fit
// to run. Checks that depend on two options wait until the option loop is over, so the order in
// which options are typed does not matter to them.
std::string ParseCliArguments(int argc, const char* const* argv, CliOptions& o) {
  const bool opensARun = OpensARun(argc, argv);
  int i = 1;
  // The first word without a dash ends the options. What comes after it belongs to the command, so
  // "dump 0 --natural" is refused as having too many arguments.
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      // Help wins over what follows it, even a faulty option, but a fault before it is reported
      // first.
      o.command = CliCommand::kHelp;
      return "";
    }
    if (option == "--version") {
      o.command = CliCommand::kVersion;
      return "";
    }
    if (option == "--natural") {
      // Writes the same two fields as --breeding, so when both are given the later one holds.
      o.breeding = BreedingMode::kNatural;
      o.breedingGiven = true;
      continue;
    }
    if (option == "--breeding" || option.rfind("--breeding=", 0) == 0) {
      std::string value;
      // The test above let through either the bare name or the name with an equals sign, so a
      // longer text has its value from character 11 on: "--breeding=guided" gives "guided".
      if (option.size() > std::strlen("--breeding")) {
        value = option.substr(std::strlen("--breeding="));
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return option + " needs a value";
      }
      if (!BreedingModeNamed(value.c_str(), o.breeding)) {
        return "--breeding takes classic, natural or guided, not '" + value + "'";
      }
      // Lets a mode that was asked for be told from the default, even when the two are equal; the
      // likeness command below depends on the difference.
      o.breedingGiven = true;
      continue;
    }
    if (option == "--photo-colors") {
      o.photoColors = true;
      continue;
    }
    if (const FolderOption* folder = FolderOptionOf(option)) {
      std::string value;
      if (option.size() > std::strlen(folder->name)) {
        // The extra 1 steps over the equals sign. "--data=" leaves an empty name, which is refused
        // below just as an empty separate argument is.
        value = option.substr(std::strlen(folder->name) + 1);  // --data=DIR
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return option + " needs a value";
      }
      if (value.empty()) return option + ": the folder name is empty";
      o.*(folder->field) = value;
      continue;
    }
    // The options without a value, --breeding and the folder options have been dealt with above,
    // so a word that is not in the value table here is not an option at all. "--select=0:1" ends
    // up here too, since the equals form is not offered for it.
    if (!TakesAValue(option)) return "unknown option " + Quoted(argv[i]);
    if (i + 1 >= argc) return option + " needs a value";
    // From here on argv[i] is the option's value, and option still holds its name.
    ++i;
    if (option == "-C") {
      // An empty name is refused, as --data's and --output's are: a script's unset variable
      // must not quietly mean the current folder.
      if (argv[i][0] == '\0') return "-C: the folder name is empty";
      o.directory = argv[i];
      continue;
    }
    if (option == "--lock") {
      const std::string error = ReadLock(argv[i], o);
      if (!error.empty()) return error;
      continue;
    }
    if (option == "--exaggerate") {
      // A refused text leaves o.exaggeration alone, and both ends of the range, 0 and the maximum,
      // are accepted.
      if (!ReadNumber(argv[i], kMaxExaggeration, o.exaggeration)) {
        return "--exaggerate needs a whole percent 0.." + std::to_string(kMaxExaggeration) +
               ", not " + Quoted(argv[i]);
      }
      o.exaggerationGiven = true;
      continue;
    }
    if (option == "--defects") {
      const std::string error = ReadDefects(argv[i], o);
      if (!error.empty()) return error;
      continue;
    }
    if (option == "--checks") {
      const std::string value = argv[i];
      if (value != "natural" && value != "guided") {
        return "--checks: " + Quoted(argv[i]) + " is neither natural nor guided";
      }
      o.checks = value == "guided" ? CheckProfile::kGuided : CheckProfile::kNatural;
      o.checksGiven = true;
      continue;
    }
    if (option == "--photo") {
      o.photo = argv[i];
      if (o.photo.empty()) return "--photo: FILE is empty";
      continue;
    }
    if (option == "--face") {
      // ReadNumber accepts 0, so the lower bound needs a test of its own; faces are counted from
      // 1.
      if (!ReadNumber(argv[i], kMaxPhotoFaces, o.face) || o.face < 1) {
        return "--face needs a face number 1.." + std::to_string(kMaxPhotoFaces) + ", not " +
               Quoted(argv[i]);
      }
      continue;
    }
    if (option == "--run") {
      // An empty runFile means that no --run has been read yet, which is also why an empty FILE
      // has to be refused just below.
      if (!o.runFile.empty()) return "--run: only one run can be opened";
      o.runFile = argv[i];
      if (o.runFile.empty()) return "--run: FILE is empty";
      continue;
    }
    // What is left is --select, the one name in kOptionsWithAValue without a branch above. A new
    // option added to that table needs its own branch before this point, or its value would be
    // read as a list of faces.
    std::vector<RecordAddress> list;
    // Without a run, the number of selections already read is the newest generation when this one
    // is made: 0 for the first, 1 for the second. With a run, -1 puts the test off.
    const int k = opensARun ? -1 : static_cast<int>(o.selections.size());
    const std::string error = ReadSelection(argv[i], k, list);
    if (!error.empty()) return error;
    o.selections.push_back(list);
    // Kept in step with o.selections, one text per list, so that CheckGenerations can quote the
    // argument as it was typed.
    o.selectionTexts.push_back(argv[i]);
  }
  // Looks for help and version among the command and its arguments as well, so "render --help"
  // prints the text and does not complain about missing arguments.
  for (int k = i; k < argc; ++k) {
    if (std::strcmp(argv[k], "--help") == 0) {
      o.command = CliCommand::kHelp;
      return "";
    }
    if (std::strcmp(argv[k], "--version") == 0) {
      o.command = CliCommand::kVersion;
      return "";
    }
  }
  if (i >= argc) return "no command given";
  // Handled before the table lookup because its arguments are options of varying number, not a
  // fixed count of words.
  if (std::strcmp(argv[i], "likeness") == 0) {
    o.command = CliCommand::kLikeness;
    if (!o.selections.empty()) {
      return "likeness: breeds its own runs from generation 0; no --select";
    }
    if (opensARun) return "likeness: breeds its own runs from generation 0; no --run";
    if (o.defectsGiven) return "--defects: only the quality report counts defects";
    // Passes on just the words after "likeness", so the other reader starts at its own index 0.
    const std::string error = ReadLikenessArguments(argc - i - 1, argv + i + 1, o.likeness);
    if (!error.empty()) return error;
    // --breeding (or --natural) measures that one mode.
    if (o.breedingGiven) {
      if (!o.likeness.modes.empty()) return "likeness: --breeding or --modes, not both";
      // A list of one mode stands for the --breeding choice; the test above keeps it from
      // overwriting a list given with --modes.
      o.likeness.modes = {o.breeding};
    }
    return "";
  }

  const CommandInfo* info = nullptr;
  for (const CommandInfo& c : kCommands) {
    if (std::strcmp(argv[i], c.name) == 0) info = &c;
  }
  if (info == nullptr) return "unknown command " + Quoted(argv[i]);
  const int given = argc - i - 1;
  const std::string usage = std::string(info->name) + " " + info->arguments;
  // From here on the required words a[0] up to argumentCount - 1 are known to exist. For export 2
  // or 3 words pass, for the other commands exactly their count.
  if (given < info->argumentCount || given > info->argumentCount + info->optionalCount) {
    return "usage: mimic-cli [options] " + usage;
  }
  o.command = info->command;
  const char* const* a = argv + i + 1;

  const bool photoCommand = o.command == CliCommand::kLandmarks || o.command == CliCommand::kFit;
  if (!o.photo.empty() && (opensARun || photoCommand)) {
    return "--photo: starts a fresh run; not with --run, landmarks or fit";
  }
  if (o.photoColors && o.photo.empty()) return "--photo-colors: needs --photo";
  // A number above 0 counts as --face having been given, since the option itself refuses 0.
  if (o.face > 0 && o.photo.empty() && !photoCommand) {
    return "--face: only with --photo, landmarks or fit";
  }
  // These commands work on the photo and on no generation, so they return before the generation
  // and position tests.
  if (photoCommand) {
    if (!o.selections.empty() || opensARun) {
      return info->name + std::string(": reads a photo; no --select or --run");
    }
    o.file = a[0];
    if (o.file.empty()) return info->name + std::string(": FILE is empty");
    if (o.command == CliCommand::kFit) {
      o.fitDir = a[1];
      if (o.fitDir.empty()) return "fit: DIR is empty";
    }
    return "";
  }
  if (o.command == CliCommand::kSave) {
    o.file = a[0];
    if (o.file.empty()) return "save: FILE is empty";
    return "";
  }
  if (o.defectsGiven && o.command != CliCommand::kQuality) {
    return "--defects: only the quality report counts defects";
  }
  if (o.checksGiven && o.command != CliCommand::kQuality && o.command != CliCommand::kCheck) {
    return "--checks: only check and quality check faces";
  }
  // Waits until the options are read because --checks may be typed after --defects. A defect that
  // the chosen checks do not look for could not be counted, so it is refused here.
  if (o.defectsGiven) {
    const std::uint32_t found = DefectsOf(o.checks);
    for (int d = 0; d < kFaceDefectCount; ++d) {
      if (((o.defects >> d) & 1u) != 0 && ((found >> d) & 1u) == 0) {
        return std::string("--defects: ") + FaceDefectName(static_cast<FaceDefect>(d)) +
               (o.checks == CheckProfile::kGuided ? " is not one of the guided checks"
                                                  : " is found only by --checks guided");
      }
    }
  }
  if (o.command == CliCommand::kQuality) {
    if (!o.selections.empty()) return "quality: breeds its own runs from generation 0; no --select";
    if (opensARun) return "quality: breeds its own runs from generation 0; no --run";
    if (!ReadNumber(a[0], kMaxQualityRuns, o.runs) || o.runs < 1) {
      return "quality: RUNS " + Quoted(a[0]) + " is not a whole number from 1 to " +
             std::to_string(kMaxQualityRuns);
    }
    return "";
  }

  // The record or generation: it must exist after the selections.
  const int newest = static_cast<int>(o.selections.size());
  const bool addressed = o.command == CliCommand::kTrace || o.command == CliCommand::kRender ||
                         o.command == CliCommand::kOutput || o.command == CliCommand::kExport ||
                         o.command == CliCommand::kLineage;
  if (addressed) {
    RecordAddress r;
    if (!ReadAddress(a[0], std::strlen(a[0]), r)) {
      return info->name + std::string(": ") + Quoted(a[0]) + " is not of the form G:P";
    }
    o.generation = r.generation;
    o.position = r.position;
    // Output acts on a cell of the grid, so it takes the 24 positions of a page; the others reach
    // the whole population of 48. "0:30" is therefore good for render but not for output.
    const int positions = o.command == CliCommand::kOutput ? kPageSize : kPopulationSize;
    if (o.position >= positions) {
      return info->name + std::string(": record ") + a[0] + " does not exist (positions are 0.." +
             std::to_string(positions - 1) + ")";
    }
  } else if (!ReadNumber(a[0], 1000000, o.generation)) {
    return info->name + std::string(": ") + Quoted(a[0]) + " is not a generation number";
  }
  // This comes after the option loop, so a lock may name a generation bred by a --select typed
  // after it.
  if (!opensARun) {
    const std::string lockError = CheckLocks(o, newest);
    if (!lockError.empty()) return lockError;
  }
  if (!opensARun && o.generation > newest) {
    return NoSuchGeneration(info->name, o.generation, newest);
  }

  if (o.command == CliCommand::kExport) {
    o.file = a[1];
    if (o.file.empty()) return "export: FILE is empty";
    if (!HasExportExtension(o.file)) {
      return "export: FILE " + Quoted(a[1]) +
             " must end in .png, .bmp, .jpg, .jpeg, .svg or .pdf (the formats written)";
    }
    o.size = kDefaultExportSize;
    // The default stands unless a third word was given; that word must not be read when given is
    // 2.
    if (given == 3 && (!ReadNumber(a[2], kMaxPictureSize, o.size) || o.size < 1)) {
      return "export: SIZE " + Quoted(a[2]) + " is not a whole number from 1 to " +
             std::to_string(kMaxPictureSize);
    }
    return "";
  }

  const bool cells = o.command == CliCommand::kTracePage || o.command == CliCommand::kSheet;
  // The four commands named here take a single word, so there is no a[1] to read for them.
  if (o.command != CliCommand::kDump && o.command != CliCommand::kOutput &&
      o.command != CliCommand::kCheck && o.command != CliCommand::kLineage) {
    // The number is the side of one cell for a grid and of the whole picture for a single face, so
    // each has its own upper limit.
    const int limit = cells ? kMaxCellSize : kMaxPictureSize;
    if (!ReadNumber(a[1], limit, o.size) || o.size < 1) {
      return info->name + std::string(": ") + (cells ? "CELL " : "SIZE ") + Quoted(a[1]) +
             " is not a whole number from 1 to " + std::to_string(limit);
    }
  }
  if (o.command == CliCommand::kTrace || o.command == CliCommand::kTracePage) {
    // Unlike the size, a width of 0 is accepted.
    if (!ReadNumber(a[2], kMaxLineWidth, o.lineWidth)) {
      return info->name + std::string(": WIDTH ") + Quoted(a[2]) +
             " is not a whole number from 0 to " + std::to_string(kMaxLineWidth);
    }
  }
  if (o.command == CliCommand::kRender || o.command == CliCommand::kSheet) {
    o.file = a[2];
    if (o.file.empty()) return info->name + std::string(": FILE is empty");
    // Only the two formats the tool writes; anything else would silently become a BMP.
    if (!HasPictureExtension(o.file)) {
      return info->name + std::string(": FILE ") + Quoted(a[2]) +
             " must end in .bmp or .png (the formats written)";
    }
  }
  return "";
}

// Repeats the tests on generations that the parser skipped for an opened run, now that its newest
// generation is known. The selections must not have been bred yet when newest is taken, since they
// are added to it here.
std::string CheckGenerations(const CliOptions& o, int newest) {
  for (std::size_t k = 0; k < o.selections.size(); ++k) {
    for (const RecordAddress& a : o.selections[k]) {
      // In a run whose newest generation is 10, the first --select may name generations up to 10
      // and the second up to 11.
      const int at = newest + static_cast<int>(k);
      if (a.generation > at) return NotYet(o.selectionTexts[k], a.generation, at);
    }
  }
  // The newest generation once the selections are bred: 10 and two selections give 12. Locks and
  // the command's own generation are measured against this.
  const int last = newest + static_cast<int>(o.selections.size());
  const std::string lockError = CheckLocks(o, last);
  if (!lockError.empty()) return lockError;
  const CommandInfo* info = CommandOf(o.command);
  // Wider than the flag of the same name in ParseCliArguments: it also takes in commands such as
  // dump and sheet, which name a generation without a position.
  const bool addressed = o.command != CliCommand::kSave && o.command != CliCommand::kQuality;
  if (info != nullptr && addressed && o.generation > last) {
    return NoSuchGeneration(info->name, o.generation, last);
  }
  return "";
}
