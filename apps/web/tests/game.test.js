// Whole games in the browser, one to each ending, played with the keyboard and
// again on a phone with taps only, against gerippel-headless playing the same
// keys: the first turn's picture pixel for pixel, the end screens' text and
// colour, the speaker's tones in program time and on the audio clock, a clean
// console.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage, kPhone} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');
const {runHeadless} = require('./support/headless_run.js');
const {readRoute, pageKey} = require('./support/routes.js');

const env = usePageAndBrowser();

const kClock = '21:07:42.19';
const kRed = [0xAA, 0x00, 0x00];
const kPalette = [
  0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
].map((rgb) => [rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF]);
const kTitleTune = [
  {hz: 330, duration: 400}, {hz: 440, duration: 400}, {hz: 495, duration: 400},
  {hz: 440, duration: 650}, {hz: 330, duration: 650},
];

const kGames = [
  {route: 'fallen-down.keys', endings: ['fallen']},
  {route: 'won.keys', endings: ['won']},
  {route: 'eaten-by-dog-step.keys', endings: ['eaten']},
  {route: 'won-and-eaten.keys', endings: ['won', 'eaten']},
];

function samePixels(actual, expected, what) {
  assert.equal(actual.length, expected.length);
  let differ = 0, first = -1;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] ||
        actual[i + 2] !== expected[i + 2]) {
      if (first < 0) first = i / 4;
      ++differ;
    }
  }
  assert.equal(differ, 0,
               `${what}: ${differ} pixels differ, first at (${first % 640}, ${Math.floor(first / 640)})`);
}

// Which pixels are not black, and the colours they have.
function ink(rgba) {
  const mask = Buffer.alloc(rgba.length / 4);
  const colours = new Set();
  for (let i = 0; i < mask.length; ++i) {
    const rgb = [rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]];
    if (rgb.some(Boolean)) {
      mask[i] = 1;
      colours.add(rgb.join(','));
    }
  }
  return {mask, colours: [...colours].map((c) => c.split(',').map(Number))};
}

// The end screen's text as the headless run drew it. Its colour is drawn at
// random for won and eaten, and the random numbers depend on how long the
// intro ran, so only its shape must match there; fallen is always red.
function checkEndScreen(canvas, expected, ending) {
  const shown = ink(canvas);
  assert.ok(shown.mask.equals(ink(expected).mask), `${ending}: the text differs from headless`);
  assert.equal(shown.colours.length, 1, `${ending}: the text has one colour`);
  const [colour] = shown.colours;
  if (ending === 'fallen') {
    assert.deepEqual(colour, kRed);
  } else {
    assert.ok(kPalette.slice(1).some((c) => c.join() === colour.join()),
              `${ending}: colour ${colour} is one of colours 1 to 15`);
  }
}

// The speaker log's changes as tones: a start until the next change.
function tonesOf(log) {
  const tones = [];
  for (let i = 0; i + 1 < log.length; ++i) {
    if (log[i].hz > 0) {
      tones.push({hz: log[i].hz, duration: Math.round((log[i + 1].at - log[i].at) * 1000) / 1000});
    }
  }
  return tones;
}

// The keyboard on the desktop; on a phone, taps on the touch keys and on the
// picture (Enter).
const kPlayers = {
  keyboard: {
    contextOptions: undefined,
    play: (game, names) => game.press(...names.map(pageKey)),
  },
  touch: {
    contextOptions: kPhone,
    play: (game, names) => game.tap(...names),
  },
};

const kCases = Object.keys(kPlayers).flatMap((player) => kGames.map((game) => ({player, ...game})));

for (const {player, route, endings} of kCases) {
  const {contextOptions, play} = kPlayers[player];
  test(`${route} by ${player}: plays to ${endings.join(' and ')} as headless does`, async () => {
    const keys = readRoute(route);
    const screens = endings.length;
    const [intro, firstTurn] = keys;
    const turns = keys.slice(2, keys.length - screens);
    assert.deepEqual(keys.slice(keys.length - screens), Array(screens).fill('enter'));

    // Headless waits for a key, none coming yet, after the first turn and on
    // each end screen: a picture at each.
    const script = [intro, firstTurn, '+10000', ...turns,
                    ...Array(screens).fill('+10000 enter')].join(' ');
    const expected = runHeadless(script, kClock);
    assert.equal(expected.waits.length, 1 + screens);

    const game = await GamePage.open(env.browser, `${env.url}?clock=${kClock}`, contextOptions);
    await play(game, [intro, firstTurn]);
    await game.settle();
    samePixels(await game.canvas(), expected.waits[0].rgba, 'after the first turn');

    await play(game, turns);
    for (let screen = 0; screen < screens; ++screen) {
      await game.settle();
      checkEndScreen(await game.canvas(), expected.waits[1 + screen].rgba, endings[screen]);
      await play(game, ['enter']);
    }
    assert.equal(await game.waitForEnd(), 'Spiel beendet');

    const log = await game.speakerLog();
    const tones = tonesOf(log);
    // The player's keys came at other times than the route's script has them.
    const heard = expected.tones.map(({hz, duration}) => ({hz, duration}));
    assert.deepEqual(tones.slice(0, 5), kTitleTune);
    // The tune's notes follow each other without a gap.
    for (let stop = 1; stop < 9; stop += 2) assert.equal(log[stop].at, log[stop + 1].at);
    assert.deepEqual(tones, heard);
    assert.equal(log.at(-1).hz, 0, 'the speaker is off at the end');

    // On the audio clock the tones keep their lengths and the tune its flow.
    const schedule = await game.audioSchedule();
    assert.deepEqual(schedule.map(({hz, start, stop}) => (
      {hz, duration: Math.round((stop - start) * 1e6) / 1000})), heard);
    for (let note = 1; note < 5; ++note) {
      assert.ok(Math.abs(schedule[note].start - schedule[note - 1].stop) < 1e-9);
    }
    assert.deepEqual(game.errors, []);
    await game.close();
  });
}
