// Pictures of the page for looking at it and for the README: generation 0 in Japanese, faces
// marked, a bred generation with the caricature strength and a lock (in English: the README's
// docs/web-page.png), the face menu, an export's downloads and a small window; then in both
// languages the page on phones 320 and 390 pixels wide and a tablet 768 wide (touch, a bred
// generation with its face menu, the whole page), and the desktop with the keyboard's focus
// cell and the family view (the pictures of docs/web/).
// Usage (after scripts/web.sh --build-only and npm ci in web/): node tools/screenshots.mjs DIR
import fs from "node:fs";
import path from "node:path";
import { cellCentre, doubleClickCell, launchBrowser, openPage, startServer } from "../tests/support.mjs";

const out = path.resolve(process.argv[2] || "screenshots");
fs.mkdirSync(out, { recursive: true });
const shot = (page, name) => page.screenshot({ path: path.join(out, `${name}.png`) });

const server = await startServer();
const browser = await launchBrowser();
try {
  for (const [lang, languages] of [["ja", ["ja-JP", "ja"]], ["en", ["en-US", "en"]]]) {
    const { page, close } = await openPage(browser, `${server.origin}/`,
                                           { languages, width: 1280, height: 800 });
    await shot(page, `${lang}-generation0`);
    for (const c of [3, 8, 14, 19]) await doubleClickCell(page, c);
    const [mx, my] = await cellCentre(page, 14);
    await page.mouse.move(mx, my);
    await shot(page, `${lang}-marked`);
    // Bred, two faces of the new generation marked, the strength at 150 % and the eyes of the
    // hovered face locked.
    await page.keyboard.press("Enter");
    for (const c of [2, 9]) await doubleClickCell(page, c);
    const [x, y] = await cellCentre(page, 9);
    await page.$eval("#strength-number", (e) => {
      e.value = "150";
      e.dispatchEvent(new Event("change"));
    });
    await page.mouse.click(x, y, { button: "right" });
    await page.waitForSelector("#face-menu:not([hidden])");
    await shot(page, `${lang}-face-menu`);
    await page.click('#face-menu-items [data-region="1"]');
    await page.mouse.move(x, y);
    await shot(page, lang === "en" ? "web-page" : `${lang}-bred-locked`);
    await doubleClickCell(page, 9, "right");
    await page.waitForSelector('#downloads a[download="face.txt"]');
    await shot(page, `${lang}-exported`);
    await page.setViewport({ width: 900, height: 600 });
    await page.waitForFunction(() => window.mimic.cellSize() < 150);
    await page.mouse.move(x * 0.6, y * 0.6);
    await shot(page, `${lang}-small-window`);
    await close();
  }
  for (const lang of ["en", "ja"]) {
    for (const [width, height] of [[320, 640], [390, 844], [768, 1024]]) {
      const { page, close } = await openPage(browser, `${server.origin}/?lang=${lang}`,
                                             { width, height, deviceScaleFactor: 2, touch: true });
      await shot(page, `${lang}-${width}`);
      for (const c of [2, 9]) await doubleClickCell(page, c);
      await page.click("#breed");
      const [x, y] = await cellCentre(page, 8);
      await page.touchscreen.touchStart(x, y);
      await new Promise((r) => setTimeout(r, 700));
      await page.touchscreen.touchEnd();
      await page.waitForSelector("#face-menu:not([hidden])");
      await shot(page, `${lang}-${width}-menu`);
      await page.keyboard.press("Escape");
      await page.screenshot({ path: path.join(out, `${lang}-${width}-page.png`), fullPage: true });
      await close();
    }
    const { page, close } = await openPage(browser, `${server.origin}/?lang=${lang}`,
                                           { width: 1280, height: 800 });
    for (const c of [1, 6, 15]) await doubleClickCell(page, c);
    await page.keyboard.press("Enter");
    await page.focus("#grid");
    for (const key of ["ArrowRight", "ArrowRight", "ArrowRight", " "]) await page.keyboard.press(key);
    await shot(page, `${lang}-keyboard`);
    await page.keyboard.down("Shift");
    await page.keyboard.press("F10");
    await page.keyboard.up("Shift");
    await page.waitForSelector("#face-menu:not([hidden])");
    await page.click('#face-menu-items [data-command="family"]');
    await page.waitForSelector("#family[open]");
    await shot(page, `${lang}-family`);
    await close();
  }
} finally {
  await browser.close();
  server.stop();
}
console.log(`pictures in ${out}`);
