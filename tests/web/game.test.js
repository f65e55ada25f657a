// The web build in a phone's browser: the title draws on a canvas at the device's pixel ratio
// with no buffers it does not use, touches lead through the consent windows into level 1-1 and
// launch the ball, a hidden tab pauses the round and saves, a reload keeps what was saved, and a
// browser that refuses storage still plays.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { launchPhone, serveBuild, GamePage, Fingers, root } = require('./browser.js');

let site, phone, page, game, fingers;

before(async () => {
  site = await serveBuild();
  phone = await launchPhone();
  page = await phone.context.newPage();
  game = new GamePage(page);
  fingers = await Fingers.on(page);
});

after(async () => {
  await phone?.close();
  site?.server.close();
});

/// Opens a document from the consent window, scrolls it to its end with a finger, closes it.
async function readDocument(prefix, open, close) {
  await game.tapButton(open);
  for (let i = 0; i < 20 && !(await game.button(close)); i++) {
    await page.waitForTimeout(150);
    const doc = await game.element(prefix + 'Document');
    if (!doc) continue;
    const x = doc.x + doc.w / 2;
    await fingers.swipe({ x, y: doc.y + doc.h * 0.9 }, { x, y: doc.y + doc.h * 0.1 });
  }
  await game.tapButton(close);
}

test('the title draws with no error in the console', async () => {
  await page.goto(site.url('web'));
  await game.waitForScene(2);
  await page.waitForTimeout(500);  // the consent window grows in
  const colours = await game.screenColours();
  assert.ok(colours.distinct > 20 && colours.changed > 0.05,
            `the title looks blank: ${JSON.stringify(colours)}`);
  assert.deepEqual(game.errors, []);
});

test('the canvas has a pixel for each of the device\'s, and no buffer the game does not use',
     async () => {
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const a = c.getContext('webgl').getContextAttributes();
    return { width: c.width, height: c.height, css: [c.clientWidth, c.clientHeight],
             ratio: devicePixelRatio, alpha: a.alpha, depth: a.depth, stencil: a.stencil,
             antialias: a.antialias, preserveDrawingBuffer: a.preserveDrawingBuffer };
  });
  assert.deepEqual([canvas.width, canvas.height], canvas.css.map((x) => x * canvas.ratio));
  // Opaque, so the page need not blend it; no depth, stencil or multisampled buffers to keep.
  assert.deepEqual(canvas, { ...canvas, alpha: false, depth: false, stencil: false,
                             antialias: false, preserveDrawingBuffer: false });
});

test('once the title shows, every level layout is in the levels folder as in data/levels', async () => {
  const levels = path.join(root, 'data/levels');
  const want = {};
  for (const area of fs.readdirSync(levels).filter((d) => /^area\d+$/.test(d)))
    for (const f of fs.readdirSync(path.join(levels, area)))
      want[`${area}/${f}`] = fs.readFileSync(path.join(levels, area, f)).toString('base64');
  const got = await page.evaluate(() => {
    const dir = '/gyrebound/data/levels';
    const files = {};
    for (const area of FS.readdir(dir).filter((d) => /^area\d+$/.test(d)))
      for (const f of FS.readdir(`${dir}/${area}`).filter((n) => !n.startsWith('.'))) {
        const bytes = FS.readFile(`${dir}/${area}/${f}`);
        files[`${area}/${f}`] = btoa(String.fromCharCode(...bytes));
      }
    return { files, packLeft: FS.analyzePath('/gyrebound/levels.pack').exists };
  });
  assert.equal(Object.keys(got.files).length, 200);
  assert.deepEqual(got.files, want);
  assert.equal(got.packLeft, false, 'the pack is dropped once unpacked');
});

test('touches go through the consent windows into level 1-1', async () => {
  await readDocument('privacy', 'TitleScreenMenus.OpenPrivacy()', 'TitleScreenMenus.ClosePrivacy()');
  await readDocument('tac', 'TitleScreenMenus.OpenTAC()', 'TitleScreenMenus.CloseTAC()');
  await game.tapButton('TitleScreenMenus.PolicyAccept(); TitleScreenMenus.TACAccept()');
  await game.tapButton('TitleScreenMenus.DeclinePersonalizedAds()');
  await game.tapButton('TitleScreenMenus.CloseLevelChoiceWindow(9)');
  // The daily reward changes the batteries, so the reload below has a save to find.
  const before = (await game.state()).player.coins;
  await game.tapButton('TitleScreenMenus.GetDailyReward()');
  const confirm = (await game.state()).buttons.find((b) => b.name === 'dailyConfirmPanelCloseButton');
  await game.tapButton(confirm.calls);
  assert.ok((await game.state()).player.coins > before, 'the daily reward adds batteries');
  await game.tapButton('LoadOnClick.LoadScene(6)');
  await game.tapButton('PickArea.OpenAreaWindow(1)');
  await game.tapButton('LoadOnClick.LoadScene(7)');
  await game.waitForScene(7);
  const audio = await page.evaluate(() => Module.SDL2?.audioContext?.state);
  assert.equal(audio, 'running', 'the audio starts at the first touches');
  assert.deepEqual(game.errors, []);
});

test('the ball launches when the finger lifts', async () => {
  await game.tapButton('UIManager.InstPanelDeactive()');
  await game.tapButton('UIManager.SwitchPaused()');
  const below = { x: 195, y: 780, id: 1 };
  await fingers.send('touchStart', [below]);
  await page.waitForTimeout(300);
  assert.equal((await game.state()).singles.GM.ballInPlay, false, 'held, the ball waits');
  await fingers.send('touchEnd', []);
  await page.waitForFunction(() =>
    JSON.parse(Module.ccall('gb_web_state', 'string', [], [])).singles.GM.ballInPlay,
    null, { timeout: 5000 });
});

test('each finger is its own: when a second finger lifts, the first still holds', async () => {
  const grip = { x: 195, y: 790, id: 1 }, other = { x: 300, y: 400, id: 2 };
  const holding = async () => (await game.state()).singles.MovePaddles.paddleMoveable;
  await fingers.send('touchStart', [grip]);
  await page.waitForTimeout(250);
  assert.equal(await holding(), true, 'the first finger holds the grip');
  await fingers.send('touchStart', [grip, other]);
  await page.waitForTimeout(150);
  await fingers.send('touchMove', [grip]);  // the finger left out lifts
  await page.waitForTimeout(250);
  assert.equal(await holding(), true, 'the other finger lifted; the first still holds');
  await fingers.send('touchEnd', []);
  await page.waitForTimeout(250);
  assert.equal(await holding(), false, 'the first finger lifted');
});

test('a hidden tab pauses the round, saves, and runs nothing until it shows', async () => {
  const hiddenAt = Date.now();
  await game.setHidden(true);
  const paused = await game.state();
  assert.equal(paused.singles.UIManager.isPaused, true);
  await page.waitForTimeout(600);
  const later = await game.state();
  assert.equal(later.frame, paused.frame, 'no frame runs in a hidden tab');
  assert.ok((await game.storedAt('PlayerInfo13.dat')) >= hiddenAt - 1000, 'the record is saved');
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
  await game.setHidden(false);
  await page.waitForTimeout(300);
  const shown = await game.state();
  assert.ok(shown.frame > later.frame, 'frames run again once the tab shows');
  assert.equal(shown.singles.UIManager.isPaused, true, 'the round stays paused');
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
});

test('the back gesture and the Escape key act as Escape', async () => {
  await page.goBack();
  await game.waitForScene(2, 5000);  // a paused round is left for the title
  await page.waitForTimeout(300);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  assert.ok((await game.state()).shown.includes('QuitPanel'), 'on the title it asks to quit');
});

test('a reload keeps the consent and the batteries', async () => {
  const saved = (await game.state()).player;
  await page.reload();
  await game.waitForScene(2);
  await page.waitForTimeout(300);
  const st = await game.state();
  assert.equal(st.player.policyAgreed, true);
  assert.equal(st.player.termsAgreed, true);
  assert.equal(st.player.coins, saved.coins);
  assert.ok(!st.shown.includes('tacPrivacyPanel'), 'no consent window after a reload');
  assert.deepEqual(game.errors, []);
});

test('a rotation turns the canvas and the screen shown with it, and back', async () => {
  const playCall = 'LoadOnClick.LoadScene(6)';
  const upright = await game.button(playCall);
  assert.ok(upright && Math.abs(upright.x - 195) < 2, `the play button is not centred: ${JSON.stringify(upright)}`);
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(500);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, scrollY: window.scrollY, scrollX: window.scrollX };
  });
  assert.deepEqual(canvas, { w: 844 * 3, h: 390 * 3, scrollY: 0, scrollX: 0 });
  const play = await game.button(playCall);
  assert.ok(play && play.x > 0 && play.x < 844 && play.y > 0 && play.y < 390,
            `the play button lies outside the turned screen: ${JSON.stringify(play)}`);
  // The title's landscape arrangement: the ways to play on the left, the resources on the right.
  const resources = await game.element('resourceRow');
  assert.ok(play.x < 844 * 0.4, `the play button did not move to the left column: ${JSON.stringify(play)}`);
  assert.ok(resources && resources.x + resources.w / 2 > 844 / 2,
            `the resources did not move to the right column: ${JSON.stringify(resources)}`);
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(500);
  const back = await game.button(playCall);
  assert.ok(back && Math.abs(back.x - upright.x) < 0.5 && Math.abs(back.y - upright.y) < 0.5,
            `turned back, the play button is at ${JSON.stringify(back)}, was ${JSON.stringify(upright)}`);
  assert.deepEqual(game.errors, []);
});

test('after the first visit the game starts offline', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await phone.context.setOffline(true);
  try {
    await page.reload();
    await game.waitForScene(2);
  } finally {
    await phone.context.setOffline(false);
  }
  assert.deepEqual(game.errors, []);
});

test('a browser that refuses storage still plays, with a notice', async () => {
  const refused = await phone.context.newPage();
  await refused.addInitScript(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('storage is turned off', 'SecurityError');
    };
  });
  const other = new GamePage(refused);
  await refused.goto(site.url('web'));
  await other.waitForScene(2);
  const notice = await refused.textContent('#notice');
  assert.match(notice, /progress lasts until it closes/);
  assert.deepEqual(other.errors, []);
  await refused.close();
});
