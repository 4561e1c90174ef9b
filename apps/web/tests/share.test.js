// A game shared by its link: the link the page makes after a game, opened in
// a new page, replays that game to the same picture and the same tones as
// gerippel-headless playing the link's keys; the turn slider shows the
// headless host's shot of each wait; a damaged or made-up link is refused in
// one sentence and the page starts as without it; the game saved as an
// animation is the file gerippel-headless --apng writes; the replay's
// controls fit a phone either way up and a laptop.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');

const {GamePage, kPhone} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');
const {runHeadless, headlessApng} = require('./support/headless_run.js');
const {readRoute, pageKey} = require('./support/routes.js');
const {readLink, fragmentOf, withCheck} = require('./support/share_link.js');

const env = usePageAndBrowser();
const kClock = '09:15:03.27';
const kShots = path.join(__dirname, '..', '..', '..', 'build', 'web-test-shots');

function samePixels(actual, expected, what) {
  assert.equal(actual.length, expected.length);
  let differ = 0;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] ||
        actual[i + 2] !== expected[i + 2]) ++differ;
  }
  assert.equal(differ, 0, `${what}: ${differ} pixels differ`);
}

// The speaker log's changes as tones, each from its start in program time
// until the next change, in ms.
function tonesOf(log) {
  const tones = [];
  for (let i = 0; i + 1 < log.length; ++i) {
    if (log[i].hz > 0) {
      tones.push({start: log[i].at, hz: log[i].hz,
                  duration: Math.round((log[i + 1].at - log[i].at) * 1000) / 1000});
    }
  }
  return tones;
}

// Plays the won route as a player does, a key when the game waits for it,
// but stops it on the won screen instead of its last Enter: the game ends
// there in graphics, so its last picture shows the won screen in the colour
// drawn at random, which only an exact replay draws again. Then takes the
// link the page offers.
async function playAndShare(contextOptions) {
  const game = await GamePage.open(env.browser, `${env.url}?clock=${kClock}`, contextOptions);
  await game.page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  const [intro, ...keys] = readRoute('won.keys');
  await game.press(pageKey(intro));
  for (const name of keys.slice(0, -1)) {
    await game.settle();
    await game.press(pageKey(name));
  }
  await game.settle();
  await game.page.click('#abbrechen');
  await game.page.click('#stop-yes');
  assert.equal(await game.waitForEnd(), 'Spiel abgebrochen');
  await game.page.click('#teilen');
  const link = await game.page.inputValue('#game-link');
  return {game, link};
}

async function openLink(link, contextOptions) {
  const game = await GamePage.open(env.browser, link, contextOptions);
  return game;
}

function replayEnded(game) {
  return game.page.waitForFunction(() => document.body.dataset.state === 'ended', null,
                                   {timeout: 60000});
}

test('a shared game replays in a new page as headless plays its keys, and the slider shows each wait', async () => {
  const {game, link} = await playAndShare();
  assert.ok(link.length < 600, `the won route's link has ${link.length} characters`);
  assert.equal(await game.page.evaluate(() => navigator.clipboard.readText()), link);
  assert.ok(link.startsWith(env.url + '#g='), link);
  const {script, clock, keys} = readLink(link);
  assert.equal(clock, kClock);
  assert.equal(keys, readRoute('won.keys').length);
  assert.match(script, / ctrl-break$/);
  const expected = runHeadless(script, clock, 255);
  // The game as played, the record of it as headless replays it.
  samePixels(await game.canvas(), expected.final.rgba, 'the game played');
  await game.close();

  const replay = await openLink(link);
  assert.equal(await replay.page.isVisible('#replay'), true);
  assert.equal(await replay.page.isVisible('#pad'), false);
  await replayEnded(replay);
  assert.match(await replay.page.textContent('#replay-status'), /Wiedergabe beendet/);
  samePixels(await replay.canvas(), expected.final.rgba, 'the replay');
  assert.deepEqual(tonesOf(await replay.speakerLog()), expected.tones);

  const slider = replay.page.locator('#turn');
  const turns = expected.waits.length + 1;
  assert.equal(await slider.getAttribute('max'), String(turns - 1));
  for (const turn of [0, 1, Math.floor(turns / 2), turns - 2, turns - 1, 3]) {
    await slider.fill(String(turn));
    const want = turn < expected.waits.length ? expected.waits[turn] : expected.final;
    samePixels(await replay.canvas(), want.rgba, `turn ${turn}`);
    assert.equal(await replay.page.textContent('#turn-number'), `${turn + 1} / ${turns}`);
  }
  // The replay's link is the same game's.
  await replay.page.click('#teilen');
  assert.equal(await replay.page.inputValue('#game-link'), link);
  assert.deepEqual(replay.errors, []);

  // One's own game: the page without the link.
  await replay.page.click('#selbst');
  await replay.page.waitForFunction(() => document.body.dataset.state === 'running' &&
                                          !document.body.dataset.mode);
  assert.equal(new URL(replay.page.url()).hash, '');
  await replay.close();
});

// The animation the page saves, as the download's name and bytes.
async function saveAnimation(page) {
  const [download] = await Promise.all([page.waitForEvent('download', {timeout: 60000}),
                                        page.click('#animation')]);
  const file = await download.path();
  return {name: download.suggestedFilename(), bytes: fs.readFileSync(file)};
}

test('a game saved as an animation is gerippel-headless --apng\'s file to the byte', async () => {
  const {game, link} = await playAndShare();
  const {script, clock} = readLink(link);
  const expected = headlessApng(script, clock, 255);
  // Offline before it was ever loaded, the program is not there: one sentence,
  // and the next press loads it.
  await game.page.context().setOffline(true);
  await game.page.click('#animation');
  await game.page.waitForSelector('#animation-failed', {state: 'visible'});
  assert.equal(await game.page.textContent('#animation-failed'),
               'Die Animation konnte nicht gemacht werden. / The animation could not be made.');
  await game.page.context().setOffline(false);
  const saved = await saveAnimation(game.page);
  assert.equal(saved.name, 'gerippel.png');
  assert.ok(saved.bytes.length > 1000, `${saved.bytes.length} bytes`);
  assert.ok(saved.bytes.equals(expected),
            `the page's ${saved.bytes.length} bytes, gerippel-headless's ${expected.length}`);
  // Again: a new instance of the animation's program, the same file.
  assert.ok((await saveAnimation(game.page)).bytes.equals(expected));
  assert.equal(await game.page.isVisible('#animation-failed'), false);
  // The one load that failed offline, and nothing else.
  assert.deepEqual(game.errors, ['Failed to load resource: net::ERR_FAILED']);
  await game.close();
});

test('the slider moved during a replay ends it and shows that turn at once', async () => {
  const {game, link} = await playAndShare();
  await game.close();
  const expected = runHeadless(readLink(link).script, kClock, 255);
  const replay = await openLink(link);
  await replay.page.locator('#turn').fill('5');
  await replayEnded(replay);
  assert.match(await replay.page.textContent('#replay-status'), /Wiedergabe angehalten/);
  samePixels(await replay.canvas(), expected.waits[5].rgba, 'turn 5');
  assert.deepEqual(replay.errors, []);
  await replay.close();
});

test('a damaged or made-up link is refused in one sentence and the page starts as without it', async () => {
  const {game, link} = await playAndShare();
  await game.close();
  const fragment = new URL(link).hash.slice(1);
  const middle = Math.floor(fragment.length / 2);
  const changed = fragment.slice(0, middle) + (fragment[middle] === 'A' ? 'B' : 'A') +
                  fragment.slice(middle + 1);
  const {bytes} = readLink(link);
  const damaged = 'Dieser Link ist beschädigt. / This link is damaged.';
  const noGame = 'Dieser Link enthält kein Spiel. / This link holds no game.';
  const cases = [
    {name: 'truncated', fragment: fragment.slice(0, -3), sentence: damaged},
    {name: 'one character changed', fragment: changed, sentence: damaged},
    {name: 'another version', fragment: fragmentOf(withCheck([2, ...bytes.slice(1)])),
     sentence: 'Dieser Link stammt von einer anderen Version des Spiels. / ' +
               'This link comes from another version of the game.'},
    {name: 'empty', fragment: 'g=', sentence: noGame},
    {name: 'garbage', fragment: '%3Cimg%20src=x%20onerror=alert(1)%3E', sentence: noGame},
    {name: 'a game without its check', fragment: fragmentOf(bytes), sentence: damaged},
    {name: 'a checked game cut short', fragment: fragmentOf(withCheck(bytes.slice(0, -1))),
     sentence: noGame},
    {name: 'longer than any game', fragment: 'g=' + 'A'.repeat(20000),
     sentence: 'Dieser Link ist zu lang. / This link is too long.'},
  ];
  for (const {name, fragment: given, sentence} of cases) {
    const page = await openLink(`${env.url}#${given}`);
    assert.equal(await page.page.textContent('#link-refused'), sentence, name);
    assert.equal(await page.page.isVisible('#link-refused'), true, name);
    assert.equal(await page.page.isVisible('#replay'), false, name);
    // A plain game: the intro's key answers the title too, and the first turn waits.
    await page.press('Enter');
    await page.settle();
    assert.equal(await page.page.evaluate(() => document.body.dataset.waiting), 'turn', name);
    assert.deepEqual(page.errors, [], name);
    await page.close();
  }
});

const kScreens = [
  ['a phone upright', kPhone],
  ['a phone lying', {...kPhone, viewport: {width: 844, height: 390}}],
  ['a laptop', {viewport: {width: 1366, height: 768}}],
];

// Every control on the screen, whole, a thumb's size, and a button's label whole.
async function checkFits(page, selectors, what) {
  const viewport = page.viewportSize();
  for (const selector of selectors) {
    const box = await page.locator(selector).boundingBox();
    assert.ok(box, `${what}: ${selector} is shown`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.5 &&
              box.y + box.height <= viewport.height + 0.5,
              `${what}: ${selector} at ${JSON.stringify(box)} is on the screen`);
    assert.ok(box.height >= 44 && box.width >= 44, `${what}: ${selector} is ${box.width}x${box.height}`);
    assert.equal(await page.locator(selector).evaluate((element) => (
      element.tagName === 'BUTTON' && element.scrollWidth > element.clientWidth)), false,
                 `${what}: ${selector}'s label is cut off`);
  }
}

test('the share field, the slider and the buttons fit a phone either way up and a laptop', async () => {
  fs.mkdirSync(kShots, {recursive: true});
  const {game, link} = await playAndShare();
  await game.close();
  for (const [name, contextOptions] of kScreens) {
    const file = name.replace(/ /g, '-');
    const replay = await openLink(link, contextOptions);
    await replayEnded(replay);
    await replay.page.click('#teilen');
    await checkFits(replay.page, ['#turn', '#selbst', '#teilen', '#animation', '#game-link'],
                    `${name}, replay`);
    await replay.page.screenshot({path: path.join(kShots, `share-replay-${file}.png`)});
    await replay.close();

    const played = await GamePage.open(env.browser, `${env.url}?clock=${kClock}`, contextOptions);
    await played.page.click('#abbrechen');
    await played.page.click('#stop-yes');
    await played.waitForEnd();
    await played.page.click('#teilen');
    await checkFits(played.page, ['#again', '#teilen', '#animation', '#game-link'], `${name}, game over`);
    await played.page.screenshot({path: path.join(kShots, `share-ended-${file}.png`)});
    await played.close();
  }
});
