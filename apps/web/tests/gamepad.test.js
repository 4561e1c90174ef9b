// Gamepads in the page: a pad scripted in place of navigator.getGamepads (a
// browser cannot attach a virtual one) drives the page's keys: D-pad and stick
// the arrows, A and Start Enter, B Esc, Back+Start stops the game; the stick's
// dead zone and a control held when the pad is first seen press nothing.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');

const env = usePageAndBrowser();

// Runs in the page before its scripts: one standard pad, set by window.__pad.set().
function scriptedPad(present) {
  const pad = {
    id: 'scripted pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
  };
  const kButton = {a: 0, b: 1, back: 8, start: 9, up: 12, down: 13, left: 14, right: 15};
  window.__pad = {
    present,
    // set({a: true, x: 0.8}): buttons by name, the left stick's axes x and y.
    set(state) {
      for (const [name, value] of Object.entries(state)) {
        if (name === 'x') pad.axes[0] = value;
        else if (name === 'y') pad.axes[1] = value;
        else pad.buttons[kButton[name]] = {pressed: value, touched: value, value: value ? 1 : 0};
      }
      ++pad.timestamp;
    },
  };
  navigator.getGamepads = () => [window.__pad.present ? pad : null, null, null, null];
}

// Sets the pad and lets the page look at it (a few animation frames).
async function setPad(page, state) {
  await page.evaluate((s) => window.__pad.set(s), state);
  await page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  }));
}

async function openWithPad(present, held) {
  const context = await env.browser.newContext({viewport: {width: 1024, height: 800}});
  await context.addInitScript(scriptedPad, present);
  if (held) await context.addInitScript((state) => window.__pad.set(state), held);
  const page = await context.newPage();
  const game = await GamePage.watch(page);
  await page.goto(env.url);
  await game.started();
  return game;
}

const keys = async (game) => (await game.presses()).map((p) => p.key);

test('a pad at start: held controls wait to be let go, then each control its key, Back+Start stops', async () => {
  const game = await openWithPad(true, {a: true, x: 0.9});
  const page = game.page;
  await setPad(page, {});
  assert.deepEqual(await keys(game), [], 'held at start: nothing');
  await setPad(page, {a: false, x: 0});
  assert.deepEqual(await keys(game), [], 'let go: nothing');

  const steps = [
    [{up: true}, 'ArrowUp'], [{up: false}, null],
    [{right: true}, 'ArrowRight'], [{right: false}, null],
    [{x: 0.3, y: -0.3}, null],  // inside the dead zone
    [{x: 0, y: 0}, null],
    [{x: -0.9, y: 0.2}, 'ArrowLeft'], [{x: 0, y: 0}, null],
    [{x: 0.1, y: 0.8}, 'ArrowDown'], [{x: 0, y: 0}, null],
    [{y: -0.7}, 'ArrowUp'], [{y: 0}, null],
    [{a: true}, 'Enter'], [{a: false}, null],
    [{start: true}, 'Enter'], [{start: false}, null],
    [{b: true}, 'Escape'], [{b: false}, null],
    [{back: true}, null],
  ];
  const expected = [];
  for (const [state, key] of steps) {
    await setPad(page, state);
    if (key) expected.push(key);
    assert.deepEqual(await keys(game), expected, JSON.stringify(state));
  }
  await setPad(page, {start: true});  // with Back held: the break, no Enter
  assert.equal(await game.waitForEnd(), 'Spiel abgebrochen');
  assert.deepEqual(await keys(game), expected);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('a pad plugged in later is seen, and a held D-pad repeats like a key', async () => {
  const game = await openWithPad(false);
  const page = game.page;
  await page.evaluate(() => {
    window.__pad.present = true;
    window.dispatchEvent(new Event('gamepadconnected'));
  });
  await setPad(page, {down: true});
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await setPad(page, {down: false});
  const held = await keys(game);
  assert.ok(held.length >= 3 && held.length <= 9, `${held.length} keys in a second`);
  assert.ok(held.every((key) => key === 'ArrowDown'));
  assert.deepEqual(game.errors, []);
  await game.close();
});
