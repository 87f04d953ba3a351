// The page's driver: loads the module, lays the grid and the preview out in device pixels,
// forwards the mouse and the keys to the run, shows its pictures, the caricature strength and
// the feature locks, keeps the run in the browser's storage and offers the output files as
// downloads.
import { chooseLanguage, englishStatus, lineageText, messageText, textsFor } from "./texts.js";

const STORAGE_KEY = "mimic.run.v1";
const SAVE_NAME = "run.mimic";
const KEY_ENTER = 0, KEY_UP = 1, KEY_DOWN = 2;
const EFFECT_REPAINT = 1;
const COLUMNS = 6, ROWS = 4;
const RIGHT_DOUBLE_CLICK_MS = 500;
const EXPORT_SIZE = 600;  // the side of the PNG and SVG downloads, as the program's default
// What the output command writes, in the order the downloads list them.
const OUTPUT_FILES = ["face.txt", "haegiwa.txt", "kamiyouso.txt", "colordata.txt", "Rireki.txt",
                      "mimicesakuhin.bmp", "mimicesakuhin_big.bmp"];

const language = chooseLanguage(location.search, navigator.languages || [navigator.language]);
const T = textsFor(language);
const $ = (id) => document.getElementById(id);
const gridCanvas = $("grid");
const previewCanvas = $("preview");

let core = null;
// The run file the run was opened from (its text as the module saves it), or null for a run
// from generation 0; kept in storage with the actions done since.
let base = null;
// Everything done to the run since it started or was opened, replayed after a reload:
// ["m", generation, cell] a mark toggled, ["k", key, shift] a key, ["g", on] the guard,
// ["c", slot, colour] a colour, ["r"] the start colours back, ["x", percent] the caricature
// strength, ["l", region, generation, position] a feature locked to a face, ["u", region] a
// lock removed.
let actions = [];
let cellSize = 0;
const timings = { firstPaint: null, lastBreed: null, lastBreedWork: null, lastPreview: null };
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
// their client sizes; the grid is exactly its 6 x 4 cells.
function layout() {
  const ratio = window.devicePixelRatio || 1;
  const pane = $("grid-pane").getBoundingClientRect();
  // The hint under the grid keeps its lines: the grid takes the height left above it.
  const hint = $("grid-pane").querySelector(".hint");
  const height = pane.height - hint.getBoundingClientRect().height -
                 parseFloat(getComputedStyle(hint).marginTop);
  const fit = Math.min(Math.floor(pane.width * ratio / COLUMNS), Math.floor(height * ratio / ROWS));
  const cell = Math.max(2, Math.floor(fit / 2) * 2);
  cellSize = core._mimic_set_grid_size(COLUMNS * cell, ROWS * cell);
  gridCanvas.width = core._mimic_grid_width();
  gridCanvas.height = core._mimic_grid_height();
  gridCanvas.style.width = `${gridCanvas.width / ratio}px`;
  gridCanvas.style.height = `${gridCanvas.height / ratio}px`;

  const side = Math.max(2, Math.floor(previewCanvas.parentElement.clientWidth * ratio));
  core._mimic_set_preview_size(side, side);
  previewCanvas.width = core._mimic_preview_width();
  previewCanvas.height = core._mimic_preview_height();
  previewCanvas.style.height = `${previewCanvas.height / ratio}px`;
}

// A mouse event's point in the canvas's device pixels.
function pointIn(canvas, event) {
  const box = canvas.getBoundingClientRect();
  return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
          Math.floor((event.clientY - box.top) * canvas.height / box.height)];
}

// ----- status -----

// The module's messages since the last call, worded from texts.js.
function showMessages() {
  const messages = JSON.parse(core.UTF8ToString(core._mimic_take_messages()));
  if (messages.length === 0) return;
  $("message").textContent = messages.map((m) => messageText(T, m)).join("  ");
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
  $("breed").disabled = marked === 0;
  $("guard").checked = core._mimic_guard() === 1;
  for (const input of document.querySelectorAll("#colours input")) {
    input.value = colourToHex(core._mimic_color(Number(input.dataset.slot)));
  }
  showStrength();
  showLocks();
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
    remove.dataset.region = String(region);
    remove.addEventListener("click", () => {
      core._mimic_unlock(region);
      record(["u", region]);
      showLocks();
      const next = list.querySelector("button") || $("strength-number");
      next.focus();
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

// The face menu: the regions of one face, each ticked while locked to it, at a point of the
// page (CSS pixels). Arrow keys move between the entries, Escape closes it.
let menuReturn = null;  // what had the focus before the menu opened

function openFaceMenu(code, left, top) {
  menuReturn = document.activeElement;
  const menu = $("face-menu");
  $("face-menu-title").textContent = T.faceMenuTitle(faceLabel(code));
  const items = $("face-menu-items");
  items.replaceChildren();
  T.regionNames.forEach((name, region) => {
    const from = core._mimic_locked_to(region);
    const item = document.createElement("button");
    item.setAttribute("role", "menuitemcheckbox");
    item.setAttribute("aria-checked", String(from === code));
    item.dataset.region = String(region);
    const mark = document.createElement("span");
    mark.className = "tick";
    mark.textContent = from === code ? "✓" : "";
    item.append(mark, name);
    if (from >= 0 && from !== code) {
      const note = document.createElement("span");
      note.className = "note";
      note.textContent = T.lockedElsewhere(faceLabel(from));
      item.append(note);
    }
    item.addEventListener("click", () => {
      toggleLock(region, code);
      closeFaceMenu();
    });
    items.append(item);
  });
  menu.hidden = false;
  const box = menu.getBoundingClientRect();
  menu.style.left = `${Math.max(0, Math.min(left, window.innerWidth - box.width - 4))}px`;
  menu.style.top = `${Math.max(0, Math.min(top, window.innerHeight - box.height - 4))}px`;
  items.firstElementChild.focus();
}

function closeFaceMenu() {
  const menu = $("face-menu");
  if (menu.hidden) return;
  menu.hidden = true;
  (menuReturn && document.contains(menuReturn) ? menuReturn : gridCanvas).focus();
}

// The menu for the face the preview shows, from the keyboard: beside its cell when the grid
// shows its generation, else beside the preview.
function openMenuForPreviewFace() {
  const code = core._mimic_preview_face();
  const g = Math.floor(code / 100), p = code % 100;
  let box = previewCanvas.getBoundingClientRect();
  if (g === core._mimic_viewed() && p < COLUMNS * ROWS) {
    const grid = gridCanvas.getBoundingClientRect();
    const side = grid.width / COLUMNS;
    box = { left: grid.left + (p % COLUMNS) * side, top: grid.top + Math.floor(p / COLUMNS) * side,
            width: side, height: side };
  }
  openFaceMenu(code, box.left + box.width / 2, box.top + box.height / 2);
}

// ----- the run's actions (each is done, then recorded) -----

function apply(action) {
  switch (action[0]) {
    case "m": return core._mimic_toggle_mark(action[1], action[2]) >= 0;
    case "k": return core._mimic_key(action[1], action[2]) === EFFECT_REPAINT;
    case "g": core._mimic_set_guard(action[1]); return true;
    case "c": core._mimic_set_color(action[1], action[2]); return true;
    case "r": core._mimic_reset_colors(); return true;
    case "x": core._mimic_set_exaggeration(action[1]); return true;
    case "l": core._mimic_lock(action[1], action[2], action[3]); return true;
    case "u": core._mimic_unlock(action[1]); return true;
    default: return false;
  }
}

// Records an action (null records nothing new: the storage takes the run as it stands).
// Strengths in a row are one: only the last counts.
function record(action) {
  if (action !== null && action[0] === "x" && actions.length > 0 && actions.at(-1)[0] === "x") {
    actions[actions.length - 1] = action;
  } else if (action !== null) {
    actions.push(action);
  }
  try {
    localStorage.setItem(STORAGE_KEY, JSON.stringify({ base, actions }));
  } catch (e) {
    // Storage full or refused: the run goes on, only a reload will not bring it back.
  }
}

function pressKey(key, shift, startTime) {
  const repaint = core._mimic_key(key, shift ? 1 : 0) === EFFECT_REPAINT;
  record(["k", key, shift ? 1 : 0]);
  showMessages();
  if (key === KEY_ENTER && repaint && core._mimic_lock_groups_kept() > 0) {
    $("message").textContent = T.groupsKept(core._mimic_lock_groups_kept());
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

function toggleAt(x, y) {
  const cell = core._mimic_toggle_at(x, y);
  if (cell < 0) return;
  record(["m", core._mimic_viewed(), cell]);
  showGrid();
  updateStatus();
}

function setColour(slot, colour, keep) {
  core._mimic_set_color(slot, colour);
  if (keep) record(["c", slot, colour]);
  paintGrid();
  paintPreview();
}

// A run from generation 0 or from the stored run file, then the recorded actions done again in
// order. The preview is painted after the grid has been shown.
function startRun(stored) {
  const made = stored.base === null ? core._mimic_new_run() === 0 : openRunText(stored.base);
  if (!made) {
    showMessages();
    return false;
  }
  base = stored.base;
  layout();
  paintGrid();  // the grid's first paint comes before any action, as in the program
  actions = [];
  for (const action of stored.actions) {
    if (!Array.isArray(action)) break;
    apply(action);
    actions.push(action);
  }
  core._mimic_take_messages();
  if (actions.length > 0) paintGrid();
  updateStatus();
  requestAnimationFrame(() => setTimeout(paintPreview, 0));
  return true;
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
  if (!openRunBytes(bytes, file.name)) {
    showMessages();
    return;
  }
  base = core.UTF8ToString(core._mimic_run_file_text());
  actions = [];
  record(null);
  offerDownloads([]);
  $("message").textContent = "";
  layout();
  paintGrid();
  paintPreview();
  updateStatus();
}

function saveRun() {
  const text = core.UTF8ToString(core._mimic_run_file_text());
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  link.download = SAVE_NAME;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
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

// The output command (mode 0: the grid's face at x, y; mode 1: the preview's face) into the
// module's folder, whose files then become the downloads.
async function output(mode, x, y) {
  for (const name of OUTPUT_FILES) {
    try { core.FS.unlink(`/Output/${name}`); } catch (e) { /* not there */ }
  }
  const result = core._mimic_output(mode, x, y);
  showMessages();
  if (result < 0) return;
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
  offerDownloads(files, T.exported(T.faceName(core._mimic_output_generation(), core._mimic_output_position())));
}

// ----- controls -----

// Whether a key belongs to the focused control rather than to the grid: Enter on a button
// clicks it, and a colour picker or the switch keeps its keys.
function keyForControl(target, key) {
  return target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
         (key === "Enter" && target instanceof HTMLButtonElement);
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

function connect() {
  let lastRight = { time: -1e9, x: 0, y: 0, canvas: null };
  // Two right presses close in time and place on the same view are a right double click.
  const rightDoubleClick = (canvas, event) => {
    const [x, y] = pointIn(canvas, event);
    const twice = lastRight.canvas === canvas && event.timeStamp - lastRight.time < RIGHT_DOUBLE_CLICK_MS &&
                  Math.abs(x - lastRight.x) < 8 && Math.abs(y - lastRight.y) < 8;
    lastRight = twice ? { time: -1e9, x: 0, y: 0, canvas: null } : { time: event.timeStamp, x, y, canvas };
    return twice ? [x, y] : null;
  };
  // A right press on a face that no second press follows within the double-click time opens
  // the face menu, as in the program.
  let menuTimer = 0;
  for (const canvas of [gridCanvas, previewCanvas]) {
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("mousedown", (e) => {
      if (e.button !== 2) return;
      clearTimeout(menuTimer);
      const point = rightDoubleClick(canvas, e);
      if (point) {
        output(canvas === gridCanvas ? 0 : 1, point[0], point[1]);
        return;
      }
      const [x, y] = pointIn(canvas, e);
      const code = canvas === gridCanvas ? core._mimic_face_at(x, y) : core._mimic_preview_face();
      if (code < 0) return;
      const [left, top] = [e.clientX, e.clientY];
      menuTimer = setTimeout(() => openFaceMenu(code, left, top), RIGHT_DOUBLE_CLICK_MS);
    });
  }
  document.addEventListener("mousedown", (e) => {
    if (!$("face-menu").hidden && !$("face-menu").contains(e.target)) closeFaceMenu();
  });
  $("face-menu").addEventListener("keydown", (e) => {
    const entries = [...$("face-menu-items").children];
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
  $("face-menu").addEventListener("contextmenu", (e) => e.preventDefault());
  gridCanvas.addEventListener("mousemove", (e) => {
    const [x, y] = pointIn(gridCanvas, e);
    if (core._mimic_hover(x, y)) paintPreview();
  });
  gridCanvas.addEventListener("dblclick", (e) => {
    if (e.button !== 0) return;
    const [x, y] = pointIn(gridCanvas, e);
    toggleAt(x, y);
  });
  window.addEventListener("keydown", (e) => {
    if ((e.key === "ContextMenu" || (e.key === "F10" && e.shiftKey)) && e.target === gridCanvas) {
      e.preventDefault();
      openMenuForPreviewFace();
      return;
    }
    const keys = { Enter: KEY_ENTER, ArrowUp: KEY_UP, ArrowDown: KEY_DOWN };
    if (!(e.key in keys) || keyForControl(e.target, e.key)) return;
    e.preventDefault();
    pressKey(keys[e.key], e.shiftKey, e.timeStamp);
  });
  $("breed").addEventListener("click", (e) => pressKey(KEY_ENTER, false, e.timeStamp));
  $("older").addEventListener("click", (e) => pressKey(KEY_UP, false, e.timeStamp));
  $("newer").addEventListener("click", (e) => pressKey(KEY_DOWN, false, e.timeStamp));
  $("guard").addEventListener("change", () => {
    const on = $("guard").checked ? 1 : 0;
    core._mimic_set_guard(on);
    record(["g", on]);
  });
  $("reset-colours").addEventListener("click", () => {
    core._mimic_reset_colors();
    record(["r"]);
    paintGrid();
    paintPreview();
    updateStatus();
  });
  $("export").addEventListener("click", () => output(1, 0, 0));
  $("strength-range").addEventListener("input", () => setStrength(Number($("strength-range").value), false));
  $("strength-range").addEventListener("change", () => setStrength(Number($("strength-range").value), true));
  $("strength-number").addEventListener("input", () => {
    if ($("strength-number").value !== "") setStrength(Number($("strength-number").value), false);
  });
  $("strength-number").addEventListener("change", () => {
    if ($("strength-number").value === "") showStrength();
    else setStrength(Number($("strength-number").value), true);
  });
  $("save-run").addEventListener("click", saveRun);
  $("open-run").addEventListener("click", () => $("open-file").click());
  $("open-file").addEventListener("change", () => {
    const file = $("open-file").files[0];
    $("open-file").value = "";
    if (file) openChosenFile(file);
  });
  $("new-run").addEventListener("click", () => {
    if (actions.length > 0 && !confirm(T.confirmNew)) return;
    localStorage.removeItem(STORAGE_KEY);
    offerDownloads([]);
    $("message").textContent = "";
    startRun({ base: null, actions: [] });
  });
  // After a button or the switch, the keys go to the grid again.
  for (const control of document.querySelectorAll("header button, #guard, #reset-colours, #export")) {
    control.addEventListener("click", () => gridCanvas.focus());
  }
  let resizeTimer = 0;
  const relayout = () => {
    clearTimeout(resizeTimer);
    resizeTimer = setTimeout(() => {
      layout();
      paintGrid();
      paintPreview();
    }, 100);
  };
  window.addEventListener("resize", relayout);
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

// The stored run: { base, actions }, or a run from generation 0 when there is none.
function storedRun() {
  try {
    const stored = JSON.parse(localStorage.getItem(STORAGE_KEY) || "null");
    if (stored && Array.isArray(stored.actions)) {
      return { base: typeof stored.base === "string" ? stored.base : null, actions: stored.actions };
    }
  } catch (e) {
    // Not ours or damaged: start afresh.
  }
  return { base: null, actions: [] };
}

async function main() {
  // The module downloads and compiles on other threads while the page lays itself out here.
  const loading = createMimicCore({
    // The download index.html started, compiled while it streams in.
    instantiateWasm(imports, receive) {
      WebAssembly.instantiateStreaming(window.mimicWasm || fetch("mimic-core.wasm"), imports)
          .then((result) => receive(result.instance, result.module));
      return {};
    },
  });
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = T[element.dataset.text];
  }
  for (const element of document.querySelectorAll("[data-title]")) {
    element.title = T[element.dataset.title];
  }
  for (const element of document.querySelectorAll("[data-label]")) {
    element.setAttribute("aria-label", T[element.dataset.label]);
  }
  buildColourPickers();
  $("grid-pane").getBoundingClientRect();
  core = await loading;
  performance.mark("module-ready");
  // A stored run that no longer opens gives way to a fresh one.
  if (!startRun(storedRun())) startRun({ base: null, actions: [] });
  performance.mark("grid-painted");
  connect();
  afterPaint(() => { timings.firstPaint = performance.now(); });
  gridCanvas.focus();
}

// For the tests and anyone curious: the run's figures.
window.mimic = {
  timings,
  cellSize: () => cellSize,
  newest: () => core._mimic_newest(),
  viewed: () => core._mimic_viewed(),
  actions: () => actions.slice(),
  strengthUsed: () => core._mimic_preview_exaggeration_used(),
  // Every message the core can give, and one worded in the page's language.
  messageCodes: () => JSON.parse(core.UTF8ToString(core._mimic_message_codes())),
  messageText: (message) => messageText(T, message),
  lineage: () => $("preview-face").title,
};

main();
