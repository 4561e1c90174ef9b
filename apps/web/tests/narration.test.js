// What a screen reader hears: the page's live region says each screen's text
// once, as the game draws it, and with "Ansage / Announce" on, after each
// turn where the dog and the nearest unlit torch stand, in the page's language.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');
const {readRoute, pageKey} = require('./support/routes.js');

const env = usePageAndBrowser();

const kIntro = 'ZORVAN Presentieren';
const kTitle = 'Das Gerippel by Belvon Ziel und Sinn? : Sie steuern das Gerippel, ' +
    'und versuchen die Fackeln anzuzünden Dieser Hund will ihre Knochen(SIE), ' +
    'wenn sie mit ihrem Fuß auf seiner Nase sind, sind sie TOT';
const kEnds = {
  fallen: 'Das Gerippel ist Runtergefallen',
  won: 'Das Gerippel ist Glücklich, weil alle Lichter an sind.',
  eaten: 'Der unheimlich brutale Hund hat dich aufgefressen .',
};

// Runs in the page before its scripts: every text the live region is given,
// from the first (the program may start before the document has loaded).
function recordSayings() {
  window.__sayings = [];
  new MutationObserver((records) => {
    for (const record of records) {
      if (record.target.id !== 'saying') continue;
      for (const node of record.addedNodes) window.__sayings.push({text: node.data, lang: record.target.lang});
    }
  }).observe(document, {childList: true, subtree: true});
}

async function openGame(contextOptions = undefined) {
  const context = await env.browser.newContext(contextOptions);
  await context.addInitScript(recordSayings);
  const page = await context.newPage();
  const game = await GamePage.watch(page);
  await page.goto(env.url);
  await game.started();
  return game;
}

const sayings = (game) => game.page.evaluate(() => window.__sayings);

for (const [route, endings] of [['fallen-down.keys', ['fallen']], ['won.keys', ['won']],
                                ['eaten-by-dog-step.keys', ['eaten']],
                                ['won-and-eaten.keys', ['won', 'eaten']]]) {
  test(`${route}: the live region says the intro, the title once and ${endings.join(' and ')}`, async () => {
    const game = await openGame();
    const keys = readRoute(route);
    const turns = keys.slice(0, keys.length - endings.length);
    await game.press(...turns.map(pageKey));
    const expected = [kIntro, kTitle];
    for (const ending of endings) {
      await game.settle();
      expected.push(kEnds[ending]);
      assert.deepEqual((await sayings(game)).map((s) => s.text), expected);
      assert.equal(await game.page.textContent('#saying'), kEnds[ending]);
      await game.press('Enter');
    }
    await game.waitForEnd();
    assert.ok((await sayings(game)).every((s) => s.lang === 'de'), 'the game\'s texts are German');
    assert.deepEqual(game.errors, []);
    await game.close();
  });
}

test('"Ansage / Announce" says after each turn where the dog and the torch stand, and is remembered', async () => {
  const cases = [
    {locale: 'de-DE', first: 'Hund: 8 links, 8 hoch. Fackel: 5 links, 2 runter.',
     second: 'Hund: 7,5 links, 8,5 hoch. Fackel: 5 links, 1 runter.'},
    {locale: 'en-GB', first: 'Dog: 8 left, 8 up. Torch: 5 left, 2 down.',
     second: 'Dog: 7.5 left, 8.5 up. Torch: 5 left, 1 down.'},
  ];
  for (const {locale, first, second} of cases) {
    const game = await openGame({locale});
    const announce = game.page.getByRole('button', {name: 'Ansage / Announce'});
    assert.equal(await announce.getAttribute('aria-pressed'), 'false', 'off until asked for');
    await announce.click();
    assert.equal(await announce.getAttribute('aria-pressed'), 'true');
    await game.page.reload();
    await game.started();
    assert.equal(await announce.getAttribute('aria-pressed'), 'true', 'remembered');

    await game.press('Enter');  // the intro and the title
    await game.settle();
    await game.press('ArrowDown');
    await game.settle();
    const turns = (await sayings(game)).filter((s) => s.text !== kIntro && s.text !== kTitle);
    assert.deepEqual(turns.map((s) => s.text), [first, second]);
    assert.ok(turns.every((s) => s.lang === locale.slice(0, 2)), JSON.stringify(turns));
    // Turned off, the turns go unsaid; the game's own texts are still said.
    await announce.click();
    await game.press('ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown');
    await game.settle();
    assert.deepEqual((await sayings(game)).at(-1).text, kEnds.fallen);
    assert.equal((await sayings(game)).length, 2 + 2 + 1);
    assert.deepEqual(game.errors, []);
    await game.close();
  }
});
