// What a first visit downloads: every file of the built page, gzipped as a
// server sends it, manifest, worker and icons included, under 150 KB. The
// animation's program (gerippel-animation.*) is loaded only when a player
// saves an animation, and kept by the worker only then (offline.test.js).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const zlib = require('node:zlib');

const {kPageDir} = require('./support/fixture.js');

test('the whole page is under 150 KB gzipped', () => {
  const files = fs.readdirSync(kPageDir);
  for (const needed of ['index.html', 'gerippel.wasm', 'manifest.webmanifest', 'service-worker.js',
                        'icon-192.png', 'icon-512.png', 'favicon.png']) {
    assert.ok(files.includes(needed), needed);
  }
  const bytes = files.filter((file) => !file.startsWith('gerippel-animation.')).reduce((sum, file) => (
    sum + zlib.gzipSync(fs.readFileSync(path.join(kPageDir, file)), {level: 9}).length), 0);
  assert.ok(bytes <= 150 * 1024, `${Math.ceil(bytes / 1024)} KB`);
});
