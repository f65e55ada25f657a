// The web build's figures, in the system's Chromium emulating a phone (390x844, 3 pixels per
// CSS pixel, touch): the download (wasm + data package, gzip), the time from navigation to the
// first title frame next to a bare SDL2 + SDL_ttf page built the same way, and the frame time
// of a busy level, as the frame's interval over several seconds of play, beside a page with an
// empty canvas of the same size, both with the page composited on the GPU (as a phone does) and
// in software (headless Chromium's default). Run after scripts/web: `node bench/web.js [LOADS]`
// (5 unless given: start-ups timed; the busy level takes at most 5 loads, as its figure comes from
// seconds of frames on each); scripts/bench runs it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { launchBrowser, serveBuild, GamePage, root } = require('../tests/web/browser.js');

const runs = Number(process.argv[2] || 5);
const busyLoads = Math.min(runs, 5);
const busyLevelScene = 7 + 9 * 20 + 17;  // level 10-18
const goals = { downloadMiB: 2, startRatio: 1.5 };

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const load = () => `${os.loadavg().map((x) => x.toFixed(1)).join(' ')} on ${os.cpus().length} cores`;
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

// The busy level's frames are timed for several seconds on each of several fresh loads, and
// beside them the same browser's frames for a page holding nothing but a WebGL canvas of the
// same size and kind, cleared every frame: what the browser itself takes to show such a canvas.
const measureMs = 4000;
const emptyCanvasMs = 2000;
const displayMs = 1000 / 60;
const stutterMs = 20;  // a frame this long has missed a 60 Hz display's interval

/// Animation frame intervals (ms) in `page` for `ms`, and the game's mean work a frame (ms)
/// over them when the page runs the game, with the part of it that made sound pieces.
function frameIntervals(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const game = window.Module && Module._gb_web_step_ms;
    if (game) game();
    const gaps = [];
    let last = null;
    const end = performance.now() + ms;
    const tick = (now) => {
      if (last !== null) gaps.push(now - last);
      last = now;
      if (now < end) return requestAnimationFrame(tick);
      const work = game ? game() : 0;
      resolve({ gaps, work, sound: game ? Module._gb_web_sound_ms() : 0 });
    };
    requestAnimationFrame(tick);
  }), ms);
}

// Trace events (Chromium 156, ANGLE on SwiftShader's Vulkan) that split a frame's time: the GPU
// process waiting for SwiftShader to finish the frame's drawing, that and copying the pixels
// back to the CPU (every frame in headless Chromium: the canvas when composited in software,
// the composited page when on the GPU), and the page's main thread waiting for the copy.
const traceEvents = { drawing: 'ContextVk::finishImpl',
                      readBack: 'ImageHelper::readPixelsImpl - CPU Readback',
                      pageWaits: 'GLES2::ReadPixels' };

/// `measure()` run with the GPU's trace on: its result and the mean duration (ms) of each of
/// traceEvents in it, null for one that did not occur.
async function traced(context, page, measure) {
  const cdp = await context.newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { traceConfig: { includedCategories: ['gpu', 'gpu.angle'] },
                                    transferMode: 'ReportEvents' });
  const result = await measure();
  await cdp.send('Tracing.end');
  await complete;
  const split = {};
  for (const [key, name] of Object.entries(traceEvents)) {
    const found = events.filter((e) => e.name === name && e.ph === 'X');
    split[key] = found.length ? found.reduce((a, e) => a + e.dur, 0) / found.length / 1000 : null;
  }
  return { ...result, split };
}

/// One load of level 10-18 with a launched ball: its frame intervals and work a frame.
async function busyLevel(newPhone, url, { trace = false } = {}) {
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
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const a = c.getContext('webgl').getContextAttributes();
    return { width: c.width, height: c.height, alpha: a.alpha, depth: a.depth,
             antialias: a.antialias, stencil: a.stencil };
  });
  const figures = trace ? await traced(context, page, () => frameIntervals(page, emptyCanvasMs))
                        : await frameIntervals(page, measureMs);
  await context.close();
  return { ...figures, canvas, ballInPlay: launched, errors: game.errors };
}

/// The frame intervals of a page with only a WebGL canvas like the game's, cleared each frame.
async function emptyCanvas(newPhone, canvas, { trace = false } = {}) {
  const context = await newPhone();
  const page = await context.newPage();
  await page.setContent(`<!doctype html><meta name="viewport" content="width=device-width">
    <body style="margin:0;overflow:hidden;background:#000"><canvas style="display:block;
    position:fixed;left:0;top:0;width:100%;height:100%"></canvas><script>
    const c = document.querySelector('canvas');
    c.width = ${canvas.width}; c.height = ${canvas.height};
    const gl = c.getContext('webgl', ${JSON.stringify({ alpha: canvas.alpha, depth: canvas.depth,
      antialias: canvas.antialias, stencil: canvas.stencil })});
    const frame = () => { gl.clearColor(0.03, 0.04, 0.08, 1); gl.clear(gl.COLOR_BUFFER_BIT);
                          requestAnimationFrame(frame); };
    requestAnimationFrame(frame);</script>`);
  await page.waitForTimeout(300);
  const measure = () => frameIntervals(page, emptyCanvasMs);
  const figures = trace ? await traced(context, page, measure) : await measure();
  await context.close();
  return figures;
}

/// Mean, 95th percentile and the share over `stutterMs` of frame intervals.
function summary(gaps) {
  const sorted = [...gaps].sort((a, b) => a - b);
  return { frames: sorted.length,
           mean: sorted.reduce((a, b) => a + b, 0) / sorted.length,
           p95: sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.95))],
           over: sorted.filter((g) => g > stutterMs).length / sorted.length };
}
const percent = (x) => `${(100 * x).toFixed(0)} %`;
const describe = (s) => `every ${s.mean.toFixed(1)} ms (95th percentile ${s.p95.toFixed(1)} ms, ` +
                        `${percent(s.over)} over ${stutterMs} ms)`;

/// Level 10-18 over `loads` fresh loads in one way of compositing, beside the empty canvas.
async function busyFrames(site, loads, onGpu) {
  const { browser, newPhone } = await launchBrowser({ gpuCompositing: onGpu });
  try {
    const game = [], empty = [], perLoad = [], notes = new Set();
    let work = 0, sound = 0, canvas = null;
    for (let i = 0; i < loads; i++) {  // interleaved, so both see the same machine load
      const busy = await busyLevel(newPhone, site.url('web'));
      game.push(...busy.gaps);
      perLoad.push(summary(busy.gaps).mean);
      work += busy.work / loads;
      sound += busy.sound / loads;
      canvas = busy.canvas;
      if (!busy.ballInPlay) notes.add('the ball was not in play');
      for (const e of busy.errors) notes.add(`console error: ${e}`);
      empty.push(...(await emptyCanvas(newPhone, canvas)).gaps);
    }
    // One more of each with the trace on (which slows frames), for where the time goes.
    const split = { game: (await busyLevel(newPhone, site.url('web'), { trace: true })).split,
                    empty: (await emptyCanvas(newPhone, canvas, { trace: true })).split };
    return { game: summary(game), empty: summary(empty), perLoad, work, sound, canvas, notes,
             split };
  } finally {
    await browser.close();
  }
}

function reportBusy(label, r) {
  const over = r.game.mean - r.empty.mean;
  console.log(`  ${label}:\n` +
              `    game: ${r.work.toFixed(2)} ms of work a frame (${r.sound.toFixed(2)} of it making ` +
              `sound pieces), frames ${describe(r.game)}; ` +
              `mean of each load ${r.perLoad.map((x) => x.toFixed(1)).join(' ')} ms\n` +
              `    empty canvas: frames ${describe(r.empty)}\n` +
              `    meaning: ${percent(r.game.over)} of the game's frames miss a 60 Hz display's ` +
              `interval (${displayMs.toFixed(1)} ms) by enough to be seen; the browser takes ` +
              `${r.empty.mean.toFixed(1)} ms a frame to show the canvas alone and the game's ` +
              `frames take ${over.toFixed(1)} ms more on average` +
              (r.notes.size ? ` [${[...r.notes].join('; ')}]` : ''));
  const ms = (x) => (x === null ? 'none' : `${x.toFixed(1)} ms`);
  const part = (key) => `${ms(r.split.game[key])} (empty canvas ${ms(r.split.empty[key])})`;
  if (Object.values(r.split.game).some((x) => x !== null))
    console.log(`    where a frame's time goes (one more load of each, traced): SwiftShader ` +
                `finishing the drawing ${part('drawing')}, that and copying the pixels back ` +
                `${part('readBack')}, the page's main thread waiting for the copy ` +
                `${part('pageWaits')}`);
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
  try {
    const { browser, newPhone } = await launchBrowser();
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
    await browser.close();
    const gpu = await busyFrames(site, busyLoads, true);
    const software = await busyFrames(site, busyLoads, false);
    const c = gpu.canvas;
    console.log(`level 10-18 in play, ${busyLoads} loads x ${measureMs / 1000} s each, machine load ` +
                `${load()}: canvas ${c.width}x${c.height} (alpha ${c.alpha}, depth ${c.depth}, ` +
                `antialias ${c.antialias}), WebGL drawn by SwiftShader in software`);
    reportBusy('compositing on the GPU (SwiftShader), as a phone composites', gpu);
    reportBusy('compositing in software, headless Chromium\'s default: the page waits every ' +
               'frame while the canvas is read back', software);
  } finally {
    site.server.close();
  }
})().catch((e) => {
  console.error(`bench/web.js: ${e.stack || e}`);
  process.exit(1);
});
