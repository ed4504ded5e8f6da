// Saved progress in the browser: a win is kept through an immediate reload, and
// only one tab plays, so a second tab never writes its stale copy over the first.
// Run by tests/web/run after `make web`.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = process.env.ONET_WEB_BUILD || path.join(here, '../../build-web');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

async function command(page, line) {
  return JSON.parse(await page.evaluate((l) => window.onet.command(l), JSON.stringify(line)));
}

async function waitFor(page, what, ready, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < until) {
    last = await command(page, { cmd: 'state' });
    if (last.ok && ready(last)) return last;
    await page.waitForTimeout(50);
  }
  assert.fail(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 1000)}`);
}

async function open(page) {
  await page.goto(server.url);
  await page.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 30000 });
  await waitFor(page, 'the home screen', (s) => s.scene === 'Home');
}

async function reach(page) {
  const prefs = await command(page, { cmd: 'prefs' });
  assert.equal(prefs.ok, true, JSON.stringify(prefs));
  return prefs.prefs['Classic EasyReach'];
}

// Level 1 of classic easy cut down to one pair, linked: the level is won.
async function winALevel(page) {
  assert.equal((await command(page, { cmd: 'ads', mobile_fill: false, video_ready: false })).ok, true);
  assert.equal((await command(page, { cmd: 'load', scene: 'play', mode: 'ClassicEasy' })).ok, true);
  const s = await waitFor(page, 'the start panel', (st) => st.panels && st.panels.GUI_StartUI && st.board);
  const ids = Array.from({ length: s.board.rows }, (_, r) =>
    Array.from({ length: s.board.cols }, (_, c) => (r === 0 && c < 2 ? 0 : -1)));
  assert.equal((await command(page, { cmd: 'layout', ids })).ok, true);
  assert.equal((await command(page, { cmd: 'press', object: 'PlayButton' })).ok, true);
  await waitFor(page, 'play', (st) => st.game && st.game.state === 'Playing');
  await command(page, { cmd: 'tap', row: 0, col: 0 });
  await command(page, { cmd: 'tap', row: 0, col: 1 });
  await waitFor(page, 'the win', (st) => st.game && st.game.state === 'GameSuccess', 5);
}

const server = await serveFolder(path.join(buildDir, 'site'));
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
const pageErrors = [];

test.after(async () => {
  await browser.close();
  server.close();
});

test('a win is kept through a reload right after it, before any button', async () => {
  const context = await browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => pageErrors.push(String(e)));
    await open(page);
    assert.equal(await reach(page), undefined, 'a fresh browser has no progress');
    await winALevel(page);
    await page.reload();
    await page.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 30000 });
    assert.equal(await reach(page), 2);
  } finally {
    await context.close();
  }
});

// With and without the browser's locks, where tabs only have each other's messages.
for (const withLocks of [true, false]) {
  test(`a second tab waits for the first and cannot overwrite it (${withLocks ? 'locks' : 'messages'})`, async () => {
    const context = await browser.newContext(PHONE);
    try {
      if (!withLocks) await context.addInitScript(() => { delete Navigator.prototype.locks; });
      const first = await context.newPage();
      first.on('pageerror', (e) => pageErrors.push(String(e)));
      await open(first);

      const second = await context.newPage();
      second.on('pageerror', (e) => pageErrors.push(String(e)));
      await second.goto(server.url);
      const otherTab = second.locator('#other-tab');
      await otherTab.waitFor({ state: 'visible', timeout: 10000 });
      assert.match(await otherTab.textContent(), /The game is open in another tab/);
      assert.equal(await second.evaluate(() => window.onet.firstFrameMs), null, 'the second tab never started');

      await winALevel(first);
      await second.click('#play-here');
      await second.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 30000 });
      assert.equal(await reach(second), 2, 'the second tab plays on from what the first saved');
      await first.locator('#other-tab').waitFor({ state: 'visible', timeout: 10000 });

      // The stopped tab's copy is stale: nothing it does reaches the saved progress.
      await command(first, { cmd: 'set_pref', key: 'Classic EasyReach', value: 1 });
      await first.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
      await second.reload();
      await second.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 30000 });
      assert.equal(await reach(second), 2);
    } finally {
      await context.close();
    }
  });
}

test('persistent storage is asked for once, and the answer logged', async () => {
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(() => {
      const ask = StorageManager.prototype.persist;
      StorageManager.prototype.persist = function () {
        localStorage.setItem('persist-calls', String(Number(localStorage.getItem('persist-calls')) + 1));
        return ask.call(this);
      };
    });
    const page = await context.newPage();
    const said = [];
    page.on('console', (m) => { if (m.text().includes('persistent storage')) said.push(m.text()); });
    await open(page);
    await page.waitForFunction(() => window.onetTabs.persistent !== null, null, { timeout: 5000 });
    await page.reload();
    await page.waitForFunction(() => window.onetTabs.persistent !== null, null, { timeout: 5000 });
    assert.equal(said.length, 2, said.join('\n'));
    assert.equal(await page.evaluate(() => localStorage.getItem('persist-calls')), '1');
  } finally {
    await context.close();
  }
});

test('the store pages threw nothing', () => {
  assert.deepEqual(pageErrors, []);
});
