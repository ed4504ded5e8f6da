// Where a warm start's time goes: the page opened a second time on the slow
// line of load-time.mjs (150 ms, 1.6 Mbit/s, CPU four times slower), profiled
// from navigation to the game's first frame. Prints the functions by their own
// and their inclusive time, and when the main steps of the start ran. The
// game's functions have names only in a build linked with --profiling-funcs.
//   node profile-start.mjs FOLDER     (FOLDER: a release, e.g. build-web/site)
import { chromium } from 'playwright-core';

import { serveFolder } from './serve.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node profile-start.mjs FOLDER');
  process.exit(2);
}
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const server = await serveFolder(folder);
const context = await browser.newContext(phone);

async function visit(profiled) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  if (profiled) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await cdp.send('Profiler.start');
  }
  await page.goto(server.url);
  await page.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 120000, polling: 100 });
  const ms = await page.evaluate(() => window.onet.firstFrameMs);
  const profile = profiled ? (await cdp.send('Profiler.stop')).profile : null;
  return { page, ms, profile };
}

// The first visit fills the offline copy; the second is the warm start.
const first = await visit(false);
await first.page.waitForTimeout(15000);
await first.page.close();
const warm = await visit(true);
console.log(`warm start ${warm.ms.toFixed(0)} ms (the profile runs a little past it)`);

const { nodes, samples, timeDeltas } = warm.profile;
const byId = new Map(nodes.map((node) => [node.id, node]));
const parent = new Map();
for (const node of nodes) for (const child of node.children || []) parent.set(child, node.id);
const nameOf = (id) => {
  const frame = byId.get(id).callFrame;
  return frame.functionName || `(${frame.url.split('/').pop() || 'anonymous'})`;
};

const own = new Map();
const inclusive = new Map();
const spans = new Map();
let at = 0;
for (let i = 0; i < samples.length; i++) {
  const us = timeDeltas[i];
  at += us;
  own.set(nameOf(samples[i]), (own.get(nameOf(samples[i])) || 0) + us);
  const seen = new Set();
  for (let id = samples[i]; id !== undefined; id = parent.get(id)) {
    const name = nameOf(id);
    if (seen.has(name)) continue;
    seen.add(name);
    inclusive.set(name, (inclusive.get(name) || 0) + us);
    const span = spans.get(name) || [at, at];
    span[1] = at;
    spans.set(name, span);
  }
}

const ms = (us) => `${(us / 1000).toFixed(0)} ms`;
const top = (map, count) => [...map].sort((a, b) => b[1] - a[1]).slice(0, count);
console.log('own time:');
for (const [name, us] of top(own, 25)) console.log(`  ${ms(us)} ${name.slice(0, 120)}`);
console.log('inclusive time:');
for (const [name, us] of top(inclusive, 50)) console.log(`  ${ms(us)} ${name.slice(0, 120)}`);
console.log('when, from the start of the profile:');
const steps = ['hasWebGL', 'fetchCounted', 'callMain', 'onet::GameSession::Start', 'engine::StoreFile::Open',
  'SDL_CreateRenderer', 'runIter', 'engine::Renderer::Draw', 'engine::SdlMixerAudio::MakeWaitingSound'];
for (const step of steps) {
  const name = [...spans.keys()].find((key) => key.startsWith(step));
  if (name) console.log(`  ${step} ${ms(spans.get(name)[0])} - ${ms(spans.get(name)[1])}`);
}

await browser.close();
server.close();
