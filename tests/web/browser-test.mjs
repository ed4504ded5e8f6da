// Plays the browser build in headless Chromium on a phone-sized page: real
// touch taps through the page, the driver's state read through
// window.onet.command. Each test opens the game afresh. Run by tests/web/run
// after `make web`.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  appendFileSync, copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync,
} from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { findLinkablePair } from './board.mjs';
import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = process.env.ONET_WEB_BUILD || path.join(here, '../../build-web');
const siteDir = path.join(buildDir, 'site');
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

const server = await serveFolder(siteDir);
const browser = await chromium.launch({
  executablePath: chromiumPath,
  // Software WebGL: the machines running this have no graphics card.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
const pageErrors = [];
// Lines the game logs on every board, seen in the console.
const gameConsoleLines = [];

const phoneContext = (more = {}) =>
  browser.newContext({ viewport: PHONE, deviceScaleFactor: 3, hasTouch: true, isMobile: true, ...more });

// A fresh phone with the game on its home screen; run(page, context) plays, then the phone is
// put away. `more` sets up the phone otherwise (its locale, say); `query` follows the page's
// address ("?daily=2026-12-14").
async function onPhone(run, more = {}, query = '') {
  const context = await phoneContext(more);
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => pageErrors.push(String(e)));
    page.on('console', (m) => {
      if (/mixedListOnet size|Aspect Ratio|event received/.test(m.text())) gameConsoleLines.push(m.text());
    });
    await page.goto(server.url + query);
    await waitForFirstFrame(page);
    await waitForState(page, 'the home screen', (s) => s.scene === 'Home');
    return await run(page, context);
  } finally {
    await context.close();
  }
}

// Once the offline copy is made and the page is under its service worker.
async function waitForOfflineCopy(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 20000 });
}

test.after(async () => {
  await browser.close();
  server.close();
});

test('the home screen appears without errors', () => onPhone(async (page) => {
  const s = await state(page);
  assert.equal(s.errors.length, 0, s.errors.join('\n'));
  console.log(`first frame after ${(await page.evaluate(() => window.onet.firstFrameMs)).toFixed(0)} ms`);
  await screenshot(page, 'home-390x844.png');
}));

test('real taps open classic easy and play; a tapped pair goes and scores; sound runs', () => onPhone(async (page) => {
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
}));

test('the keyboard plays too: Escape pauses and resumes, arrows walk the cursor, Enter picks', () => onPhone(async (page) => {
  await startClassicEasy(page);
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
}));

// What a screen reader hears: the live region's text once it is there.
async function waitForAnnouncement(page, text) {
  await page.waitForFunction((t) => document.getElementById('announcer').textContent === t, text, { timeout: 20000 })
    .catch(async () => assert.fail(`the live region says "${await page.textContent('#announcer')}", not "${text}"`));
}

test('assistive technology: the canvas is named, the live region tells the level and the pause', () => onPhone(async (page) => {
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  assert.equal(await page.getAttribute('#canvas', 'role'), 'application');
  assert.equal(await page.getAttribute('#canvas', 'aria-label'), 'Onet, a tile-link puzzle');
  assert.equal(await page.getAttribute('#announcer', 'aria-live'), 'polite');
  const playing = await startClassicEasy(page);
  await waitForAnnouncement(page, `Level ${playing.game.level}`);
  await page.keyboard.press('Escape');
  await waitForAnnouncement(page, 'Paused');
}));

test('the page reads in the language the game chose from the browser\'s', () => onPhone(async (page) => {
  assert.equal(await page.getAttribute('html', 'lang'), 'fr');
  assert.equal(await page.getAttribute('#canvas', 'aria-label'), 'Onet, puzzle de paires à relier');
  const playing = await startClassicEasy(page);
  await waitForAnnouncement(page, `Niveau ${playing.game.level}`);
}, { locale: 'fr-CA' }));

// The settings panel's row of a setting, as the page shows it.
async function settingShown(page, row) {
  const s = await state(page);
  return s.labels[`Canvas/Settings/Card/${row}/Value`];
}

test('reduced motion starts from the browser\'s prefers-reduced-motion until the player chooses', () => onPhone(async (page) => {
  assert.equal((await command(page, { cmd: 'press', object: 'Canvas/UI/TopBar/SettingsButton' })).ok, true);
  await waitForState(page, 'the settings panel', (s) => s.labels['Canvas/Settings/Card/MotionRow/Value'] === 'On');
  assert.equal((await command(page, { cmd: 'prefs' })).prefs.settingReducedMotion, undefined, 'nothing stored yet');
  assert.equal((await command(page, { cmd: 'press', object: 'Canvas/Settings/Card/MotionRow' })).ok, true);
  assert.equal(await settingShown(page, 'MotionRow'), 'Off');
  assert.equal((await command(page, { cmd: 'prefs' })).prefs.settingReducedMotion, 0);
  // A language chosen in the settings reaches the page's lang at once.
  assert.equal((await command(page, { cmd: 'press', object: 'Canvas/Settings/Card/LanguageRow' })).ok, true);
  assert.equal((await command(page, { cmd: 'press', object: 'Canvas/Settings/Card/LanguageRow' })).ok, true);
  assert.equal(await settingShown(page, 'LanguageRow'), 'Español');
  assert.equal(await page.getAttribute('html', 'lang'), 'es');
}, { reducedMotion: 'reduce' }));

test('without JavaScript the page says the game needs it', async () => {
  const context = await phoneContext({ javaScriptEnabled: false });
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    assert.match(await page.innerText('body'), /needs JavaScript/);
  } finally {
    await context.close();
  }
});

test('a won level is still there after a reload', () => onPhone(async (page) => {
  // Two tiles of one picture left on an empty board, which a link over the
  // ring always joins; the player's taps win it.
  const s = await startClassicEasy(page);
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
    Object.keys(st.buttons).some((n) => n.endsWith('/Dismiss')));
  if (advert.ads.showing) await tapPixel(page, buttonCentre(advert, 'Dismiss'));
  const won = await waitForState(page, 'the next button', (st) => !st.ads.showing &&
    Object.keys(st.buttons).some((n) => n.endsWith('/NextButton')));
  await tapPixel(page, buttonCentre(won, 'NextButton'));
  const saved = await waitForState(page, 'the next level', (st) => (st.game || {}).level === 2);
  assert.equal(saved.game.level, 2);

  await page.reload();
  await waitForFirstFrame(page);
  const prefs = await command(page, { cmd: 'prefs' });
  assert.equal(prefs.ok, true);
  assert.equal(prefs.prefs['Classic EasyReach'], 2, JSON.stringify(prefs));
}));

test('offline, a reload still starts the game', () => onPhone(async (page, context) => {
  await waitForOfflineCopy(page);
  await context.setOffline(true);
  await page.reload();
  await waitForFirstFrame(page);
  await waitForState(page, 'the home screen offline', (s) => s.scene === 'Home');
}));

// The canvas fills the window at the device's pixel ratio and follows its size.
async function checkCanvasFits(page, size) {
  await page.setViewportSize(size);
  await page.waitForFunction(({ width, height }) => {
    const c = document.getElementById('canvas');
    return c.width === width * 3 && c.height === height * 3;
  }, size, { timeout: 5000 });
}

test('the page fits phone, tablet and laptop windows, on the home and play screens', () => onPhone(async (page) => {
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
}));

test('a notch and a home bar keep clear of the game: the canvas sits inside the safe area', () => onPhone(async (page) => {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
  await page.reload();
  await waitForFirstFrame(page);
  await page.waitForFunction(() => document.getElementById('canvas').height === (844 - 47 - 34) * 3, null,
    { timeout: 5000 });
  const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
  assert.deepEqual([box.top, box.bottom, box.left, box.right], [47, 844 - 34, 0, 390]);
  // The game follows: its buttons, top and bottom, are laid out within the smaller window.
  const height = (844 - 47 - 34) * 3;
  const s = await waitForState(page, 'the buttons in the safe area', (st) => Object.values(st.buttons).every((b) =>
    b.y >= 0 && b.y + b.h <= height));
  assert.equal(s.scene, 'Home');
  await screenshot(page, 'home-safe-area.png');
}));

test('leaving the page pauses a level in play: hidden, or put away', async () => {
  const ways = {
    hidden: () => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    },
    'put away': () => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true })),
  };
  for (const [way, leave] of Object.entries(ways)) {
    await onPhone(async (page) => {
      await startClassicEasy(page);
      await page.evaluate(leave);
      const paused = await waitForState(page, `the pause panel (${way})`, (s) => s.panels && s.panels.GUI_Pause);
      assert.equal(paused.game.state, 'Pause', way);
    });
  }
});

test('the loading bar counts every byte of the game files and is full when the game starts', () => onPhone(async (page) => {
  const shipped = (name) => statSync(path.join(siteDir, name)).size;
  const { files, loaded, bar, hidden } = await page.evaluate(() => ({
    files: window.onet.files,
    loaded: window.onet.loaded,
    bar: document.getElementById('progress').style.width,
    hidden: document.getElementById('loading').hidden,
  }));
  const total = shipped(files.js) + shipped(files.wasm) + shipped(files.data);
  assert.deepEqual(loaded, { bytes: total, of: total });
  assert.equal(bar, '100%');
  assert.equal(hidden, true);
}));

// What the page's own server answers for a name, with the browser's usual Accept-Encoding.
function ask(name) {
  return new Promise((resolve, reject) => {
    http.get(new URL(name, server.url), { headers: { 'Accept-Encoding': 'gzip, deflate, br' } }, (answer) => {
      const chunks = [];
      answer.on('data', (c) => chunks.push(c));
      answer.on('end', () => resolve({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('the server sends the compressed copies, keeps content-named files for good and serves only the release', async () => {
  const names = readdirSync(siteDir).filter((n) => !/\.(br|gz)$/.test(n));
  for (const name of names) {
    const raw = readFileSync(path.join(siteDir, name));
    assert.deepEqual(zlib.brotliDecompressSync(readFileSync(path.join(siteDir, name + '.br'))), raw, name);
    assert.deepEqual(zlib.gunzipSync(readFileSync(path.join(siteDir, name + '.gz'))), raw, name);
    const answer = await ask(name);
    assert.equal(answer.status, 200, name);
    assert.equal(answer.headers['content-encoding'], 'br', name);
    assert.deepEqual(zlib.brotliDecompressSync(answer.body), raw, name);
    const named = /\.[0-9a-f]{10}\.[a-z]+$/.test(name);
    assert.equal(answer.headers['cache-control'], named ? 'public, max-age=31536000, immutable' : 'no-cache', name);
  }
  assert.ok(names.some((n) => /^onet\.[0-9a-f]{10}\.wasm$/.test(n)), names.join(' '));
  for (const stray of ['CMakeCache.txt', 'compile_commands.json', 'libonet_app.a', '../CMakeCache.txt',
    '%2e%2e/CMakeCache.txt', 'index.html.br', 'onet.wasm']) {
    assert.equal((await ask(stray)).status, 404, stray);
  }
});

test('the page installs: manifest with an id, a maskable icon and two screenshots, no errors', () => onPhone(async (page) => {
  const cdp = await page.context().newCDPSession(page);
  const { errors } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
  assert.ok(manifest.id);
  assert.ok(manifest.icons.some((i) => i.purpose === 'maskable'));
  assert.equal(manifest.screenshots.length, 2);
  for (const picture of manifest.icons.concat(manifest.screenshots)) {
    assert.equal((await ask(picture.src)).status, 200, picture.src);
  }
}));

// Release B: the same game with every game file changed (a note in the script,
// a custom section in the code, a byte after the packed files), gathered as `make web` does.
function makeReleaseB() {
  const raw = mkdtempSync(path.join(os.tmpdir(), 'onet-release-b-'));
  for (const name of ['onet.js', 'onet.wasm', 'onet.data', 'icon-192.png', 'icon-512.png']) {
    copyFileSync(path.join(buildDir, name), path.join(raw, name));
  }
  appendFileSync(path.join(raw, 'onet.js'), '\n// release B\n');
  const note = Buffer.from('release B');
  appendFileSync(path.join(raw, 'onet.wasm'), Buffer.concat([Buffer.from([0, note.length + 1, note.length]), note]));
  appendFileSync(path.join(raw, 'onet.data'), Buffer.from([0]));
  const site = path.join(raw, 'site');
  execFileSync('/usr/bin/python3', [path.join(here, '../../web/make_release.py'), path.join(here, '../../web/page'), raw, site]);
  return site;
}

function releaseFiles(site) {
  return new Set(readdirSync(site).filter((n) => !/\.(br|gz)$/.test(n)));
}

test('a new release replaces the offline copy whole: after reloads every file is the new one, progress kept', async () => {
  const siteB = makeReleaseB();
  const filesA = releaseFiles(siteDir);
  const filesB = releaseFiles(siteB);
  try {
    await onPhone(async (page) => {
      assert.equal((await command(page, { cmd: 'set_pref', key: 'Classic EasyReach', value: 3 })).ok, true);
      await waitForOfflineCopy(page);
      server.serve(siteB);
      // Each load takes all its files from one release.
      const loadedFrom = async () => {
        const names = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1)));
        const game = names.filter((n) => /^(onet|page)\./.test(n));
        const fromA = game.every((n) => filesA.has(n));
        const fromB = game.every((n) => filesB.has(n));
        assert.ok(fromA || fromB, `one load mixed two releases: ${game.join(' ')}`);
        return fromB ? 'B' : 'A';
      };
      // The first start after the swap plays A and fetches B; once B has taken over, the next plays B.
      const cacheB = /const CACHE = '([^']+)'/.exec(readFileSync(path.join(siteB, 'service-worker.js'), 'utf8'))[1];
      await page.reload();
      await waitForFirstFrame(page);
      assert.equal(await loadedFrom(), 'A');
      const tookOver = (name) => page.evaluate(async (n) => {
        const registration = await navigator.serviceWorker.getRegistration();
        return (await caches.keys()).includes(n) && !registration.installing && !registration.waiting &&
          registration.active.state === 'activated';
      }, name);
      for (let wait = 0; !(await tookOver(cacheB)); wait++) {
        assert.ok(wait < 150, `release B never took over: ${await page.evaluate(() => caches.keys())}`);
        await page.waitForTimeout(200);
      }
      for (let i = 0; i < 2; i++) {
        await page.reload();
        await waitForFirstFrame(page);
        assert.equal(await loadedFrom(), 'B');
      }
      assert.deepEqual(Object.values(await page.evaluate(() => window.onet.files)).filter((n) => typeof n === 'string')
        .every((n) => filesB.has(n)), true);
      await waitForOfflineCopy(page);
      // The offline copy holds release B's files and nothing else, each as B has it.
      const kept = await page.evaluate(async () => {
        const names = (await caches.keys()).filter((n) => n.startsWith('onet-'));
        const cache = await caches.open(names[0]);
        const files = {};
        for (const request of await cache.keys()) {
          const body = new Uint8Array(await (await cache.match(request)).arrayBuffer());
          const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
          files[new URL(request.url).pathname.slice(1) || 'index.html'] = Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
        }
        return { caches: names.length, files };
      });
      assert.equal(kept.caches, 1);
      // The worker itself the browser keeps apart.
      assert.deepEqual(new Set(Object.keys(kept.files)), new Set([...filesB].filter((n) => n !== 'service-worker.js')));
      for (const [name, digest] of Object.entries(kept.files)) {
        assert.equal(digest, createHash('sha256').update(readFileSync(path.join(siteB, name))).digest('hex'), name);
      }
      const prefs = await command(page, { cmd: 'prefs' });
      assert.equal(prefs.prefs['Classic EasyReach'], 3, JSON.stringify(prefs));
    });
  } finally {
    server.serve(siteDir);
    rmSync(path.dirname(siteB), { recursive: true, force: true });
  }
});

test('where the browser refuses storage, the game plays from memory and says so once', async () => {
  const privateContext = await phoneContext();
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

// A past day's challenge, opened by its address: the whole board played by touch, a pair at a
// time, to the result panel, whose SHARE hands the page the day's text.
test('?daily= opens a past day\'s board, played by touch to its result and shared', () => onPhone(async (page) => {
  const ready = await waitForState(page, 'the day\'s start panel', (s) => s.scene === 'play' && s.panels &&
    s.panels.GUI_StartUI, 30);
  assert.equal(ready.daily.date, '2026-12-14');
  await tapPixel(page, buttonCentre(ready, 'PlayButton'));
  let s = await waitForState(page, 'play to begin', (st) => st.game && st.game.state === 'Playing' && st.board.pitch > 0);
  let pairs = 0;
  while (s.game.state === 'Playing') {
    const pair = findLinkablePair(s.board);
    assert.ok(pair, `a linkable pair on the day's board after ${pairs} pairs`);
    await tapPixel(page, tileCentre(pair[0]));
    await tapPixel(page, tileCentre(pair[1]));
    pairs += 1;
    s = await waitForState(page, 'the pair to go', (st) => st.game.state !== 'Playing' ||
      (!tileIndices(st).has(pair[0].index) && !tileIndices(st).has(pair[1].index)));
  }
  assert.equal(s.game.state, 'GameSuccess');
  await waitForState(page, 'the daily result panel', (st) => st.panels && st.panels.GUI_Daily);
  const advert = await waitForState(page, 'the advert to be closable', (st) => !st.ads.showing ||
    Object.keys(st.buttons).some((n) => n.endsWith('/Dismiss')));
  if (advert.ads.showing) await tapPixel(page, buttonCentre(advert, 'Dismiss'));
  const result = await waitForState(page, 'the share button', (st) => !st.ads.showing &&
    Object.keys(st.buttons).some((n) => n.endsWith('Daily/Card/ShareButton')));
  assert.equal(result.daily.last.scored, true);
  await tapPixel(page, buttonCentre(result, 'ShareButton'));
  await page.waitForFunction(() => window.onet.shared.length > 0, null, { timeout: 5000 });
  const shared = await page.evaluate(() => window.onet.shared);
  assert.match(shared[0], /^Onet daily 2026-12-14: [★☆]{3} \d+ points in \d+:\d\d$/);
  assert.ok(shared[0].includes(` ${result.daily.last.score} points`), shared[0]);
  await screenshot(page, 'daily-result-390x844.png');
}, {}, '?daily=2026-12-14'));

test('?daily= refuses a day still to come and what is not a date, with a notice on the page', async () => {
  for (const [asked, says] of [['9999-12-31', 'The daily challenge of 9999-12-31 is not out yet'],
    ['2026-02-30', '"2026-02-30" is not a date']]) {
    await onPhone(async (page) => {
      const notice = await page.waitForSelector('#notice:not([hidden])', { timeout: 10000 });
      assert.ok((await notice.textContent()).startsWith(says), await notice.textContent());
      // The game stays on its home screen, playable.
      await page.waitForTimeout(6000);
      const s = await state(page);
      assert.equal(s.scene, 'Home');
      assert.equal(s.daily.date, null);
    }, {}, `?daily=${asked}`);
  }
});

test('commands that need the headless clock are refused', () => onPhone(async (page) => {
  for (const cmd of ['step', 'screenshot', 'quit']) {
    const answer = await command(page, { cmd, frames: 1, path: 'x.png' });
    assert.equal(answer.ok, false, cmd);
    assert.match(answer.error, /headless clock/);
  }
}));

test('the game\'s log lines stay out of the console', () => {
  assert.deepEqual(gameConsoleLines.slice(0, 10), []);
});

test('the page threw nothing', () => {
  assert.deepEqual(pageErrors, []);
});
