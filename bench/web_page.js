// The page in Debian's Chromium against the plain canvas page
// (plain_canvas.html), measured in the same browser: the CPU of all of the
// browser's processes while the intro sparkles, the first frame after
// navigation (also against the plain page loading a copy of the game's
// wasm first), and the bytes a first visit downloads. Prints one JSON
// object; bench/web.py judges it.
//
//   node bench/web_page.js PAGE_DIR
'use strict';

const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {launchChromium} = require('../apps/web/tests/support/chromium.js');
const {serveFolder} = require('../apps/web/tests/support/static_server.js');
const {workerFiles} = require('../apps/web/tests/support/worker_files.js');

const kProfiles = {
  '1366×768': {viewport: {width: 1366, height: 768}},
  'phone 390×844 at 3×': {viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                          isMobile: true, hasTouch: true},
};
const kSpans = 3;        // the CPU figure: spans of each page, taken in turn...
const kSpanMs = 5000;    // ...this long
const kSettleMs = 1000;  // after the first frame, before a span
const kStarts = 7;       // first frames of each page, in fresh profiles
const kTicks = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// CPU seconds of every process under this one: the browser and all of its
// children (renderers, the GPU and network services).
function browserCpuSeconds() {
  const parents = new Map();
  const seconds = new Map();
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    } catch {
      continue;  // gone meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parents.set(pid, fields[1]);
    seconds.set(pid, (Number(fields[11]) + Number(fields[12])) / kTicks);
  }
  let total = 0;
  for (const [pid, own] of seconds) {
    for (let up = parents.get(pid); up !== undefined; up = parents.get(up)) {
      if (up === String(process.pid)) {
        total += own;
        break;
      }
    }
  }
  return total;
}

// Runs in each page before its scripts: the time since navigation of the
// animation frame after the first drawing into a canvas of the document, and
// of that drawing.
function watchFirstFrame() {
  window.__steps = {};
  const proto = CanvasRenderingContext2D.prototype;
  for (const name of ['putImageData', 'drawImage', 'fillRect']) {
    const original = proto[name];
    proto[name] = function() {
      if (window.__firstFrameMs === undefined && this.canvas.isConnected) {
        window.__firstFrameMs = null;
        window.__steps.draw = performance.now();
        requestAnimationFrame(() => { window.__firstFrameMs = performance.now(); });
      }
      return original.apply(this, arguments);
    };
  }
}

// The steps to the first frame, in ms since navigation: the first paint of
// the document, the program's files arrived and the program started (the
// game's page marks it), the first drawing.
function firstFrameSteps() {
  const steps = {paint: null, program: null, started: null, draw: null, ...window.__steps};
  for (const entry of performance.getEntriesByType('paint')) {
    if (entry.name === 'first-paint') steps.paint = entry.startTime;
  }
  for (const entry of performance.getEntriesByName('program-started')) steps.started = entry.startTime;
  for (const entry of performance.getEntriesByType('resource')) {
    if (/\/gerippel\.(js|wasm)$/.test(entry.name)) steps.program = Math.max(steps.program || 0, entry.responseEnd);
  }
  return steps;
}

async function open(browser, profile, url) {
  const context = await browser.newContext(profile);
  const page = await context.newPage();
  await page.addInitScript(watchFirstFrame);
  await page.goto(url);
  await page.waitForFunction(() => typeof window.__firstFrameMs === 'number');
  return {context, page, firstFrameMs: await page.evaluate(() => window.__firstFrameMs),
          steps: await page.evaluate(firstFrameSteps)};
}

// CPU share of one core while `url` runs, over one span.
async function cpuShare(browser, profile, url) {
  const {context} = await open(browser, profile, url);
  try {
    await sleep(kSettleMs);
    const before = browserCpuSeconds();
    const at = performance.now();
    await sleep(kSpanMs);
    return (browserCpuSeconds() - before) / ((performance.now() - at) / 1000);
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function measureProfile(browser, profile, gameUrl, plainBase) {
  const {context, page} = await open(browser, profile, gameUrl);
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return {width: canvas.width, height: canvas.height};
  });
  await context.close();
  const plainUrl = `${plainBase}plain_canvas.html?width=${size.width}&height=${size.height}`;
  const wasmUrl = `${plainUrl}&wasm=gerippel.wasm`;

  const cpu = {game: [], plain: []};
  for (let i = 0; i < kSpans; ++i) {
    cpu.plain.push(await cpuShare(browser, profile, plainUrl));
    cpu.game.push(await cpuShare(browser, profile, gameUrl));
  }
  const first = {game: [], plain: [], wasm: []};
  const steps = {game: [], plain: [], wasm: []};
  for (let i = 0; i < kStarts; ++i) {
    for (const [name, url] of [['plain', plainUrl], ['wasm', wasmUrl], ['game', gameUrl]]) {
      const run = await open(browser, profile, url);
      first[name].push(run.firstFrameMs);
      steps[name].push(run.steps);
      await run.context.close();
    }
  }
  return {size, cpu, cpuMedian: {game: median(cpu.game), plain: median(cpu.plain)}, first, steps,
          firstMedian: {game: median(first.game), plain: median(first.plain), wasm: median(first.wasm)}};
}

// A first visit in a fresh profile: every request until the service worker
// has the page and the server has been quiet for a second.
async function firstVisit(browser, pageDir) {
  const server = await serveFolder(pageDir);
  try {
    const context = await browser.newContext(kProfiles['1366×768']);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    for (let seen = -1; seen !== server.requests.length;) {
      seen = server.requests.length;
      await sleep(1000);
    }
    await context.close();
    // The page's files: those its worker keeps ('./' is index.html), and the worker.
    const files = workerFiles(pageDir).filter((file) => file !== './').concat('service-worker.js');
    const own = files.reduce((sum, file) => sum + fs.statSync(path.join(pageDir, file)).size, 0);
    const served = server.requests.reduce((sum, request) => sum + request.bytes, 0);
    return {served, own, requests: server.requests};
  } finally {
    await server.close();
  }
}

// The plain page and, beside it, a copy of the game's wasm for it to load.
function plainFolder(pageDir) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gerippel-plain-'));
  fs.copyFileSync(path.join(__dirname, 'plain_canvas.html'), path.join(dir, 'plain_canvas.html'));
  fs.copyFileSync(path.join(pageDir, 'gerippel.wasm'), path.join(dir, 'gerippel.wasm'));
  return dir;
}

async function main(pageDir) {
  const game = await serveFolder(pageDir);
  const plainDir = plainFolder(pageDir);
  const plain = await serveFolder(plainDir);
  const browser = await launchChromium();
  try {
    const profiles = {};
    for (const [name, profile] of Object.entries(kProfiles)) {
      profiles[name] = await measureProfile(browser, profile, game.url, plain.url);
    }
    const visit = await firstVisit(browser, pageDir);
    console.log(JSON.stringify({profiles, visit}));
  } finally {
    await browser.close();
    await game.close();
    await plain.close();
    fs.rmSync(plainDir, {recursive: true, force: true});
  }
}

main(path.resolve(process.argv[2])).catch((error) => {
  console.error(error);
  process.exit(1);
});
