// Debian's Chromium under Playwright, quiet and offline apart from the page.
'use strict';

const {execFileSync} = require('node:child_process');
const {chromium} = require('playwright-core');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('No chromium on PATH (apps/web/test installs Debian\'s chromium)');
}

async function launchChromium() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update',
                '--disable-sync'];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({executablePath: chromiumPath(), headless: true, args});
}

module.exports = {launchChromium};
