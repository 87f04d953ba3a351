// The page in headless Chromium against mimic-cli: the same faces for the same selections, the
// run kept across reloads, the output files as downloads, caricatures and feature locks as
// mimic-cli draws and breeds them, the texts by the browser's language.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import {
  cellCentre, cli, decodePng, doubleClickCell, firstDifference, gridPixels, launchBrowser,
  openPage, readBmp, rmScratch, scratchRun, sheetOf, startServer, waitForFiles, waitPainted,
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
  server?.stop();
  if (scratch) rmScratch(scratch);
});

const state = (page) => page.evaluate(() => ({
  newest: window.mimic.newest(),
  viewed: window.mimic.viewed(),
  cell: window.mimic.cellSize(),
  status: document.getElementById("status").textContent,
  marks: document.getElementById("marks").textContent,
}));

async function assertGridIsSheet(page, selections, generation, options) {
  const { cell } = await state(page);
  const sheet = sheetOf(scratch, selections, generation, cell, options);
  const grid = await gridPixels(page);
  assert.equal(firstDifference(grid, sheet), null,
               `generation ${generation} at cell ${cell} after ${JSON.stringify(selections)}`);
}

// The colour of the grid's pixel at (x, y) as "#rrggbb".
const gridColour = (page, x, y) => page.evaluate((px, py) => {
  const d = document.getElementById("grid").getContext("2d").getImageData(px, py, 1, 1).data;
  return "#" + [d[0], d[1], d[2]].map((v) => v.toString(16).padStart(2, "0")).join("");
}, x, y);

// Whether the left edge of a cell, halfway down, shows the selection frame's colour.
const frameShown = (page, cell) => page.evaluate((c) => {
  const canvas = document.getElementById("grid");
  const side = window.mimic.cellSize();
  const x = (c % 6) * side;
  const y = Math.floor(c / 6) * side + side / 2;
  const d = canvas.getContext("2d").getImageData(x, y, Math.ceil(side / 8), 1).data;
  for (let i = 0; i < d.length; i += 4) {
    if (d[i] === 0x80 && d[i + 1] === 0 && d[i + 2] === 0) return true;
  }
  return false;
}, cell);

describe("the page", () => {
  test("loads from its own server alone and paints generation 0 as mimic-cli's sheet", async () => {
    const { page, errors, requests, close } = await openPage(browser, `${server.origin}/`);
    const s = await state(page);
    assert.deepEqual([s.newest, s.viewed], [0, 0]);
    assert.match(s.status, /bred so far: 0\b.*generation: 0\b/);
    await assertGridIsSheet(page, [], 0);
    // Another size of the window is another cell size, still the sheet's pixels; so is a
    // screen of twice the pixel density at the same size in CSS pixels.
    await page.setViewport({ width: 1000, height: 700 });
    await page.waitForFunction((c) => window.mimic.cellSize() !== c, {}, s.cell);
    await assertGridIsSheet(page, [], 0);
    const single = (await state(page)).cell;
    await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 2 });
    await page.screenshot();  // headless Chromium tells the page of the new density on a frame
    await page.waitForFunction((c) => window.mimic.cellSize() !== c, {}, single);
    assert.ok((await state(page)).cell >= 2 * single - 2, "drawn in device pixels");
    await assertGridIsSheet(page, [], 0);
    assert.deepEqual(requests.filter((u) => !u.startsWith(server.origin)), []);
    assert.deepEqual(errors, []);
    await close();
  });

  test("a session marks, breeds and browses as mimic-cli replays it, and survives a reload",
       async () => {
    const { page, errors, requests, close } = await openPage(browser, `${server.origin}/`);
    const loaded = requests.length;
    await doubleClickCell(page, 3);
    await doubleClickCell(page, 5);
    await doubleClickCell(page, 8);
    await doubleClickCell(page, 8);  // marked and unmarked again
    assert.match((await state(page)).marks, /\b2$/);
    // A marked face has its frame in the selection colour; an unmarked one has none.
    assert.deepEqual(await Promise.all([3, 5, 8, 4].map((c) => frameShown(page, c))),
                     [true, true, false, false]);

    await page.keyboard.press("Enter");
    let s = await state(page);
    assert.deepEqual([s.newest, s.viewed], [1, 1]);
    await assertGridIsSheet(page, [["0:3", "0:5"]], 1);

    // Marks on an older generation count for the newest list too.
    await doubleClickCell(page, 10);
    await page.keyboard.press("ArrowUp");
    assert.equal((await state(page)).viewed, 0);
    await assertGridIsSheet(page, [["0:3", "0:5"]], 0);
    await doubleClickCell(page, 21);
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");  // already the newest: nothing happens
    assert.equal((await state(page)).viewed, 1);
    await page.click("#breed");
    s = await state(page);
    assert.deepEqual([s.newest, s.viewed], [2, 2]);
    const selections = [["0:3", "0:5"], ["1:10", "0:21"]];
    await assertGridIsSheet(page, selections, 2);

    // Browsing with the keys (which reach the grid again after a button) and the buttons,
    // then a reload: the same run and the same view come back.
    await page.keyboard.press("ArrowUp");
    await page.click("#older");
    await page.click("#newer");
    assert.equal((await state(page)).viewed, 1);
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    s = await state(page);
    assert.deepEqual([s.newest, s.viewed], [2, 1]);
    await assertGridIsSheet(page, selections, 1);
    await page.keyboard.press("ArrowDown");
    await assertGridIsSheet(page, selections, 2);
    assert.deepEqual(requests.slice(loaded).filter((u) => !u.startsWith(server.origin)), []);
    assert.deepEqual(errors, []);
    await close();
  });

  test("a first run breeds guided and replays so after a reload; the mode chosen is the next New's",
       async () => {
    const { page, errors, close } = await openPage(browser, `${server.origin}/`, { breeding: null });
    assert.equal(await page.$eval("#breeding", (e) => e.value), "guided");
    assert.equal(await page.$eval("#mode", (e) => e.textContent), "Guided breeding");
    for (const cell of [4, 10]) await doubleClickCell(page, cell);
    await page.keyboard.press("Enter");
    await doubleClickCell(page, 1);
    await page.keyboard.press("Enter");
    // Not classic breeding's faces; the same faces again after a reload's replay.
    const selections = [["0:4", "0:10"], ["1:1"]];
    const bred = await gridPixels(page);
    const { cell } = await state(page);
    assert.notEqual(firstDifference(bred, sheetOf(scratch, selections, 2, cell)), null);
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.equal(firstDifference(await gridPixels(page), bred), null);
    // Classic chosen: this run breeds on classic, and so does the next new run.
    await page.select("#breeding", "classic");
    await page.click("#new-run");
    assert.equal(await page.$eval("#breeding", (e) => e.value), "classic");
    await doubleClickCell(page, 4);
    await page.keyboard.press("Enter");
    await assertGridIsSheet(page, [["0:4"]], 1);
    assert.deepEqual(errors, []);
    await close();
  });

  // Guided breeding takes std::exp, std::log and std::atan2, whose last bits differ between the
  // browser's C library and glibc: the page's guided children are not yet mimic-cli's.
  test("guided breeding draws the faces mimic-cli --breeding guided draws", async () => {
    const { page, close } = await openPage(browser, `${server.origin}/`, { breeding: "guided" });
    try {
      for (const cell of [4, 10]) await doubleClickCell(page, cell);
      await page.keyboard.press("Enter");
      await assertGridIsSheet(page, [["0:4", "0:10"]], 1, { extra: ["--breeding", "guided"] });
    } finally {
      await close();
    }
  });

  test("keep faces natural breeds as mimic-cli --natural and is saved with the run", async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-guard-"));
    const { page, errors, close } = await openPage(browser, `${server.origin}/`, { downloadPath: downloads });
    await page.select("#breeding", "natural");
    for (const cell of [0, 7, 14]) await doubleClickCell(page, cell);
    await page.keyboard.press("Enter");
    await doubleClickCell(page, 2);
    await page.keyboard.press("Enter");
    const selections = [["0:0", "0:7", "0:14"], ["1:2"]];
    await assertGridIsSheet(page, selections, 2, { natural: true });
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.equal(await page.$eval("#breeding", (e) => e.value), "natural");
    await assertGridIsSheet(page, selections, 2, { natural: true });
    // Saved: mimic-cli opens the run guarded without --natural, and breeds on guarded.
    await page.click("#save-run");
    assert.deepEqual(await waitForFiles(downloads, ["run.mimic"]), []);
    const saved = path.join(downloads, "run.mimic");
    const onward = [...selections, ["2:5"]];
    assert.ok(cli(scratch, [["2:5"]], ["--run", saved, "dump", "3"]).equals(
                  cli(scratch, onward, ["dump", "3"], { natural: true })));
    // Back: a run mimic-cli saved without the guard turns the switch off.
    const unguarded = path.join(scratch, "unguarded.mimic");
    cli(scratch, [["0:6"]], ["save", unguarded]);
    await (await page.$("#open-file")).uploadFile(unguarded);
    await page.waitForFunction(() => window.mimic.newest() === 1);
    assert.equal(await page.$eval("#breeding", (e) => e.value), "classic");
    assert.deepEqual(errors, []);
    await close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });

  test("once loaded, the page uses no network: a whole session with every request refused",
       async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-offline-"));
    const { page, errors, close } = await openPage(browser, `${server.origin}/`, { downloadPath: downloads });
    const asked = [];
    await page.setRequestInterception(true);
    page.on("request", (r) => {
      if (/^(https?|wss?):/.test(r.url())) asked.push(r.url());
      if (r.isInterceptResolutionHandled()) return;
      r.url().startsWith("blob:") || r.url().startsWith("data:") ? r.continue() : r.abort();
    });
    // Marks, breeding, browsing, the preview, a colour, the strength, a lock, an export with
    // its downloads, a save and an open.
    for (const cell of [6, 11]) await doubleClickCell(page, cell);
    await page.keyboard.press("Enter");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowDown");
    const [x, y] = await cellCentre(page, 4);
    await page.mouse.move(x, y);
    await page.$eval('#colours input[data-slot="1"]', (input) => {
      input.value = "#604020";
      input.dispatchEvent(new Event("change"));
    });
    await page.$eval("#strength-number", (e) => { e.value = "180"; e.dispatchEvent(new Event("change")); });
    await page.mouse.click(x, y, { button: "right" });
    await page.waitForSelector("#face-menu:not([hidden])");
    await page.click('#face-menu-items [data-region="2"]');
    await doubleClickCell(page, 4, "right");
    await page.waitForSelector('#downloads a[download="face.txt"]');
    for (const name of ["mimicesakuhin.png", "mimicesakuhin.svg", "face.txt"]) {
      await page.click(`#downloads a[download="${name}"]`);
    }
    await page.click("#save-run");
    assert.deepEqual(await waitForFiles(downloads, ["mimicesakuhin.png", "mimicesakuhin.svg",
                                                    "face.txt", "run.mimic"]), []);
    const fromCli = path.join(scratch, "offline.mimic");
    cli(scratch, [["0:9"]], ["save", fromCli]);
    await (await page.$("#open-file")).uploadFile(fromCli);
    await page.waitForFunction(() => window.mimic.newest() === 1 && window.mimic.actions().length === 0);
    await assertGridIsSheet(page, [["0:9"]], 1);
    assert.deepEqual(asked, []);
    assert.deepEqual(errors, []);
    await close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });

  test("colour pickers recolour the faces and stay after a reload; the reset brings the start back",
       async () => {
    const { page, errors, close } = await openPage(browser, `${server.origin}/`);
    const setColour = (slot, value) => page.$eval(`#colours input[data-slot="${slot}"]`, (input, v) => {
      input.value = v;
      input.dispatchEvent(new Event("input"));
      input.dispatchEvent(new Event("change"));
    }, value);
    await setColour(9, "#203040");  // background
    assert.equal(await gridColour(page, 1, 1), "#203040");
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.equal(await gridColour(page, 1, 1), "#203040");
    assert.equal(await page.$eval('#colours input[data-slot="9"]', (e) => e.value), "#203040");
    await page.click("#reset-colours");
    await assertGridIsSheet(page, [], 0);
    assert.deepEqual(errors, []);
    await close();
  });

  test("an exported face arrives as downloads equal to mimic-cli output's files", async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-downloads-"));
    const { page, errors, close } = await openPage(browser, `${server.origin}/`, { downloadPath: downloads });
    await doubleClickCell(page, 4);
    await page.keyboard.press("Enter");
    await doubleClickCell(page, 9, "right");
    await page.waitForSelector('#downloads a[download="face.txt"]');
    assert.equal(await page.$eval("#exported", (e) => e.textContent), "Exported generation 1, face 10");
    const names = await page.$$eval("#downloads a", (links) => links.map((a) => a.download));
    assert.deepEqual(names.sort(), ["Rireki.txt", "colordata.txt", "face.txt", "haegiwa.txt",
                                    "kamiyouso.txt", "mimicesakuhin.bmp", "mimicesakuhin.png",
                                    "mimicesakuhin.svg", "mimicesakuhin_big.bmp"]);
    for (const name of names) await page.click(`#downloads a[download="${name}"]`);
    const arrived = (name) => fs.existsSync(path.join(downloads, name));
    for (let i = 0; i < 100 && !names.every(arrived); ++i) await new Promise((r) => setTimeout(r, 100));
    assert.deepEqual(names.filter((n) => !arrived(n)), []);

    cli(scratch, [["0:4"]], ["output", "1:9"]);
    for (const name of ["face.txt", "haegiwa.txt", "kamiyouso.txt", "colordata.txt"]) {
      assert.ok(fs.readFileSync(path.join(downloads, name)).equals(
                    fs.readFileSync(path.join(scratch, "Output", name))), name);
    }
    // The run log's times differ; its Shift-JIS texts and its layout do not.
    const withoutDigits = (file) => fs.readFileSync(file).toString("latin1").replace(/[0-9]+/g, "#");
    assert.equal(withoutDigits(path.join(downloads, "Rireki.txt")),
                 withoutDigits(path.join(scratch, "Output", "Rireki.txt")));
    // The PNG and the SVG are what mimic-cli export writes for that face.
    cli(scratch, [["0:4"]], ["export", "1:9", path.join(scratch, "face.svg")]);
    assert.ok(fs.readFileSync(path.join(downloads, "mimicesakuhin.svg")).equals(
                  fs.readFileSync(path.join(scratch, "face.svg"))), "the SVG");
    cli(scratch, [["0:4"]], ["export", "1:9", path.join(scratch, "face.bmp")]);
    const png = fs.readFileSync(path.join(downloads, "mimicesakuhin.png"));
    const decoded = await page.evaluate(async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height,
               data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
    }, png.toString("base64"));
    const expected = readBmp(fs.readFileSync(path.join(scratch, "face.bmp")));
    assert.equal(firstDifference({ ...decoded, data: Uint8Array.from(decoded.data) }, expected), null);
    assert.equal(expected.width, 600);
    assert.deepEqual(errors, []);
    await close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });

  test("a run saved in the page opens in mimic-cli with equal dumps, and one saved by mimic-cli opens in the page",
       async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-runs-"));
    const { page, errors, close } = await openPage(browser, `${server.origin}/`, { downloadPath: downloads });
    for (const cell of [2, 8]) await doubleClickCell(page, cell);
    await page.keyboard.press("Enter");
    await doubleClickCell(page, 5);
    await page.keyboard.press("Enter");
    await doubleClickCell(page, 1);  // marked, not bred
    await page.click("#save-run");
    const saved = path.join(downloads, "run.mimic");
    for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 100));
    const bred = [["0:2", "0:8"], ["1:5"]];
    assert.ok(cli(scratch, [], ["--run", saved, "dump", "2"]).equals(cli(scratch, bred, ["dump", "2"])));

    // Back: mimic-cli's run in the page, bred on from there, kept across a reload.
    const fromCli = path.join(scratch, "cli.mimic");
    cli(scratch, [["0:1"], ["1:3", "1:4"]], ["save", fromCli]);
    await (await page.$("#open-file")).uploadFile(fromCli);
    await page.waitForFunction(() => window.mimic.newest() === 2 && window.mimic.actions().length === 0);
    await assertGridIsSheet(page, [["0:1"], ["1:3", "1:4"]], 2);
    await doubleClickCell(page, 0);
    await page.keyboard.press("Enter");
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.equal((await state(page)).newest, 3);
    await assertGridIsSheet(page, [["0:1"], ["1:3", "1:4"], ["2:0"]], 3);

    // A file that is no run is refused with a message; the run stays.
    const junk = path.join(scratch, "junk.mimic");
    fs.writeFileSync(junk, "not a run\n");
    await (await page.$("#open-file")).uploadFile(junk);
    await page.waitForFunction(() => document.getElementById("message").textContent !== "");
    assert.equal(await page.$eval("#message", (e) => e.textContent),
                 "“junk.mimic” is neither a run file nor a run log.");
    assert.equal((await state(page)).newest, 3);
    // A run file cut short says so, in English on this page.
    const cut = path.join(scratch, "truncated.mimic");
    fs.writeFileSync(cut, fs.readFileSync(fromCli).subarray(0, 200));
    await page.$eval("#message", (e) => { e.textContent = ""; });
    await (await page.$("#open-file")).uploadFile(cut);
    await page.waitForFunction(() => document.getElementById("message").textContent !== "");
    assert.equal(await page.$eval("#message", (e) => e.textContent),
                 "“truncated.mimic” is damaged: it is cut short or its layout is broken.");
    assert.equal((await state(page)).newest, 3);
    assert.deepEqual(errors, []);
    await close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });

  test("the caricature strength, set from the keyboard, draws the exports as mimic-cli --exaggerate and is saved",
       async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-caricature-"));
    const { page, errors, close } = await openPage(browser, `${server.origin}/`, { downloadPath: downloads });
    await doubleClickCell(page, 3);
    await page.keyboard.press("Enter");
    const [x, y] = await cellCentre(page, 10);
    await page.mouse.move(x, y);
    assert.equal(await page.$eval("#preview-face", (e) => e.textContent),
                 "Preview: generation 1, face 11");
    // Typed into the box: Enter there commits the number and breeds nothing. Face 1:10 breaks
    // beyond 251 %, so the preview draws it at that and says so.
    await page.click("#strength-number", { clickCount: 3 });
    await page.keyboard.type("300");
    await page.keyboard.press("Enter");
    assert.equal((await state(page)).newest, 1);
    assert.equal(await page.$eval("#strength-range", (e) => e.value), "300");
    const used = await page.evaluate(() => window.mimic.strengthUsed());
    assert.ok(used > 100 && used < 300, `drawn at ${used} %`);
    assert.match(await page.$eval("#strength-used", (e) => e.textContent), new RegExp(`\\b${used} %`));

    await doubleClickCell(page, 10, "right");
    await page.waitForSelector('#downloads a[download="face.txt"]');
    const names = ["mimicesakuhin.svg", "mimicesakuhin.png", "face.txt"];
    for (const name of names) await page.click(`#downloads a[download="${name}"]`);
    assert.deepEqual(await waitForFiles(downloads, names), []);
    const exaggerate = { extra: ["--exaggerate", "300"] };
    cli(scratch, [["0:3"]], ["export", "1:10", path.join(scratch, "c.svg")], exaggerate);
    cli(scratch, [["0:3"]], ["export", "1:10", path.join(scratch, "c.bmp")], exaggerate);
    cli(scratch, [["0:3"]], ["output", "1:10"], exaggerate);
    assert.ok(fs.readFileSync(path.join(downloads, "mimicesakuhin.svg")).equals(
                  fs.readFileSync(path.join(scratch, "c.svg"))), "the SVG");
    assert.equal(firstDifference(await decodePng(page, fs.readFileSync(path.join(downloads, "mimicesakuhin.png"))),
                                 readBmp(fs.readFileSync(path.join(scratch, "c.bmp")))), null, "the PNG");
    assert.ok(fs.readFileSync(path.join(downloads, "face.txt")).equals(
                  fs.readFileSync(path.join(scratch, "Output", "face.txt"))), "the face text");

    // The slider from the keyboard: End, then two steps down; a reload keeps 290, and a run
    // saved with it draws 290 % in mimic-cli without --exaggerate.
    await page.focus("#strength-range");
    await page.keyboard.press("End");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await page.$eval("#strength-number", (e) => e.value), "290");
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.deepEqual(await page.$$eval("#strength-range, #strength-number", (l) => l.map((e) => e.value)),
                     ["290", "290"]);
    await page.click("#save-run");
    assert.deepEqual(await waitForFiles(downloads, ["run.mimic"]), []);
    const saved = path.join(downloads, "run.mimic");
    cli(scratch, [], ["--run", saved, "export", "1:4", path.join(scratch, "saved.svg")]);
    cli(scratch, [["0:3"]], ["--exaggerate", "290", "export", "1:4", path.join(scratch, "asked.svg")]);
    assert.ok(fs.readFileSync(path.join(scratch, "saved.svg")).equals(
                  fs.readFileSync(path.join(scratch, "asked.svg"))), "the saved strength");
    assert.deepEqual(errors, []);
    await close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });

  test("feature locks from the face menu breed as mimic-cli --lock, are saved, and come back from mimic-cli's runs",
       async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-locks-"));
    const { page, errors, close } = await openPage(browser, `${server.origin}/`, { downloadPath: downloads });
    const lockLines = () => page.$$eval("#locks li span", (l) => l.map((e) => e.textContent));
    assert.equal(await page.$eval("#no-locks", (e) => e.hidden), false);
    await doubleClickCell(page, 2);
    await page.keyboard.press("Enter");
    // A right click opens the menu of that face (once no second click came): eyes from 1:7.
    const [x, y] = await cellCentre(page, 7);
    await page.mouse.click(x, y, { button: "right" });
    await page.waitForSelector("#face-menu:not([hidden])");
    assert.match(await page.$eval("#face-menu-title", (e) => e.textContent), /generation 1, face 8/);
    await page.click('#face-menu-items [data-region="1"]');
    // From the keyboard: the menu of the hovered face 1:5, down past Mark, Export and Family
    // and the regions to the hairline, Enter.
    const [hx, hy] = await cellCentre(page, 5);
    await page.mouse.move(hx, hy);
    await page.focus("#grid");
    await page.keyboard.down("Shift");
    await page.keyboard.press("F10");
    await page.keyboard.up("Shift");
    await page.waitForSelector("#face-menu:not([hidden])");
    for (let i = 0; i < 9; ++i) await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval("#face-menu", (e) => e.hidden), true);
    assert.equal((await state(page)).newest, 1);
    assert.deepEqual(await lockLines(), ["Eyes: generation 1, face 8", "Hairline: generation 1, face 6"]);
    assert.equal(await page.$eval("#no-locks", (e) => e.hidden), true);

    for (const cell of [0, 1]) await doubleClickCell(page, cell);
    await page.keyboard.press("Enter");
    const bred = [["0:2"], ["1:0", "1:1"]];
    const locks = { extra: ["--lock", "eyes=1:7", "--lock", "hairline=1:5"] };
    await assertGridIsSheet(page, bred, 2, locks);
    // The locks did something: without them generation 2 is other faces.
    assert.ok(!cli(scratch, bred, ["dump", "2"]).equals(cli(scratch, bred, ["dump", "2"], locks)));
    await page.click("#save-run");
    assert.deepEqual(await waitForFiles(downloads, ["run.mimic"]), []);
    const saved = path.join(downloads, "run.mimic");
    assert.ok(cli(scratch, [], ["--run", saved, "dump", "2"]).equals(cli(scratch, bred, ["dump", "2"], locks)));

    // Unlocked from the list under the preview; a reload keeps what is left.
    await page.click('#locks button[data-region="1"]');
    assert.deepEqual(await lockLines(), ["Hairline: generation 1, face 6"]);
    await page.reload({ waitUntil: "load" });
    await waitPainted(page);
    assert.deepEqual(await lockLines(), ["Hairline: generation 1, face 6"]);
    await assertGridIsSheet(page, bred, 2, locks);

    // Back: a run mimic-cli saved with a lock and a strength opens with both, and breeds on
    // with the lock as mimic-cli does.
    const fromCli = path.join(scratch, "locked.mimic");
    const cliLocks = { extra: ["--lock", "nose=1:2", "--exaggerate", "150"] };
    cli(scratch, [["0:1"], ["1:3"]], ["save", fromCli], cliLocks);
    await (await page.$("#open-file")).uploadFile(fromCli);
    await page.waitForFunction(() => window.mimic.newest() === 2 && window.mimic.actions().length === 0);
    assert.deepEqual(await lockLines(), ["Nose: generation 1, face 3"]);
    assert.equal(await page.$eval("#strength-number", (e) => e.value), "150");
    await doubleClickCell(page, 0);
    await page.keyboard.press("Enter");
    // (The grid shows the faces as bred: mimic-cli's sheet without --exaggerate.)
    await assertGridIsSheet(page, [["0:1"], ["1:3"], ["2:0"]], 3, { extra: ["--lock", "nose=1:2"] });
    assert.deepEqual(errors, []);
    await close();
    fs.rmSync(downloads, { recursive: true, force: true });
  });

  test("the preview's face tells how it was made, as mimic-cli lineage does", async () => {
    const { page, errors, close } = await openPage(browser, `${server.origin}/`);
    await doubleClickCell(page, 3);
    await doubleClickCell(page, 8);
    await page.keyboard.press("Enter");
    const lineageOf = async (cell) => {
      const [x, y] = await cellCentre(page, cell);
      await page.mouse.move(x, y);
      await page.waitForFunction((c) => document.getElementById("preview-face").textContent
                                     .endsWith(`generation 1, face ${c + 1}`), {}, cell);
      return page.evaluate(() => window.mimic.lineage());
    };
    // Record 1:1 is a copy of the second mark; the others are crossovers of the two.
    const cliLine = (cell) => cli(scratch, [["0:3", "0:8"]], ["lineage", `1:${cell}`])
        .toString().split("\n")[0];
    assert.equal(cliLine(1), "1:1 copy of 0:8");
    // mimic-cli's G:P counts both from 0; the page names the face as the program does.
    const named = (gp) => {
      const [g, p] = gp.split(":").map(Number);
      return `generation ${g}, face ${p + 1}`;
    };
    assert.equal(await lineageOf(1), `copy of ${named("0:8")}`);
    const crossed = cliLine(5).match(/^1:5 crossover of (\S+) (\S+) (\S+), hairline of (\S+)/);
    assert.ok(crossed, cliLine(5));
    // Two marks: the parents repeat, and each is named once.
    const parents = [...new Set([crossed[1], crossed[2], crossed[3]])].map(named);
    assert.equal(parents.length, 2, cliLine(5));
    assert.ok((await lineageOf(5)).startsWith(
        `crossover of ${parents[0]} and ${parents[1]} (hairline from ${named(crossed[4])})`),
              await lineageOf(5));
    assert.deepEqual(errors, []);
    await close();
  });

  test("texts are Japanese for a Japanese browser, English otherwise", async () => {
    const ja = await openPage(browser, `${server.origin}/`, { languages: ["ja-JP", "ja"] });
    assert.equal(await ja.page.$eval("#breed", (e) => e.textContent), "育成 (Enter)");
    assert.equal((await state(ja.page)).status,
                 " 現在までにかかった世代数：  0世代，　現在閲覧している世代：  0世代目");
    await ja.close();
    const de = await openPage(browser, `${server.origin}/`, { languages: ["de-DE", "de"] });
    assert.equal(await de.page.$eval("#breed", (e) => e.textContent), "Breed (Enter)");
    await de.close();
  });

  test("every message of the core has words in both languages, and the English ones no Japanese",
       async () => {
    const japaneseText = /[\u3000-\u30ff\u4e00-\u9fff]/;
    const worded = {};
    for (const language of ["en", "ja"]) {
      const { page, errors, close } = await openPage(browser, `${server.origin}/?lang=${language}`);
      worded[language] = await page.evaluate(() => window.mimic.messageCodes().map((shape) => {
        // A message of the code with every argument it takes, its reason worded too.
        const message = { code: shape.code };
        const sample = { text: "run 7.mimic", number: 12, reason: { code: "cut-short" },
                         error: "No such file or directory" };
        for (const argument of shape.arguments) message[argument] = sample[argument];
        return { ...shape, words: window.mimic.messageText(message) };
      }));
      assert.deepEqual(errors, []);
      await close();
    }
    assert.ok(worded.en.length > 30);
    worded.en.forEach((en, i) => {
      const ja = worded.ja[i];
      assert.notEqual(en.words, en.code, `${en.code} has no English words`);
      assert.notEqual(ja.words, ja.code, `${ja.code} has no Japanese words`);
      for (const argument of en.arguments) {
        const shown = { text: "run 7.mimic", number: "12", error: "No such file" }[argument];
        if (shown) assert.ok(en.words.includes(shown), `${en.code}: ${en.words}`);
      }
      assert.ok(!japaneseText.test(en.words), `${en.code}: ${en.words}`);
    });
  });
});
