// The web build's figures, in the system's Chromium emulating a phone (390x844, 3 pixels per
// CSS pixel, touch): the download (wasm + data package, gzip), the time from navigation to the
// first title frame next to a bare SDL2 + SDL_ttf page built the same way, and the frame time
// of a busy level. Run after scripts/web: `node bench/web.js [RUNS]`; scripts/bench runs it.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launchBrowser, serveBuild, GamePage, root } = require('../tests/web/browser.js');

const runs = Number(process.argv[2] || 5);
const busyLevelScene = 7 + 9 * 20 + 17;  // level 10-18
const goals = { downloadMiB: 2, startRatio: 1.5 };

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const gzipBytes = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;

/// Navigation to the first title frame (ms) in a phone with empty storage and caches.
async function firstTitleFrame(newPhone, url) {
  const context = await newPhone();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.gbTitleAt, null, { timeout: 60000, polling: 10 });
  const ms = await page.evaluate(() => window.gbTitleAt);
  await context.close();
  return ms;
}

/// The mean work of one frame (ms) and the frame interval (mean and 95th percentile, ms)
/// while level 10-18 plays with a launched ball.
async function busyLevel(newPhone, url) {
  const context = await newPhone();
  const page = await context.newPage();
  const game = new GamePage(page);
  await page.goto(url);
  await game.waitForScene(2);
  await page.evaluate((n) => Module._gb_web_load_scene(n), busyLevelScene);
  await game.waitForScene(busyLevelScene);
  // Levels that bring something new open with an instructions panel; a round starts paused.
  await game.tapButton('UIManager.InstPanelDeactive()', 3000).catch(() => {});
  await game.tapButton('UIManager.SwitchPaused()');
  await page.touchscreen.tap(195, 780);  // a lift launches the ball
  await page.waitForTimeout(500);
  const launched = (await game.state()).singles.GM.ballInPlay;
  const figures = await page.evaluate(() => new Promise((resolve) => {
    Module._gb_web_step_ms();
    const gaps = [];
    let last = performance.now();
    const end = last + 4000;
    const tick = (now) => {
      gaps.push(now - last);
      last = now;
      if (now < end) return requestAnimationFrame(tick);
      gaps.sort((a, b) => a - b);
      resolve({ work: Module._gb_web_step_ms(),
                mean: gaps.reduce((a, b) => a + b, 0) / gaps.length,
                p95: gaps[Math.floor(gaps.length * 0.95)] });
    };
    requestAnimationFrame(tick);
  }));
  await context.close();
  return { ...figures, ballInPlay: launched, errors: game.errors };
}

(async () => {
  const web = path.join(root, 'build/web');
  const wasm = gzipBytes(path.join(web, 'gyrebound.wasm'));
  const data = gzipBytes(path.join(web, 'gyrebound.data'));
  const mib = (wasm + data) / 1048576;
  console.log(`download: wasm ${(wasm / 1048576).toFixed(2)} MiB + data ${(data / 1048576).toFixed(2)} ` +
              `MiB = ${mib.toFixed(2)} MiB gzip (goal <= ${goals.downloadMiB} MiB: ` +
              `${mib <= goals.downloadMiB ? 'met' : 'MISSED'})`);

  const site = await serveBuild();
  const { browser, newPhone } = await launchBrowser();
  try {
    const game = [], bare = [];
    for (let i = 0; i < runs; i++) {  // interleaved, so both see the same machine load
      bare.push(await firstTitleFrame(newPhone, site.url('web-bench')));
      game.push(await firstTitleFrame(newPhone, site.url('web')));
    }
    const ratio = median(game) / median(bare);
    console.log(`first title frame: ${median(game).toFixed(0)} ms (median of ${runs}; ` +
                `${game.map((x) => x.toFixed(0)).join(' ')}), bare SDL2 + SDL_ttf page ` +
                `${median(bare).toFixed(0)} ms (${bare.map((x) => x.toFixed(0)).join(' ')}): ` +
                `${ratio.toFixed(2)}x (goal <= ${goals.startRatio}x: ` +
                `${ratio <= goals.startRatio ? 'met' : 'MISSED'})`);
    const busy = await busyLevel(newPhone, site.url('web'));
    console.log(`level 10-18 in play: ${busy.work.toFixed(2)} ms of work a frame, frames every ` +
                `${busy.mean.toFixed(1)} ms (95th percentile ${busy.p95.toFixed(1)} ms)` +
                (busy.ballInPlay ? '' : ' [the ball was not in play]') +
                (busy.errors.length ? ` [console errors: ${busy.errors.join('; ')}]` : ''));
  } finally {
    await browser.close();
    site.server.close();
  }
})().catch((e) => {
  console.error(`bench/web.js: ${e.stack || e}`);
  process.exit(1);
});
