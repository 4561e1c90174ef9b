// The game's page in Chromium, driven as a player would: keys pressed or the
// touch keys tapped, the canvas read back, the page's console watched for errors.
'use strict';

const {kProbeScript, waitingForKey} = require('./page_probe.js');

// The touch keys and the picture, by the key names of the routes.
const kTouchTargets = {
  up: '#key-up', down: '#key-down', left: '#key-left', right: '#key-right',
  space: '#key-space', enter: '#screen',
};

// A phone held upright, as Chromium emulates one.
const kPhone = {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true};

// Keys a US keyboard does not have; sent as the key events a German one makes.
const kForeignKeys = {
  'ü': 'BracketLeft', 'ö': 'Semicolon', 'ä': 'Quote', 'ß': 'Minus', '€': 'KeyE',
};

// Runs in the page before its own scripts: notes when oscillators are laid on
// the audio clock, and counts the timers and animation frames asked for.
function watchAudioAndTimers() {
  window.__audioSchedule = [];
  const tones = new WeakMap();
  const {start, stop} = OscillatorNode.prototype;
  OscillatorNode.prototype.start = function(when = 0) {
    const tone = {hz: this.frequency.value, start: when, stop: null};
    tones.set(this, tone);
    window.__audioSchedule.push(tone);
    return start.apply(this, arguments);
  };
  OscillatorNode.prototype.stop = function(when = 0) {
    tones.get(this).stop = Math.max(when, this.context.currentTime);
    return stop.apply(this, arguments);
  };

  window.__timersAsked = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = function() {
      ++window.__timersAsked;
      return original.apply(this, arguments);
    };
  }
}

class GamePage {
  // contextOptions: Playwright's, e.g. kPhone; a desktop window without them.
  static async open(browser, url, contextOptions = {viewport: {width: 1024, height: 800}}) {
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    await page.addInitScript(watchAudioAndTimers);
    const game = await GamePage.watch(page);
    await page.goto(url);
    await game.started();
    return game;
  }

  // A page not yet navigated to the game, watched from its program's start.
  static async watch(page) {
    await page.addInitScript(kProbeScript);
    return new GamePage(page);
  }

  // After the page was (re)loaded: waits for the program, which the probe
  // has watched from its start.
  async started() {
    await this.page.waitForFunction(() => document.body.dataset.state === 'running');
  }

  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  // Presses keys by Playwright's names ('ArrowUp', 'Enter', 'a', 'Control+a')
  // or as characters of a German keyboard.
  async press(...keys) {
    for (const key of keys) {
      if (key in kForeignKeys) {
        const cdp = this.cdp ??= await this.page.context().newCDPSession(this.page);
        const event = {key, code: kForeignKeys[key], text: key};
        await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', ...event});
        await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...event});
      } else {
        await this.page.keyboard.press(key);
      }
    }
  }

  // Taps the touch keys and the picture, by the routes' key names.
  async tap(...names) {
    for (const name of names) {
      const target = kTouchTargets[name];
      if (!target) throw new Error(`route key ${name} has no touch key`);
      await this.page.tap(target);
    }
  }

  // The key presses handed to the PC's keyboard, as {key, code, ctrl, alt}.
  presses() {
    return this.page.evaluate(() => window.__presses);
  }

  // Waits until the program has taken every key pressed so far and sits
  // waiting for the next one, its picture on the canvas.
  async settle() {
    await this.page.waitForFunction(waitingForKey);
  }

  // What the page says when the program has ended.
  async waitForEnd() {
    await this.page.waitForFunction(() => ['ended', 'stopped'].includes(document.body.dataset.state));
    return this.page.textContent('#ended-message');
  }

  // The picture as RGBA bytes, 640x480, as the program drew it (how the page
  // shows it at its size is scaling.test.js's).
  async canvas() {
    const base64 = await this.page.evaluate(() => {
      const bytes = WebScreen.image.data;
      let binary = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return btoa(binary);
    });
    return Buffer.from(base64, 'base64');
  }

  // The oscillators as laid on the audio clock: {hz, start, stop} in seconds.
  audioSchedule() {
    return this.page.evaluate(() => window.__audioSchedule);
  }

  timersAsked() {
    return this.page.evaluate(() => window.__timersAsked);
  }

  speakerLog() {
    return this.page.evaluate(() => window.__speakerLog);
  }

  close() {
    return this.page.context().close();
  }
}

module.exports = {GamePage, kPhone};
