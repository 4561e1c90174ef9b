// A plain static file server on 127.0.0.1 for the built page: no special
// headers, only the content types a browser needs. It notes every request
// answered: {path, bytes}, bytes 0 for one it could not answer.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root` on a free port; resolves to {url, requests, close}.
function serveFolder(root) {
  const requests = [];
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, urlPath === '/' ? 'index.html' : urlPath);
    if (!file.startsWith(root + path.sep)) {
      requests.push({path: urlPath, bytes: 0});
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      requests.push({path: urlPath, bytes: error ? 0 : body.length});
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const type = kTypes[path.extname(file)] || 'application/octet-stream';
      // Its length and date, as a static file server sends them (the page shows
      // its progress by the length; the browser's cache keeps a file by its date).
      response.writeHead(200, {'Content-Type': type, 'Content-Length': body.length,
                               'Last-Modified': fs.statSync(file).mtime.toUTCString()}).end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = {serveFolder};
