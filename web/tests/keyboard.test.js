// The page's keys as the PC sees them, and the two ways to break the program.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage} = require('./support/game_page.js');
const {pageKey, readModifierKeys} = require('./support/routes.js');
const {usePageAndBrowser} = require('./support/fixture.js');

const env = usePageAndBrowser();

// Pressed in this order: the first key ends the intro, the title screen's
// line input takes the rest until Enter, so nothing moves on the field.
const kKeys = [
  ['ArrowUp', {ascii: 0, scan: 72}],
  ['ArrowDown', {ascii: 0, scan: 80}],
  ['ArrowLeft', {ascii: 0, scan: 75}],
  ['ArrowRight', {ascii: 0, scan: 77}],
  ['Home', {ascii: 0, scan: 71}],
  ['End', {ascii: 0, scan: 79}],
  ['PageUp', {ascii: 0, scan: 73}],
  ['PageDown', {ascii: 0, scan: 81}],
  ['Insert', {ascii: 0, scan: 82}],
  ['Delete', {ascii: 0, scan: 83}],
  ['F1', {ascii: 0, scan: 59}],
  ['F10', {ascii: 0, scan: 68}],
  ['F11', {ascii: 0, scan: 133}],
  ['F12', {ascii: 0, scan: 134}],
  ['a', {ascii: 97, scan: 30}],
  ['Shift+M', {ascii: 77, scan: 50}],
  ['7', {ascii: 55, scan: 8}],
  [' ', {ascii: 32, scan: 57}],
  ['ü', {ascii: 0x81, scan: 26}],
  ['ß', {ascii: 0xE1, scan: 12}],
  ['€', null],  // not in code page 437
  ['Control+a', {ascii: 1, scan: 30}],
  ['Control+z', {ascii: 26, scan: 44}],
  ['Tab', {ascii: 9, scan: 15}],
  ['Backspace', {ascii: 8, scan: 14}],
  ['Escape', {ascii: 27, scan: 1}],
  // The keys with modifiers of tests/data/modifier_keys.tsv, as the window gives them.
  ...readModifierKeys().map(({name, ascii, scan}) => [pageKey(name), {ascii, scan}]),
  ['Enter', {ascii: 13, scan: 28}],
];

test('keys reach the PC with its codes, the page keeps still, Ctrl+Pause breaks', async () => {
  const game = await GamePage.open(env.browser, env.url);
  await game.press(...kKeys.map(([key]) => key));
  await game.settle();
  assert.deepEqual(await game.keyLog(), kKeys.map(([, pc]) => pc).filter(Boolean));
  assert.equal(await game.page.evaluate(() => window.scrollY), 0);

  // Waiting for a key sleeps: no timer, no animation frame until one comes.
  const timers = await game.timersAsked();
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(await game.timersAsked(), timers);

  await game.press('Control+Pause');
  assert.equal(await game.waitForEnd(), 255);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('the page\'s Abbrechen button ends the program with 255', async () => {
  const game = await GamePage.open(env.browser, env.url);
  await game.page.click('#abbrechen');
  assert.equal(await game.waitForEnd(), 255);
  assert.deepEqual(game.errors, []);
  await game.close();
});
