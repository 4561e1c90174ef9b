// The installable page: Chromium reads its manifest and finds it installable,
// the icons load, the service worker keeps the page so that it loads and plays
// with the network cut, a first visit fetches each file once, the animation's
// program is kept once a player has loaded it, and a new build reaches a page
// that is open.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');

const {GamePage} = require('./support/game_page.js');
const {usePageAndBrowser, kPageDir} = require('./support/fixture.js');
const {serveFolder} = require('./support/static_server.js');
const {workerFiles, onDemandFiles} = require('./support/worker_files.js');
const {readRoute, pageKey} = require('./support/routes.js');
const {readPng} = require('./support/png.js');
const {runHeadless, headlessApng} = require('./support/headless_run.js');
const {readLink} = require('./support/share_link.js');

const env = usePageAndBrowser();

// Waits until the service worker controls the page.
function controlled(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (navigator.serviceWorker.controller) return;
    await new Promise((resolve) => {
      navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true});
    });
  });
}

test('Chromium finds the page installable: manifest, icons, service worker', async () => {
  const game = await GamePage.open(env.browser, env.url);
  const page = game.page;
  await controlled(page);
  const cdp = await page.context().newCDPSession(page);
  const {errors, data} = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Das Gerippel');
  assert.equal(manifest.lang, 'de');
  assert.equal(manifest.background_color, '#000000');
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  // Playwright's contexts are throwaway profiles, which Chromium never installs into.
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);

  const icons = [...manifest.icons, {src: 'favicon.png', sizes: '32x32'}];
  for (const icon of icons) {
    const size = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  assert.equal(await page.getAttribute('link[rel=icon]', 'href'), 'favicon.png');
  assert.ok((await page.getAttribute('meta[name=description]', 'content')).length > 20);
  assert.equal(await page.getAttribute('meta[name=theme-color]', 'content'), '#000000');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('once visited, the page loads and plays a game with the network cut', async () => {
  const game = await GamePage.open(env.browser, env.url);
  await controlled(game.page);
  await game.page.context().setOffline(true);
  await game.page.reload();
  await game.started();
  await game.press(...readRoute('fallen-down.keys').map(pageKey));
  assert.equal(await game.waitForEnd(), 'Spiel beendet');
  // The load has gone to the network for nothing (only the worker's own check may).
  assert.deepEqual(game.errors.filter((e) => !/service-worker\.js/.test(e)), []);
  await game.close();
});

// Stops the game at once and saves it as an animation; checks that the file
// is the one gerippel-headless --apng makes of the game's link.
async function saveStoppedGame(page, what) {
  await page.click('#abbrechen');
  await page.click('#stop-yes');
  await page.click('#teilen');
  const {script, clock} = readLink(await page.inputValue('#game-link'));
  const [download] = await Promise.all([page.waitForEvent('download', {timeout: 60000}),
                                        page.click('#animation')]);
  assert.ok(fs.readFileSync(await download.path()).equals(headlessApng(script, clock, 255)), what);
}

test('the animation\'s program is kept once loaded, not on a first visit: it saves offline too', async () => {
  const server = await serveFolder(kPageDir);
  try {
    const game = await GamePage.open(env.browser, server.url);
    await controlled(game.page);
    const onDemand = onDemandFiles(kPageDir).map((file) => `/${file}`);
    assert.deepEqual(onDemand, ['/gerippel-animation.js', '/gerippel-animation.wasm']);
    const fetched = () => server.requests.map((request) => request.path).filter((p) => onDemand.includes(p));
    assert.deepEqual(fetched(), [], 'not before it is asked for');
    await saveStoppedGame(game.page, 'online');
    assert.deepEqual(fetched(), onDemand);

    // Without the browser's own cache, which might keep the files a while.
    const cdp = await game.page.context().newCDPSession(game.page);
    await cdp.send('Network.clearBrowserCache');
    await game.page.context().setOffline(true);
    await game.page.reload();
    await game.started();
    await saveStoppedGame(game.page, 'offline');
    assert.equal(await game.page.isVisible('#animation-failed'), false);
    assert.deepEqual(fetched(), onDemand, 'from the worker\'s store');
    assert.deepEqual(game.errors.filter((e) => !/service-worker\.js/.test(e)), []);
    await game.close();
  } finally {
    await server.close();
  }
});

test('a first visit fetches each of the page\'s files once', async () => {
  const server = await serveFolder(kPageDir);
  try {
    const game = await GamePage.open(env.browser, server.url);
    await controlled(game.page);
    await new Promise((resolve) => setTimeout(resolve, 500));  // anything late
    // The worker's files and itself; index.html comes as the folder's address, './'.
    const files = [...workerFiles(kPageDir).filter((file) => file !== 'index.html'), 'service-worker.js'];
    assert.deepEqual(server.requests.map((request) => request.path).sort(),
                     files.map((file) => (file === './' ? '/' : `/${file}`)).sort());
    assert.deepEqual(game.errors, []);
    await game.close();
  } finally {
    await server.close();
  }
});

// A second build of the page in `dir`: its index.html changed, and the
// build's step that versions the worker run again. Returns the new store's name.
function buildAgain(dir) {
  const index = path.join(dir, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<h1>Das Gerippel</h1>',
                                                               '<h1>Das Gerippel, neu</h1>'));
  const worker = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
  const files = workerFiles(dir);
  execFileSync('cmake', [`-DPAGE_DIR=${dir}`, `-DFILES=${files.filter((file) => file !== './').join(',')}`,
                         `-DON_DEMAND=${onDemandFiles(dir).join(',')}`,
                         `-DTEMPLATE=${path.join(__dirname, '..', 'service_worker.js.in')}`,
                         '-P', path.join(__dirname, '..', 'stamp_worker.cmake')]);
  const stamped = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
  assert.notEqual(stamped, worker);
  return /const kStore = '(.*)';/.exec(stamped)[1];
}

test('a new build reaches an open page: the load after it offers to reload into it', async () => {
  // A copy of the build, served first as it is and then built anew.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gerippel-page-'));
  fs.cpSync(kPageDir, dir, {recursive: true});
  const server = await serveFolder(dir);
  try {
    const game = await GamePage.open(env.browser, server.url);
    const page = game.page;
    await controlled(page);
    assert.equal(await page.textContent('h1'), 'Das Gerippel');
    const store = buildAgain(dir);

    const before = server.requests.length;
    await page.reload();
    await game.started();
    const notice = page.locator('#update');
    await notice.waitFor({state: 'visible', timeout: 15000});
    assert.equal((await notice.textContent()).trim(), 'Neue Version – neu laden / New version – reload');
    // The new worker took the files that did not change from the old store:
    // only the changed index.html came from the network, once.
    const fetched = server.requests.slice(before).map((request) => request.path);
    assert.deepEqual(fetched.filter((file) => file !== '/service-worker.js'), ['/']);

    await Promise.all([page.waitForEvent('load'), page.click('#update-reload')]);
    await game.started();
    assert.equal(await page.textContent('h1'), 'Das Gerippel, neu');
    assert.ok(await page.locator('#update').isHidden());
    // The new worker keeps only its own store.
    await page.waitForFunction((name) => caches.keys().then((names) => names.join() === name), store);
    assert.deepEqual(game.errors, []);
    await game.close();
  } finally {
    await server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
});

test('the manifest: a lasting id, a maskable icon, and screenshots that gerippel-headless played', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(kPageDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.id, 'gerippel');
  const maskable = manifest.icons.filter((icon) => icon.purpose === 'maskable');
  assert.equal(maskable.length, 1);
  const icon = readPng(path.join(kPageDir, maskable[0].src));
  assert.equal(`${icon.width}x${icon.height}`, maskable[0].sizes);
  // Opaque all over; the figure within the central circle of 80% that every mask keeps.
  let figure = 0;
  for (let i = 0; i < icon.width * icon.height; ++i) {
    const [r, g, b, a] = icon.rgba.subarray(i * 4, i * 4 + 4);
    assert.equal(a, 255, `pixel ${i} is opaque`);
    if (r + g + b === 0) continue;
    ++figure;
    const dx = i % icon.width + 0.5 - icon.width / 2;
    const dy = Math.floor(i / icon.width) + 0.5 - icon.height / 2;
    assert.ok(Math.hypot(dx, dy) <= 0.4 * icon.width, `pixel ${i} is in the safe zone`);
  }
  assert.ok(figure > icon.width * icon.height / 50, `${figure} pixels of the figure`);

  assert.deepEqual(manifest.screenshots.map((shot) => [shot.src, shot.sizes, shot.form_factor]), [
    ['screenshot-title.png', '640x480', 'wide'], ['screenshot-play.png', '640x480', 'wide'],
  ]);
  const title = readPng(path.join(kPageDir, 'screenshot-title.png'));
  assert.ok(title.rgba.equals(runHeadless('enter +10000 down down down down down down +10000 enter', '12:00:00').waits[0].rgba), 'the title as played');
  const play = readPng(path.join(kPageDir, 'screenshot-play.png'));
  assert.ok(!play.rgba.equals(title.rgba));
});
