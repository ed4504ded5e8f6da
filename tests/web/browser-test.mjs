// Plays the browser build in headless Chromium on a phone-sized page: real
// touch taps through the page, the driver's state read through
// window.onet.command. Run by tests/web/run after `make web`.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { findLinkablePair } from './board.mjs';
import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = process.env.ONET_WEB_BUILD || path.join(here, '../../build-web');
const shotsDir = process.env.ONET_WEB_SHOTS || path.join(buildDir, 'screens');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

const PHONE = { width: 390, height: 844 };

async function command(page, line) {
  const answer = await page.evaluate((l) => window.onet.command(l), JSON.stringify(line));
  return JSON.parse(answer);
}

async function state(page) {
  const s = await command(page, { cmd: 'state' });
  assert.equal(s.ok, true, JSON.stringify(s));
  return s;
}

// Polls the game's state until ready(state) holds.
async function waitForState(page, what, ready, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < until) {
    last = await state(page);
    if (ready(last)) return last;
    await page.waitForTimeout(100);
  }
  assert.fail(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 2000)}`);
}

async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 30000 });
  return page.evaluate(() => window.onet.firstFrameMs);
}

// Window pixels (the canvas's drawing buffer) to page coordinates.
async function toPage(page, [px, py]) {
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, sx: r.width / c.width, sy: r.height / c.height };
  });
  return [box.left + px * box.sx, box.top + py * box.sy];
}

async function tapPixel(page, point) {
  const [x, y] = await toPage(page, point);
  await page.touchscreen.tap(x, y);
}

// The centre of the active button whose path ends with name, in window pixels.
function buttonCentre(s, name) {
  const found = Object.entries(s.buttons || {}).find(([p]) => p === name || p.endsWith('/' + name));
  assert.ok(found, `no active button ${name} among ${Object.keys(s.buttons || {}).join(', ')}`);
  const { x, y, w, h } = found[1];
  return [x + w / 2, y + h / 2];
}

async function tapButton(page, name) {
  await tapPixel(page, buttonCentre(await state(page), name));
}

function tileCentre(tile) {
  return tile.screen;
}

function tileIndices(s) {
  return new Set(s.board.tiles.filter((t) => t.inPlay).map((t) => t.index));
}

async function screenshot(page, name) {
  mkdirSync(shotsDir, { recursive: true });
  await page.screenshot({ path: path.join(shotsDir, name) });
}

// From the home screen, real taps open classic easy and start its board.
async function startClassicEasy(page) {
  await waitForState(page, 'the home screen', (s) => s.scene === 'Home' && s.buttons);
  await tapButton(page, 'ClassicButton');
  await waitForState(page, 'the classic modes', (s) => Object.keys(s.buttons).some((b) => b.endsWith('ClassicEasyButton')));
  await tapButton(page, 'ClassicEasyButton');
  const ready = await waitForState(page, 'the start panel', (s) => s.scene === 'play' && s.panels && s.panels.GUI_StartUI);
  await tapPixel(page, buttonCentre(ready, 'PlayButton'));
  return waitForState(page, 'play to begin', (s) => s.game && s.game.state === 'Playing' && s.board.pitch > 0);
}

const server = await serveFolder(buildDir);
const browser = await chromium.launch({
  executablePath: chromiumPath,
  // Software WebGL: the machines running this have no graphics card.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
const context = await browser.newContext({
  viewport: PHONE,
  deviceScaleFactor: 3,
  hasTouch: true,
  isMobile: true,
});
const page = await context.newPage();
const pageErrors = [];
page.on('pageerror', (e) => pageErrors.push(String(e)));

test.after(async () => {
  await browser.close();
  server.close();
});

test('the home screen appears without errors', async () => {
  await page.goto(server.url);
  const firstFrameMs = await waitForFirstFrame(page);
  const s = await waitForState(page, 'the home screen', (st) => st.scene === 'Home');
  assert.equal(s.errors.length, 0, s.errors.join('\n'));
  console.log(`first frame after ${firstFrameMs.toFixed(0)} ms`);
  await screenshot(page, 'home-390x844.png');
});

test('real taps open classic easy and play; a tapped pair goes and scores; sound runs', async () => {
  // Headless Chromium lets sound start before any tap, so only the state after one is telling.
  const playing = await startClassicEasy(page);
  assert.equal(await page.evaluate(() => window.onet.audioState()), 'running');

  const pair = findLinkablePair(playing.board);
  assert.ok(pair, 'a fresh board has a linkable pair');
  const scoreBefore = playing.game.score;
  await tapPixel(page, tileCentre(pair[0]));
  await tapPixel(page, tileCentre(pair[1]));
  const after = await waitForState(page, 'the pair to go', (s) => !tileIndices(s).has(pair[0].index) &&
    !tileIndices(s).has(pair[1].index));
  assert.ok(after.game.score > scoreBefore, `score ${after.game.score} after ${scoreBefore}`);
  await screenshot(page, 'play-390x844.png');
});

test('the keyboard plays too: Escape pauses and resumes, arrows walk the cursor, Enter picks', async () => {
  await page.keyboard.press('Escape');
  await waitForState(page, 'the pause panel', (s) => s.panels.GUI_Pause && !s.game.isPlaying);
  await page.keyboard.press('Escape');
  const s = await waitForState(page, 'play again', (st) => !st.panels.GUI_Pause && st.game.isPlaying);
  // The cursor starts on the top row's leftmost tile and Right takes it to the next one
  // in that row: those two get one picture, which a straight line joins.
  const inPlay = s.board.tiles.filter((t) => t.inPlay);
  const top = Math.min(...inPlay.map((t) => t.row));
  const row = inPlay.filter((t) => t.row === top).sort((a, b) => a.col - b.col);
  assert.ok(row.length >= 2, 'the top row has two tiles');
  const ids = Array.from({ length: s.board.rows }, () => Array(s.board.cols).fill(-1));
  for (const t of inPlay) ids[t.row][t.col] = t.id;
  ids[row[0].row][row[0].col] = ids[row[1].row][row[1].col] = 99;
  const laid = await command(page, { cmd: 'layout', ids });
  assert.equal(laid.ok, true, JSON.stringify(laid));
  const scoreBefore = s.game.score;
  for (const key of ['ArrowDown', 'Enter', 'ArrowRight', 'Enter']) await page.keyboard.press(key);
  const after = await waitForState(page, 'the pair to go', (st) => !tileIndices(st).has(row[0].index) &&
    !tileIndices(st).has(row[1].index));
  assert.ok(after.game.score > scoreBefore, `score ${after.game.score} after ${scoreBefore}`);
});

test('a won level is still there after a reload', async () => {
  // Two tiles of one picture left on an empty board, which a link over the
  // ring always joins; the player's taps win it.
  const s = await state(page);
  const kept = new Set(s.board.tiles.filter((t) => t.inPlay).slice(0, 2).map((t) => `${t.row},${t.col}`));
  const ids = Array.from({ length: s.board.rows }, (_, r) =>
    Array.from({ length: s.board.cols }, (_, c) => (kept.has(`${r},${c}`) ? 0 : -1)));
  const laid = await command(page, { cmd: 'layout', ids });
  assert.equal(laid.ok, true, JSON.stringify(laid));
  const board = await state(page);
  const [a, b] = board.board.tiles.filter((t) => t.inPlay);
  await tapPixel(page, tileCentre(a));
  await tapPixel(page, tileCentre(b));
  await waitForState(page, 'the success panel', (st) => st.panels && st.panels.GUI_Success);
  // The advert shown after a win is closed first, as a player would.
  const advert = await waitForState(page, 'the advert to be closable', (st) => !st.ads.showing ||
    Object.keys(st.buttons).some((b) => b.endsWith('/Dismiss')));
  if (advert.ads.showing) await tapPixel(page, buttonCentre(advert, 'Dismiss'));
  const won = await waitForState(page, 'the next button', (st) => !st.ads.showing &&
    Object.keys(st.buttons).some((b) => b.endsWith('/NextButton')));
  await tapPixel(page, buttonCentre(won, 'NextButton'));
  const saved = await waitForState(page, 'the next level', (st) => (st.game || {}).level === 2);
  assert.equal(saved.game.level, 2);

  await page.reload();
  await waitForFirstFrame(page);
  const prefs = await command(page, { cmd: 'prefs' });
  assert.equal(prefs.ok, true);
  assert.equal(prefs.prefs['Classic EasyReach'], 2, JSON.stringify(prefs));
});

test('offline, a reload still starts the game', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  try {
    await page.reload();
    await waitForFirstFrame(page);
    await waitForState(page, 'the home screen offline', (s) => s.scene === 'Home');
  } finally {
    await context.setOffline(false);
  }
});

// The canvas fills the window at the device's pixel ratio and follows its size.
async function checkCanvasFits(page, size) {
  await page.setViewportSize(size);
  await page.waitForFunction(({ width, height }) => {
    const c = document.getElementById('canvas');
    return c.width === width * 3 && c.height === height * 3;
  }, size, { timeout: 5000 });
}

test('the page fits phone, tablet and laptop windows, on the home and play screens', async () => {
  const sizes = [PHONE, { width: 768, height: 1024 }, { width: 1280, height: 800 }];
  for (const size of sizes) {
    await checkCanvasFits(page, size);
    await screenshot(page, `home-${size.width}x${size.height}.png`);
  }
  // The board takes its shape from the window when it is dealt, so each size gets a fresh one.
  for (const size of sizes) {
    await checkCanvasFits(page, size);
    assert.equal((await command(page, { cmd: 'load', scene: 'play' })).ok, true);
    await waitForState(page, 'the start panel', (s) => s.panels && s.panels.GUI_StartUI);
    await screenshot(page, `play-${size.width}x${size.height}.png`);
  }
  await page.setViewportSize(PHONE);
});

test('where the browser refuses storage, the game plays from memory and says so once', async () => {
  const privateContext = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  try {
    await privateContext.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { get: () => undefined });
    });
    const privatePage = await privateContext.newPage();
    await privatePage.goto(server.url);
    await waitForFirstFrame(privatePage);
    const s = await waitForState(privatePage, 'the home screen', (st) => st.scene === 'Home');
    const refusals = s.log.filter((line) => line.includes('refused its storage'));
    assert.equal(refusals.length, 1, s.log.join('\n'));
    assert.equal(await privatePage.evaluate(() => window.onet.storageRefused), true);
  } finally {
    await privateContext.close();
  }
});

test('a browser without WebAssembly or WebGL gets a clear message instead of the game', async () => {
  const missing = [
    ['WebAssembly', () => { delete window.WebAssembly; }],
    ['WebGL', () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    }],
  ];
  for (const [what, takeAway] of missing) {
    const bare = await browser.newContext({ viewport: PHONE });
    try {
      await bare.addInitScript(takeAway);
      const barePage = await bare.newPage();
      await barePage.goto(server.url);
      const problem = barePage.locator('#problem');
      await problem.waitFor({ state: 'visible', timeout: 10000 });
      assert.match(await problem.textContent(), new RegExp(what));
    } finally {
      await bare.close();
    }
  }
});

test('commands that need the headless clock are refused', async () => {
  for (const cmd of ['step', 'screenshot', 'quit']) {
    const answer = await command(page, { cmd, frames: 1, path: 'x.png' });
    assert.equal(answer.ok, false, cmd);
    assert.match(answer.error, /headless clock/);
  }
});

test('the page threw nothing', () => {
  assert.deepEqual(pageErrors, []);
});
