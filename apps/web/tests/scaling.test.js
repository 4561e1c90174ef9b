// The picture at common page sizes and pixel ratios: the largest 4:3 box the
// page has room for, centred; at a whole factor every picture pixel a square
// block of its colour; at any other factor the sharp two-step scale, so every
// picture pixel comes out as wide and as high as its neighbours.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage, kPhone} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');
const {readPng} = require('./support/png.js');

const env = usePageAndBrowser();

const kSizes = [
  {width: 1280, height: 800}, {width: 1366, height: 768}, {width: 390, height: 844, phone: true},
  // The header takes 40 px: room for 640x480 exactly.
  {width: 640, height: 520},
];
const kRatios = [1, 2, 3];

// Every fourth column white in the upper half, every fourth row in the lower.
function drawPattern() {
  for (let y = 0; y < 480; ++y) {
    for (let x = 0; x < 640; ++x) {
      const white = y < 240 ? x % 4 === 0 : y % 4 === 0;
      WebScreen.pixels[y * 640 + x] = white ? 0xFFFFFFFF : 0xFF000000;
    }
  }
  WebScreen.redraw();
}

// How much light each white line gives, in picture pixels' worth: 1 for a
// line as wide as one picture pixel. `profile(i)` is the brightness 0..1 of
// the i-th device pixel across the lines.
function lineWeights(profile, length, scale, first) {
  const weights = [];
  // Each line's share of the device pixels: from halfway to the line before
  // to halfway to the next, parts of a device pixel counted by their part.
  for (let line = first; (line + 4) * scale < length; line += 4) {
    const from = (line - 1.5) * scale;
    const to = (line + 2.5) * scale;
    let light = 0;
    for (let i = Math.floor(from); i < Math.ceil(to); ++i) {
      light += profile(i) * (Math.min(to, i + 1) - Math.max(from, i));
    }
    weights.push(light / scale);
  }
  return weights;
}

for (const {width, height, phone} of kSizes) {
  for (const ratio of kRatios) {
    if (width === 640 && ratio === 3) continue;
    test(`${width}x${height} at devicePixelRatio ${ratio}`, async () => {
      const options = {...(phone ? kPhone : {}), viewport: {width, height}, deviceScaleFactor: ratio};
      const game = await GamePage.open(env.browser, env.url, options);
      const page = game.page;
      await page.evaluate(() => Module.postBreak());
      await game.waitForEnd();
      await page.evaluate(() => { document.getElementById('ended').hidden = true; });
      await page.evaluate(drawPattern);
      const {stage, box, backing} = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const rect = (element) => {
          const r = element.getBoundingClientRect();
          return {x: r.x * devicePixelRatio, y: r.y * devicePixelRatio,
                  width: r.width * devicePixelRatio, height: r.height * devicePixelRatio};
        };
        return {stage: rect(document.getElementById('stage')), box: rect(canvas),
                backing: [canvas.width, canvas.height]};
      });

      // The largest 4:3 box that fits, centred.
      const fits = Math.min(stage.width, stage.height * 4 / 3);
      assert.ok(Math.abs(box.width - fits) <= 1 && Math.abs(box.height - fits * 3 / 4) <= 1,
                `box ${box.width}x${box.height} in ${stage.width}x${stage.height}`);
      assert.ok(Math.abs(box.x - stage.x - (stage.width - box.width) / 2) <= 1);
      assert.ok(Math.abs(box.y - stage.y - (stage.height - box.height) / 2) <= 1);
      // One canvas pixel to each device pixel: the browser scales nothing.
      assert.deepEqual(backing, [Math.round(box.width), Math.round(box.height)]);
      const scale = box.width / 640;
      const whole = Math.abs(scale - Math.round(scale)) < 1e-6;

      const shot = readPng(await page.screenshot());
      const left = Math.round(box.x);
      const top = Math.round(box.y);
      const at = (x, y) => shot.rgba[((top + y) * shot.width + left + x) * 4] / 255;
      if (whole) {
        // Each block one colour, the picture pixel's.
        for (let y = 0; y < box.height; ++y) {
          for (let x = 0; x < box.width; ++x) {
            const sx = Math.floor(x / scale);
            const sy = Math.floor(y / scale);
            const white = sy < 240 ? sx % 4 === 0 : sy % 4 === 0;
            if (at(x, y) !== (white ? 1 : 0)) assert.fail(`pixel (${x}, ${y}) of the box`);
          }
        }
      }
      const columns = lineWeights((x) => at(x, Math.floor(120 * scale)), Math.floor(box.width), scale, 4);
      const rows = lineWeights((y) => at(Math.floor(320 * scale), y), Math.floor(box.height), scale, 244);
      for (const [what, weights] of [['columns', columns], ['rows', rows]]) {
        const least = Math.min(...weights);
        const most = Math.max(...weights);
        // Pixels stretched by a factor that is not whole come out one and two
        // device pixels wide: weights of 1/scale and 2/scale, twice each other.
        // A box smaller than the picture loses some detail, but no line.
        const fair = scale >= 1 ? most / least < 1.3 : least > 0.5 && most < 1.6;
        assert.ok(fair, `${what} at ${scale.toFixed(3)}: weights ${least.toFixed(2)} to ${most.toFixed(2)}`);
      }
      assert.deepEqual(game.errors, []);
      await game.close();
    });
  }
}

// Each present paints only the canvas pixels of the boxes that changed; after
// a second of the intro's sparkles those must be what painting the whole
// picture gives, border pixels shared by two boxes too.
for (const [name, options] of [
  ['1366x768', {viewport: {width: 1366, height: 768}}],
  ['a phone at devicePixelRatio 3', {...kPhone, deviceScaleFactor: 3}],
  ['390x844, smaller than the picture', {...kPhone, deviceScaleFactor: 1}],
]) {
  test(`the intro's partial presents paint what a whole picture does, ${name}`, async () => {
    const game = await GamePage.open(env.browser, env.url, options);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const differ = await game.page.evaluate(() => {
      const view = WebScreen.view;
      const context = view.getContext('2d');
      const painted = new Uint32Array(context.getImageData(0, 0, view.width, view.height).data.buffer);
      WebScreen.redraw();
      const whole = new Uint32Array(context.getImageData(0, 0, view.width, view.height).data.buffer);
      let count = 0;
      for (let i = 0; i < whole.length; ++i) count += painted[i] !== whole[i];
      return count;
    });
    assert.equal(differ, 0);
    assert.deepEqual(game.errors, []);
    await game.close();
  });
}
