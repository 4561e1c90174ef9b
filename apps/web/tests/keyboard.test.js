// The page's keys as the program's keyboard takes them (the PC codes they
// become are browser_key's, tested with it), the page kept still, and the
// ways to stop a game: Ctrl+Pause at once, "Abbrechen" after asking.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage} = require('./support/game_page.js');
const {pageKey, readModifierKeys} = require('./support/routes.js');
const {usePageAndBrowser} = require('./support/fixture.js');

const env = usePageAndBrowser();

function press(key, code, {ctrl = false, alt = false} = {}) {
  return {key, code, ctrl, alt};
}

// A table name (ctrl-left, alt-x) as the page hands the press over.
function modifiedPress(name) {
  const [modifier, base] = name.split('-');
  const key = pageKey(base);
  const code = key.length === 1 ? `Key${key.toUpperCase()}` : key;
  return press(key, code, {ctrl: modifier === 'ctrl', alt: modifier === 'alt'});
}

// Pressed in this order: the first key ends the intro, the title screen's
// line input takes the rest until Enter, so nothing moves on the field.
// null: the page keeps the key for the browser or itself.
const kKeys = [
  ['ArrowUp', press('ArrowUp', 'ArrowUp')],
  ['ArrowLeft', press('ArrowLeft', 'ArrowLeft')],
  ['PageDown', press('PageDown', 'PageDown')],
  ['F1', press('F1', 'F1')],
  ['a', press('a', 'KeyA')],
  ['Shift+M', press('M', 'KeyM')],
  [' ', press(' ', 'Space')],
  ['ü', press('ü', 'BracketLeft')],
  ['€', press('€', 'KeyE')],  // the PC has no code for it; browser_key drops it
  ['Control+a', press('a', 'KeyA', {ctrl: true})],
  ['Tab', press('Tab', 'Tab')],
  ['Escape', press('Escape', 'Escape')],
  // The keys with modifiers of tests/data/modifier_keys.tsv: the page hands
  // them over with their modifiers (their PC codes: tests/web).
  ...readModifierKeys().map(({name}) => [pageKey(name), modifiedPress(name)]),
  ['Alt+Enter', null],  // full screen
  ['Enter', press('Enter', 'Enter')],
];

test('keys reach the program in order, the page keeps still, Ctrl+Pause stops the game', async () => {
  const game = await GamePage.open(env.browser, env.url);
  await game.press(...kKeys.map(([key]) => key));
  await game.settle();
  // Shift, Ctrl and Alt go along on their own too; browser_key drops them.
  const presses = (await game.presses()).filter((p) => !['Shift', 'Control', 'Alt'].includes(p.key));
  // Alt+x reaches the program too (as Alt+x): only Alt+Enter stays the page's.
  const taken = kKeys.map(([, press]) => press).filter(Boolean);
  assert.deepEqual(presses.filter((p) => !p.alt), taken.filter((p) => !p.alt));
  assert.deepEqual(presses.filter((p) => p.alt), taken.filter((p) => p.alt));
  assert.equal(await game.page.evaluate(() => window.scrollY), 0);

  // Waiting for a key sleeps: no timer, no animation frame until one comes.
  const timers = await game.timersAsked();
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(await game.timersAsked(), timers);

  await game.press('Control+Pause');
  assert.equal(await game.waitForEnd(), 'Spiel abgebrochen');
  assert.equal(await game.page.evaluate(() => document.body.dataset.state), 'stopped');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('"Abbrechen" asks first: playing on keeps the game, ending it stops it', async () => {
  const game = await GamePage.open(env.browser, env.url);
  const page = game.page;
  await page.click('#abbrechen');
  assert.ok(await page.isVisible('#confirm-stop'));
  // Keys are the question's while it is open, not the game's.
  await page.keyboard.press('ArrowUp');
  await page.click('#stop-no');
  assert.ok(!(await page.isVisible('#confirm-stop')));
  assert.deepEqual(await game.presses(), []);
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'running');

  await page.click('#abbrechen');
  await page.click('#stop-yes');
  assert.equal(await game.waitForEnd(), 'Spiel abgebrochen');
  assert.ok(await page.isVisible('text=Noch einmal spielen'));
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('the help is one click away and fits a 1280x800 window', async () => {
  const game = await GamePage.open(env.browser, env.url, {viewport: {width: 1280, height: 800}});
  const page = game.page;
  const button = page.getByRole('button', {name: 'Hilfe / Help'});
  assert.ok(await button.isVisible());
  await button.click();
  const help = page.getByRole('dialog', {name: 'Hilfe / Help'});
  assert.ok(await help.isVisible());
  const box = await help.boundingBox();
  assert.ok(box.y >= 0 && box.y + box.height <= 800, `the help fits: ${JSON.stringify(box)}`);
  assert.equal(await help.evaluate((d) => d.scrollHeight <= d.clientHeight), true,
               'the help needs no scrolling');
  await page.keyboard.press('Escape');
  assert.ok(!(await help.isVisible()));
  assert.deepEqual(await game.presses(), []);
  assert.deepEqual(game.errors, []);
  await game.close();
});
