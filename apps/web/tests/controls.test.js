// The page's own controls: full screen on and off, by its control or by
// Alt+Enter (and a full page where the browser has no Fullscreen API), the
// header's buttons in the tab order and visibly focused without taking a key
// from the game, the loading indicator, and the help and the stop dialog on
// the smallest phones.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {test} = require('node:test');

const {GamePage, kPhone} = require('./support/game_page.js');
const {usePageAndBrowser, kPageDir} = require('./support/fixture.js');

const env = usePageAndBrowser();

const kHeaderButtons = ['#hilfe', '#ton', '#vollbild', '#ansage', '#abbrechen'];

// The page's control and Alt+Enter both put the whole page on the screen,
// and either takes it back; neither is a key of the game.
const kFullscreenBy = {
  'the control': (game) => game.page.getByRole('button', {name: 'Vollbild / Full screen'}).click(),
  'Alt+Enter': (game) => game.press('Alt+Enter'),
};
for (const [on, off] of [['the control', 'the control'], ['Alt+Enter', 'Alt+Enter'],
                         ['Alt+Enter', 'the control'], ['the control', 'Alt+Enter']]) {
  test(`full screen: ${on} puts the whole page on the screen, ${off} takes it back`, async () => {
    const game = await GamePage.open(env.browser, env.url);
    const page = game.page;
    await kFullscreenBy[on](game);
    // Chromium sets fullscreenElement a frame before it sends fullscreenchange,
    // which is what the control's state follows: wait for both.
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement &&
        document.getElementById('vollbild').getAttribute('aria-pressed') === 'true');
    await game.press('ArrowDown');  // the keys are the game's at once
    await kFullscreenBy[off](game);
    await page.waitForFunction(() => document.fullscreenElement === null &&
        document.getElementById('vollbild').getAttribute('aria-pressed') === 'false');
    // Alt goes along on its own as a key, as every modifier does; Enter not.
    const keys = (await game.presses()).map((p) => p.key).filter((key) => key !== 'Alt');
    assert.deepEqual(keys, ['ArrowDown']);
    assert.deepEqual(game.errors, []);
    await game.close();
  });
}

test('without the Fullscreen API, full screen gives the game the whole page', async () => {
  const context = await env.browser.newContext({...kPhone, viewport: {width: 844, height: 390}});
  await context.addInitScript(() => {
    Object.defineProperty(Element.prototype, 'requestFullscreen', {value: undefined});
  });
  const page = await context.newPage();
  const game = await GamePage.watch(page);
  await page.goto(env.url);
  await game.started();
  const button = page.getByRole('button', {name: 'Vollbild / Full screen'});
  const before = await page.locator('#screen').boundingBox();
  await button.tap();
  assert.equal(await button.getAttribute('aria-pressed'), 'true');
  const full = await page.locator('#screen').boundingBox();
  assert.ok(full.height > before.height + 30, `${before.height} -> ${full.height}`);
  assert.equal(await page.locator('#hilfe').isVisible(), false);
  await button.tap();
  assert.equal(await button.getAttribute('aria-pressed'), 'false');
  assert.deepEqual(await page.locator('#screen').boundingBox(), before);
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('the header\'s buttons: in the tab order, visibly focused, never taking a key from the game', async () => {
  const game = await GamePage.open(env.browser, env.url);
  const page = game.page;
  // As from the address bar: the first Tab into the page reaches the first button.
  await page.evaluate(() => document.getElementById('hilfe').focus());
  const focused = () => page.evaluate(() => '#' + document.activeElement.id);
  await game.press('ArrowDown', 'x');  // keys at a button are the page's
  for (const selector of kHeaderButtons) {
    assert.equal(await focused(), selector);
    const ring = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.notEqual(ring, 'none', `${selector} shows its focus`);
    await game.press('Tab');
  }
  assert.equal(await focused(), '#screen');
  assert.deepEqual(await game.presses(), [], 'no key reached the game from the buttons');
  // The game has the focus: every key is the game's, Tab too.
  await game.press('Tab', 'Enter');
  assert.deepEqual((await game.presses()).map((p) => p.key), ['Tab', 'Enter']);
  // A click on a button hands the keys back to the game.
  await page.click('#ansage');
  await game.press('x');
  assert.equal((await game.presses()).at(-1).key, 'x');
  assert.deepEqual(game.errors, []);
  await game.close();
});

// Serves the page with the program arriving slowly: gerippel.wasm in ten
// pieces a tenth of a second apart.
function serveSlowly() {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname.slice(1) || 'index.html';
    if (!/^[\w.-]+$/.test(name) || !fs.existsSync(path.join(kPageDir, name))) {
      response.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(path.join(kPageDir, name));
    const type = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                  '.wasm': 'application/wasm'}[path.extname(name)] || 'application/octet-stream';
    response.writeHead(200, {'Content-Type': type, 'Content-Length': body.length});
    if (name !== 'gerippel.wasm') {
      response.end(body);
      return;
    }
    const piece = Math.ceil(body.length / 10);
    let sent = 0;
    const timer = setInterval(() => {
      response.write(body.subarray(sent, sent + piece));
      sent += piece;
      if (sent >= body.length) {
        clearInterval(timer);
        response.end();
      }
    }, 100);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

test('while the program loads, the page says so and shows how far it has come', async () => {
  const server = await serveSlowly();
  const context = await env.browser.newContext();
  await context.addInitScript(() => {
    window.__progress = [];
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.getElementById('loading-progress');
      new MutationObserver(() => window.__progress.push(bar.value)).observe(bar, {attributes: true});
    });
  });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'domcontentloaded'});
  const status = page.getByRole('status');
  assert.match(await status.textContent(), /Lädt … \/ Loading …/);
  assert.ok(await status.isVisible());
  await page.waitForFunction(() => document.body.dataset.state === 'running');
  assert.equal(await status.isVisible(), false);
  const progress = await page.evaluate(() => window.__progress);
  assert.ok(progress.filter((value) => value > 0 && value < 1).length >= 5, JSON.stringify(progress));
  assert.deepEqual([...progress].sort((a, b) => a - b), progress, 'it only grows');
  assert.equal(progress.at(-1), 1);
  await context.close();
  await new Promise((resolve) => server.close(resolve));
});

test('on a 320 px phone the help opens at its top and every dialog and button fits', async () => {
  const viewport = {width: 320, height: 568};
  const game = await GamePage.open(env.browser, env.url, {...kPhone, viewport});
  const page = game.page;
  const fits = async (selector) => {
    const box = await page.locator(selector).boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= viewport.width && box.y >= 0 &&
              box.y + box.height <= viewport.height, `${selector}: ${JSON.stringify(box)}`);
  };
  const bigEnough = async (selector) => {
    for (const button of await page.locator(selector).all()) {
      const box = await button.boundingBox();
      assert.ok(box.width >= 44 && box.height >= 44, `${selector}: ${box.width}x${box.height}`);
    }
  };
  for (const selector of kHeaderButtons) await fits(selector);
  await bigEnough('header button');

  await page.tap('#hilfe');
  const help = await page.evaluate(() => {
    const dialog = document.getElementById('help');
    return {top: dialog.scrollTop, scrolls: dialog.scrollHeight > dialog.clientHeight,
            focus: document.activeElement.textContent};
  });
  assert.deepEqual(help, {top: 0, scrolls: true, focus: 'So wird gespielt'});
  await fits('#help');
  await bigEnough('#help button');
  await page.tap('#help button');

  await page.tap('#abbrechen');
  await fits('#confirm-stop');
  for (const selector of ['#stop-yes', '#stop-no']) await fits(selector);
  await bigEnough('#confirm-stop button');
  await page.tap('#stop-yes');
  assert.equal(await game.waitForEnd(), 'Spiel abgebrochen');
  await fits('#ended');
  await bigEnough('#ended button');
  assert.deepEqual(game.errors, []);
  await game.close();
});
