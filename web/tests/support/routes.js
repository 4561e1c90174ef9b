// The key routes of whole games in tests/data/routes: key names separated by
// white space, '#' comments.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const kRouteDir = path.join(__dirname, '..', '..', '..', 'tests', 'data', 'routes');

// Route names as the page's keyboard names them.
const kPageKeys = {
  up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight',
  enter: 'Enter', space: ' ', esc: 'Escape',
};

// The route's key names, in order.
function readRoute(name) {
  return fs.readFileSync(path.join(kRouteDir, name), 'utf8')
      .split('\n')
      .map((line) => line.replace(/#.*/, ''))
      .join(' ')
      .split(/\s+/)
      .filter(Boolean);
}

function pageKey(name) {
  const key = kPageKeys[name];
  if (!key) throw new Error(`route key ${name} has no page key here`);
  return key;
}

module.exports = {readRoute, pageKey};
