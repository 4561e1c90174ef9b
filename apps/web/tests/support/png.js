// Reads the pictures gerippel-headless writes (indexed, 1 to 8 bits per pixel)
// and Chromium's screenshots (8-bit RGB or RGBA), not interlaced. Gives the
// pixels as RGBA bytes.
'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters; returns the rows' bytes without filter bytes.
// `step`: bytes per pixel (at least 1), how far back "left" is.
function unfilter(data, stride, height, step) {
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const left = x >= step ? out[y * stride + x - step] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= step ? out[(y - 1) * stride + x - step] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) throw new Error(`PNG row filter ${filter}`);
      out[y * stride + x] = (data[y * (stride + 1) + 1 + x] + predictor) & 0xFF;
    }
  }
  return out;
}

// {width, height, rgba: Buffer}; `file` a path or the PNG's bytes.
function readPng(file) {
  const png = Buffer.isBuffer(file) ? file : fs.readFileSync(file);
  if (png.readUInt32BE(0) !== 0x89504E47) throw new Error(`${file}: not a PNG`);
  let width = 0, height = 0, bits = 0, colour = 0, palette = null;
  const idat = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      bits = body[8];
      colour = body[9];
      const known = colour === 3 || ((colour === 2 || colour === 6) && bits === 8);
      if (!known || body[12] !== 0) throw new Error(`${file}: a PNG of a kind not read here`);
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const channels = {2: 3, 3: 1, 6: 4}[colour];
  const stride = Math.ceil(width * bits * channels / 8);
  const rows = unfilter(zlib.inflateSync(Buffer.concat(idat)), stride, height,
                        Math.max(1, bits * channels / 8));
  const rgba = Buffer.alloc(width * height * 4);
  if (colour !== 3) {
    for (let i = 0; i < width * height; ++i) {
      const y = Math.floor(i / width);
      const from = y * stride + (i % width) * channels;
      rows.copy(rgba, i * 4, from, from + 3);
      rgba[i * 4 + 3] = 255;
    }
    return {width, height, rgba};
  }
  const perByte = 8 / bits;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const byte = rows[y * stride + Math.floor(x / perByte)];
      const shift = 8 - bits * (x % perByte + 1);
      const index = (byte >> shift) & ((1 << bits) - 1);
      const at = (y * width + x) * 4;
      palette.copy(rgba, at, index * 3, index * 3 + 3);
      rgba[at + 3] = 255;
    }
  }
  return {width, height, rgba};
}

module.exports = {readPng};
