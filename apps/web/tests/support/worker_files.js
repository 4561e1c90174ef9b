// The files the built page's service worker keeps, as its build stamped them
// ('./' among them, the folder's address for index.html).
'use strict';

const fs = require('node:fs');
const path = require('node:path');

function workerFiles(dir) {
  const worker = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
  return Object.keys(JSON.parse(`{${/kFiles = \{(.*)\};/.exec(worker)[1].replace(/'/g, '"')}}`));
}

module.exports = {workerFiles};
