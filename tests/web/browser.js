// What the browser test and the web benchmark share: the system's Chromium in a phone's
// emulation (driven by playwright-core; nothing downloads a browser), the page served on
// 127.0.0.1, and a look inside the running game.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { serve } = require('../../web/serve.js');

const root = path.resolve(__dirname, '../..');

/// The Chromium to drive: $CHROMIUM, else the one on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (scripts/install-deps installs it); or set CHROMIUM');
}

const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};
// Headless Chromium composites the page in software: every frame it reads the WebGL canvas
// back from the GPU process, waiting on the page's main thread, which a phone (compositing on
// its GPU) never does. These switches let it composite on SwiftShader, as a phone composites.
const gpuCompositing = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                        '--ignore-gpu-blocklist'];
const launchOptions = (extraArgs = []) => ({
  executablePath: chromiumPath(),
  headless: true,
  // Chromium refuses to start its sandbox as root; everyone else keeps it.
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', ...extraArgs],
});

/// A browser whose every new context (newPhone) is a phone with empty storage and caches;
/// `{ gpuCompositing: true }` composites the page on the GPU (SwiftShader), as a phone does.
async function launchBrowser({ gpuCompositing: onGpu = false } = {}) {
  const browser = await chromium.launch(launchOptions(onGpu ? gpuCompositing : []));
  return { browser, newPhone: () => browser.newContext(phone) };
}

/// A browser with a profile of its own (kept across pages, as a phone keeps its storage),
/// emulating a phone: 390x844 CSS pixels at 3 device pixels each, touch.
async function launchPhone() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gyrebound-chromium-'));
  const context = await chromium.launchPersistentContext(profile,
                                                         { ...launchOptions(), ...phone });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

/// Serves build/ (build/web/ and build/web-bench/); resolves to { server, url(folder) }.
async function serveBuild() {
  for (const folder of ['web', 'web-bench'])
    if (!fs.existsSync(path.join(root, 'build', folder, 'index.html')))
      throw new Error(`build/${folder}/ is missing: run scripts/web first`);
  const server = await serve(path.join(root, 'build'));
  const base = `http://127.0.0.1:${server.address().port}`;
  return { server, url: (folder) => `${base}/${folder}/` };
}

/// The running game inside a page: its state, its buttons and touches on them.
class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('console', (m) => { if (m.type() === 'error') this.errors.push(m.text()); });
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  /// Waits until the game has drawn a frame of `scene` (2 is the title).
  async waitForScene(scene, timeout = 30000) {
    await this.page.waitForFunction((s) => {
      if (!window.Module || !Module.ccall || !Module.calledRun) return false;
      return JSON.parse(Module.ccall('gb_web_state', 'string', [], [])).scene === s;
    }, scene, { timeout, polling: 50 });
  }

  /// The simulator's state file of the running game.
  async state() {
    return this.page.evaluate(() => JSON.parse(Module.ccall('gb_web_state', 'string', [], [])));
  }

  /// Where, in CSS pixels, the shown button bound to `calls` is; null if none is shown.
  async button(calls) {
    return this.page.evaluate((c) => {
      const at = Module.ccall('gb_web_button', 'string', ['string'], [c]);
      if (!at) return null;
      const [x, y] = at.split(' ').map(Number);
      const canvas = document.getElementById('canvas');
      const scale = canvas.clientWidth / canvas.width;
      return { x: x * scale, y: y * scale };
    }, calls);
  }

  /// The CSS pixel rectangle {x, y, w, h} of the shown interface object `name`, or null.
  async element(name) {
    return this.page.evaluate((n) => {
      const at = Module.ccall('gb_web_element', 'string', ['string'], [n]);
      if (!at) return null;
      const [x, y, w, h] = at.split(' ').map(Number);
      const canvas = document.getElementById('canvas');
      const scale = canvas.clientWidth / canvas.width;
      return { x: x * scale, y: y * scale, w: w * scale, h: h * scale };
    }, name);
  }

  /// Colours in a screenshot of the page: the number of distinct ones (to 4 bits a channel)
  /// and the share of pixels that differ from the top-left one.
  async screenColours() {
    const png = (await this.page.screenshot()).toString('base64');
    return this.page.evaluate(async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = g.getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      let differ = 0;
      for (let i = 0; i < px.length; i += 4) {
        seen.add(((px[i] >> 4) << 8) | ((px[i + 1] >> 4) << 4) | (px[i + 2] >> 4));
        if (px[i] !== px[0] || px[i + 1] !== px[1] || px[i + 2] !== px[2]) differ++;
      }
      return { distinct: seen.size, changed: differ / (px.length / 4) };
    }, png);
  }

  /// When IndexedDB last received the save file `name` (ms since 1970), or null if never.
  async storedAt(name) {
    return this.page.evaluate((file) => new Promise((resolve) => {
      const open = indexedDB.open('/save');
      open.onerror = () => resolve(null);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
        const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/' + file);
        get.onsuccess = () => resolve(get.result ? Number(get.result.timestamp) : null);
        get.onerror = () => resolve(null);
      };
    }), name);
  }

  /// Makes the page hidden (or shown again) as a switch to another tab or app does.
  async setHidden(hidden) {
    await this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                           get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /// Waits for the button bound to `calls` to show and stand still (windows slide and grow
  /// as they open), then taps it with a finger.
  async tapButton(calls, timeout = 15000) {
    const end = Date.now() + timeout;
    let last = null;
    for (;;) {
      const at = await this.button(calls);
      if (at && last && Math.abs(at.x - last.x) < 0.5 && Math.abs(at.y - last.y) < 0.5) {
        await this.page.touchscreen.tap(at.x, at.y);
        return;
      }
      if (Date.now() > end) throw new Error(`no shown button calls ${calls}`);
      last = at;
      await this.page.waitForTimeout(200);
    }
  }
}

module.exports = { launchBrowser, launchPhone, serveBuild, GamePage, root };

/// Fingers through the DevTools protocol, which, unlike a tap, can move and overlap.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
  }

  static async on(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }

  /// Sends one touch event; `points` are all the fingers on the screen after it, [{x, y, id}]:
  /// one left out of a touchStart or touchMove lifts, and a touchEnd lifts every one.
  async send(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  /// A finger from `from` to `to` in a few steps, then lifted.
  async swipe(from, to, steps = 8) {
    await this.send('touchStart', [{ ...from, id: 1 }]);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.send('touchMove', [{ x: from.x + (to.x - from.x) * t,
                                      y: from.y + (to.y - from.y) * t, id: 1 }]);
    }
    await this.send('touchEnd', []);
  }
}

module.exports.Fingers = Fingers;
