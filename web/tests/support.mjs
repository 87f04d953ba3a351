// What the page tests share: a static server on 127.0.0.1 over the built site, headless
// Chromium, mimic-cli runs in a scratch folder, and BMP pictures read as RGBA bytes.
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, "../..");
export const siteDir = process.env.MIMIC_SITE || path.join(repoRoot, "build-web/site");
export const cliPath = process.env.MIMIC_CLI || path.join(repoRoot, "build/tools/mimic-cli/mimic-cli");

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForPort(port) {
  for (let i = 0; i < 100; ++i) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, "127.0.0.1", () => { socket.end(); resolve(true); });
      socket.once("error", () => resolve(false));
    });
    if (open) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the server on port ${port} did not start`);
}

// The site's own server (scripts/web-serve.py: the gzip copies, no-cache) over the site;
// stop() ends it.
// `dir` and `port` serve another folder or keep an address a page already knows.
export async function startServer({ dir = siteDir, port = 0 } = {}) {
  if (port === 0) port = await freePort();
  const child = spawn("python3", [path.join(repoRoot, "scripts/web-serve.py"), String(port), dir],
                      { stdio: "ignore" });
  await waitForPort(port);
  // A test that fails before stopping its server neither keeps the test runner waiting nor
  // leaves the server behind it.
  child.unref();
  process.once("exit", () => child.kill());
  const exited = new Promise((resolve) => child.once("exit", resolve));
  return { origin: `http://127.0.0.1:${port}`, port,
           stop: () => { child.kill(); return exited; } };
}

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu"],
  });
}

// A page of the site in a fresh browser context (its own storage) with the run shown, on a CPU
// `cpuSlowdown` times slower than this one when asked (for the figures); errors
// on the page are collected in `errors`; `requests` lists every URL the page asked for.
// `touch` emulates a phone's screen (touch events, a mobile viewport); `context` opens the
// page beside others in one browser context (shared storage, as tabs of one browser);
// `breeding` is the mode new runs start with (classic, as mimic-cli breeds by default, unless
// a test asks for another; null leaves the page's own default).
export async function openPage(browser, url,
                               { width = 1400, height = 900, deviceScaleFactor = 1, languages,
                                 downloadPath, cpuSlowdown = 1, touch = false, context = null,
                                 beforeLoad = null, breeding = "classic" } = {}) {
  const ownContext = context === null;
  if (ownContext) {
    context = await browser.createBrowserContext(
        downloadPath ? { downloadBehavior: { policy: "allow", downloadPath } } : {});
  }
  const page = await context.newPage();
  if (breeding) {
    await page.evaluateOnNewDocument((mode) => {
      try { localStorage.setItem("mimic.breeding", mode); } catch (e) { /* refused storage */ }
    }, breeding);
  }
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  const requests = [];
  page.on("request", (r) => requests.push(r.url()));
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", { get: () => list });
    }, languages);
  }
  await page.setViewport({ width, height, deviceScaleFactor, isMobile: touch, hasTouch: touch });
  if (cpuSlowdown !== 1) await page.emulateCPUThrottling(cpuSlowdown);
  await page.goto(url, { waitUntil: "load" });
  await waitPainted(page);
  return { page, errors, requests, context,
           close: () => (ownContext ? context.close() : page.close()) };
}

export async function waitPainted(page) {
  await page.waitForFunction(() => window.mimic && window.mimic.timings.firstPaint !== null,
                             { timeout: 20000 });
}

// The centre of grid cell `cell` in CSS pixels of the page.
export async function cellCentre(page, cell) {
  return page.evaluate((c) => {
    const box = document.getElementById("grid").getBoundingClientRect();
    const side = box.width / 6;
    return [box.left + (c % 6 + 0.5) * side, box.top + (Math.floor(c / 6) + 0.5) * side];
  }, cell);
}

export async function doubleClickCell(page, cell, button = "left") {
  const [x, y] = await cellCentre(page, cell);
  await page.mouse.click(x, y, { count: 2, button });
}

// The grid canvas's pixels: { width, height, data } with data as RGBA bytes (sent as base64:
// a plain array of a million numbers is slow to pass).
export async function gridPixels(page) {
  const picture = await page.evaluate(() => {
    const canvas = document.getElementById("grid");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width: picture.width, height: picture.height,
           data: new Uint8Array(Buffer.from(picture.base64, "base64")) };
}

// A scratch folder holding the starting faces and an empty Output/, for mimic-cli -C.
export function scratchRun() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "mimic-web-"));
  fs.symlinkSync(path.join(repoRoot, "Data"), path.join(dir, "Data"));
  fs.mkdirSync(path.join(dir, "Output"));
  return dir;
}

// mimic-cli with `--select` lists (arrays of "G:P") in a scratch folder; returns stdout.
// `extra` holds more options (["--lock", "eyes=1:7"], ...).
export function cli(dir, selections, args, { natural = false, extra = [] } = {}) {
  const options = [...extra, ...selections.flatMap((list) => ["--select", list.join(",")])];
  if (natural) options.unshift("--natural");
  return execFileSync(cliPath, ["-C", dir, ...options, ...args],
                      { maxBuffer: 1 << 28, stdio: ["ignore", "pipe", "pipe"] });
}

// A 24-bit bottom-up BMP as { width, height, data } with RGBA bytes.
export function readBmp(bytes) {
  const width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22);
  const offset = bytes.readUInt32LE(10);
  const rowBytes = (width * 3 + 3) & ~3;
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * rowBytes;
    for (let x = 0; x < width; ++x) {
      const o = (y * width + x) * 4;
      data[o] = bytes[row + 3 * x + 2];
      data[o + 1] = bytes[row + 3 * x + 1];
      data[o + 2] = bytes[row + 3 * x];
      data[o + 3] = 255;
    }
  }
  return { width, height, data };
}

// The first differing pixel of two pictures of the same size, or null when they are equal.
export function firstDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) {
    return `sizes ${a.width}x${a.height} and ${b.width}x${b.height}`;
  }
  for (let i = 0; i < a.data.length; ++i) {
    if (a.data[i] !== b.data[i]) {
      const p = i >> 2;
      return `pixel ${p % a.width},${Math.floor(p / a.width)}`;
    }
  }
  return null;
}

export function sheetOf(dir, selections, generation, cellSize, options) {
  const file = path.join(dir, `sheet-${generation}-${cellSize}.bmp`);
  cli(dir, selections, ["sheet", String(generation), String(cellSize), file], options);
  return readBmp(fs.readFileSync(file));
}

// Waits until every named file has arrived in a download folder; returns those that did not.
export async function waitForFiles(dir, names) {
  const arrived = (name) => fs.existsSync(path.join(dir, name));
  for (let i = 0; i < 100 && !names.every(arrived); ++i) await new Promise((r) => setTimeout(r, 100));
  return names.filter((n) => !arrived(n));
}

// A PNG decoded by the page's browser, as { width, height, data } with RGBA bytes.
export async function decodePng(page, bytes) {
  const decoded = await page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height,
             data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
  }, bytes.toString("base64"));
  return { ...decoded, data: Uint8Array.from(decoded.data) };
}

export function rmScratch(dir) {
  fs.rmSync(dir, { recursive: true, force: true });
}

// axe-core's violations on the page as it stands: [{ id, nodes }].
const axeSource = fs.readFileSync(path.join(here, "../node_modules/axe-core/axe.min.js"), "utf8");
export async function axeViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document);
    return result.violations.map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(" ")) }));
  });
}

export { execFileSync };
