// The browser edition's entry points: one run with its grid and preview pictures, and the
// actions the page forwards to it (hover, double clicks, keys, colours, the guard, the caricature
// strength, the feature locks, the output), as a small C API over RunState. Pictures go to the page
// as RGBA bytes for canvas ImageData.
#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DrawSurface.h"
#include "Exaggeration.h"
#include "FaceRenderer.h"
#include "FeatureLocks.h"
#include "Layout.h"
#include "LineageParts.h"
#include "Message.h"
#include "PageDrawing.h"
#include "Pictures.h"
#include "RandomSource.h"
#include "RasterSurface.h"
#include "RecordLineage.h"
#include "RunFile.h"
#include "RunState.h"
#include "ScriptedRun.h"
#include "StatusText.h"

namespace {

// Where the module's file system holds the starting faces (embedded at link time) and where
// the output command writes before the page offers the files as downloads.
constexpr const char* kDataDir = "/Data";
constexpr const char* kOutputDir = "/Output";

// A raster view and the same pixels as canvas bytes (R, G, B, A per pixel).
struct ViewPicture {
  std::unique_ptr<RasterSurface> surface;
  std::unique_ptr<std::uint8_t[]> rgba;  // left unwritten until Publish fills it whole

  void Resize(int width, int height) {
    if (surface && surface->Width() == width && surface->Height() == height) return;
    surface = std::make_unique<RasterSurface>(width, height);
    rgba.reset(new std::uint8_t[static_cast<std::size_t>(width) * height * 4]);
  }
  const std::uint8_t* Publish() {
    if (!surface || surface->Pixels() == nullptr) return nullptr;
    std::uint8_t* out = rgba.get();
    for (int y = 0; y < surface->Height(); ++y) {
      const std::uint32_t* row = surface->Pixels() + surface->Stride() * y;
      for (int x = 0; x < surface->Width(); ++x, out += 4) {
        out[0] = static_cast<std::uint8_t>(row[x] >> 16);
        out[1] = static_cast<std::uint8_t>(row[x] >> 8);
        out[2] = static_cast<std::uint8_t>(row[x]);
        out[3] = 0xFF;
      }
    }
    return rgba.get();
  }
};

struct WebRun {
  std::unique_ptr<RunState> run;
  ViewPicture grid;
  ViewPicture preview;
  nlohmann::json messages = nlohmann::json::array();  // since the page last asked
  RecordAddress lastOutput{};
  std::string runText;  // the last run file text asked for
  ViewPicture face;     // the last output face alone, for the PNG download
  std::string faceSvg;  // the same face as an SVG document
  char status[kStatusTextCapacity] = {};
  // While the page replays a stored run, bred pages are settled rather than painted: the same
  // records, without drawing 24 faces that nobody sees.
  bool replaying = false;
  ViewPicture small;  // a face alone at a small size (the family view)
  int family[kMaxGenerations * kPopulationSize] = {};
  int lineage[12] = {};
};

WebRun web;

// A message for the page's catalogue (texts.js): the id's code and its arguments, the reason as
// a message of its own, the system's reason in words.
nlohmann::json MessageJson(const Message& message) {
  const MessageShape& shape = ShapeOf(message.Id());
  nlohmann::json out = {{"code", shape.code}};
  if (shape.arguments & kArgText) out["text"] = message.Text();
  if (shape.arguments & kArgNumber) out["number"] = message.Number();
  if (shape.arguments & kArgReason) out["reason"] = MessageJson(message.Reason());
  if (shape.arguments & kArgSystemError) out["error"] = SystemErrorText(message);
  return out;
}

void Collect(const Message& message) {
  web.messages.push_back(MessageJson(message));
}

}  // namespace

extern "C" {

// Starts a run as the program does at start-up: the random source from its first state and
// generation 0 from the embedded faces. 0, or 1 with the loader's message in the messages.
EMSCRIPTEN_KEEPALIVE int mimic_new_run() {
  web.run.reset();
  mkdir(kOutputDir, 0755);  // the output needs it to exist; here nothing else makes it
  SetRandomState(1);
  web.run = std::make_unique<RunState>(kDataDir);
  if (web.run->LoadError()) {
    Collect(web.run->LoadError());
    web.run.reset();
    return 1;
  }
  return 0;
}

// Geometry from the views' client sizes in device pixels; returns the cell size.
EMSCRIPTEN_KEEPALIVE int mimic_set_grid_size(int width, int height) {
  const GridGeometry g = ComputeGridGeometry(width, height);
  web.run->SetGridGeometry(g);
  web.grid.Resize(g.width, g.height);
  return g.cellSize;
}
EMSCRIPTEN_KEEPALIVE int mimic_set_preview_size(int width, int height) {
  const PreviewGeometry p = ComputePreviewGeometry(width, height);
  web.run->SetPreviewGeometry(p);
  web.preview.Resize(p.width, p.height);
  return p.size;
}
EMSCRIPTEN_KEEPALIVE int mimic_grid_width() {
  return web.run->gridWidth;
}
EMSCRIPTEN_KEEPALIVE int mimic_grid_height() {
  return web.run->gridHeight;
}
EMSCRIPTEN_KEEPALIVE int mimic_preview_width() {
  return web.run->previewWidth;
}
EMSCRIPTEN_KEEPALIVE int mimic_preview_height() {
  return web.run->previewHeight;
}

// The views painted as the program's paint handlers do; each returns the RGBA bytes.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mimic_paint_grid() {
  web.run->DrawGrid(*web.grid.surface);
  return web.grid.Publish();
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mimic_paint_preview() {
  web.run->DrawPreview(*web.preview.surface);
  return web.preview.Publish();
}

// Mouse over the grid: 1 when the preview must repaint.
EMSCRIPTEN_KEEPALIVE int mimic_hover(int x, int y) {
  return web.run->HoverAt(x, y) ? 1 : 0;
}

// Double click on the grid: the cell marked or unmarked (its frame drawn), or -1.
EMSCRIPTEN_KEEPALIVE int mimic_toggle_at(int x, int y) {
  const int cell = web.run->ToggleAt(x, y);
  if (cell >= 0) web.run->DrawFrameOf(*web.grid.surface, cell);
  return cell;
}
// The same for a cell of generation g, wherever the view is (a run replayed from storage).
EMSCRIPTEN_KEEPALIVE int mimic_toggle_mark(int g, int cell) {
  if (g < 0 || g > web.run->Newest()) return -1;
  return web.run->ToggleMark(g, cell);
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mimic_grid_pixels() {
  return web.grid.Publish();
}

// A key in the grid: 0 Enter, 1 Up, 2 Down. Returns the KeyEffect; on a repaint the grid is
// painted at once (breeding's paint is what the next breeding sees in the records).
EMSCRIPTEN_KEEPALIVE int mimic_key(int key, int shiftHeld) {
  static constexpr GridKey kKeys[] = {GridKey::kEnter, GridKey::kUp, GridKey::kDown};
  const GridKey gridKey = key >= 0 && key < 3 ? kKeys[key] : GridKey::kOther;
  const KeyEffect effect = web.run->KeyDown(gridKey, shiftHeld != 0, Collect, Collect);
  if (effect == KeyEffect::kRepaintGrid && web.grid.surface) {
    if (web.replaying && gridKey == GridKey::kEnter) {
      SettleNewestPage(*web.run);
    } else {
      web.run->DrawGrid(*web.grid.surface);
    }
  }
  return static_cast<int>(effect);
}

EMSCRIPTEN_KEEPALIVE int mimic_newest() {
  return web.run->Newest();
}
EMSCRIPTEN_KEEPALIVE int mimic_viewed() {
  return web.run->viewedGeneration;
}
EMSCRIPTEN_KEEPALIVE int mimic_marked_count() {
  return web.run->selection.lists[web.run->Newest()].count;
}
EMSCRIPTEN_KEEPALIVE const char* mimic_status() {
  web.run->StatusText(web.status);
  return web.status;
}

// Messages collected since the last call as a JSON array of {code, text, number, reason, error}
// (those the message takes); the call empties them. texts.js words them.
EMSCRIPTEN_KEEPALIVE const char* mimic_take_messages() {
  static std::string taken;
  taken = web.messages.dump();
  web.messages = nlohmann::json::array();
  return taken.c_str();
}
// Every message the core can give, as a JSON array of {code, arguments: [...], verbatim}: what
// the page's catalogue must word (its test walks them all).
EMSCRIPTEN_KEEPALIVE const char* mimic_message_codes() {
  static std::string codes;
  nlohmann::json list = nlohmann::json::array();
  for (int i = 1; i < kMessageIdCount; ++i) {
    const MessageShape& shape = kMessageShapes[i];
    nlohmann::json arguments = nlohmann::json::array();
    if (shape.arguments & kArgText) arguments.push_back("text");
    if (shape.arguments & kArgNumber) arguments.push_back("number");
    if (shape.arguments & kArgReason) arguments.push_back("reason");
    if (shape.arguments & kArgSystemError) arguments.push_back("error");
    list.push_back({{"code", shape.code}, {"arguments", arguments}, {"verbatim", shape.verbatim}});
  }
  codes = list.dump();
  return codes.c_str();
}

// Colours as COLORREF 0x00BBGGRR, slots as in ColorSet.
EMSCRIPTEN_KEEPALIVE void mimic_set_color(int slot, int colour) {
  if (slot >= 0 && slot < kEditableColorSlots) web.run->SetColor(slot, colour);
}
EMSCRIPTEN_KEEPALIVE int mimic_color(int slot) {
  return slot >= 0 && slot < kColorSlotCount ? web.run->colors[slot] : 0;
}
EMSCRIPTEN_KEEPALIVE void mimic_reset_colors() {
  web.run->ResetColors();
}

// "Keep faces natural" for the breedings that follow.
EMSCRIPTEN_KEEPALIVE void mimic_set_guard(int on) {
  web.run->SetKeepNatural(on != 0);
}
EMSCRIPTEN_KEEPALIVE int mimic_guard() {
  return web.run->KeepNatural() ? 1 : 0;
}

// How the breedings that follow breed: 0 classic, 1 natural (the guard), 2 guided; another
// number changes nothing. A run opened from a file keeps the mode it was saved with.
EMSCRIPTEN_KEEPALIVE void mimic_set_breeding_mode(int mode) {
  if (mode >= 0 && mode < kBreedingModeCount) {
    web.run->SetBreedingMode(static_cast<BreedingMode>(mode));
  }
}
EMSCRIPTEN_KEEPALIVE int mimic_breeding_mode() {
  return static_cast<int>(web.run->Breeding());
}
// The mode new runs start with unless the person chose another (guided).
EMSCRIPTEN_KEEPALIVE int mimic_default_breeding_mode() {
  return static_cast<int>(kDefaultBreedingMode);
}

// Caricature strength in percent (clamped to 0..300) for the preview and every export.
EMSCRIPTEN_KEEPALIVE void mimic_set_exaggeration(int percent) {
  web.run->SetExaggeration(percent);
}
EMSCRIPTEN_KEEPALIVE int mimic_exaggeration() {
  return web.run->exaggeration;
}
// The strength the preview's last paint drew with: below the asked one where the face would
// break at that.
EMSCRIPTEN_KEEPALIVE int mimic_preview_exaggeration_used() {
  return web.run->previewExaggeration.percent;
}

// The face of the viewed generation at (x, y) of the grid as G * 100 + P, or -1 off the grid;
// the preview's face the same way.
EMSCRIPTEN_KEEPALIVE int mimic_face_at(int x, int y) {
  RecordAddress face{};
  if (!web.run->FaceAt(x, y, &face)) return -1;
  return face.generation * 100 + face.position;
}
EMSCRIPTEN_KEEPALIVE int mimic_preview_face() {
  const RecordAddress face = web.run->PreviewTarget();
  return face.generation * 100 + face.position;
}

// Feature locks, region as FaceRegion: every child bred from now on takes the region from face
// (g, p). Locking a region to another face moves the lock.
EMSCRIPTEN_KEEPALIVE void mimic_lock(int region, int g, int p) {
  if (region < 0 || region >= kFaceRegionCount || g < 0 || g > web.run->Newest() || p < 0 ||
      p >= kPageSize) {
    return;
  }
  web.run->locks.Lock(static_cast<FaceRegion>(region), {g, p});
}
EMSCRIPTEN_KEEPALIVE void mimic_unlock(int region) {
  if (region >= 0 && region < kFaceRegionCount)
    web.run->locks.Unlock(static_cast<FaceRegion>(region));
}
// The face region r is locked to as G * 100 + P, or -1 when it is not locked.
EMSCRIPTEN_KEEPALIVE int mimic_locked_to(int region) {
  if (region < 0 || region >= kFaceRegionCount) return -1;
  const FeatureLocks& locks = web.run->locks;
  if (!locks.locked[region]) return -1;
  return locks.from[region].generation * 100 + locks.from[region].position;
}
// Groups where the last Enter's children kept their own values to stay whole despite a lock.
EMSCRIPTEN_KEEPALIVE int mimic_lock_groups_kept() {
  return web.run->lastLock.groupsKept;
}

// The output command into /Output: a right double click on the grid at (x, y) (mode 0) or on
// the preview (mode 1). Returns -1 when no face was output, else the count of files left
// unwritten (0 when all seven were written); messages go to the collected messages.
EMSCRIPTEN_KEEPALIVE int mimic_output(int mode, int x, int y) {
  RunState& run = *web.run;
  RecordAddress target{};
  if (mode == 0) {
    if (!run.OutputTargetAt(x, y, &target)) return -1;
  } else {
    target = run.PreviewOutputTarget();  // the run log names the face written
  }
  web.lastOutput = target;
  const OutputResult result = run.Output(run.archive.At(target), Collect, Collect, kOutputDir);
  return result.folderMissing ? -1 : result.failureCount;
}
// The face the last output wrote, alone on its background at side x side with the line width
// of that size, as a picture (RGBA bytes) and as an SVG document: what the program's Export As
// and mimic-cli export write.
// Both at the run's caricature strength, as the preview shows the face.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mimic_output_face_picture(int side) {
  Individual shown;
  web.run->Exaggerated(web.run->archive.At(web.lastOutput), shown);
  web.face.Resize(side, side);
  DrawFaceAlone(shown, *web.face.surface, side, LineWidthForSize(side));
  return web.face.Publish();
}
EMSCRIPTEN_KEEPALIVE const char* mimic_output_face_svg(int side) {
  Individual shown;
  web.run->Exaggerated(web.run->archive.At(web.lastOutput), shown);
  web.faceSvg = FaceSvgDocument(shown, side, LineWidthForSize(side));
  return web.faceSvg.c_str();
}
EMSCRIPTEN_KEEPALIVE int mimic_output_generation() {
  return web.lastOutput.generation;
}
EMSCRIPTEN_KEEPALIVE int mimic_output_position() {
  return web.lastOutput.position;
}

// How face (g, p) was made, as the parts of its lineage line (evolution/LineageParts.h) in a JSON
// array of {phrase, faces: ["G:P", ...], number, region}; texts.js words them. "[]" for no face.
EMSCRIPTEN_KEEPALIVE const char* mimic_lineage(int g, int p) {
  static std::string text;
  nlohmann::json list = nlohmann::json::array();
  if (g >= 0 && g <= web.run->Newest() && p >= 0 && p < kPopulationSize) {
    const LineageParts parts = DescribeLineage(web.run->archive.Lineage(g, p));
    for (int i = 0; i < parts.count; ++i) {
      const LineagePart& part = parts.part[i];
      nlohmann::json faces = nlohmann::json::array();
      for (const RecordAddress& f : part.faces) {
        faces.push_back(std::to_string(f.generation) + ":" + std::to_string(f.position));
      }
      list.push_back({{"phrase", LineagePhraseCode(part.phrase)},
                      {"faces", faces},
                      {"number", part.number},
                      {"region", static_cast<int>(part.region)}});
    }
  }
  text = list.dump();
  return text.c_str();
}

// The run as the text of a run file, as the program's Save writes it.
EMSCRIPTEN_KEEPALIVE const char* mimic_run_file_text() {
  web.runText = RunFileText(*web.run);
  return web.runText.c_str();
}

// Open on the file the page wrote at `path` (a run file or a run log); `name` is what messages
// call it. 0 when the run was replaced by the opened one (the page lays it out and paints it
// again), 1 when it is kept and the message was collected.
EMSCRIPTEN_KEEPALIVE int mimic_open_run(const char* path, const char* name) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path, "rb")) {
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      bytes.append(buffer, n);
    std::fclose(file);
  }
  mkdir(kOutputDir, 0755);
  OpenedRun opened = RunFromBytes(bytes, name, kDataDir);
  if (!opened.run) {
    Collect(opened.message);
    return 1;
  }
  web.run = std::move(opened.run);
  return 0;
}

// Replaying a stored run (see WebRun::replaying): 1 on, 0 off.
EMSCRIPTEN_KEEPALIVE void mimic_set_replaying(int on) {
  web.replaying = on != 0;
}

// The keyboard's focus cell: move as FocusMove (0 Left, 1 Right, 2 Home, 3 End, 4 Tab,
// 5 Shift+Tab); 1 when the preview must repaint. Setting it (a touch on a cell) does the same.
EMSCRIPTEN_KEEPALIVE int mimic_move_focus(int move) {
  if (move < 0 || move > static_cast<int>(FocusMove::kPreviousRound)) return 0;
  return web.run->MoveFocus(static_cast<FocusMove>(move)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int mimic_set_focus(int cell) {
  if (cell < 0 || cell >= kPageSize) return 0;
  web.run->focusCell = cell;
  return web.run->HoverFocusCell() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int mimic_focus_cell() {
  return web.run->focusCell;
}
// Space: the focus cell marked or unmarked (its frame drawn), or -1.
EMSCRIPTEN_KEEPALIVE int mimic_toggle_focused() {
  const int cell = web.run->ToggleFocused();
  if (cell >= 0 && web.grid.surface) web.run->DrawFrameOf(*web.grid.surface, cell);
  return cell;
}
// Ctrl+E: the output command on the focus cell, as mimic_output returns.
EMSCRIPTEN_KEEPALIVE int mimic_output_focused() {
  RunState& run = *web.run;
  RecordAddress target{};
  if (!run.OutputTargetFocused(&target)) return -1;
  web.lastOutput = target;
  const OutputResult result = run.Output(run.archive.At(target), Collect, Collect, kOutputDir);
  return result.folderMissing ? -1 : result.failureCount;
}

// Undo and Redo: the RunChange; on a change the grid is painted at once, as after Enter (a
// generation bred again by Redo is drawn as Enter's would be).
EMSCRIPTEN_KEEPALIVE int mimic_undo() {
  const RunChange change = web.run->Undo();
  if (change != RunChange::kNothing && web.grid.surface && !web.replaying) {
    web.run->DrawGrid(*web.grid.surface);
  }
  return static_cast<int>(change);
}
EMSCRIPTEN_KEEPALIVE int mimic_redo() {
  const int newest = web.run->Newest();
  const RunChange change = web.run->Redo();
  if (change == RunChange::kNothing || !web.grid.surface) return static_cast<int>(change);
  if (web.replaying && web.run->Newest() > newest) {
    SettleNewestPage(*web.run);
  } else if (!web.replaying) {
    web.run->DrawGrid(*web.grid.surface);
  }
  return static_cast<int>(change);
}
EMSCRIPTEN_KEEPALIVE int mimic_can_undo() {
  return web.run->CanUndo() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int mimic_can_redo() {
  return web.run->CanRedo() ? 1 : 0;
}
// A number that is the same exactly when the run's undoable state is (RunHistory::State).
EMSCRIPTEN_KEEPALIVE int mimic_history_state() {
  return web.run->history.State();
}
// Takes every mark off the newest list (undoable); 1 when there were some.
EMSCRIPTEN_KEEPALIVE int mimic_clear_marks() {
  if (!web.run->ClearMarks()) return 0;
  if (web.grid.surface && !web.replaying) web.run->DrawGrid(*web.grid.surface);
  return 1;
}

// Browses to generation g (the family view's faces); 1 when the view changed.
EMSCRIPTEN_KEEPALIVE int mimic_browse_to(int g) {
  RunState& run = *web.run;
  if (g < 0 || g > run.Newest() || g == run.viewedGeneration) return 0;
  run.viewedGeneration = g;
  run.page = 0;
  return 1;
}

// The family of face (g, p): its members as G * 100 + P, newest generation first, in
// mimic_family_members(); returns their count.
EMSCRIPTEN_KEEPALIVE int mimic_family(int g, int p) {
  static Family family;
  if (g < 0 || g > web.run->Newest() || p < 0 || p >= kPopulationSize) return 0;
  FindFamily(web.run->archive, {g, p}, family);
  int count = 0;
  for (int gen = g; gen >= 0; --gen) {
    for (int pos = 0; pos < kPopulationSize; ++pos) {
      if (family.member[gen][pos]) web.family[count++] = gen * 100 + pos;
    }
  }
  return count;
}
EMSCRIPTEN_KEEPALIVE const int* mimic_family_members() {
  return web.family;
}
// How face (g, p) came to be: [origin, parent count, parents 0..2, hair from, hair flags from]
// as RecordOrigin and G * 100 + P.
EMSCRIPTEN_KEEPALIVE const int* mimic_family_links(int g, int p) {
  for (int& v : web.lineage) v = -1;
  if (g < 0 || g > web.run->Newest() || p < 0 || p >= kPopulationSize) return web.lineage;
  const RecordLineage& l = web.run->archive.Lineage(g, p);
  const auto code = [](RecordAddress a) { return a.generation * 100 + a.position; };
  web.lineage[0] = static_cast<int>(l.origin);
  web.lineage[1] = l.parentCount;
  for (int j = 0; j < l.parentCount && j < 3; ++j) web.lineage[2 + j] = code(l.parents[j]);
  web.lineage[5] = code(l.hairFrom);
  web.lineage[6] = code(l.hairFlagsFrom);
  return web.lineage;
}
// Face (g, p) as bred, alone at side x side (RGBA bytes), for the family view.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mimic_face_picture(int g, int p, int side) {
  if (g < 0 || g > web.run->Newest() || p < 0 || p >= kPopulationSize || side < 2) return nullptr;
  Individual copy = web.run->archive.At({g, p});
  copy.colors = &web.run->colors;
  web.small.Resize(side, side);
  DrawFaceAlone(copy, *web.small.surface, side, LineWidthForSize(side));
  return web.small.Publish();
}

// 1 when face (g, p) is on the newest list (marked as a parent for the next Enter).
EMSCRIPTEN_KEEPALIVE int mimic_is_marked(int g, int p) {
  return web.run->selection.lists[web.run->Newest()].Find(g, p) >= 0 ? 1 : 0;
}

// What painting the grid leaves in the records of the viewed page, without drawing it (the
// first paint of a run that a replay paints again at its end).
EMSCRIPTEN_KEEPALIVE void mimic_settle_grid() {
  RunState& run = *web.run;
  for (int k = 0; k < kPageSize; ++k) {
    SettleRecord(run.archive.At(run.viewedGeneration, run.page * kPageSize + k));
  }
}

}  // extern "C"
