// Prints the browser edition's figures: the size of the module and scripts, the bytes a first
// load transfers (gzip copies from the site's server), a reload of a stored 99-generation run
// (the replay alone, the run's whole start, navigation to the grid painted, beside a fresh
// page's), the time from
// navigation to generation 0 painted (also on a CPU 4 times slower), and from an Enter press to
// the new generation painted (from the keydown event's time to a task run after the next
// frame's paint), also with the caricature tools in use and on a screen of twice the pixel
// density, and the preview's paint at the strongest caricature, in headless Chromium over a
// local server.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  cellCentre, doubleClickCell, launchBrowser, openPage, siteDir, startServer,
} from "../tests/support.mjs";

const NAVIGATIONS = 7;
const BREEDINGS = 12;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (v) => `${v.toFixed(1)} ms`;

const shipped = ["mimic-core.wasm", "mimic-core.js", "app.js", "texts.js", "store.js", "family.js",
                 "index.html", "style.css"];
let bytes = 0;
for (const name of shipped) bytes += fs.statSync(path.join(siteDir, name)).size;
console.log(`module, scripts, page and style: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MB)`);
console.log(`load average: ${os.loadavg().map((v) => v.toFixed(1)).join(" ")} on ${os.cpus().length} cores`);

const server = await startServer();
const browser = await launchBrowser();
try {
  // Fresh pages, each navigated to the site: on this machine's CPU, then on one 4 times slower.
  for (const cpuSlowdown of [1, 4]) {
    const steps = { "page parsed": [], "module ready": [], "grid painted": [], "frame": [] };
    for (let i = 0; i < NAVIGATIONS; ++i) {
      const { page, close } = await openPage(browser, `${server.origin}/`, { cpuSlowdown });
      const t = await page.evaluate(() => {
        const mark = (name) => performance.getEntriesByName(name)[0].startTime;
        return [performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd,
                mark("module-ready"), mark("grid-painted"), window.mimic.timings.firstPaint];
      });
      Object.values(steps).forEach((list, k) => list.push(t[k]));
      await close();
    }
    const frames = steps.frame;
    const slower = cpuSlowdown === 1 ? "" : ` (CPU ${cpuSlowdown} x slower)`;
    console.log(`generation 0 painted after navigation${slower}: median ${ms(median(frames))}, ` +
                `max ${ms(Math.max(...frames))} (${NAVIGATIONS} fresh pages); medians of the steps: ` +
                Object.entries(steps).map(([name, list]) => `${name} ${ms(median(list))}`).join(", "));
  }

  // A first load: the bytes on the wire for the page and everything it asked for.
  {
    const { page, close } = await openPage(browser, `${server.origin}/`);
    const wire = await page.evaluate(() => [performance.getEntriesByType("navigation")[0],
                                            ...performance.getEntriesByType("resource")]
        .reduce((sum, e) => sum + e.transferSize, 0));
    console.log(`first load transferred: ${wire} bytes (${(wire / 1000).toFixed(0)} kB, headers included)`);
    await close();
  }

  // A stored run of 99 generations (two marks and Enter each), reloaded; beside it the same
  // page with no run stored.
  const actions = [];
  for (let g = 0; g < 99; ++g) actions.push(["m", g, (g * 5) % 24], ["m", g, (g * 5 + 7) % 24], ["k", 0, 0]);
  for (const cpuSlowdown of [1, 4]) {
    const { page, close } = await openPage(browser, `${server.origin}/`, { cpuSlowdown });
    const reloads = async () => {
      const list = { replay: [], start: [], painted: [] };
      for (let i = 0; i < NAVIGATIONS; ++i) {
        await page.reload({ waitUntil: "load" });
        await page.waitForFunction(() => window.mimic && window.mimic.timings.firstPaint !== null);
        const t = await page.evaluate(() => {
          const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? 0;
          return [mark("replay-end") - mark("replay-start"), window.mimic.timings.lastReplay,
                  mark("grid-painted"), window.mimic.newest()];
        });
        list.replay.push(t[0]);
        list.start.push(t[1]);
        list.painted.push(t[2]);
        list.newest = t[3];
      }
      return list;
    };
    const fresh = await reloads();
    await page.evaluate((a) => {
      localStorage.setItem(`mimic.run.v2.${window.mimic.runId()}`,
                           JSON.stringify({ base: null, actions: a, savedCount: 0, previous: null }));
    }, actions);
    const long = await reloads();
    if (long.newest !== 99) throw new Error(`the stored run reloaded at generation ${long.newest}`);
    const slower = cpuSlowdown === 1 ? "" : ` (CPU ${cpuSlowdown} x slower)`;
    console.log(`reload of a 99-generation run${slower}: replay median ${ms(median(long.replay))}, ` +
                `max ${ms(Math.max(...long.replay))}; the run's whole start median ` +
                `${ms(median(long.start))} (a fresh run's ${ms(median(fresh.start))}); grid painted ` +
                `${ms(median(long.painted))} after navigation (a fresh page's ${ms(median(fresh.painted))}, ` +
                `ratio ${(median(long.painted) / median(fresh.painted)).toFixed(2)}; ${NAVIGATIONS} reloads)`);
    await close();
  }

  // BREEDINGS Enter presses from where the page stands; the hovered face (whose preview each
  // Enter repaints) is the last marked one.
  const breedSome = async (page, first) => {
    const breeds = [];
    const work = [];
    for (let i = first; i < first + BREEDINGS; ++i) {
      await doubleClickCell(page, (5 * i) % 24);
      await doubleClickCell(page, (5 * i + 7) % 24);
      await page.evaluate(() => { window.mimic.timings.lastBreed = null; });
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => window.mimic.timings.lastBreed !== null);
      const t = await page.evaluate(() => window.mimic.timings);
      breeds.push(t.lastBreed);
      work.push(t.lastBreedWork);
    }
    return `median ${ms(median(breeds))}, max ${ms(Math.max(...breeds))}; breeding and painting ` +
           `alone: median ${ms(median(work))}, max ${ms(Math.max(...work))} (${BREEDINGS} breedings)`;
  };
  {
    const { page, close } = await openPage(browser, `${server.origin}/`, { deviceScaleFactor: 2 });
    const cell = await page.evaluate(() => window.mimic.cellSize());
    console.log(`Enter at twice the pixel density (cell ${cell}): ${await breedSome(page, 0)}`);
    await close();
  }
  const { page, close } = await openPage(browser, `${server.origin}/`);
  const cell = await page.evaluate(() => window.mimic.cellSize());
  console.log(`Enter to the new generation painted (cell ${cell}): ${await breedSome(page, 0)}`);

  // The same with the caricature tools in use: the preview at 300 % and three regions locked.
  await page.$eval("#strength-number", (e) => { e.value = "300"; e.dispatchEvent(new Event("change")); });
  for (const region of [1, 3, 6]) {
    const [x, y] = await cellCentre(page, 4 + region);
    await page.mouse.click(x, y, { button: "right" });
    await page.waitForSelector("#face-menu:not([hidden])");
    await page.click(`#face-menu-items [data-region="${region}"]`);
  }
  console.log(`the same at 300 % with three locks: ${await breedSome(page, BREEDINGS)}`);
  const previews = [];
  for (let c = 0; c < 24; ++c) {
    const [x, y] = await cellCentre(page, c);
    await page.mouse.move(x, y);
    previews.push(await page.evaluate(() => window.mimic.timings.lastPreview));
  }
  console.log(`preview of a hovered face at 300 %: median ${ms(median(previews))}, ` +
              `max ${ms(Math.max(...previews))} (the 24 faces of a page)`);
  await close();
} finally {
  await browser.close();
  server.stop();
}
