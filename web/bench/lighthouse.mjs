// Prints Lighthouse's scores (performance, accessibility, best practices) for the page on a
// desktop and on a phone (Lighthouse's own settings for each: its desktop config and its default
// mobile one with a slowed CPU and network), in Debian's Chromium over the site's own server.
// Usage (after scripts/web.sh --build-only and npm ci in web/): node bench/lighthouse.mjs
// [--lang ja] [--json DIR]
import fs from "node:fs";
import path from "node:path";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import { startServer } from "../tests/support.mjs";

const argument = (name) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : null;
};
const languages = argument("--lang") ? [argument("--lang")] : ["en", "ja"];
const jsonDir = argument("--json");
const categories = ["performance", "accessibility", "best-practices"];

const server = await startServer();
const chrome = await chromeLauncher.launch({
  chromePath: process.env.CHROMIUM || "/usr/bin/chromium",
  chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu"],
});
let worst = 100;
try {
  for (const lang of languages) {
    for (const [device, config] of [["desktop", desktopConfig], ["mobile", undefined]]) {
      const result = await lighthouse(`${server.origin}/?lang=${lang}`,
                                      { port: chrome.port, onlyCategories: categories, logLevel: "error" },
                                      config);
      const lhr = result.lhr;
      const scores = categories.map((c) => Math.round(lhr.categories[c].score * 100));
      worst = Math.min(worst, ...scores);
      const audits = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
                      "cumulative-layout-shift"].map((a) => `${a.replace(/-/g, " ")} ${lhr.audits[a].displayValue}`);
      console.log(`${lang} ${device}: ` + categories.map((c, i) => `${c} ${scores[i]}`).join(", ") +
                  ` (${audits.join(", ")})`);
      const failed = Object.values(lhr.audits)
          .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative" &&
                         a.scoreDisplayMode !== "manual" && a.scoreDisplayMode !== "notApplicable")
          .map((a) => `${a.id} ${a.displayValue || a.score}`);
      if (failed.length > 0) console.log(`  below 0.9: ${failed.join("; ")}`);
      if (jsonDir) {
        fs.mkdirSync(jsonDir, { recursive: true });
        fs.writeFileSync(path.join(jsonDir, `lighthouse-${lang}-${device}.json`), result.report);
      }
    }
  }
} finally {
  await chrome.kill();
  await server.stop();
}
console.log(`lowest score: ${worst}`);
