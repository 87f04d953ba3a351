// The page on every device: a run made with the keyboard alone and with touch alone (marks,
// breeding, a lock, an export, undo and redo) as mimic-cli breeds it; the phone's layout; two
// tabs; storage refused or full; a reload with no network and a new version; the messages; the
// family view; axe-core over both languages, desktop and phone, with the face menu open.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import {
  axeViolations, cellCentre, doubleClickCell, firstDifference, gridPixels, launchBrowser,
  openPage, rmScratch, scratchRun, sheetOf, siteDir, startServer, waitPainted,
} from "./support.mjs";

let server;
let browser;
let scratch;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
  scratch = scratchRun();
});

after(async () => {
  await browser?.close();
  await server?.stop();
  if (scratch) rmScratch(scratch);
});

const run = (page) => page.evaluate(() => ({
  newest: window.mimic.newest(),
  viewed: window.mimic.viewed(),
  focus: window.mimic.focusCell(),
  cell: window.mimic.cellSize(),
  marks: document.getElementById("marks").textContent,
  message: document.getElementById("message").textContent,
  messageKind: document.getElementById("message").className,
}));

async function assertGridIsSheet(page, selections, generation, options) {
  const { cell } = await run(page);
  const grid = await gridPixels(page);
  assert.equal(firstDifference(grid, sheetOf(scratch, selections, generation, cell, options)), null,
               `generation ${generation} after ${JSON.stringify(selections)}`);
}

const menuOpen = (page) => page.waitForSelector("#face-menu:not([hidden])");
const lockLines = (page) => page.$$eval("#locks li span", (l) => l.map((e) => e.textContent));
const press = async (page, key, modifier) => {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
};

describe("the page on every device", () => {
  test("the keyboard alone marks, breeds, locks, exports, undoes and redoes", async () => {
    const { page, errors, close } = await openPage(browser, `${server.origin}/`);
    assert.equal(await page.evaluate(() => document.activeElement.id), "grid");
    assert.match(await page.$eval("#grid", (e) => e.getAttribute("aria-label")), /generation 0; the focus is on generation 0, face 1$/);
    // Enter with nothing marked says so, as an error.
    await press(page, "Enter");
    let s = await run(page);
    assert.equal(s.newest, 0);
    assert.equal(s.messageKind, "error");
    assert.match(s.message, /Nothing is marked/);
    // The focus cell: Right three times and Space marks 0:3; End marks 0:23; Home, then Tab
    // twice marks 0:2 (Left and Right stop at the ends).
    for (let i = 0; i < 3; ++i) await press(page, "ArrowRight");
    await press(page, " ");
    await press(page, "End");
    await press(page, "ArrowRight");
    await press(page, " ");
    await press(page, "Home");
    await press(page, "ArrowLeft");
    await press(page, "Tab");
    await press(page, "Tab");
    await press(page, " ");
    s = await run(page);
    assert.equal(s.focus, 2);
    assert.match(s.marks, /\b3$/);
    assert.equal(s.message, "", "the change cleared the message");
    assert.equal(await page.$eval("#focus-ring", (e) => getComputedStyle(e).display), "block");
    await press(page, "Enter");
    const bred = [["0:3", "0:23", "0:2"]];
    await assertGridIsSheet(page, bred, 1);

    // The face menu of the focus cell (Shift+F10): lock the eyes of 1:2.
    await press(page, "F10", "Shift");
    await menuOpen(page);
    assert.match(await page.$eval("#face-menu-title", (e) => e.textContent), /generation 1, face 3$/);
    await page.keyboard.press("End");  // the last region: hair elements
    for (let i = 0; i < 6; ++i) await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    assert.deepEqual(await lockLines(page), ["Eyes: generation 1, face 3"]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "grid");

    // From a side control, Escape gives the keys back to the grid; Enter in the slider breeds.
    await page.focus("#strength-range");
    await press(page, "ArrowUp");
    assert.equal(await page.$eval("#strength-range", (e) => e.value), "105");
    await press(page, "Escape");
    assert.equal(await page.evaluate(() => document.activeElement.id), "grid");
    await press(page, " ");  // marks 1:2 (the focus cell)
    await page.focus("#strength-range");
    await press(page, "Enter");
    const withLock = { extra: ["--lock", "eyes=1:2"] };
    await assertGridIsSheet(page, [...bred, ["1:2"]], 2, withLock);

    // Ctrl+E exports the focus cell's face: the message comes with the downloads.
    await page.focus("#grid");
    await press(page, "e", "Control");
    await page.waitForSelector('#downloads a[download="face.txt"]');
    s = await run(page);
    assert.equal(s.messageKind, "done");
    assert.match(s.message, /Exported generation 2, face 3/);

    // Undo takes the breeding back (and the mark before it), Redo breeds it again; a reload
    // replays both.
    await press(page, "z", "Control");
    s = await run(page);
    assert.deepEqual([s.newest, s.viewed, s.message], [1, 1, ""]);
    await press(page, "z", "Control");
    assert.match((await run(page)).marks, /\b0$/);
    await press(page, "y", "Control");
    await press(page, "y", "Control");
    await assertGridIsSheet(page, [...bred, ["1:2"]], 2, withLock);
    await press(page, "z", "Control");
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    s = await run(page);
    assert.deepEqual([s.newest, s.viewed], [1, 1]);
    assert.equal(await page.$eval("#redo", (e) => e.disabled), false);
    await page.focus("#grid");
    await press(page, "y", "Control");
    await assertGridIsSheet(page, [...bred, ["1:2"]], 2, withLock);
    assert.deepEqual(errors, []);
    await close();
  });

  test("touch alone marks, breeds, locks, exports and undoes on a phone", async () => {
    const { page, errors, close } = await openPage(browser, `${server.origin}/`,
                                                   { width: 390, height: 844, deviceScaleFactor: 2, touch: true });
    assert.match(await page.$eval("#hint", (e) => e.textContent), /Long-press/);
    const tap = async (cell) => {
      const [x, y] = await cellCentre(page, cell);
      await page.touchscreen.tap(x, y);
    };
    const longPress = async (cell) => {
      const [x, y] = await cellCentre(page, cell);
      await page.touchscreen.touchStart(x, y);
      await new Promise((r) => setTimeout(r, 700));
      await page.touchscreen.touchEnd();
      await menuOpen(page);
    };
    const tapSelector = async (selector) => {
      const box = await (await page.$(selector)).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    // A long press opens the face's menu: Mark. The menu button on a tapped face: Mark.
    await longPress(4);
    assert.match(await page.$eval("#face-menu-title", (e) => e.textContent), /generation 0, face 5$/);
    await tapSelector('#face-menu-items [data-command="mark"]');
    await tap(9);
    assert.equal((await run(page)).focus, 9);
    // (The button comes to the tapped face once the finger has lifted.)
    await page.waitForFunction(() => document.getElementById("face-button").style.visibility === "");
    await tapSelector("#face-button");
    await menuOpen(page);
    await tapSelector('#face-menu-items [data-command="mark"]');
    assert.match((await run(page)).marks, /\b2$/);
    await tapSelector("#breed");
    await assertGridIsSheet(page, [["0:4", "0:9"]], 1);
    // Lock the nose of 1:0, export 1:0, breed from 1:5.
    await longPress(0);
    await tapSelector('#face-menu-items [data-region="3"]');
    assert.deepEqual(await lockLines(page), ["Nose: generation 1, face 1"]);
    await longPress(0);
    await tapSelector('#face-menu-items [data-command="export"]');
    await page.waitForSelector('#downloads a[download="face.txt"]');
    await longPress(5);
    await tapSelector('#face-menu-items [data-command="mark"]');
    await tapSelector("#breed");
    const locked = { extra: ["--lock", "nose=1:0"] };
    await assertGridIsSheet(page, [["0:4", "0:9"], ["1:5"]], 2, locked);
    await tapSelector("#undo");
    assert.equal((await run(page)).newest, 1);
    await tapSelector("#redo");
    await assertGridIsSheet(page, [["0:4", "0:9"], ["1:5"]], 2, locked);
    // Every visible control is a 44-pixel target.
    // (A box inside its label is that label's target.)
    const small = await page.evaluate(() => [...document.querySelectorAll("button, input, a, label.switch")]
        .filter((e) => e.offsetParent !== null && e.type !== "range" && !e.closest(".switch input"))
        .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
        .filter(([, r]) => r.height < 44 || r.width < 44)
        .map(([name, r]) => `${name} ${r.width}x${r.height}`));
    assert.deepEqual(small, []);
    assert.deepEqual(errors, []);
    await close();
  });

  test("no sideways scrolling from 320 pixels up, the grid across a phone, the first layout right",
       async () => {
    for (const [width, height] of [[320, 568], [390, 844], [768, 1024], [1280, 800]]) {
      for (const lang of ["en", "ja"]) {
        const touch = width < 1000;
        const { page, close } = await openPage(browser, `${server.origin}/?lang=${lang}`,
                                               { width, height, touch });
        const box = await page.evaluate(() => ({
          scroll: document.documentElement.scrollWidth,
          grid: document.getElementById("grid").getBoundingClientRect().width,
          hint: document.getElementById("hint").getBoundingClientRect().bottom,
          pane: document.getElementById("grid-pane").getBoundingClientRect().bottom,
          cell: window.mimic.cellSize(),
        }));
        assert.ok(box.scroll <= width, `${lang} at ${width}: ${box.scroll} wide`);
        // (Cells are an even number of pixels: up to 2 a column are left over.)
        if (width <= 860) assert.ok(box.grid >= width - 12, `${lang} at ${width}: grid ${box.grid}`);
        // The hint is whole under the grid, and a resize makes no other layout than the first.
        assert.ok(box.hint <= box.pane + 0.5, `${lang} at ${width}: hint cut off`);
        await page.setViewport({ width, height: height + 1, isMobile: touch, hasTouch: touch });
        await page.setViewport({ width, height, isMobile: touch, hasTouch: touch });
        await new Promise((r) => setTimeout(r, 250));
        assert.equal(await page.evaluate(() => window.mimic.cellSize()), box.cell, `${lang} at ${width}`);
        await close();
      }
    }
  });

  test("each tab keeps its own run; a new tab starts from the latest", async () => {
    const context = await browser.createBrowserContext();
    const a = await openPage(browser, `${server.origin}/`, { context });
    for (let g = 0; g < 3; ++g) {
      await doubleClickCell(a.page, g);
      await a.page.keyboard.press("Enter");
    }
    const b = await openPage(browser, `${server.origin}/`, { context });
    // (A tab in the background paints no frames: each is brought to the front to be used.)
    assert.equal((await run(b.page)).newest, 3, "a new tab goes on from the run written last");
    await doubleClickCell(b.page, 7);
    await b.page.keyboard.press("Enter");
    await doubleClickCell(b.page, 8);
    await b.page.keyboard.press("Enter");
    await a.page.bringToFront();
    await a.page.reload({ waitUntil: "load" });
    await waitPainted(a.page);
    assert.equal((await run(a.page)).newest, 3);
    await b.page.bringToFront();
    await b.page.reload({ waitUntil: "load" });
    await waitPainted(b.page);
    assert.equal((await run(b.page)).newest, 5);
    assert.notEqual(await a.page.evaluate(() => window.mimic.runId()),
                    await b.page.evaluate(() => window.mimic.runId()));
    assert.deepEqual([...a.errors, ...b.errors], []);
    await context.close();
  });

  test("storage refused or full is said plainly, with Save offered, and the run goes on", async () => {
    const refuse = () => {
      for (const name of ["localStorage", "sessionStorage"]) {
        Object.defineProperty(window, name, { get() { throw new DOMException("denied", "SecurityError"); } });
      }
    };
    const fill = () => {
      Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };
    };
    for (const [beforeLoad, words] of [[refuse, /does not let the page keep data/], [fill, /storage is full/]]) {
      const { page, errors, close } = await openPage(browser, `${server.origin}/`, { beforeLoad });
      await doubleClickCell(page, 5);
      await page.keyboard.press("Enter");
      assert.equal(await page.$eval("#notice", (e) => e.hidden), false);
      assert.match(await page.$eval("#notice-text", (e) => e.textContent), words);
      assert.equal(await page.$eval("#notice-save", (e) => e.hidden), false);
      await page.click("#new-run");
      assert.equal((await run(page)).newest, 0);
      await page.click("#undo");  // the replaced run comes back
      assert.equal((await run(page)).newest, 1);
      assert.deepEqual(errors, []);
      await close();
    }
  });

  test("Open and New are undone; refusals are errors in the page's language", async () => {
    const { page, errors, close } = await openPage(browser, `${server.origin}/`);
    await doubleClickCell(page, 5);
    await page.keyboard.press("Enter");
    const file = (name, text) => {
      const where = path.join(scratch, name);
      fs.writeFileSync(where, text);
      return where;
    };
    await (await page.$("#open-file")).uploadFile(file("empty.mimic", ""));
    await page.waitForFunction(() => document.getElementById("message").textContent !== "");
    let s = await run(page);
    assert.deepEqual([s.newest, s.messageKind], [1, "error"]);
    assert.match(s.message, /empty/);
    await (await page.$("#open-file")).uploadFile(file("notes.txt", "hello"));
    await page.waitForFunction(() => /notes\.txt/.test(document.getElementById("message").textContent));
    s = await run(page);
    assert.deepEqual([s.newest, s.messageKind], [1, "error"]);
    assert.match(s.message, /^⚠?\s*“notes\.txt” is neither a run file nor a run log\.$/);
    assert.equal(await page.$eval("#message", (e) => getComputedStyle(e).color), "rgb(164, 0, 15)");
    await page.click("#new-run");
    assert.equal((await run(page)).newest, 0);
    assert.match((await run(page)).message, /Undo brings the previous run back/);
    await page.keyboard.down("Control");
    await page.keyboard.press("z");
    await page.keyboard.up("Control");
    assert.equal((await run(page)).newest, 1);
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.equal((await run(page)).newest, 1);
    assert.deepEqual(errors, []);
    await close();
  });

  test("the family view shows a face's ancestors and browses to their generation", async () => {
    const { page, errors, close } = await openPage(browser, `${server.origin}/`);
    for (const cell of [1, 2, 3]) await doubleClickCell(page, cell);
    await page.keyboard.press("Enter");
    const [x, y] = await cellCentre(page, 6);
    await page.mouse.click(x, y, { button: "right" });
    await menuOpen(page);
    await page.click('#face-menu-items [data-command="family"]');
    await page.waitForSelector("#family[open]");
    const faces = await page.$$eval("#family-tree .family-face", (l) => l.map((e) => e.getAttribute("aria-label")));
    assert.match(faces[0], /^generation 1, face 7 /);
    assert.ok(faces.length >= 2 && faces.slice(1).every((f) => /^generation 0, face [234] /.test(f)), faces.join("; "));
    assert.ok(await page.$$eval(".family-lines line", (l) => l.length) >= 1);
    await page.click("#family-tree .family-row:last-child .family-face");
    assert.equal((await run(page)).viewed, 0);
    assert.equal(await page.$eval("#family", (e) => e.open), false);
    assert.deepEqual(errors, []);
    await close();
  });

  test("axe-core finds nothing in either language, on a desktop and a phone, menu open", async () => {
    for (const lang of ["en", "ja"]) {
      for (const [width, height, touch] of [[1280, 800, false], [390, 844, true]]) {
        const { page, close } = await openPage(browser, `${server.origin}/?lang=${lang}`,
                                               { width, height, touch });
        assert.deepEqual(await axeViolations(page), [], `${lang} ${width}`);
        await page.focus("#grid");
        await press(page, "F10", "Shift");
        await menuOpen(page);
        assert.deepEqual(await axeViolations(page), [], `${lang} ${width} with the menu`);
        await close();
      }
    }
  });

  test("a reload with every request refused works offline, and a new version takes over cleanly",
       async () => {
    // A copy of the site on a server of its own, so that it can be stopped and changed.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-site-"));
    fs.cpSync(siteDir, dir, { recursive: true });
    let own = await startServer({ dir });
    const { page, errors, close } = await openPage(browser, `${own.origin}/`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await doubleClickCell(page, 4);
    await page.keyboard.press("Enter");
    await own.stop();
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.equal((await run(page)).newest, 1);
    await page.goto(`${own.origin}/?lang=ja`, { waitUntil: "load" });
    await waitPainted(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "ja");

    // A new version: its worker installs beside the old one, the page offers the reload, and
    // after it only the new version's cache is left.
    const worker = path.join(dir, "sw.js");
    fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(/const VERSION = "[^"]*"/, 'const VERSION = "next"'));
    for (const packed of [".gz", ".br"]) fs.rmSync(`${worker}${packed}`);
    // (Last-Modified counts whole seconds: the new version is dated later than the first.)
    const later = new Date(Date.now() + 5000);
    fs.utimesSync(worker, later, later);
    own = await startServer({ dir, port: own.port });
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    await page.waitForSelector("#update:not([hidden])", { timeout: 10000 });
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#update-reload")]);
    await waitPainted(page);
    assert.deepEqual(await page.evaluate(() => caches.keys()), ["mimic-next"]);
    assert.equal((await run(page)).newest, 1);
    assert.deepEqual(errors, []);
    await close();
    await own.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  });
});
