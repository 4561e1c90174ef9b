// The share link and the turn slider in Debian's Chromium: the link the page
// makes for the won route played as a player does, a 200-turn game's link,
// and how long the slider takes to show each turn of that game (the input
// event's handling, which paints the picture for the next display refresh).
// Prints one JSON object; bench/share.py judges it.
//
//   node bench/share_page.js PAGE_DIR GERIPPEL_HEADLESS
'use strict';

const path = require('node:path');

process.env.GERIPPEL_HEADLESS = process.argv[3];
const {launchChromium} = require('../apps/web/tests/support/chromium.js');
const {serveFolder} = require('../apps/web/tests/support/static_server.js');
const {readRoute, pageKey} = require('../apps/web/tests/support/routes.js');
const {fragmentOf, withCheck} = require('../apps/web/tests/support/share_link.js');
const {waitingForKey} = require('../apps/web/tests/support/page_probe.js');

const kUp = 1 + 72, kDown = 1 + 80, kLeft = 1 + 75, kRight = 1 + 77, kEnter = 1 + 28 + 256 * 13;

function varints(values) {
  const bytes = [];
  for (let value of values) {
    for (; value >= 0x80; value = Math.floor(value / 128)) bytes.push((value & 0x7F) | 0x80);
    bytes.push(value);
  }
  return bytes;
}

// 200 turns that neither end the game nor light the fourth torch: each step
// the one that keeps the dog furthest, near the middle of the field.
function longGame(turns) {
  let [sx, sy, dx, dy] = [360, 380, 200, 220];
  const torches = [[200, 200], [260, 420], [100, 100], [360, 80]];
  let lit = [0, 0, 0, 0];
  const moves = [[kUp, 0, -20], [kDown, 0, 20], [kLeft, -20, 0], [kRight, 20, 0]];
  const events = [[1200, kEnter], [3000, kEnter]];
  for (let turn = 0; turn < turns; ++turn) {
    let best = null;
    for (const [key, mx, my] of moves) {
      const nx = sx + mx, ny = sy + my;
      if (nx <= 1 || ny <= 1 || nx >= 640 || ny >= 460) continue;
      let ndx = dx + Math.sign(nx - dx) * 10, ndy = dy + Math.sign(ny - dy) * 10;
      if (ndx === nx && ndy === ny) continue;
      const nl = lit.map((l, i) => (nx === torches[i][0] && ny === torches[i][1] ? 1 : l));
      if (nl.reduce((a, b) => a + b) === 4) continue;
      const far = Math.abs(ndx - nx) + Math.abs(ndy - ny);
      const score = (far < 120 ? far * 3 : 400) - (Math.abs(nx - 320) + Math.abs(ny - 240)) / 2;
      if (!best || score > best.score) best = {score, key, nx, ny, ndx, ndy, nl};
    }
    ({nx: sx, ny: sy, ndx: dx, ndy: dy, nl: lit} = best);
    events.push([250 + (turn * 37) % 200, best.key]);  // a third of a second or so a key
  }
  const bytes = [1, ...varints([12 * 360000, events.length]), ...varints(events.flat())];
  return fragmentOf(withCheck(bytes));
}

async function main() {
  const server = await serveFolder(path.resolve(process.argv[2]));
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({viewport: {width: 1366, height: 768}});
    await page.goto(server.url + '?clock=09:15:03.27');
    await page.waitForFunction(() => document.body.dataset.state === 'running');
    const [intro, ...keys] = readRoute('won.keys');
    await page.keyboard.press(pageKey(intro));
    for (const name of keys) {
      await page.waitForFunction(waitingForKey);
      await page.keyboard.press(pageKey(name));
    }
    await page.waitForFunction(() => document.body.dataset.state === 'ended');
    await page.click('#teilen');
    const wonLink = await page.inputValue('#game-link');

    const longLink = server.url + '#' + longGame(200);
    await page.goto(longLink);
    await page.waitForFunction(() => document.body.dataset.mode === 'replay');
    // The first move ends the visible replay; from then on each is the slider's alone.
    await page.locator('#turn').fill('1');
    await page.waitForFunction(() => document.body.dataset.state === 'ended');
    const times = await page.evaluate(() => {
      const slider = document.getElementById('turn');
      const spent = [];
      for (let round = 0; round < 3; ++round) {
        for (let turn = Number(slider.max); turn >= 0; --turn) {
          const start = performance.now();
          slider.value = String(turn);
          slider.dispatchEvent(new Event('input'));
          spent.push(performance.now() - start);
        }
      }
      return {spent, turns: Number(slider.max) + 1};
    });
    console.log(JSON.stringify({wonLink: wonLink.length, longLink: longLink.length, ...times}));
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
