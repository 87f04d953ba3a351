// Writing a run as JSON and rebuilding a run from it by replaying its breeding steps.
#include "RunFile.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "AtomicFile.h"
#include "JsonShape.h"
#include "RandomSource.h"
#include "RegularFile.h"
#include "RunLogImport.h"
#include "ScriptedRun.h"

// Objects keep their keys in the order written, so a file reads in the order documented.
using json = nlohmann::ordered_json;

namespace {

// ---- messages (ids and arguments; each front end words them) ----

Message SaveFailed(const char* name, int error) {
  return Message(MessageId::kRunFileSaveFailed).WithText(name).WithSystemError(error);
}

Message OpenFailed(const char* name, int error) {
  if (error == EFBIG) {
    return Message(MessageId::kRunFileTooLarge)
        .WithText(name)
        .WithNumber(static_cast<int>(kMaxRunFileBytes >> 20));
  }
  return Message(MessageId::kRunFileOpenFailed).WithText(name).WithSystemError(error);
}

Message Foreign(const char* name) {
  return Message(MessageId::kNotARunFile).WithText(name);
}

Message Newer(const char* name, std::int64_t version) {
  const int shown = version > INT32_MAX ? INT32_MAX : static_cast<int>(version);
  return Message(MessageId::kRunFileNewer).WithText(name).WithNumber(shown);
}

Message Damaged(const char* name, const Message& what) {
  return Message(MessageId::kRunFileDamaged).WithText(name).Because(what);
}

Message BadEntry(const char* key) {
  return Message(MessageId::kBadEntry).WithText(key);
}

// ---- writing ----

template <int N>
json PointsAndFlags(const Point (&points)[N], const int* flags, int flagCount) {
  json p = json::array();
  for (const Point& point : points) {
    p.push_back(point.x);
    p.push_back(point.y);
  }
  json f = json::array();
  for (int i = 0; i < flagCount; ++i) f.push_back(flags[i]);
  return json{{"points", std::move(p)}, {"flags", std::move(f)}};
}

json StartFacesJson(const StartFaces& s) {
  json faces = json::array();
  for (const FaceFeatures& f : s.face) {
    faces.push_back(PointsAndFlags(f.absolute, f.flags, kFaceFlagCount));
  }
  json hairlines = json::array();
  for (const HaegiwaData& h : s.haegiwa) {
    hairlines.push_back(PointsAndFlags(h.absolute, h.flags, kHaegiwaFlagCount));
  }
  return json{
      {"face", std::move(faces)},
      {"haegiwa", std::move(hairlines)},
      {"kamiyouso", PointsAndFlags(s.kamiyouso.absolute, s.kamiyouso.flags, kKamiyousoFlagCount)}};
}

// The locked regions: {"region": name, "from": [G, P]} each, in region order.
json LocksJson(const FeatureLocks& locks) {
  json list = json::array();
  for (int r = 0; r < kFaceRegionCount; ++r) {
    if (!locks.locked[r]) continue;
    list.push_back({{"region", FaceRegionName(static_cast<FaceRegion>(r))},
                    {"from", {locks.from[r].generation, locks.from[r].position}}});
  }
  return list;
}

json MarksJson(const SelectionList& list) {
  json marks = json::array();
  for (int i = 0; i < list.count; ++i) marks.push_back({list.generation[i], list.position[i]});
  return marks;
}

// ---- reading ----

// Reads values out of the parsed document; the first thing wrong is kept as the reason.
class Reader {
 public:
  Message problem;  // no id while everything read so far is right

  bool Fail(const Message& what) {
    if (!problem) problem = what;
    return false;
  }
  const json* Member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }
  bool Int(const json& object, const char* key, std::int64_t low, std::int64_t high,
           std::int64_t& value) {
    const json* v = Member(object, key);
    if (v == nullptr || !IntIn(*v, low, high, value)) return Fail(BadEntry(key));
    return true;
  }
  static bool IntIn(const json& v, std::int64_t low, std::int64_t high, std::int64_t& value) {
    if (v.is_number_unsigned()) {
      const std::uint64_t u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(high)) return false;
      value = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
      value = v.get<std::int64_t>();
    } else {
      return false;
    }
    return value >= low && value <= high;
  }
  // The breeding mode: "breeding" names it when present (guided runs); otherwise "keepNatural"
  // tells natural from classic, as in files from before guided breeding.
  bool Mode(const json& object, bool natural, BreedingMode& mode) {
    mode = natural ? BreedingMode::kNatural : BreedingMode::kClassic;
    const json* v = Member(object, "breeding");
    if (v == nullptr) return true;
    if (!v->is_string() || !BreedingModeNamed(v->get_ref<const std::string&>().c_str(), mode))
      return Fail(BadEntry("breeding"));
    return true;
  }
  bool Bool(const json& object, const char* key, bool& value) {
    const json* v = Member(object, key);
    if (v == nullptr || !v->is_boolean()) return Fail(BadEntry(key));
    value = v->get<bool>();
    return true;
  }
  const json* Numbers(const json& object, const char* key, int n) {
    const json* v = NumberArray(object, key, n);
    if (v == nullptr) Fail(BadEntry(key));
    return v;
  }

  // An array of exactly n numbers, or null.
  const json* NumberArray(const json& object, const char* key, int n) {
    const json* v = Member(object, key);
    if (v == nullptr || !v->is_array() || v->size() != static_cast<std::size_t>(n)) return nullptr;
    for (const json& e : *v) {
      if (!e.is_number()) return nullptr;
    }
    return v;
  }

  template <int N>
  bool Block(const json& block, const char* key, Point (&points)[N], int* flags, int flagCount) {
    const json* p = NumberArray(block, "points", 2 * N);
    const json* f = NumberArray(block, "flags", flagCount);
    if (p == nullptr || f == nullptr) return Fail(BadEntry(key));
    for (int i = 0; i < N; ++i) {
      points[i].x = (*p)[2 * i].get<double>();
      points[i].y = (*p)[2 * i + 1].get<double>();
    }
    for (int i = 0; i < flagCount; ++i) {
      std::int64_t value = 0;
      if (!IntIn((*f)[i], INT32_MIN, INT32_MAX, value)) return Fail(BadEntry(key));
      flags[i] = static_cast<int>(value);
    }
    return true;
  }

  bool Faces(const json& doc, StartFaces& s) {
    const json* faces = Member(doc, "startFaces");
    const json* face = faces ? Member(*faces, "face") : nullptr;
    const json* haegiwa = faces ? Member(*faces, "haegiwa") : nullptr;
    const json* kamiyouso = faces ? Member(*faces, "kamiyouso") : nullptr;
    if (face == nullptr || !face->is_array() || face->size() != kStartFaceCount ||
        haegiwa == nullptr || !haegiwa->is_array() || haegiwa->size() != kStartFaceCount ||
        kamiyouso == nullptr) {
      return Fail(BadEntry("startFaces"));
    }
    for (int n = 0; n < kStartFaceCount; ++n) {
      if (!Block((*face)[n], "startFaces", s.face[n].absolute, s.face[n].flags, kFaceFlagCount) ||
          !Block((*haegiwa)[n], "startFaces", s.haegiwa[n].absolute, s.haegiwa[n].flags,
                 kHaegiwaFlagCount)) {
        return false;
      }
    }
    return Block(*kamiyouso, "startFaces", s.kamiyouso.absolute, s.kamiyouso.flags,
                 kKamiyousoFlagCount);
  }

  // Locked regions, each named once, from cells of the grid (as every front end locks them) of
  // records that may exist (the locks skip those that do not).
  bool Locks(const json& object, const char* key, FeatureLocks& locks) {
    locks = FeatureLocks{};
    const json* list = Member(object, key);
    if (list == nullptr || !list->is_array()) return Fail(BadEntry(key));
    for (const json& lock : *list) {
      const json* region = Member(lock, "region");
      const json* from = NumberArray(lock, "from", 2);
      FaceRegion r = FaceRegion::kCount;
      std::int64_t g = 0;
      std::int64_t p = 0;
      if (region == nullptr || !region->is_string() ||
          !FaceRegionNamed(region->get_ref<const std::string&>().c_str(), r) || locks.Locked(r) ||
          from == nullptr || !IntIn((*from)[0], 0, kLastGeneration, g) ||
          !IntIn((*from)[1], 0, kPageSize - 1, p)) {
        return Fail(BadEntry(key));
      }
      locks.Lock(r, {static_cast<int>(g), static_cast<int>(p)});
    }
    return true;
  }

  // A list of marks as the grid makes them while generation `newest` is the newest: cells of
  // page 0 of existing generations, none twice, at most 48 (at least one when `bred`).
  bool Marks(const json& marks, const char* key, int newest, bool bred,
             std::vector<RecordAddress>& out) {
    out.clear();
    if (!marks.is_array() || marks.size() > kPopulationSize || (bred && marks.empty())) {
      return Fail(BadEntry(key));
    }
    for (const json& m : marks) {
      std::int64_t g = 0;
      std::int64_t p = 0;
      if (!m.is_array() || m.size() != 2 || !IntIn(m[0], 0, newest, g) ||
          !IntIn(m[1], 0, kPageSize - 1, p)) {
        return Fail(Message(MessageId::kMarksOutOfRange).WithNumber(newest));
      }
      for (const RecordAddress& a : out) {
        if (a.generation == g && a.position == p) {
          return Fail(Message(MessageId::kMarksTwice).WithNumber(newest));
        }
      }
      out.push_back({static_cast<int>(g), static_cast<int>(p)});
    }
    return true;
  }
};

// True when the bytes are nothing but white space.
bool IsBlank(const std::string& bytes) {
  for (char c : bytes) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

OpenedRun Fail(const Message& message) {
  OpenedRun opened;
  opened.message = message;
  return opened;
}

// Rebuilds the run the document describes. The caller has checked its format and version.
OpenedRun Replay(const json& doc, const char* name, ClockSource clockSource) {
  Reader r;
  const auto damaged = [&] { return Fail(Damaged(name, r.problem)); };

  auto faces = std::make_unique<StartFaces>();
  if (!r.Faces(doc, *faces)) return damaged();
  auto run = std::make_unique<RunState>(*faces, clockSource);
  faces.reset();
  if (run->LoadError()) {
    r.Fail(Message(MessageId::kStartFacesUnreadable).Because(run->LoadError()));
    return damaged();
  }

  const json* steps = r.Member(doc, "steps");
  if (steps == nullptr || !steps->is_array() || steps->size() > kLastGeneration) {
    r.Fail(BadEntry("steps"));
    return damaged();
  }
  run->archive.ExpectGenerations(static_cast<int>(steps->size()));
  SettleNewestPage(*run);
  std::vector<RecordAddress> marks;
  for (const json& step : *steps) {
    const int newest = run->Newest();
    std::int64_t before = 0;
    std::int64_t after = 0;
    bool natural = false;
    BreedingMode mode = BreedingMode::kClassic;
    const json* list = r.Member(step, "marks");
    if (list == nullptr || !r.Marks(*list, "marks", newest, true, marks) ||
        !r.Int(step, "randomBefore", 0, UINT32_MAX, before) ||
        !r.Int(step, "randomAfter", 0, UINT32_MAX, after) ||
        !r.Bool(step, "keepNatural", natural) || !r.Mode(step, natural, mode) ||
        !r.Locks(step, "locks", run->locks)) {
      return damaged();
    }
    const json* scale = r.Member(step, "stepScale");
    if (scale != nullptr && !scale->is_number()) {
      r.Fail(BadEntry("stepScale"));
      return damaged();
    }
    run->SetBreedingMode(mode);
    SetRandomState(static_cast<std::uint32_t>(before));
    const bool bred = EnterMarksUnseen(*run, marks.data(), static_cast<int>(marks.size()));
    // A guided step also records the step size it left, which the next steps depend on.
    const bool sameScale =
        scale == nullptr || run->archive.Guided().stepScale == scale->get<double>();
    if (!bred || RandomState() != static_cast<std::uint32_t>(after) || !sameScale) {
      r.Fail(Message(MessageId::kStepNotRepeated).WithNumber(newest + 1));
      return damaged();
    }
  }

  const int newest = run->Newest();
  const json* list = r.Member(doc, "marks");
  std::int64_t random = 0;
  std::int64_t viewed = 0;
  std::int64_t exaggeration = 0;
  bool natural = false;
  BreedingMode runMode = BreedingMode::kClassic;
  FeatureLocks locks;
  const json* colors = r.Numbers(doc, "colors", kColorSlotCount);
  const json* lastOutput = r.Numbers(doc, "lastOutput", 2);
  const json* seconds = r.Numbers(doc, "seconds", newest + 1);
  if (list == nullptr || !r.Marks(*list, "marks", newest, false, marks) ||
      !r.Int(doc, "random", 0, UINT32_MAX, random) ||
      !r.Int(doc, "viewedGeneration", 0, newest, viewed) || !r.Bool(doc, "keepNatural", natural) ||
      !r.Mode(doc, natural, runMode) || !r.Locks(doc, "locks", locks) ||
      !r.Int(doc, "exaggeration", kExaggerationMin, kExaggerationMax, exaggeration) ||
      colors == nullptr || lastOutput == nullptr || seconds == nullptr) {
    if (list == nullptr) r.Fail(BadEntry("marks"));
    return damaged();
  }
  ColorSet colorSet;
  for (int i = 0; i < kColorSlotCount; ++i) {
    std::int64_t c = 0;
    if (!Reader::IntIn((*colors)[i], 0, 0xFFFFFF, c)) {
      r.Fail(BadEntry("colors"));
      return damaged();
    }
    colorSet[i] = static_cast<ColorRef>(c);
  }
  std::int64_t outG = 0;
  std::int64_t outP = 0;
  // A face output from a generation taken back by Undo stays the last one output.
  if (!Reader::IntIn((*lastOutput)[0], 0, kLastGeneration, outG) ||
      !Reader::IntIn((*lastOutput)[1], 0, kPopulationSize - 1, outP)) {
    r.Fail(BadEntry("lastOutput"));
    return damaged();
  }
  double spent[kMaxGenerations] = {};
  for (int g = 0; g <= newest; ++g) {
    spent[g] = (*seconds)[g].get<double>();
    if (!std::isfinite(spent[g])) {
      r.Fail(BadEntry("seconds"));
      return damaged();
    }
  }

  // The photo's file name, when generation 0 was fitted to one (older files have none).
  if (const json* photo = r.Member(doc, "photo")) {
    if (!photo->is_string() ||
        photo->get_ref<const std::string&>().size() > RunState::kMaxPhotoName) {
      r.Fail(BadEntry("photo"));
      return damaged();
    }
    run->photoName = photo->get<std::string>();
  }

  for (const RecordAddress& m : marks) run->ToggleMark(m.generation, m.position);
  run->SetBreedingMode(runMode);
  run->locks = locks;
  run->SetExaggeration(static_cast<int>(exaggeration));
  run->colors = colorSet;
  run->viewedGeneration = static_cast<int>(viewed);
  // The preview shows the focus cell of the generation the run opens at, as after an Enter
  // (nothing is hovered yet; the replay left it on generation 0).
  run->HoverFocusCell();
  run->MarkOutput({static_cast<int>(outG), static_cast<int>(outP)});
  run->clock.Restore(newest, spent);
  SetRandomState(static_cast<std::uint32_t>(random));
  run->history.Clear();
  run->MarkSaved();
  OpenedRun opened;
  opened.run = std::move(run);
  return opened;
}

// The shape of every run file the program writes, with room to spare: the starting faces'
// points are the longest array (356 numbers), the document's keys the most of one object (13),
// and a run of 99 generations with every mark and lock holds about 40 000 values. A text
// beyond these is refused before a document is built of it, so opening stays linear in time
// and memory stays a small multiple of the text.
constexpr JsonLimits kRunFileShape = {8, 200000, 1024, 64};

// True when the text's start names it a run file, as our own writer puts it there.
bool SaysItIsARunFile(const std::string& bytes) {
  const std::string mark = std::string("\"") + kRunFileFormat + "\"";
  return std::string_view(bytes).substr(0, 64 + mark.size()).find(mark) < 64;
}

// Tells empty, foreign, newer and run files apart and makes the run. Keys the format does not
// name are passed over (a later version may add some); a key given twice in one object makes
// the file damaged, as which of the two was meant cannot be told.
OpenedRun OpenBytes(const std::string& bytes, const char* name, const char* dataDir,
                    ClockSource clockSource) {
  if (IsBlank(bytes)) {
    OpenedRun opened;
    opened.run = std::make_unique<RunState>(dataDir, clockSource);
    if (opened.run->LoadError()) return Fail(opened.run->LoadError());
    return opened;
  }
  std::string twice;
  const JsonShape shape = CheckJsonShape(bytes, kRunFileShape, &twice);
  const json doc = shape == JsonShape::kFits ? json::parse(bytes, nullptr, false)
                                             : json(json::value_t::discarded);
  const auto format = doc.is_object() ? doc.find("format") : doc.end();
  if (format == doc.end() || !format->is_string() || *format != kRunFileFormat) {
    // Our own file cut short, garbled or blown up still says what it is near its start.
    if (!SaysItIsARunFile(bytes)) return Fail(Foreign(name));
    if (shape == JsonShape::kTooLarge) {
      return Fail(Damaged(name, MessageId::kTooManyValues));
    }
    if (shape == JsonShape::kDuplicateKey) {
      return Fail(Damaged(name, Message(MessageId::kEntryTwice).WithText(twice.c_str())));
    }
    if (doc.is_discarded()) return Fail(Damaged(name, MessageId::kCutShort));
    return Fail(Foreign(name));
  }
  std::int64_t version = 0;
  Reader r;
  if (!r.Int(doc, "version", 1, INT32_MAX, version)) return Fail(Damaged(name, r.problem));
  if (version > kRunFileVersion) return Fail(Newer(name, version));
  return Replay(doc, name, clockSource);
}

}  // namespace

std::string RunFileText(RunState& run) {
  run.clock.CountUntilNow();
  const int newest = run.Newest();
  json steps = json::array();
  for (int g = 1; g <= newest; ++g) {
    const BreedingStep& s = run.steps[g];
    json step = {{"marks", MarksJson(run.selection.lists[g - 1])},
                 {"keepNatural", s.mode == BreedingMode::kNatural},
                 {"locks", LocksJson(s.locks)},
                 {"randomBefore", s.randomBefore},
                 {"randomAfter", s.randomAfter}};
    // Classic and natural steps are written as they always were; a guided step names its mode
    // and the step size it left (the next step's starting point).
    if (s.mode == BreedingMode::kGuided) {
      step["breeding"] = BreedingModeName(s.mode);
      step["stepScale"] =
          g < newest ? run.steps[g + 1].guidedBefore.stepScale : run.archive.Guided().stepScale;
    }
    steps.push_back(std::move(step));
  }
  // Marks made since the last Enter; none while the list waits to be emptied by the next mark.
  const SelectionList none;
  const SelectionList& current = run.selection.fresh == 1 ? none : run.selection.lists[newest];
  json colors = json::array();
  for (int i = 0; i < kColorSlotCount; ++i) colors.push_back(run.colors[i]);
  json seconds = json::array();
  for (int g = 0; g <= newest; ++g) seconds.push_back(run.clock.GenerationSeconds(g));

  // Keys in the order of the format's description; the starting faces, the bulk, last.
  json doc = json::object();
  doc["format"] = kRunFileFormat;
  doc["version"] = kRunFileVersion;
  doc["steps"] = std::move(steps);
  doc["marks"] = MarksJson(current);
  doc["keepNatural"] = run.KeepNatural();
  if (run.Breeding() == BreedingMode::kGuided) doc["breeding"] = BreedingModeName(run.Breeding());
  doc["locks"] = LocksJson(run.locks);
  doc["exaggeration"] = run.exaggeration;
  doc["random"] = RandomState();
  doc["colors"] = std::move(colors);
  doc["viewedGeneration"] = run.viewedGeneration;
  doc["lastOutput"] = {run.selection.lastOutput.generation[0],
                       run.selection.lastOutput.position[0]};
  doc["seconds"] = std::move(seconds);
  if (!run.photoName.empty()) doc["photo"] = run.photoName;
  doc["startFaces"] = StartFacesJson(run.startFaces);
  return doc.dump() + "\n";
}

bool SaveRunFile(RunState& run, const char* path, Message* message) {
  const std::string text = RunFileText(run);
  AtomicFile file(path);
  const auto fail = [&](int error) {
    if (message != nullptr) *message = SaveFailed(path, error);
    return false;
  };
  if (!file.IsOpen()) return fail(file.Error());
  if (std::fwrite(text.data(), 1, text.size(), file.Stream()) != text.size()) {
    return fail(errno);
  }
  if (!file.Commit()) return fail(file.Error());
  run.MarkSaved();
  return true;
}

OpenedRun OpenRunFile(const char* path, const char* dataDir, ClockSource clockSource,
                      BreedingMode logMode) {
  // Only a regular file is read: a folder, a FIFO or a device is refused without blocking, and
  // a file above the cap before a byte of it is read.
  std::string bytes;
  if (const int error = ReadRegularFile(path, kMaxRunFileBytes, &bytes)) {
    return Fail(OpenFailed(path, error));
  }
  return RunFromBytes(bytes, path, dataDir, clockSource, logMode);
}

OpenedRun RunFromBytes(const std::string& bytes, const char* name, const char* dataDir,
                       ClockSource clockSource, BreedingMode logMode) {
  if (bytes.size() > kMaxRunFileBytes) return Fail(OpenFailed(name, EFBIG));
  // Replaying moves the program's random state; a file refused half way must not have.
  const std::uint32_t random = RandomState();
  OpenedRun opened = LooksLikeRunLog(bytes)
                         ? RunFromRunLog(bytes, name, dataDir, logMode, clockSource)
                         : OpenBytes(bytes, name, dataDir, clockSource);
  if (opened.run == nullptr) SetRandomState(random);
  return opened;
}
