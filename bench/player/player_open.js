// usage: node player_open.js PLAY_HTML PROFILE RUNS PAIR_INDEX — see player_open.sh.
"use strict";

const puppeteer = require("puppeteer-core");

const [file, profile, runsText, pairText] = process.argv.slice(2);
const url = "file://" + file;
const runs = Number(runsText);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: process.env.EDGEWISE_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  const opens = [];
  const pairs = [];
  const fills = [];
  try {
    for (let run = 0; run <= runs; run++) {
      const page = await browser.newPage();
      await page.setViewport({ width: 1100, height: 800 });
      let start = Date.now();
      await page.goto(url, { waitUntil: "load" });
      await page.waitForSelector('body[data-state="chooser"]');
      const open = Date.now() - start;

      start = Date.now();
      await page.evaluate((index) => { location.hash = "#" + index; }, Number(pairText));
      await page.waitForSelector('body[data-state="colouring"]');
      const pair = Date.now() - start;

      // A fill of the page's background, the largest area there is, timed inside the page.
      const fill = await page.evaluate(() => {
        const canvas = document.querySelector("canvas");
        const box = canvas.getBoundingClientRect();
        const begin = performance.now();
        canvas.dispatchEvent(new PointerEvent("pointerdown", { clientX: box.left + 2, clientY: box.top + 2,
                                                               isPrimary: true, button: 0, bubbles: true }));
        const end = performance.now();
        return { ms: end - begin, changes: document.body.dataset.changes };
      });
      if (fill.changes !== "1") throw new Error("the fill did not happen");
      await page.close();
      if (run > 0) { // the first run warms the file cache
        opens.push(open);
        pairs.push(pair);
        fills.push(fill.ms);
      }
    }
  } finally {
    await browser.close();
  }
  console.log(`open from disk to chooser: median ${median(opens)} ms (runs: ${opens.join(", ")})`);
  console.log(`#N to colouring: median ${median(pairs)} ms (runs: ${pairs.join(", ")})`);
  console.log(`one fill of the background: median ${median(fills).toFixed(2)} ms`);
}

main().catch((error) => { console.error(error); process.exit(1); });
