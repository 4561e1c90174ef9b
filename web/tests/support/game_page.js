// The game's page in Chromium, driven as a player would: keys pressed, the
// canvas read back, the page's console watched for errors.
'use strict';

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
  static async open(browser, url) {
    const page = await browser.newPage({viewport: {width: 1024, height: 800}});
    const game = new GamePage(page);
    await page.addInitScript(watchAudioAndTimers);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'running');
    return game;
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

  // The PC keys the program has been handed, as {ascii, scan}.
  keyLog() {
    return this.page.evaluate(() => window.__keyLog);
  }

  // Waits until the program has taken every key pressed so far and sits
  // waiting for the next one, its picture on the canvas. (A key press wakes
  // a program waiting for keys at once, so the flag is never stale.)
  async settle() {
    await this.page.waitForFunction(() => window.__waitingForKey === true);
  }

  async waitForEnd() {
    await this.page.waitForFunction(() => document.body.dataset.state === 'ended');
    return Number(await this.page.textContent('#exit-code'));
  }

  // The canvas as RGBA bytes, 640x480.
  async canvas() {
    const base64 = await this.page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const bytes = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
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
    return this.page.evaluate(() => window.__speakerLog || []);
  }

  close() {
    return this.page.close();
  }
}

module.exports = {GamePage};
