// The page's driver: loads the module, lays the grid and the preview out in device pixels,
// forwards the mouse, touch and keys to the run, shows its pictures, the caricature strength and
// the feature locks, keeps the run in the browser's storage (one run a tab) and offers the
// output files as downloads.
import { chooseLanguage, englishStatus, isFailure, lineageText, messageText, textsFor } from "./texts.js";
import { openRunStore } from "./store.js";
import { showFamily } from "./family.js";

const SAVE_NAME = "run.mimic";
// The breeding mode new runs start with, by name, as the person last chose it.
const MODE_KEY = "mimic.breeding";
const MODES = ["classic", "natural", "guided"];  // BreedingMode in the core
const KEY_ENTER = 0, KEY_UP = 1, KEY_DOWN = 2;
const EFFECT_REPAINT = 1;
const CHANGE_NOTHING = 0;
// FocusMove in the core.
const FOCUS = { ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3 };
const FOCUS_NEXT_ROUND = 4, FOCUS_PREVIOUS_ROUND = 5;
const COLUMNS = 6, ROWS = 4, PAGE = COLUMNS * ROWS;
const RIGHT_DOUBLE_CLICK_MS = 500;
const LONG_PRESS_MS = 500;
const EXPORT_SIZE = 600;  // the side of the PNG and SVG downloads, as the program's default
// A phone's layout (style.css's breakpoint): the grid as wide as the screen, the tools under it.
const NARROW = matchMedia("(max-width: 860px)");
// What the output command writes, in the order the downloads list them.
const OUTPUT_FILES = ["face.txt", "haegiwa.txt", "kamiyouso.txt", "colordata.txt", "Rireki.txt",
                      "mimicesakuhin.bmp", "mimicesakuhin_big.bmp"];

const language = chooseLanguage(location.search, navigator.languages || [navigator.language]);
const T = textsFor(language);
const $ = (id) => document.getElementById(id);
const gridCanvas = $("grid");
const previewCanvas = $("preview");
const store = openRunStore();

let core = null;
// The run file the run was opened from (its text as the module saves it), or null for a run
// from generation 0; kept in storage with the actions done since.
let base = null;
// Everything done to the run since it started or was opened, replayed after a reload:
// ["m", generation, cell] a mark toggled, ["k", key, shift] a key, ["g", on] the guard,
// ["b", mode] the breeding mode (a new run's first action), ["c", slot, colour] a colour, ["r"] the start colours back, ["x", percent] the caricature
// strength, ["l", region, generation, position] a feature locked to a face, ["u", region] a
// lock removed, ["z"] Undo, ["y"] Redo, ["v", generation] browsed to a generation.
let actions = [];
// The run that Open or New replaced ({ base, actions }), which Undo brings back once the
// new run has nothing left to undo; `replacedBy` is the run that Redo brings back after that.
let previous = null;
let replacedBy = null;
// How many of the actions a saved file holds (New and Open need no question up to there).
let savedCount = 0;
let cellSize = 0;
// The last input: "mouse", "touch" or "keys"; the hint and the focus ring follow it.
let input = matchMedia("(pointer: coarse)").matches ? "touch" : "mouse";
const timings = { firstPaint: null, lastBreed: null, lastBreedWork: null, lastPreview: null,
                  lastReplay: null };
// Calls `then` once the next frame has been painted: an animation frame's callbacks run before
// that frame's paint, a task queued from one runs after it.
const afterPaint = (then) => requestAnimationFrame(() => setTimeout(then, 0));

// ----- pictures -----

function blit(canvas, pointer, width, height) {
  if (!pointer || width <= 0 || height <= 0) return;
  const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
  canvas.getContext("2d").putImageData(new ImageData(bytes, width, height), 0, 0);
}

function paintGrid() {
  blit(gridCanvas, core._mimic_paint_grid(), core._mimic_grid_width(), core._mimic_grid_height());
}

function showGrid() {
  blit(gridCanvas, core._mimic_grid_pixels(), core._mimic_grid_width(), core._mimic_grid_height());
}

// The preview, then the word under the strength control when this face was drawn weaker than
// asked because it would break at the strength asked for.
function paintPreview() {
  const start = performance.now();
  blit(previewCanvas, core._mimic_paint_preview(), core._mimic_preview_width(),
       core._mimic_preview_height());
  timings.lastPreview = performance.now() - start;
  const shown = core._mimic_preview_face();
  const face = T.previewFace(faceLabel(shown));
  if ($("preview-face").textContent !== face) {
    $("preview-face").textContent = face;
    // How the face was made, as the program's tooltip and mimic-cli lineage say it.
    const parts = JSON.parse(core.UTF8ToString(
        core._mimic_lineage(Math.floor(shown / 100), shown % 100)));
    $("preview-face").title = lineageText(T, parts);
  }
  const used = core._mimic_preview_exaggeration_used();
  const text = used === core._mimic_exaggeration() ? "" : T.strengthUsed(used);
  if ($("strength-used").textContent !== text) $("strength-used").textContent = text;
}

// Both views sized in device pixels from the space they have, as the program's views take
// their client sizes; the grid is exactly its 6 x 4 cells. On a phone the grid takes the
// screen's width and the page scrolls down to the tools.
// The grid's cell in device pixels for the room the page gives it.
function cellForRoom() {
  const ratio = window.devicePixelRatio || 1;
  const pane = $("grid-pane").getBoundingClientRect();
  let fit = Math.floor(pane.width * ratio / COLUMNS);
  if (!NARROW.matches) {
    // The hint under the grid keeps its lines: the grid takes the height left above it.
    const hint = $("hint");
    const height = pane.height - hint.getBoundingClientRect().height -
                   parseFloat(getComputedStyle(hint).marginTop);
    fit = Math.min(fit, Math.floor(height * ratio / ROWS));
  }
  return Math.max(2, Math.floor(fit / 2) * 2);
}

// Before the module is there: the views take the room they will have, so nothing moves when
// they are drawn.
function reserveLayout() {
  const ratio = window.devicePixelRatio || 1;
  const cell = cellForRoom();
  gridCanvas.style.width = `${COLUMNS * cell / ratio}px`;
  gridCanvas.style.height = `${ROWS * cell / ratio}px`;
  previewCanvas.style.height = `${previewCanvas.clientWidth}px`;
}

function layout() {
  const ratio = window.devicePixelRatio || 1;
  const cell = cellForRoom();
  cellSize = core._mimic_set_grid_size(COLUMNS * cell, ROWS * cell);
  gridCanvas.width = core._mimic_grid_width();
  gridCanvas.height = core._mimic_grid_height();
  gridCanvas.style.width = `${gridCanvas.width / ratio}px`;
  gridCanvas.style.height = `${gridCanvas.height / ratio}px`;

  const side = Math.max(2, Math.floor(previewCanvas.clientWidth * ratio));
  core._mimic_set_preview_size(side, side);
  previewCanvas.width = core._mimic_preview_width();
  previewCanvas.height = core._mimic_preview_height();
  previewCanvas.style.height = `${previewCanvas.height / ratio}px`;
  showFocus();
}

// A mouse event's point in the canvas's device pixels.
function pointIn(canvas, event) {
  const box = canvas.getBoundingClientRect();
  return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
          Math.floor((event.clientY - box.top) * canvas.height / box.height)];
}

// The centre of a cell in device pixels of the grid canvas.
function cellPoint(cell) {
  return [Math.floor((cell % COLUMNS + 0.5) * cellSize),
          Math.floor((Math.floor(cell / COLUMNS) + 0.5) * cellSize)];
}

// ----- the focus cell -----

// The ring around the focus cell (over the canvas, so the grid's pixels stay the program's)
// and the face menu's button on it for touch; the canvas's name says which face has the focus.
function showFocus() {
  if (!core) return;
  const cell = core._mimic_focus_cell();
  const side = gridCanvas.getBoundingClientRect().width / COLUMNS;
  const ring = $("focus-ring");
  const [left, top] = [(cell % COLUMNS) * side, Math.floor(cell / COLUMNS) * side];
  ring.style.width = ring.style.height = `${side}px`;
  ring.style.transform = `translate(${left}px, ${top}px)`;
  $("face-button").style.transform = `translate(${left + side}px, ${top}px)`;
  const g = core._mimic_viewed();
  const marked = core._mimic_is_marked(g, cell) === 1;
  gridCanvas.setAttribute("aria-label", T.gridName(g, T.faceName(g, cell), marked));
  $("face-button").setAttribute("aria-label", T.faceMenuFor(T.faceName(g, cell)));
}

function moveFocus(move) {
  if (core._mimic_move_focus(move)) paintPreview();
  showFocus();
}

function setInput(kind) {
  if (input === kind) return;
  input = kind;
  document.body.dataset.input = kind;
  $("hint").textContent = T.hints[kind];
  $("no-locks").textContent = T.noLocks[kind];
  relayout();  // the hint's lines are the grid's room
}

// Lays the views out again once the sizes have settled (connect sets it up).
let relayout = () => {};

// ----- status -----

// The message line: `kind` "error" for refusals and failures (styled as such), "done" for
// what went well, "" for notes.
function say(text, kind = "") {
  const line = $("message");
  line.textContent = text;
  line.className = kind;
}

// The module's messages since the last call, worded from texts.js (failures as errors); false
// when there were none.
function takeMessages() {
  return JSON.parse(core.UTF8ToString(core._mimic_take_messages()));
}

function showMessages(messages = takeMessages()) {
  if (messages.length === 0) return false;
  say(messages.map((m) => messageText(T, m)).join("  "), messages.some(isFailure) ? "error" : "done");
  return true;
}

function updateStatus() {
  const newest = core._mimic_newest();
  const viewed = core._mimic_viewed();
  $("status").textContent =
      language === "ja" ? core.UTF8ToString(core._mimic_status()) : englishStatus(newest, viewed);
  const marked = core._mimic_marked_count();
  $("marks").textContent = T.marks(marked);
  $("older").disabled = viewed <= 0;
  $("newer").disabled = viewed >= newest;
  $("breed").setAttribute("aria-disabled", String(marked === 0));
  $("undo").disabled = !canUndo();
  $("redo").disabled = !canRedo();
  const mode = core._mimic_breeding_mode();
  $("breeding").value = MODES[mode];
  $("mode").textContent = T.modeStatus[mode];
  for (const input of document.querySelectorAll("#colours input")) {
    input.value = colourToHex(core._mimic_color(Number(input.dataset.slot)));
  }
  showStrength();
  showLocks();
  showFocus();
}

// A change to the run: the last message and export note give way to it.
function changed() {
  say("");
}

// ----- caricature tools -----

const faceLabel = (code) => T.faceName(Math.floor(code / 100), code % 100);

// The strength controls as the run has it (a number being typed is left alone while it says
// the same).
function showStrength() {
  const percent = core._mimic_exaggeration();
  $("strength-range").value = String(percent);
  const number = $("strength-number");
  if (Number(number.value) !== percent || number.value === "") number.value = String(percent);
}

function setStrength(value, keep) {
  if (!Number.isFinite(value)) return;
  const percent = Math.min(300, Math.max(0, Math.round(value)));
  core._mimic_set_exaggeration(percent);
  if (keep) record(["x", percent]);
  $("strength-range").value = String(percent);
  if (keep || document.activeElement !== $("strength-number")) showStrength();
  paintPreview();
}

// The list of locks beside the preview, each with its button that removes it.
function showLocks() {
  const list = $("locks");
  list.replaceChildren();
  for (let region = 0; region < T.regionNames.length; ++region) {
    const from = core._mimic_locked_to(region);
    if (from < 0) continue;
    const item = document.createElement("li");
    const text = document.createElement("span");
    text.textContent = `${T.regionNames[region]}: ${faceLabel(from)}`;
    const remove = document.createElement("button");
    remove.textContent = T.unlock;
    remove.title = T.unlockTip(T.regionNames[region]);
    remove.setAttribute("aria-label", T.unlockTip(T.regionNames[region]));
    remove.dataset.region = String(region);
    remove.addEventListener("click", () => {
      core._mimic_unlock(region);
      record(["u", region]);
      showLocks();
      // The keys go back to the grid, not on to the next lock's button.
      gridCanvas.focus();
    });
    item.append(text, remove);
    list.append(item);
  }
  $("no-locks").hidden = list.childElementCount > 0;
}

// A region locked to a face, or unlocked when it was locked to that very face (as the
// program's face menu toggles it).
function toggleLock(region, code) {
  if (core._mimic_locked_to(region) === code) {
    core._mimic_unlock(region);
    record(["u", region]);
  } else {
    const g = Math.floor(code / 100), p = code % 100;
    core._mimic_lock(region, g, p);
    record(["l", region, g, p]);
  }
  showLocks();
}

// ----- the face menu -----

// The menu of one face at a point of the page (CSS pixels): Mark, Export, Family, and the
// regions to lock, each ticked while locked to it. Arrow keys move between the entries,
// Escape closes it. `exportFace` outputs the face.
let menuReturn = null;  // what had the focus before the menu opened

function menuItem(label, { checked = null, note = "", onChoose }) {
  const item = document.createElement("button");
  item.setAttribute("role", checked === null ? "menuitem" : "menuitemcheckbox");
  if (checked !== null) item.setAttribute("aria-checked", String(checked));
  item.tabIndex = -1;
  const tick = document.createElement("span");
  tick.className = "tick";
  tick.setAttribute("aria-hidden", "true");
  tick.textContent = checked ? "✓" : "";
  item.append(tick, label);
  if (note) {
    const extra = document.createElement("span");
    extra.className = "note";
    extra.textContent = note;
    item.append(extra);
  }
  item.addEventListener("click", () => {
    closeFaceMenu();
    onChoose();
  });
  return item;
}

function openFaceMenu(code, left, top, exportFace) {
  if ($("face-menu").hidden) menuReturn = document.activeElement;
  const menu = $("face-menu");
  const g = Math.floor(code / 100), p = code % 100;
  $("face-menu-title").textContent = T.faceMenuTitle(faceLabel(code));
  const items = $("face-menu-items");
  items.replaceChildren();
  if (p < PAGE) {
    const marked = core._mimic_is_marked(g, p) === 1;
    const mark = menuItem(T.markFace, { checked: marked, onChoose: () => toggleMark(g, p) });
    mark.dataset.command = "mark";
    items.append(mark);
  }
  const exporting = menuItem(T.exportThis, { onChoose: exportFace });
  exporting.dataset.command = "export";
  const family = menuItem(T.familyOf, { onChoose: () => openFamily(code) });
  family.dataset.command = "family";
  const heading = document.createElement("p");
  heading.className = "menu-heading";
  heading.id = "face-menu-locks";
  heading.textContent = T.lockHeading;
  const locks = document.createElement("div");
  locks.setAttribute("role", "group");
  locks.setAttribute("aria-labelledby", "face-menu-locks");
  T.regionNames.forEach((name, region) => {
    const from = core._mimic_locked_to(region);
    const item = menuItem(name, {
      checked: from === code,
      note: from >= 0 && from !== code ? T.lockedElsewhere(faceLabel(from)) : "",
      onChoose: () => toggleLock(region, code),
    });
    item.dataset.region = String(region);
    locks.append(item);
  });
  items.append(exporting, family, heading, locks);
  menu.hidden = false;
  const box = menu.getBoundingClientRect();
  menu.style.left = `${Math.max(0, Math.min(left, window.innerWidth - box.width - 4))}px`;
  menu.style.top = `${Math.max(0, Math.min(top, window.innerHeight - box.height - 4))}px`;
  menuEntries()[0].focus();
}

const menuEntries = () => [...$("face-menu-items").querySelectorAll("button")];

function closeFaceMenu() {
  const menu = $("face-menu");
  if (menu.hidden) return;
  menu.hidden = true;
  (menuReturn && document.contains(menuReturn) ? menuReturn : gridCanvas).focus();
}

// The menu of the focus cell's face, beside that cell (the Menu key, Shift+F10, the menu
// button, a long press).
function openMenuForFocus() {
  const cell = core._mimic_focus_cell();
  const code = core._mimic_viewed() * 100 + cell;
  const grid = gridCanvas.getBoundingClientRect();
  const side = grid.width / COLUMNS;
  const left = grid.left + (cell % COLUMNS + 0.5) * side;
  const top = grid.top + (Math.floor(cell / COLUMNS) + 0.5) * side;
  openFaceMenu(code, left, top, () => outputFocused());
}

// ----- the run's actions (each is done, then recorded) -----

function apply(action) {
  switch (action[0]) {
    case "m": return core._mimic_toggle_mark(action[1], action[2]) >= 0;
    case "k": return core._mimic_key(action[1], action[2]) === EFFECT_REPAINT;
    case "g": core._mimic_set_guard(action[1]); return true;
    case "b": core._mimic_set_breeding_mode(action[1]); return true;
    case "c": core._mimic_set_color(action[1], action[2]); return true;
    case "r": core._mimic_reset_colors(); return true;
    case "x": core._mimic_set_exaggeration(action[1]); return true;
    case "l": core._mimic_lock(action[1], action[2], action[3]); return true;
    case "u": core._mimic_unlock(action[1]); return true;
    case "z": return core._mimic_undo() !== CHANGE_NOTHING;
    case "y": return core._mimic_redo() !== CHANGE_NOTHING;
    case "v": return core._mimic_browse_to(action[1]) === 1;
    default: return false;
  }
}

const runNow = () => ({ base, actions, savedCount, previous });

// Records an action (null records nothing new: the storage takes the run as it stands).
// Strengths in a row are one: only the last counts. A new action ends what Redo could bring
// back of a replaced run.
function record(action) {
  if (action !== null && action[0] === "x" && actions.length > 0 && actions.at(-1)[0] === "x") {
    actions[actions.length - 1] = action;
  } else if (action !== null) {
    actions.push(action);
  }
  if (action !== null && action[0] !== "z" && action[0] !== "y") replacedBy = null;
  store.save(runNow());
  showStorageNotice();
}

function pressKey(key, shift, startTime) {
  if (key === KEY_ENTER && core._mimic_marked_count() === 0) {
    say(T.nothingMarked[input], "error");
    return;
  }
  const repaint = core._mimic_key(key, shift ? 1 : 0) === EFFECT_REPAINT;
  record(["k", key, shift ? 1 : 0]);
  if (repaint) changed();
  showMessages();
  if (key === KEY_ENTER && repaint && core._mimic_lock_groups_kept() > 0) {
    say(T.groupsKept(core._mimic_lock_groups_kept()));
  }
  if (repaint) {
    showGrid();
    paintPreview();
  }
  updateStatus();
  if (key === KEY_ENTER && repaint) {
    timings.lastBreedWork = performance.now() - startTime;
    afterPaint(() => { timings.lastBreed = performance.now() - startTime; });
  }
}

function markDone(cell) {
  if (cell < 0) {
    say(T.listFull, "error");
    return;
  }
  record(["m", core._mimic_viewed(), cell]);
  changed();
  showGrid();
  updateStatus();
}

function toggleAt(x, y) {
  const cell = core._mimic_toggle_at(x, y);
  if (cell >= 0) markDone(cell);
}

// Mark or unmark face (g, p) from the face menu: through the focus cell when it is on the grid
// (its frame drawn at once), else as a scripted toggle.
function toggleMark(g, p) {
  if (g === core._mimic_viewed()) {
    core._mimic_set_focus(p);
    markDone(core._mimic_toggle_focused());
    return;
  }
  const cell = core._mimic_toggle_mark(g, p);
  if (cell < 0) {
    say(T.listFull, "error");
    return;
  }
  record(["m", g, cell]);
  changed();
  updateStatus();
}

// A colour picked: while it is being picked each new value takes back the one before, so that
// the run's Undo sees one change per pick (and a reload replays the same history).
let pickStart = null;

function setColour(slot, colour, keep) {
  if (pickStart === null) pickStart = core._mimic_history_state();
  if (core._mimic_history_state() !== pickStart) core._mimic_undo();
  core._mimic_set_color(slot, colour);
  if (keep) {
    const picked = core._mimic_history_state() !== pickStart;
    pickStart = null;
    if (picked) {
      record(["c", slot, colour]);
      changed();
    }
  }
  paintGrid();
  paintPreview();
  updateStatus();
}

// Undo and Redo: the run's own, then the run that Open or New replaced.
const canUndo = () => core._mimic_can_undo() === 1 || previous !== null;
const canRedo = () => core._mimic_can_redo() === 1 || replacedBy !== null;

function undo() {
  if (core._mimic_can_undo() !== 1) {
    if (previous === null) return;
    const back = previous;
    replacedBy = { base, actions, savedCount };
    startRun({ ...back, previous: back.previous ?? null });
    store.save(runNow());
    say(T.runBack);
    return;
  }
  showChange(core._mimic_undo(), ["z"]);
}

function redo() {
  if (core._mimic_can_redo() !== 1) {
    if (replacedBy === null) return;
    const forward = replacedBy;
    const before = { base, actions, savedCount };
    replacedBy = null;
    startRun({ ...forward, previous: before });
    store.save(runNow());
    return;
  }
  showChange(core._mimic_redo(), ["y"]);
}

function showChange(change, action) {
  if (change === CHANGE_NOTHING) return;
  record(action);
  changed();
  showGrid();
  paintPreview();
  updateStatus();
}

// A run from generation 0 or from the stored run file, then the recorded actions done again in
// order, the bred pages settled rather than drawn. The preview is painted after the grid has
// been shown.
function startRun(stored) {
  const start = performance.now();
  const made = stored.base === null ? core._mimic_new_run() === 0 : openRunText(stored.base);
  if (!made) {
    showMessages();
    return false;
  }
  base = stored.base;
  previous = stored.previous ?? null;
  savedCount = stored.savedCount ?? 0;
  layout();
  // The grid's first paint comes before any action, as in the program; a replay only needs
  // what it leaves in the records, as it paints the grid at its end.
  const replaying = stored.actions.length > 0;
  if (replaying) core._mimic_settle_grid();
  else paintGrid();
  actions = [];
  performance.mark("replay-start");
  core._mimic_set_replaying(1);
  for (const action of stored.actions) {
    if (!Array.isArray(action)) break;
    apply(action);
    actions.push(action);
  }
  core._mimic_set_replaying(0);
  performance.mark("replay-end");
  core._mimic_take_messages();
  if (replaying) paintGrid();
  updateStatus();
  timings.lastReplay = performance.now() - start;
  requestAnimationFrame(() => setTimeout(paintPreview, 0));
  return true;
}

// A run from generation 0 as the person starts one: in the breeding mode last chosen (guided
// until one is).
function freshRun() {
  let mode = core._mimic_default_breeding_mode();
  try {
    const chosen = MODES.indexOf(localStorage.getItem(MODE_KEY));
    if (chosen >= 0) mode = chosen;
  } catch (e) { /* refused storage: the default */ }
  return { base: null, actions: [["b", mode]], savedCount: 0 };
}

// Open and New put the run they replace where Undo finds it.
function replaceRun(next) {
  const before = { base, actions, savedCount, previous: null };
  const worthKeeping = base !== null || actions.some((a) => a[0] !== "b");
  offerDownloads([]);
  startRun({ ...next, previous: worthKeeping ? before : null });
  replacedBy = null;
  store.save(runNow());
  showStorageNotice();
  return worthKeeping;
}

// ----- run files -----

function withString(text, use) {
  const size = core.lengthBytesUTF8(text) + 1;
  const pointer = core._malloc(size);
  core.stringToUTF8(text, pointer, size);
  try {
    return use(pointer);
  } finally {
    core._free(pointer);
  }
}

// Open on a file's bytes: true when the module's run is now the opened one.
function openRunBytes(bytes, name) {
  core.FS.writeFile("/opened.mimic", bytes);
  const status = withString(name, (namePointer) =>
      withString("/opened.mimic", (pathPointer) => core._mimic_open_run(pathPointer, namePointer)));
  core.FS.unlink("/opened.mimic");
  return status === 0;
}

function openRunText(text) {
  return openRunBytes(new TextEncoder().encode(text), SAVE_NAME);
}

async function openChosenFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (bytes.length === 0) {
    say(T.emptyFile(file.name), "error");
    return;
  }
  // The module keeps its run when it refuses a file.
  if (!openRunBytes(bytes, file.name)) {
    showMessages();
    return;
  }
  // The opened run becomes the base of a run started as a reload starts one, with the run it
  // replaces kept for Undo.
  const text = core.UTF8ToString(core._mimic_run_file_text());
  const undoable = replaceRun({ base: text, actions: [], savedCount: 0 });
  say(undoable ? T.openedUndoable(file.name) : T.opened(file.name), "done");
}

function saveRun() {
  const text = core.UTF8ToString(core._mimic_run_file_text());
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  link.download = SAVE_NAME;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  savedCount = actions.length;
  store.save(runNow());
  showStorageNotice();
}

// ----- storage -----

// What the storage's state asks the person to know: nothing, a refusal or a full storage (with
// Save offered), or another tab's change of this run.
function showStorageNotice() {
  const problem = store.problem();
  const notice = $("notice");
  if (problem === null) {
    if (notice.dataset.kind !== "tab") notice.hidden = true;
    return;
  }
  notice.dataset.kind = problem;
  $("notice-text").textContent = T.storage[problem];
  $("notice-save").hidden = false;
  $("notice-reload").hidden = true;
  notice.hidden = false;
}

function showTabNotice() {
  const notice = $("notice");
  notice.dataset.kind = "tab";
  $("notice-text").textContent = T.otherTab;
  $("notice-save").hidden = false;
  $("notice-reload").hidden = false;
  notice.hidden = false;
}

// ----- output -----

function colourToHex(colour) {
  const r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return "#" + [r, g, b].map((v) => v.toString(16).padStart(2, "0")).join("");
}

function hexToColour(hex) {
  const v = parseInt(hex.slice(1), 16);
  return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
}

// The last output face as a PNG blob, through a canvas.
function facePng(side) {
  const canvas = document.createElement("canvas");
  canvas.width = side;
  canvas.height = side;
  blit(canvas, core._mimic_output_face_picture(side), side, side);
  return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
}

let downloadUrls = [];

function offerDownloads(files, caption = "") {
  $("exported").textContent = caption;
  for (const url of downloadUrls) URL.revokeObjectURL(url);
  downloadUrls = [];
  const list = $("downloads");
  list.replaceChildren();
  for (const [name, blob] of files) {
    const url = URL.createObjectURL(blob);
    downloadUrls.push(url);
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.textContent = name;
    const item = document.createElement("li");
    item.append(link);
    list.append(item);
  }
}

// The output command, `run` writing into the module's folder (the grid's face at a point, the
// focus cell's or the preview's), whose files then become the downloads; the message comes
// when they are there.
async function output(run) {
  for (const name of OUTPUT_FILES) {
    try { core.FS.unlink(`/Output/${name}`); } catch (e) { /* not there */ }
  }
  const result = run();
  if (result < 0) {
    showMessages();
    return;
  }
  const messages = takeMessages();
  const files = [
    ["mimicesakuhin.png", await facePng(EXPORT_SIZE)],
    ["mimicesakuhin.svg", new Blob([core.UTF8ToString(core._mimic_output_face_svg(EXPORT_SIZE))],
                                   { type: "image/svg+xml" })],
  ];
  for (const name of OUTPUT_FILES) {
    let bytes;
    try { bytes = core.FS.readFile(`/Output/${name}`); } catch (e) { continue; }
    files.push([name, new Blob([bytes], { type: "application/octet-stream" })]);
  }
  const g = core._mimic_output_generation(), p = core._mimic_output_position();
  offerDownloads(files, T.exported(T.faceName(g, p)));
  if (messages.some(isFailure)) showMessages(messages);
  else say(T.exportReady(T.faceName(g, p)), "done");
}

const outputAt = (x, y) => output(() => core._mimic_output(0, x, y));
const outputFocused = () => output(() => core._mimic_output_focused());
const outputPreview = () => output(() => core._mimic_output(1, 0, 0));

// ----- the family view -----

function openFamily(code) {
  showFamily({
    core, T, code, blit,
    browse: (g) => {
      if (core._mimic_browse_to(g) !== 1) return;
      record(["v", g]);
      paintGrid();
      paintPreview();
      updateStatus();
    },
    done: () => gridCanvas.focus(),
  });
}

// ----- controls -----

// Whether a key belongs to the focused control rather than to the grid: a button or a link
// takes Enter and Space, a text or number field every key, the slider its arrows.
function keyForControl(target, key) {
  if (target === gridCanvas || target === document.body) return false;
  if (target instanceof HTMLInputElement) {
    if (target.type === "range") return key.startsWith("Arrow") || key === "Home" || key === "End" || key.startsWith("Page");
    if (target.type === "checkbox") return key === " ";
    return key !== "Escape";
  }
  if (target instanceof HTMLSelectElement) return key !== "Escape";
  if (target instanceof HTMLButtonElement || target instanceof HTMLAnchorElement) {
    return key === "Enter" || key === " ";
  }
  return target.closest?.("dialog, #face-menu") != null;
}

function buildColourPickers() {
  const box = $("colours");
  T.colourNames.forEach((name, slot) => {
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.type = "color";
    input.dataset.slot = String(slot);
    input.addEventListener("input", () => setColour(slot, hexToColour(input.value), false));
    input.addEventListener("change", () => setColour(slot, hexToColour(input.value), true));
    label.append(input, name);
    box.append(label);
  });
}

function connectPointer() {
  let lastRight = { time: -1e9, x: 0, y: 0, canvas: null };
  // Two right presses close in time and place on the same view are a right double click; the
  // face menu opens at the first and gives way to the output at the second.
  document.addEventListener("mousedown", (e) => {
    if (e.button !== 2) return;
    const canvas = lastRight.canvas;
    if (!canvas || e.timeStamp - lastRight.time >= RIGHT_DOUBLE_CLICK_MS ||
        Math.abs(e.clientX - lastRight.x) >= 8 || Math.abs(e.clientY - lastRight.y) >= 8) {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
    lastRight = { time: -1e9, x: 0, y: 0, canvas: null };
    $("face-menu").hidden = true;
    const [x, y] = pointIn(canvas, e);
    if (canvas === gridCanvas) outputAt(x, y);
    else outputPreview();
    canvas.focus();
  }, true);
  for (const canvas of [gridCanvas, previewCanvas]) {
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("mousedown", (e) => {
      if (e.sourceCapabilities?.firesTouchEvents) return;  // a touch's own mouse events
      setInput("mouse");
      if (e.button !== 2) return;
      lastRight = { time: e.timeStamp, x: e.clientX, y: e.clientY, canvas };
      const [x, y] = pointIn(canvas, e);
      const code = canvas === gridCanvas ? core._mimic_face_at(x, y) : core._mimic_preview_face();
      if (code < 0) return;
      const exportFace = canvas === gridCanvas ? () => outputAt(x, y) : outputPreview;
      openFaceMenu(code, e.clientX + 2, e.clientY + 2, exportFace);
    });
  }
  // A press elsewhere closes the menu (a pointer's press: the mouse events a touch makes after
  // a long press come when the menu is already open under the finger).
  document.addEventListener("pointerdown", (e) => {
    if (!$("face-menu").hidden && !$("face-menu").contains(e.target)) closeFaceMenu();
  });
  $("face-menu").addEventListener("contextmenu", (e) => e.preventDefault());
  gridCanvas.addEventListener("mousemove", (e) => {
    if (e.sourceCapabilities?.firesTouchEvents) return;
    const [x, y] = pointIn(gridCanvas, e);
    if (core._mimic_hover(x, y)) paintPreview();
    showFocus();
  });
  gridCanvas.addEventListener("dblclick", (e) => {
    if (e.button !== 0) return;
    const [x, y] = pointIn(gridCanvas, e);
    toggleAt(x, y);
  });

  // Touch: a tap brings the focus (and the preview) to a face, a double tap marks it, a long
  // press or the menu button on the focus cell opens its menu.
  let press = null;
  gridCanvas.addEventListener("pointerdown", (e) => {
    if (e.pointerType === "mouse") return;
    setInput("touch");
    const [x, y] = pointIn(gridCanvas, e);
    const cell = Math.floor(y / cellSize) * COLUMNS + Math.floor(x / cellSize);
    if (cell < 0 || cell >= PAGE) return;
    if (core._mimic_set_focus(cell)) paintPreview();
    // The menu button comes to this face once the finger has lifted: the tap's own click must
    // not land on it.
    $("face-button").style.visibility = "hidden";
    showFocus();
    press = { x: e.clientX, y: e.clientY, timer: setTimeout(() => {
      press = null;
      held = true;
      openMenuForFocus();
    }, LONG_PRESS_MS) };
  });
  // The finger that held a face down lifts over the menu: a click where and when it lifts is
  // not a choice (a later tap is).
  let held = false;
  let lifted = null;
  document.addEventListener("click", (e) => {
    const swallow = lifted !== null && e.timeStamp - lifted.time < 300 &&
                    Math.hypot(e.clientX - lifted.x, e.clientY - lifted.y) < 12;
    lifted = null;
    if (!swallow) return;
    e.preventDefault();
    e.stopPropagation();
  }, true);
  const endPress = (e) => {
    if (press) clearTimeout(press.timer);
    press = null;
    if (held && e.type === "pointerup") lifted = { x: e.clientX, y: e.clientY, time: e.timeStamp };
    held = false;
    setTimeout(() => { $("face-button").style.visibility = ""; }, 350);
  };
  gridCanvas.addEventListener("pointermove", (e) => {
    if (press && Math.hypot(e.clientX - press.x, e.clientY - press.y) > 10) endPress();
  });
  gridCanvas.addEventListener("pointerup", endPress);
  gridCanvas.addEventListener("pointercancel", endPress);
  $("face-button").addEventListener("click", () => openMenuForFocus());
}

function connectKeys() {
  $("face-menu").addEventListener("keydown", (e) => {
    const entries = menuEntries();
    const at = entries.indexOf(document.activeElement);
    const moves = { ArrowDown: 1, ArrowUp: -1, Home: -at, End: entries.length - 1 - at };
    if (e.key === "Escape" || e.key === "Tab") {
      e.preventDefault();
      closeFaceMenu();
    } else if (e.key in moves) {
      e.preventDefault();
      entries[(at + moves[e.key] + entries.length) % entries.length].focus();
    }
    e.stopPropagation();
  });
  window.addEventListener("keydown", (e) => {
    if (e.key === "Tab" || e.key.startsWith("Arrow")) setInput("keys");
    if (e.target.closest?.("dialog")) return;
    const control = e.target !== gridCanvas && e.target !== document.body;
    const command = e.ctrlKey || e.metaKey;
    // Undo and Redo everywhere but in a field that has its own.
    const field = e.target instanceof HTMLInputElement && e.target.type === "number";
    if (command && !e.altKey && !field) {
      const key = e.key.toLowerCase();
      if (key === "z" && !e.shiftKey) {
        e.preventDefault();
        setInput("keys");
        undo();
        return;
      }
      if (key === "y" || (key === "z" && e.shiftKey)) {
        e.preventDefault();
        setInput("keys");
        redo();
        return;
      }
      if (key === "e" && !control) {
        e.preventDefault();
        setInput("keys");
        outputFocused();
        return;
      }
    }
    if (e.key === "Escape" && !$("face-menu").hidden) {
      e.preventDefault();
      closeFaceMenu();
      return;
    }
    if (e.key === "Escape" && control) {
      // Back to the grid from any side control.
      e.preventDefault();
      if (e.target instanceof HTMLInputElement && e.target.type === "number") showStrength();
      gridCanvas.focus();
      return;
    }
    if (keyForControl(e.target, e.key)) return;
    if (e.target === gridCanvas) {
      if (e.key === "ContextMenu" || (e.key === "F10" && e.shiftKey)) {
        e.preventDefault();
        setInput("keys");
        openMenuForFocus();
        return;
      }
      if (e.key in FOCUS && !command) {
        e.preventDefault();
        setInput("keys");
        moveFocus(FOCUS[e.key]);
        return;
      }
      // Tab goes round the cells and leaves the grid past its last (Shift+Tab its first), so
      // the keys are never held there.
      if (e.key === "Tab") {
        const cell = core._mimic_focus_cell();
        if (e.shiftKey ? cell === 0 : cell === PAGE - 1) return;
        e.preventDefault();
        setInput("keys");
        moveFocus(e.shiftKey ? FOCUS_PREVIOUS_ROUND : FOCUS_NEXT_ROUND);
        return;
      }
      if (e.key === " ") {
        e.preventDefault();
        setInput("keys");
        markDone(core._mimic_toggle_focused());
        return;
      }
    }
    const keys = { Enter: KEY_ENTER, ArrowUp: KEY_UP, ArrowDown: KEY_DOWN };
    if (!(e.key in keys) || command) return;
    e.preventDefault();
    if (e.target === gridCanvas) setInput("keys");
    pressKey(keys[e.key], e.shiftKey, e.timeStamp);
    if (control && e.target.type !== "range") gridCanvas.focus();
  });
  gridCanvas.addEventListener("focus", showFocus);
}

function connect() {
  connectPointer();
  connectKeys();
  $("breed").addEventListener("click", (e) => pressKey(KEY_ENTER, false, e.timeStamp));
  $("older").addEventListener("click", (e) => pressKey(KEY_UP, false, e.timeStamp));
  $("newer").addEventListener("click", (e) => pressKey(KEY_DOWN, false, e.timeStamp));
  $("undo").addEventListener("click", undo);
  $("redo").addEventListener("click", redo);
  // The breeding mode of this run, and of the runs started from now on (as the program's
  // Breeding menu).
  $("breeding").addEventListener("change", () => {
    const mode = MODES.indexOf($("breeding").value);
    core._mimic_set_breeding_mode(mode);
    record(["b", mode]);
    try { localStorage.setItem(MODE_KEY, MODES[mode]); } catch (e) { /* this tab only */ }
    updateStatus();
    gridCanvas.focus();
  });
  $("reset-colours").addEventListener("click", () => {
    core._mimic_reset_colors();
    record(["r"]);
    changed();
    paintGrid();
    paintPreview();
    updateStatus();
  });
  $("export").addEventListener("click", outputPreview);
  $("strength-range").addEventListener("input", () => setStrength(Number($("strength-range").value), false));
  $("strength-range").addEventListener("change", () => setStrength(Number($("strength-range").value), true));
  $("strength-number").addEventListener("input", () => {
    if ($("strength-number").value !== "") setStrength(Number($("strength-number").value), false);
  });
  $("strength-number").addEventListener("change", () => {
    if ($("strength-number").value === "") showStrength();
    else setStrength(Number($("strength-number").value), true);
  });
  $("strength-number").addEventListener("keydown", (e) => {
    if (e.key !== "Enter") return;
    e.preventDefault();
    $("strength-number").dispatchEvent(new Event("change"));
    gridCanvas.focus();
  });
  $("save-run").addEventListener("click", saveRun);
  $("family-close").addEventListener("click", () => $("family").close());
  $("notice-save").addEventListener("click", saveRun);
  $("notice-reload").addEventListener("click", () => location.reload());
  $("open-run").addEventListener("click", () => $("open-file").click());
  $("open-file").addEventListener("change", () => {
    const file = $("open-file").files[0];
    $("open-file").value = "";
    if (file) openChosenFile(file);
  });
  $("new-run").addEventListener("click", () => {
    const undoable = replaceRun(freshRun());
    say(undoable ? T.newRunUndoable : "");
  });
  // After a button or the switch, the keys go to the grid again.
  for (const control of document.querySelectorAll(
           "header button, #reset-colours, #export, #face-button")) {
    control.addEventListener("click", () => {
      if ($("face-menu").hidden) gridCanvas.focus();
    });
  }
  store.onOtherTab(showTabNotice);
  let resizeTimer = 0;
  let laidOut = [0, 0];
  relayout = () => {
    clearTimeout(resizeTimer);
    resizeTimer = setTimeout(() => {
      const box = $("grid-pane").getBoundingClientRect();
      const hint = $("hint").getBoundingClientRect().height;
      const now = [box.width, box.height, hint, devicePixelRatio];
      if (now.every((v, i) => v === laidOut[i])) return;
      laidOut = now;
      layout();
      paintGrid();
      paintPreview();
    }, 100);
  };
  window.addEventListener("resize", relayout);
  // The toolbar, the notice and the status line wrap to more lines on a narrow screen: the grid
  // follows the room they leave.
  new ResizeObserver(relayout).observe($("grid-pane"));
  // A window moved to a screen of another pixel density keeps its size in CSS pixels (no
  // resize event), but the views are drawn in device pixels: watch the density too.
  const watchDensity = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
      relayout();
      watchDensity();
    }, { once: true });
  };
  watchDensity();
}

// The service worker keeps the page and the module for a reload without network; a new
// version waits until the person reloads (the notice offers it), so a page never runs half old.
function registerOffline() {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  navigator.serviceWorker.register("sw.js").then((registration) => {
    const offer = (worker) => {
      if (!navigator.serviceWorker.controller) return;  // the first install: nothing to replace
      $("update").hidden = false;
      $("update-reload").onclick = () => worker.postMessage("activate");
    };
    const watch = (worker) => worker?.addEventListener("statechange", () => {
      if (worker.state === "installed") offer(worker);
    });
    // A new version may already be waiting, or installing, when the page gets here.
    if (registration.waiting) offer(registration.waiting);
    watch(registration.installing);
    registration.addEventListener("updatefound", () => watch(registration.installing));
    // Asked at once rather than whenever the browser gets to it (offline this fails quietly).
    registration.update().catch(() => {});
  }).catch(() => { /* no offline copy: the page works online as before */ });
  let reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (reloading || $("update").hidden) return;
    reloading = true;
    location.reload();
  });
}

async function main() {
  document.documentElement.lang = language;
  document.title = T.title;
  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = T[element.dataset.text];
  }
  for (const element of document.querySelectorAll("[data-title]")) {
    element.title = T[element.dataset.title];
  }
  for (const element of document.querySelectorAll("[data-label]")) {
    element.setAttribute("aria-label", T[element.dataset.label]);
  }
  document.body.dataset.input = input;
  $("hint").textContent = T.hints[input];
  $("no-locks").textContent = T.noLocks[input];
  buildColourPickers();
  reserveLayout();
  // The module downloads and compiles on other threads once the page has been shown with its
  // words (on a slow network they come first), compiled while it streams in.
  await new Promise(afterPaint);
  const loading = createMimicCore({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiateStreaming(fetch("mimic-core.wasm"), imports)
          .then((result) => receive(result.instance, result.module));
      return {};
    },
  });
  core = await loading;
  performance.mark("module-ready");
  // The status line holds its text before the first layout, which measures the room it leaves.
  $("status").textContent = englishStatus(0, 0);
  // A stored run that no longer opens gives way to a fresh one.
  const stored = store.load();
  const fresh = stored.base === null && stored.actions.length === 0;
  if (!startRun(fresh ? { ...freshRun(), previous: stored.previous } : stored)) startRun(freshRun());
  performance.mark("grid-painted");
  connect();
  showStorageNotice();
  afterPaint(() => { timings.firstPaint = performance.now(); });
  gridCanvas.focus();
  registerOffline();
}

// For the tests and anyone curious: the run's figures.
window.mimic = {
  timings,
  cellSize: () => cellSize,
  newest: () => core._mimic_newest(),
  viewed: () => core._mimic_viewed(),
  focusCell: () => core._mimic_focus_cell(),
  actions: () => actions.slice(),
  strengthUsed: () => core._mimic_preview_exaggeration_used(),
  runId: () => store.id(),
  // Every message the core can give, and one worded in the page's language.
  messageCodes: () => JSON.parse(core.UTF8ToString(core._mimic_message_codes())),
  messageText: (message) => messageText(T, message),
  lineage: () => $("preview-face").title,
};

main();
