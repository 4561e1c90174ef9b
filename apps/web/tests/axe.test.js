// axe-core finds nothing serious or critical in any state of the page: the
// intro, the title, play, an end screen, the game over, its link and its
// animation saved, the help, the question before stopping, and a link's
// replay with its slider, on a desktop and on a phone.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');

const {GamePage, kPhone} = require('./support/game_page.js');
const {usePageAndBrowser} = require('./support/fixture.js');

const env = usePageAndBrowser();

async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) {
    await page.addScriptTag({path: require.resolve('axe-core/axe.min.js')});
  }
  const results = await page.evaluate(() => axe.run(document, {resultTypes: ['violations']}));
  return results.violations
      .filter((violation) => ['serious', 'critical'].includes(violation.impact))
      .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`);
}

for (const [name, contextOptions] of [['a desktop', undefined], ['a phone', kPhone]]) {
  test(`on ${name}, every state of the page passes axe`, async () => {
    const game = await GamePage.open(env.browser, env.url, contextOptions);
    const page = game.page;
    const found = {};
    const check = async (state) => {
      found[state] = await violations(page);
    };
    await check('intro');
    await game.press('Enter');
    await game.settle();
    await check('title');
    await page.click('#hilfe');
    await check('help');
    await page.click('#help button');
    await game.press('ArrowDown');
    await game.settle();
    await check('play');
    await page.click('#abbrechen');
    await check('stop dialog');
    await page.click('#stop-no');
    await game.press('ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown');
    await game.settle();
    await check('end screen');
    await game.press('Enter');
    await game.waitForEnd();
    await check('game over');
    await page.click('#teilen');
    await check('game over, shared');
    await Promise.all([page.waitForEvent('download', {timeout: 60000}), page.click('#animation')]);
    await check('game over, saved as an animation');
    // The link's replay: while it plays, and its slider after.
    const link = await page.inputValue('#game-link');
    await page.goto(link);
    await page.waitForFunction(() => document.body.dataset.mode === 'replay');
    await check('replay');
    await page.locator('#turn').fill('1');
    await page.waitForFunction(() => document.body.dataset.state === 'ended');
    await check('replay, a turn shown');
    const expected = Object.fromEntries(Object.keys(found).map((state) => [state, []]));
    assert.deepEqual(found, expected);
    await game.close();
  });
}
