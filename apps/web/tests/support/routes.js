// The key routes of whole games in tests/data/routes: key names separated by
// white space, nothing else. The page's names of the keys come from the key
// table the build writes next to gerippel-headless.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const kDataDir = path.join(__dirname, '..', '..', '..', '..', 'tests', 'data');
const kRouteDir = path.join(kDataDir, 'routes');

// Script names to KeyboardEvent.key: name <TAB> X keysym <TAB> key, a line each.
function readKeyTable() {
  const binary = process.env.GERIPPEL_HEADLESS;
  if (!binary) throw new Error('GERIPPEL_HEADLESS is not set (apps/web/test sets it)');
  const table = new Map();
  const text = fs.readFileSync(path.join(path.dirname(binary), 'key_table.tsv'), 'utf8');
  for (const line of text.split('\n').filter(Boolean)) {
    const [name, , key] = line.split('\t');
    if (key) table.set(name, key);
  }
  return table;
}

let pageKeys = null;

// The route's key names, in order.
function readRoute(name) {
  return fs.readFileSync(path.join(kRouteDir, name), 'utf8').split(/\s+/).filter(Boolean);
}

// A script name (enter, left, ctrl-left) as Playwright's keyboard names it.
function pageKey(name) {
  if (!pageKeys) pageKeys = readKeyTable();
  const modifiers = {shift: 'Shift', ctrl: 'Control', alt: 'Alt'};
  const [, modifier, base] = /^(?:(shift|ctrl|alt)-)?(.+)$/.exec(name);
  const key = pageKeys.get(base) || (base.length === 1 ? base : undefined);
  if (!key) throw new Error(`route key ${name} has no page key`);
  return modifier ? `${modifiers[modifier]}+${key}` : key;
}

// The keys with modifiers every host is tested with: [{name, ascii, scan}].
function readModifierKeys() {
  return fs.readFileSync(path.join(kDataDir, 'modifier_keys.tsv'), 'utf8')
      .split('\n').filter(Boolean).map((line) => {
        const [name, ascii, scan] = line.split('\t');
        return {name, ascii: Number(ascii), scan: Number(scan)};
      });
}

module.exports = {readRoute, pageKey, readModifierKeys};
