// Times the page as a phone on a slow line would see it: the first visit (an
// empty browser) and a warm start (the same browser coming back), each from
// navigation to the game's first frame, on 150 ms, 1.6 Mbit/s down, 750 kbit/s
// up and a CPU four times slower. Several folders are timed side by side, in
// ROUNDS rounds (default 1) that take each folder in turn, so a busy machine
// slows them alike; with more than one round the median is printed too. After each
// warm start's first frame it also gives the longest stall of the next 3 s. WARM=N times N
// warm starts in a row after each first visit and takes their median.
//   [ROUNDS=3] [WARM=5] node load-time.mjs FOLDER...     (FOLDER: a release, e.g. build-web/site)
import { chromium } from 'playwright-core';

import { serveFolder } from './serve.mjs';

const folders = process.argv.slice(2);
if (!folders.length) {
  console.error('usage: node load-time.mjs FOLDER...');
  process.exit(2);
}
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});

async function slowLine(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 120000, polling: 100 });
  return page.evaluate(() => window.onet.firstFrameMs);
}

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Navigation to first frame in a new tab of context, on the slow line.
// The longest the page stood still (a task of 50 ms or more) in the 3 s after its first frame:
// a tap then waits that long.
async function longestStallAfter(page, firstFrameMs) {
  await page.waitForTimeout(3000);
  return page.evaluate((from) => Math.max(0, ...window.onetLongTasks
    .filter(([start]) => start >= from).map(([, duration]) => duration)), firstFrameMs);
}

async function visit(context, url) {
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.onetLongTasks = [];
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) window.onetLongTasks.push([task.startTime, task.duration]);
    }).observe({ type: 'longtask', buffered: true });
  });
  await slowLine(page);
  await page.goto(url);
  const ms = await firstFrame(page);
  if (process.env.SHOW) {
    console.log(await page.evaluate(() => performance.getEntriesByType('resource').map((e) =>
      `  ${e.name.split('/').pop()} ${e.transferSize} bytes over the line, ${e.startTime.toFixed(0)}-${e.responseEnd.toFixed(0)} ms`).join('\n')));
  }
  return { page, ms };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const warmStarts = Math.max(1, Number(process.env.WARM || 1));

async function timeFolder(folder) {
  const server = await serveFolder(folder);
  // The first visit without a service worker: one that starts at once would
  // fetch the same files beside the page, past this tab's slow line.
  const empty = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const first = (await visit(empty, server.url)).ms;
  await empty.close();
  // A warm start: the browser has been here, and kept what the page keeps.
  const known = await browser.newContext(phone);
  const before = await visit(known, server.url);
  await before.page.waitForTimeout(15000);
  await before.page.close();
  // Each warm start after it is timed too (WARM of them, default 1); their median is the
  // folder's warm start, steadier than one start on a busy machine.
  const warms = [];
  const stalls = [];
  for (let i = 0; i < warmStarts; i++) {
    const again = await visit(known, server.url);
    warms.push(again.ms);
    stalls.push(await longestStallAfter(again.page, again.ms));
    await again.page.close();
  }
  const warm = median(warms);
  const stall = median(stalls);
  await known.close();
  server.close();
  const spread = warms.length > 1 ? ` (median of ${warms.length}: ${warms.map((ms) => (ms / 1000).toFixed(2)).join(' ')})` : '';
  console.log(`${folder}: first visit ${(first / 1000).toFixed(1)} s, warm start ${(warm / 1000).toFixed(2)} s${spread}, ` +
    `then a stall of ${stall.toFixed(0)} ms`);
  return { first, warm, stall };
}

const rounds = Number(process.env.ROUNDS || 1);
const times = new Map(folders.map((folder) => [folder, []]));
for (let round = 0; round < rounds; round++) {
  for (const folder of folders) times.get(folder).push(await timeFolder(folder));
}
if (rounds > 1) {
  for (const [folder, runs] of times) {
    console.log(`${folder}: median of ${rounds}: first visit ${(median(runs.map((r) => r.first)) / 1000).toFixed(1)} s, ` +
      `warm start ${(median(runs.map((r) => r.warm)) / 1000).toFixed(2)} s, stall ${median(runs.map((r) => r.stall)).toFixed(0)} ms`);
  }
}
await browser.close();
