// Measures the browser build in headless Chromium: the time from navigation to
// the first frame, and the frame rate and WebGL draw calls per frame with a
// full Large board on screen.
//   node measure.mjs [DEVICE_SCALE] [CPU_SLOWDOWN]
// Headless Chromium draws WebGL in software, so the frame rate is a floor for
// a phone's, not a figure for one.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = process.env.ONET_WEB_BUILD || path.join(here, '../../build-web');
const scale = Number(process.argv[2] || 3);
const slowdown = Number(process.argv[3] || 1);

// Counts the page's WebGL draw calls, on whichever context it makes.
function countDrawCalls() {
  window.webglDrawCalls = 0;
  for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!kind) continue;
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = kind.prototype[name];
      kind.prototype[name] = function (...args) {
        window.webglDrawCalls++;
        return draw.apply(this, args);
      };
    }
  }
}

const server = await serveFolder(process.env.ONET_WEB_SITE || path.join(buildDir, 'site'));
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});

async function openPhone() {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  await page.addInitScript(countDrawCalls);
  await page.goto(server.url);
  await page.waitForFunction(() => window.onet && window.onet.firstFrameMs, null, { timeout: 30000 });
  return { context, page };
}

const firstFrames = [];
for (let i = 0; i < 5; i++) {
  const { context, page } = await openPhone();
  firstFrames.push(await page.evaluate(() => window.onet.firstFrameMs));
  await context.close();
}
firstFrames.sort((a, b) => a - b);
console.log(`first frame: median ${firstFrames[2].toFixed(0)} ms, ` +
            `range ${firstFrames[0].toFixed(0)}-${firstFrames[4].toFixed(0)} ms (5 fresh loads)`);

const { page } = await openPhone();
const command = async (line) => JSON.parse(await page.evaluate((l) => window.onet.command(l), JSON.stringify(line)));
// Classic hard's sixth level is a Large board; its start panel's play button starts the clock.
await command({ cmd: 'set_pref', key: 'Classic HardReach', value: 6 });
await command({ cmd: 'load', scene: 'play', mode: 'ClassicHard' });
let ready;
for (let i = 0; i < 100; i++) {
  ready = await command({ cmd: 'state' });
  if (ready.panels && ready.panels.GUI_StartUI && ready.buttons['Canvas/Panels/StartUI/Card/PlayButton']) break;
  await page.waitForTimeout(100);
}
const play = ready.buttons['Canvas/Panels/StartUI/Card/PlayButton'];
await page.touchscreen.tap((play.x + play.w / 2) / scale, (play.y + play.h / 2) / scale);
await page.waitForTimeout(2000);
const board = (await command({ cmd: 'state' })).board;
if (slowdown > 1) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
}
// A frame with no draw call showed nothing new and was not drawn again.
const { frames, drawn, calls } = await page.evaluate(() => new Promise((resolve) => {
  let count = 0, drawnFrames = 0;
  const start = performance.now();
  const firstCall = window.webglDrawCalls;
  let lastCall = firstCall;
  const tick = () => {
    count++;
    if (window.webglDrawCalls > lastCall) drawnFrames++;
    lastCall = window.webglDrawCalls;
    if (performance.now() - start < 5000) return requestAnimationFrame(tick);
    const seconds = (performance.now() - start) / 1000;
    resolve({ frames: count / seconds, drawn: drawnFrames / seconds,
              calls: (window.webglDrawCalls - firstCall) / Math.max(1, drawnFrames) });
  };
  requestAnimationFrame(tick);
}));
const labels = (await command({ cmd: 'state' })).labels;
const readout = Object.entries(labels).find(([p]) => p.endsWith('FPS'));
console.log(`Large board ${board.rows} x ${board.cols}, ${board.tiles.filter((t) => t.inPlay).length} tiles, ` +
            `device scale ${scale}, CPU slowed ${slowdown}x: ${frames.toFixed(1)} frames per second, ` +
            `${drawn.toFixed(1)} of them drawn, ${calls.toFixed(1)} WebGL draw calls per drawn frame; readout "${readout ? readout[1] : '?'}"`);

await browser.close();
server.close();
