// The speaker's loudness as it leaves the page: the square wave at the
// desktop speaker's level, -12 dBFS (a square wave's RMS is its peak).
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');

const env = usePageAndBrowser();

const kTitleTune = [
  {hz: 330, duration: 400}, {hz: 440, duration: 400}, {hz: 495, duration: 400},
  {hz: 440, duration: 650}, {hz: 330, duration: 650},
];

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

// The loudest sample and RMS at the output over `ms` milliseconds, and
// whether anything was connected to the output to measure.
function listen(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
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
      resolve({rms, peak, tapped: Boolean(window.__tap)});
    }, ms);
  }), ms);
}

test('the title tune plays at -12 dBFS', async () => {
  const context = await env.browser.newContext();
  await context.addInitScript(tapTheSpeakers);
  const page = await context.newPage();
  const game = await GamePage.watch(page);
  await page.goto(env.url);
  await game.started();
  await game.press('Enter');  // ends the intro; the title's tune follows
  // The loudest 43 ms while the tune plays (it plays without a gap for 2.3 s).
  const {rms, peak} = await listen(page, 2500);
  const db = (level) => 20 * Math.log10(level);
  assert.ok(Math.abs(db(rms) + 12) <= 1, `RMS ${db(rms).toFixed(2)} dBFS`);
  // Band-limited, its edges overshoot a little, as any square wave sent as sound does.
  assert.ok(db(peak) > -12 && db(peak) < -9, `peak ${db(peak).toFixed(2)} dBFS`);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('"Ton aus / Sound off" silences the output, keeps the tones\' timing and is remembered', async () => {
  const game = await GamePage.open(env.browser, env.url);
  const page = game.page;
  await page.context().addInitScript(tapTheSpeakers);
  await page.reload();
  await game.started();
  await page.getByRole('button', {name: 'Ton aus / Sound off'}).click();
  await game.press('Enter');  // the title's tune
  assert.deepEqual(await listen(page, 2900), {rms: 0, peak: 0, tapped: true});
  // The tune is laid on the audio clock just as with the sound on.
  const schedule = await game.audioSchedule();
  assert.deepEqual(schedule.slice(0, 5).map(({hz, start, stop}) => (
    {hz, duration: Math.round((stop - start) * 1e6) / 1000})), kTitleTune);

  await page.reload();
  await game.started();
  const soundOn = page.getByRole('button', {name: 'Ton an / Sound on'});
  assert.equal(await soundOn.count(), 1, 'still off after a reload');
  await game.press('Enter');
  assert.deepEqual(await listen(page, 500), {rms: 0, peak: 0, tapped: true});
  await soundOn.click();  // on again, in the middle of the tune
  const {rms} = await listen(page, 800);
  assert.ok(Math.abs(20 * Math.log10(rms) + 12) <= 1, `RMS ${20 * Math.log10(rms)} dBFS`);
  assert.deepEqual(game.errors, []);
  await game.close();
});
