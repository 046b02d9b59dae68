// Plays play.html from disk in headless Chromium: the chooser lists the complete pairs with their
// outlines drawn over the small pictures, a chosen outline fills the view at a whole-number zoom, the
// palette lies in one or two even rows at any width, a click fills exactly the 4-connected area under
// it (the expected area is computed here from the GIF, decoded by the browser apart from the player),
// undo and "start again" restore the page, #N opens pair N, a tap fills as a click does (in
// Chromium), a tap on a line fills the nearest area and one far inside a black block nothing, a tap
// on an area smaller than a fingertip brings it close first, and "save picture" downloads the page as
// a PNG.
//
// usage: node player.test.js GAME_FOLDER PROFILE_FOLDER DOWNLOAD_FOLDER
// EDGEWISE_BROWSER=firefox plays it in Firefox (EDGEWISE_FIREFOX, default /usr/bin/firefox-esr)
// instead of Chromium (EDGEWISE_CHROMIUM, default /usr/bin/chromium).
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const puppeteer = require("puppeteer-core");

const [gameFolder, profileFolder, downloadFolder] = process.argv.slice(2);
const WIDTH = 355;
const HEIGHT = 265;
const playerUrl = "file://" + path.join(gameFolder, "play.html");
const firefox = process.env.EDGEWISE_BROWSER === "firefox";

// Pixels as one RGBA number each (R in the low byte), from the base64 of the bytes.
function pixelsFrom(base64) {
  const bytes = Buffer.from(base64, "base64");
  const pixels = new Uint32Array(bytes.length / 4);
  for (let i = 0; i < pixels.length; i++) {
    pixels[i] = bytes.readUInt32LE(i * 4);
  }
  return pixels;
}

function rgba(hex) {
  const n = parseInt(hex.slice(1), 16);
  return ((0xff << 24) | ((n & 0xff) << 16) | (n & 0xff00) | (n >> 16)) >>> 0;
}

const BLACK = rgba("#000000");
const WHITE = rgba("#ffffff");
// About a fingertip on the screen, in CSS pixels, as the player takes it.
const FINGERTIP = 40;

// The pixels of an 8-bit RGB or RGBA PNG without interlacing, as a screenshot is, as [r, g, b] at (x, y).
function decodePng(png) {
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const channels = { 2: 3, 6: 4 }[png[25]];
  assert.ok(png[24] === 8 && channels && png[28] === 0, "an 8-bit RGB(A) PNG");
  const parts = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString("latin1", at + 4, at + 8) === "IDAT") parts.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(parts));
  const stride = width * channels;
  const rows = [];
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    const previous = y > 0 ? rows[y - 1] : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      line[i] = (line[i] + [0, a, b, (a + b) >> 1, paeth][filter]) & 0xff;
    }
    rows.push(line);
  }
  return { width, height, at: (x, y) => [...rows[y].subarray(x * channels, x * channels + 3)] };
}

// The plain 4-connected flood fill: every pixel reachable from start through neighbours above,
// below, left and right that have exactly the start pixel's colour.
function area(pixels, start) {
  const colour = pixels[start];
  const inside = new Set([start]);
  const queue = [start];
  while (queue.length > 0) {
    const index = queue.shift();
    const x = index % WIDTH;
    const y = (index - x) / WIDTH;
    const neighbours = [];
    if (x > 0) neighbours.push(index - 1);
    if (x < WIDTH - 1) neighbours.push(index + 1);
    if (y > 0) neighbours.push(index - WIDTH);
    if (y < HEIGHT - 1) neighbours.push(index + WIDTH);
    for (const next of neighbours) {
      if (!inside.has(next) && pixels[next] === colour) {
        inside.add(next);
        queue.push(next);
      }
    }
  }
  return inside;
}

function touchesBorder(region) {
  for (const index of region) {
    const x = index % WIDTH;
    const y = (index - x) / WIDTH;
    if (x === 0 || y === 0 || x === WIDTH - 1 || y === HEIGHT - 1) return true;
  }
  return false;
}

// The widest extent of an area, in page pixels.
function across(region) {
  const xs = [...region].map((index) => index % WIDTH);
  const ys = [...region].map((index) => Math.floor(index / WIDTH));
  return Math.max(Math.max(...xs) - Math.min(...xs), Math.max(...ys) - Math.min(...ys)) + 1;
}

// The first white area in reading order that its lines close on all sides, wider than a fingertip at
// the zoom shown, so that a click fills it at once.
function closedArea(pixels, zoom) {
  const seen = new Set();
  for (let start = 0; start < pixels.length; start++) {
    if (pixels[start] !== WHITE || seen.has(start)) continue;
    const region = area(pixels, start);
    region.forEach((index) => seen.add(index));
    if (!touchesBorder(region) && region.size >= 100 && across(region) * zoom >= 2 * FINGERTIP) {
      return { start, region };
    }
  }
  throw new Error("the outline has no closed white area");
}

function assertFilled(actual, original, region, colour, what) {
  let wrong = 0;
  for (let i = 0; i < actual.length; i++) {
    const expected = region.has(i) ? colour : original[i];
    if (actual[i] !== expected) wrong++;
  }
  assert.equal(wrong, 0, `${what}: ${wrong} pixels differ from the expected fill`);
}

// The page being coloured: the largest canvas of the document, with its pixels and where it is.
async function readPage(page) {
  return page.evaluate(() => {
    const canvases = [...document.querySelectorAll("canvas")];
    const canvas = canvases.reduce((a, b) => (b.width * b.height > a.width * a.height ? b : a));
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    const box = canvas.getBoundingClientRect();
    return {
      width: canvas.width, height: canvas.height, pixels: btoa(text),
      box: { left: box.left, top: box.top, width: box.width, height: box.height },
      ratio: window.devicePixelRatio, rendering: getComputedStyle(canvas).imageRendering,
    };
  });
}

// The outline GIF as the browser decodes it, in a page of its own with none of the player's code.
async function decodeGif(browser, file) {
  const page = await browser.newPage();
  const source = "data:image/gif;base64," + fs.readFileSync(file).toString("base64");
  const base64 = await page.evaluate(async (src) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, source);
  await page.close();
  return pixelsFrom(base64);
}

// Where on the screen a pixel is, at (dx, dy) within it (its middle by default).
function pointOf(shown, index, dx = 0.5, dy = 0.5) {
  const x = index % WIDTH;
  const y = (index - x) / WIDTH;
  return {
    x: shown.box.left + (x + dx) * shown.box.width / WIDTH,
    y: shown.box.top + (y + dy) * shown.box.height / HEIGHT,
  };
}

async function clickPixel(page, shown, index, dx, dy) {
  const point = pointOf(shown, index, dx, dy);
  await page.mouse.click(point.x, point.y);
}

async function settled(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// The palette's colours as rows on the screen: how many in each row, their sizes, and whether every
// one lies inside the window.
async function paletteRows(page) {
  return page.$$eval("#palette button", (buttons) => {
    const rows = new Map();
    let inside = true;
    const sizes = new Set();
    for (const button of buttons) {
      // Where the layout puts it: the chosen colour is drawn a little larger over its place.
      rows.set(button.offsetTop, (rows.get(button.offsetTop) || 0) + 1);
      sizes.add(button.offsetWidth);
      const box = button.getBoundingClientRect();
      inside &&= box.left >= 0 && box.right <= document.documentElement.clientWidth;
    }
    return { counts: [...rows.values()], sizes: [...sizes], inside };
  });
}

// A fresh load of play.html#N, as from a bookmark.
async function openAt(page, hash, number) {
  await page.goto("about:blank");
  await page.goto(playerUrl + hash);
  await page.waitForSelector(`body[data-state="colouring"][data-pair="${number}"]`);
}

async function main() {
  fs.mkdirSync(downloadFolder, { recursive: true });
  const browser = await puppeteer.launch(firefox ? {
    browser: "firefox",
    executablePath: process.env.EDGEWISE_FIREFOX || "/usr/bin/firefox-esr",
    headless: true,
    userDataDir: profileFolder,
    extraPrefsFirefox: {
      "browser.download.folderList": 2,
      "browser.download.dir": downloadFolder,
      "browser.download.useDownloadDir": true,
      "browser.download.always_ask_before_handling_new_types": false,
    },
  } : {
    executablePath: process.env.EDGEWISE_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profileFolder,
    // CI runs as root, where Chromium refuses its sandbox.
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 800 });
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));

    // The chooser: the complete pairs up to the gap, each with its small picture.
    await page.goto(playerUrl);
    await page.waitForSelector('body[data-state="chooser"]');
    const listed = await page.$$eval("button.picture", (buttons) =>
      buttons.map((b) => b.textContent.trim()));
    assert.deepEqual(listed, ["000", "001", "002", "003"], "pairs in the chooser");

    // Each small picture carries its outline over it: 003's small picture is one flat blue, so the
    // staircase seen in its thumbnail is the outline's.
    await page.waitForFunction(() => [...document.querySelectorAll(".thumb img")].every(
      (image) => image.complete && image.naturalWidth > 0));
    const thumb = decodePng(Buffer.from(await (await page.$('button.picture[data-index="3"] .thumb'))
      .screenshot({ encoding: "base64" }), "base64"));
    const blue = thumb.at(thumb.width - 2, thumb.height - 2);
    let seen = 0;
    for (let step = 20; step <= 240; step += 20) {
      const x = Math.floor((step + 0.5) * thumb.width / WIDTH);
      const y = Math.floor((step + 0.5) * thumb.height / HEIGHT);
      const near = [-2, -1, 0, 1, 2].flatMap((dx) => [-2, -1, 0, 1, 2].map((dy) => thumb.at(x + dx, y + dy)));
      if (near.some(([r, g, b]) => r + g + b < (blue[0] + blue[1] + blue[2]) * 0.75)) seen++;
    }
    assert.equal(seen, 12, `the staircase is seen in the thumbnail at ${seen} of 12 points`);

    // Choosing 001 opens its outline at a whole-number zoom, and the link names it.
    await page.click('button.picture[data-index="1"]');
    await page.waitForSelector('body[data-state="colouring"][data-pair="001"]');
    assert.equal(new URL(page.url()).hash, "#1");
    let shown = await readPage(page);
    assert.equal(`${shown.width}x${shown.height}`, `${WIDTH}x${HEIGHT}`, "the page's canvas size");
    assert.equal(shown.rendering, "pixelated");
    const zoom = (shown.box.width * shown.ratio) / WIDTH;
    assert.ok(zoom >= 2 && Number.isInteger(zoom), `zoom ${zoom} is a whole number`);
    assert.equal((shown.box.height * shown.ratio) / HEIGHT, zoom, "same zoom both ways");

    const outline = await decodeGif(browser, path.join(gameFolder, "images", "l_img001.gif"));
    assert.ok(outline.every((p) => p === BLACK || p === WHITE), "the outline is black and white");
    assertFilled(pixelsFrom(shown.pixels), outline, new Set(), 0, "pair 001 as first shown");

    // A click inside a closed area fills exactly that area with the chosen colour.
    const amber = await page.$eval('#palette button[aria-label="amber"]', (b) => {
      b.click();
      return getComputedStyle(b).backgroundColor;
    });
    assert.equal(amber, "rgb(255, 179, 0)");
    const { start, region } = closedArea(outline, shown.box.width / WIDTH);
    await clickPixel(page, shown, start);
    assertFilled(pixelsFrom((await readPage(page)).pixels), outline, region, rgba("#ffb300"), "fill");

    // Undo restores the outline.
    await page.click("#undo");
    assertFilled(pixelsFrom((await readPage(page)).pixels), outline, new Set(), 0, "after undo");
    assert.equal(await page.$eval("#undo", (b) => b.disabled), true, "nothing left to undo");

    // "Start again" goes back to the bare outline, and is itself undone by undo.
    await clickPixel(page, shown, start);
    await page.click("#restart");
    assertFilled(pixelsFrom((await readPage(page)).pixels), outline, new Set(), 0, "after start again");
    await page.click("#undo");
    assertFilled(pixelsFrom((await readPage(page)).pixels), outline, region, rgba("#ffb300"),
                 "start again undone");

    // "Save picture" downloads the page as a 355 x 265 PNG named after the pair.
    if (!firefox) {
      const session = await browser.target().createCDPSession();
      await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloadFolder });
    }
    await page.click("#save");
    const saved = path.join(downloadFolder, "dabbly-001.png");
    // A browser may create the file before it has written it (Firefox puts an empty one in place
    // first), so wait for the whole PNG, up to its end chunk.
    const complete = () => fs.existsSync(saved) && fs.readFileSync(saved).includes("IEND");
    for (let tries = 0; tries < 400 && !complete(); tries++) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const png = fs.readFileSync(saved);
    assert.equal(png.subarray(1, 4).toString(), "PNG");
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, `${WIDTH}x${HEIGHT}`, "saved PNG size");

    // play.html#3 opens pair 003 straight away. Its only line is a staircase of diagonal
    // neighbours: a tap below it fills that side alone, never leaking through the diagonal gaps.
    // Headless Firefox takes no synthetic touches; there the tap is a click.
    if (!firefox) await page.setViewport({ width: 1100, height: 800, hasTouch: true });
    await openAt(page, "#3", "003");
    shown = await readPage(page);
    const staircase = await decodeGif(browser, path.join(gameFolder, "images", "l_img003.gif"));
    const below = 200 * WIDTH + 10;
    const belowArea = area(staircase, below);
    assert.ok(belowArea.size < WIDTH * HEIGHT / 2, "the staircase closes the area below it");
    const point = pointOf(shown, below);
    await (firefox ? page.mouse.click(point.x, point.y) : page.touchscreen.tap(point.x, point.y));
    assertFilled(pixelsFrom((await readPage(page)).pixels), staircase, belowArea, rgba("#ff1a1a"), "tap");

    // A tap on the staircase itself fills the area on the side of the line the tap was nearer to.
    const onLine = 60 * WIDTH + 60;
    for (const [dx, dy, side, what] of [[0.15, 0.85, 60 * WIDTH + 59, "below"], [0.85, 0.15, 60 * WIDTH + 61, "above"]]) {
      await page.click("#undo");
      await clickPixel(page, shown, onLine, dx, dy);
      assertFilled(pixelsFrom((await readPage(page)).pixels), staircase, area(staircase, side), rgba("#ff1a1a"),
                   `a tap on the line, nearer the area ${what} it`);
    }
    // The middle of the black block is farther than half a fingertip from any area: nothing happens.
    await page.click("#undo");
    await clickPixel(page, shown, 120 * WIDTH + 300);
    assertFilled(pixelsFrom((await readPage(page)).pixels), staircase, new Set(), 0, "a tap inside the block");
    assert.equal(await page.$eval("body", (b) => b.dataset.changes), "0", "a tap far from any area is no change");

    // The box's inside (5 x 5 pixels) is smaller than a fingertip: the first tap brings it close, with
    // nothing filled; the next fills it and shows the whole page again. "Whole picture" goes back too.
    const box = 23 * WIDTH + 253;
    const boxArea = area(staircase, box);
    assert.equal(boxArea.size, 25);
    await clickPixel(page, shown, box);
    await settled(page);
    const close = await readPage(page);
    assert.equal(await page.$eval("body", (b) => b.dataset.view), "zoomed");
    assert.equal(await page.$eval("body", (b) => b.dataset.changes), "0", "bringing it close fills nothing");
    assert.ok(close.box.width / WIDTH * 5 >= FINGERTIP, `the box is ${close.box.width / WIDTH * 5} px across now`);
    const middle = pointOf(close, box);
    const stage = await page.$eval("#stage", (s) => {
      const r = s.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    assert.ok(Math.abs(middle.x - stage.x) <= close.box.width / WIDTH && Math.abs(middle.y - stage.y) <= close.box.height / HEIGHT,
              "the box is in the middle of the stage");
    await clickPixel(page, close, box);
    await settled(page);
    assertFilled(pixelsFrom((await readPage(page)).pixels), staircase, boxArea, rgba("#ff1a1a"), "the box, close up");
    assert.deepEqual((await readPage(page)).box, shown.box, "the whole page again after the fill");
    await clickPixel(page, shown, box);
    await page.click("#whole");
    assert.deepEqual((await readPage(page)).box, shown.box, "the whole page again from the button");
    assert.equal(await page.$eval("body", (b) => b.dataset.changes), "1");

    // The palette, at any width: one row where all twenty fit at a size a finger takes, otherwise two
    // rows of ten, never a colour alone on a row, and all of them inside the window.
    for (const [width, rows] of [[1280, 1], [1100, 1], [1000, 2], [800, 2], [600, 2], [360, 2]]) {
      await page.setViewport({ width, height: 800, hasTouch: !firefox });
      await settled(page);
      const laid = await paletteRows(page);
      assert.deepEqual(laid.counts, rows === 1 ? [20] : [10, 10], `palette rows at ${width} px: ${JSON.stringify(laid)}`);
      assert.equal(laid.sizes.length, 1, `colours of one size at ${width} px`);
      assert.ok(laid.inside, `every colour inside the window at ${width} px`);
    }

    // A number past the last pair shows the chooser.
    await page.goto(playerUrl + "#4");
    await page.waitForSelector('body[data-state="chooser"]');

    assert.deepEqual(problems, [], "script errors on the page");
  } finally {
    await browser.close();
  }
}

main().then(
  () => console.log(`PASS (${firefox ? "Firefox" : "Chromium"}): chooser, fill, undo, start again, line click, #N, tap and save`),
  (error) => {
    console.error("FAIL:", error.message);
    process.exit(1);
  });
