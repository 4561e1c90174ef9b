// The speaker's loudness as it leaves the page: the square wave at the
// desktop speaker's level, -12 dBFS (a square wave's RMS is its peak).
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');

const env = usePageAndBrowser();

// Runs in the page before its scripts: whatever is connected to the speakers
// is also fed to an analyser, which the test reads.
function tapTheSpeakers() {
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function(target) {
    if (target instanceof AudioDestinationNode) {
      window.__tap ??= new AnalyserNode(this.context, {fftSize: 2048});
      connect.call(this, window.__tap);
    }
    return connect.apply(this, arguments);
  };
}

test('the title tune plays at -12 dBFS', async () => {
  const context = await env.browser.newContext();
  await context.addInitScript(tapTheSpeakers);
  const page = await context.newPage();
  const game = new GamePage(page);
  await page.goto(env.url);
  await game.started();
  await game.press('Enter');  // ends the intro; the title's tune follows
  // The loudest 43 ms while the tune plays (it plays without a gap for 2.3 s).
  const {rms, peak} = await page.evaluate(() => new Promise((resolve) => {
    const samples = new Float32Array(2048);
    let rms = 0, peak = 0;
    const timer = setInterval(() => {
      if (!window.__tap) return;
      window.__tap.getFloatTimeDomainData(samples);
      rms = Math.max(rms, Math.sqrt(samples.reduce((sum, s) => sum + s * s, 0) / samples.length));
      peak = Math.max(peak, ...samples.map(Math.abs));
    }, 40);
    setTimeout(() => {
      clearInterval(timer);
      resolve({rms, peak});
    }, 2500);
  }));
  const db = (level) => 20 * Math.log10(level);
  assert.ok(Math.abs(db(rms) + 12) <= 1, `RMS ${db(rms).toFixed(2)} dBFS`);
  // Band-limited, its edges overshoot a little, as any square wave sent as sound does.
  assert.ok(db(peak) > -12 && db(peak) < -9, `peak ${db(peak).toFixed(2)} dBFS`);
  assert.deepEqual(game.errors, []);
  await game.close();
});
