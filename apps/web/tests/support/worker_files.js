// The files the built page's service worker keeps, as its build stamped them
// ('./' among them, the folder's address for index.html).
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// The files of one of the worker's lists, `kFiles` or `kOnDemand`.
function listed(dir, list) {
  const worker = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
  const entries = new RegExp(`${list} = \\{(.*)\\};`).exec(worker)[1];
  return Object.keys(JSON.parse(`{${entries.replace(/'/g, '"')}}`));
}

// Those it stores on the first visit.
function workerFiles(dir) {
  return listed(dir, 'kFiles');
}

// Those it stores once the page has loaded them (the animation's program).
function onDemandFiles(dir) {
  return listed(dir, 'kOnDemand');
}

module.exports = {workerFiles, onDemandFiles};
