// What every browser test needs: the built page on a local server and one
// Chromium, started before a file's tests and stopped after them.
'use strict';

const path = require('node:path');
const {after, before} = require('node:test');

const {launchChromium} = require('./chromium.js');
const {serveFolder} = require('./static_server.js');

const kPageDir = path.resolve(process.env.GERIPPEL_PAGE ||
                              path.join(__dirname, '..', '..', '..', '..', 'build', 'web'));

function usePageAndBrowser() {
  const context = {url: '', browser: null};
  let server = null;
  before(async () => {
    server = await serveFolder(kPageDir);
    context.url = server.url;
    context.browser = await launchChromium();
  });
  after(async () => {
    await context.browser?.close();
    await server?.close();
  });
  return context;
}

module.exports = {usePageAndBrowser, kPageDir};
