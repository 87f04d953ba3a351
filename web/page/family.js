// The family view: a face's ancestry back to generation 0 as rows of small faces, newest at
// the top, with a line from each face to its parents (grey) and to the face its hairline came
// from (brown), as the program's family window draws it; choosing a face browses the grid to
// its generation.

const FACE_SIDE = 72;  // CSS pixels, as the program's family window
const SVG = "http://www.w3.org/2000/svg";

export function showFamily({ core, T, code, blit, browse, done }) {
  const label = (c) => T.faceName(Math.floor(c / 100), c % 100);
  const dialog = document.getElementById("family");
  const tree = document.getElementById("family-tree");
  document.getElementById("family-title").textContent = T.familyTitle(label(code));
  const count = core._mimic_family(Math.floor(code / 100), code % 100);
  const members = Array.from(new Int32Array(core.HEAPU8.buffer, core._mimic_family_members(), count));
  tree.replaceChildren();
  const lines = document.createElementNS(SVG, "svg");
  lines.setAttribute("aria-hidden", "true");
  lines.classList.add("family-lines");
  tree.append(lines);
  const ratio = window.devicePixelRatio || 1;
  const side = Math.round(FACE_SIDE * ratio);
  const buttons = new Map();
  let row = null;
  let rowGeneration = -1;
  for (const member of members) {
    const g = Math.floor(member / 100);
    if (g !== rowGeneration) {
      row = document.createElement("div");
      row.className = "family-row";
      row.setAttribute("role", "group");
      row.setAttribute("aria-label", T.generationLabel(g));
      tree.append(row);
      rowGeneration = g;
    }
    const button = document.createElement("button");
    button.className = "family-face";
    button.setAttribute("aria-label", T.familyFace(label(member)));
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = side;
    canvas.style.width = canvas.style.height = `${FACE_SIDE}px`;
    blit(canvas, core._mimic_face_picture(g, member % 100, side), side, side);
    const caption = document.createElement("span");
    caption.textContent = T.faceNameLines(g, member % 100);
    caption.setAttribute("aria-hidden", "true");
    button.append(canvas, caption);
    button.addEventListener("click", () => {
      dialog.close();
      browse(g);
    });
    buttons.set(member, button);
    row.append(button);
  }
  dialog.onclose = done;
  dialog.showModal();
  // The lines once the faces have their places.
  const origin = tree.getBoundingClientRect();
  lines.setAttribute("width", String(tree.scrollWidth));
  lines.setAttribute("height", String(tree.scrollHeight));
  const centre = (button, bottom) => {
    const box = button.getBoundingClientRect();
    return [box.left - origin.left + tree.scrollLeft + box.width / 2,
            (bottom ? box.bottom : box.top) - origin.top + tree.scrollTop];
  };
  for (const member of members) {
    const l = new Int32Array(core.HEAPU8.buffer, core._mimic_family_links(Math.floor(member / 100), member % 100), 7);
    if (l[0] === 0) continue;  // a starting face
    const parents = new Set(Array.from(l.slice(2, 2 + l[1])));
    const hair = l[0] === 2 ? new Set([l[5], l[6]]) : new Set();
    for (const other of new Set([...parents, ...hair])) {
      if (!buttons.has(other)) continue;
      const [x1, y1] = centre(buttons.get(member), true);
      const [x2, y2] = centre(buttons.get(other), false);
      const line = document.createElementNS(SVG, "line");
      line.setAttribute("x1", x1);
      line.setAttribute("y1", y1);
      line.setAttribute("x2", x2);
      line.setAttribute("y2", y2);
      line.setAttribute("class", hair.has(other) ? (parents.has(other) ? "hair" : "only-hair") : "parent");
      lines.append(line);
    }
  }
  buttons.get(code)?.focus();
}
