// The page on a phone: the touch keys are real buttons a thumb can hit, each
// press one key and a held one repeating; no swipe moves or leaves the page;
// the first tap starts the sound; upright and lying, the picture and the keys
// fit the screen without scrolling and without covering each other.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');

const {GamePage, kPhone} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');

const env = usePageAndBrowser();

const kShotDir = path.join(__dirname, '..', '..', '..', 'build', 'web-test-shots');

const kButtons = [
  ['Links', 'ArrowLeft'], ['Rechts', 'ArrowRight'], ['Hoch', 'ArrowUp'], ['Runter', 'ArrowDown'],
  ['Eingabe', 'Enter'], ['Leertaste', ' '],
];

function touchAt(cdp, type, x, y) {
  return cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{x, y}],
  });
}

// Holds a finger on the element for `ms` milliseconds.
async function hold(game, selector, ms) {
  const cdp = await game.page.context().newCDPSession(game.page);
  const box = await game.page.locator(selector).boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await touchAt(cdp, 'touchStart', x, y);
  await new Promise((resolve) => setTimeout(resolve, ms));
  await touchAt(cdp, 'touchEnd', x, y);
  await cdp.detach();
}

function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

test('the touch keys: named buttons, big enough, one key a press, repeating when held', async () => {
  const game = await GamePage.open(env.browser, env.url, kPhone);
  const page = game.page;
  for (const [name] of kButtons) {
    const box = await page.getByRole('button', {name, exact: true}).boundingBox();
    assert.ok(box.width >= 48 && box.height >= 48, `${name}: ${box.width}x${box.height}`);
  }
  for (const [name] of kButtons) await page.getByRole('button', {name, exact: true}).tap();
  assert.deepEqual((await game.presses()).map((p) => p.key), kButtons.map(([, key]) => key));
  const space = (await game.presses()).at(-1);
  assert.deepEqual(space, {key: ' ', code: 'Space', ctrl: false, alt: false});

  const before = (await game.presses()).length;
  await hold(game, '#key-left', 250);
  assert.equal((await game.presses()).length, before + 1, 'a short press is one key');
  await hold(game, '#key-left', 1300);
  const repeated = (await game.presses()).slice(before + 1);
  // At once, then from half a second on at about 11 a second.
  assert.ok(repeated.length >= 5 && repeated.length <= 12, `${repeated.length} keys in 1.3 s`);
  assert.ok(repeated.every((p) => p.key === 'ArrowLeft'));
  const after = (await game.presses()).length;
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal((await game.presses()).length, after, 'no key after the finger is lifted');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('a swipe from the left edge leaves the page where it is', async () => {
  const context = await env.browser.newContext(kPhone);
  const page = await context.newPage();
  await page.goto(`${env.url}manifest.webmanifest`);  // somewhere to go back to
  await page.goto(env.url);
  await page.waitForFunction(() => document.body.dataset.state === 'running');
  const cdp = await context.newCDPSession(page);
  await touchAt(cdp, 'touchStart', 10, 400);
  for (let x = 40; x <= 370; x += 30) await touchAt(cdp, 'touchMove', x, 400);
  await touchAt(cdp, 'touchEnd', 370, 400);
  for (let y = 300; y <= 800; y += 100) {  // and one down the page
    await touchAt(cdp, y === 300 ? 'touchStart' : 'touchMove', 200, y);
  }
  await touchAt(cdp, 'touchEnd', 200, 800);
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(page.url(), env.url);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'running');
  await context.close();
});

test('the first tap starts the sound', async () => {
  const game = await GamePage.open(env.browser, env.url, kPhone);
  assert.equal(await game.page.evaluate(() => WebSpeaker.context), null);
  await game.tap('enter');
  await game.page.waitForFunction(() => WebSpeaker.context && WebSpeaker.context.state === 'running');
  await game.close();
});

for (const [name, viewport] of [['upright', {width: 390, height: 844}],
                                ['lying', {width: 844, height: 390}]]) {
  test(`a phone ${name}: the picture and the keys fit without scrolling`, async () => {
    const game = await GamePage.open(env.browser, env.url, {...kPhone, viewport});
    const page = game.page;
    await game.tap('enter');  // the title picture
    await game.settle();
    const boxes = {};
    for (const selector of ['#screen', '#key-up', '#key-down', '#key-left', '#key-right',
                            '#key-enter', '#key-space', '#abbrechen', '#hilfe']) {
      const box = await page.locator(selector).boundingBox();
      assert.ok(box && box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.5 &&
                box.y + box.height <= viewport.height + 0.5,
                `${selector} is on the screen: ${JSON.stringify(box)}`);
      boxes[selector] = box;
    }
    for (const [selector, box] of Object.entries(boxes)) {
      if (selector !== '#screen') assert.ok(!overlap(box, boxes['#screen']), `${selector} is off the picture`);
    }
    // The picture is as large as the room beside or below the keys allows.
    assert.ok(boxes['#screen'].width >= (name === 'upright' ? 389 : 440), JSON.stringify(boxes['#screen']));
    assert.deepEqual(await page.evaluate(() => {
      scrollTo(0, 1000);
      return [document.scrollingElement.scrollHeight <= innerHeight, scrollY];
    }), [true, 0]);
    fs.mkdirSync(kShotDir, {recursive: true});
    await page.screenshot({path: path.join(kShotDir, `phone-${name}.png`)});
    assert.deepEqual(game.errors, []);
    await game.close();
  });
}

// The picture as the page shows it, to compare before and after a touch.
const shownPicture = (page) => page.evaluate(() => document.getElementById('screen').toDataURL());

test('a tap on the picture is one Enter where Enter answers, and costs no turn in play', async () => {
  const game = await GamePage.open(env.browser, env.url, kPhone);
  const page = game.page;
  const keys = async () => (await game.presses()).map((p) => p.key);
  await game.tap('space');  // ends the intro; the title's line takes the space
  // The intro's 'enter' stands until the program reaches the title's tune;
  // the title's own comes once the tune has played.
  await page.waitForFunction(() => document.body.dataset.waiting !== 'enter');
  await page.waitForFunction(() => document.body.dataset.waiting === 'enter');
  await game.tap('enter', 'enter');  // a double tap on the title: one Enter
  await game.settle();
  assert.deepEqual(await keys(), [' ', 'Enter']);

  // In play: taps, a double tap, a swipe and a long press on the picture.
  await game.tap('down');
  await game.settle();
  const picture = await shownPicture(page);
  const cdp = await page.context().newCDPSession(page);
  const box = await page.locator('#screen').boundingBox();
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  await game.tap('enter', 'enter');
  await touchAt(cdp, 'touchStart', x - 80, y);
  for (let dx = -60; dx <= 80; dx += 20) await touchAt(cdp, 'touchMove', x + dx, y);
  await touchAt(cdp, 'touchEnd', x + 80, y);
  await hold(game, '#screen', 800);
  await new Promise((resolve) => setTimeout(resolve, 300));
  await game.settle();
  assert.deepEqual(await keys(), [' ', 'Enter', 'ArrowDown'], 'no key from the picture in play');
  assert.equal(await shownPicture(page), picture, 'the picture is unchanged');

  // Fallen off the bottom: a double tap on the end screen is one Enter and ends the game.
  await game.tap('down', 'down', 'down', 'down', 'down');
  await game.settle();
  await game.tap('enter', 'enter');
  assert.equal(await game.waitForEnd(), 'Spiel beendet');
  assert.deepEqual((await keys()).slice(-2), ['ArrowDown', 'Enter']);
  assert.deepEqual(game.errors, []);
  await game.close();
});

// Two fingers moving apart from (x, y).
async function pinch(cdp, x, y) {
  const fingers = (d) => [{x: x - 10 - d, y, id: 1}, {x: x + 10 + d, y: y + d / 2, id: 2}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(0)});
  for (let d = 10; d <= 100; d += 10) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(d)});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

test('no pinch anywhere zooms the page', async () => {
  const game = await GamePage.open(env.browser, env.url, kPhone);
  const page = game.page;
  const cdp = await page.context().newCDPSession(page);
  const places = [['the header', 'header h1'], ['the picture', '#screen'], ['the keys', '#pad'],
                  ['the help', '#help p']];
  for (const [name, selector] of places) {
    if (name === 'the help') await page.tap('#hilfe');
    const box = await page.locator(selector).first().boundingBox();
    await pinch(cdp, box.x + box.width / 2, box.y + Math.min(box.height / 2, 20));
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await page.evaluate(() => visualViewport.scale), 1, `on ${name}`);
  }
  assert.deepEqual(game.errors, []);
  await game.close();
});
