// Reads the pictures gerippel-headless writes: indexed PNG with 1 to 8 bits
// per pixel, not interlaced. Gives the pixels as RGBA bytes.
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
function unfilter(data, stride, height) {
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const left = x > 0 ? out[y * stride + x - 1] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x > 0 ? out[(y - 1) * stride + x - 1] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) throw new Error(`PNG row filter ${filter}`);
      out[y * stride + x] = (data[y * (stride + 1) + 1 + x] + predictor) & 0xFF;
    }
  }
  return out;
}

// {width, height, rgba: Buffer}
function readPng(file) {
  const png = fs.readFileSync(file);
  if (png.readUInt32BE(0) !== 0x89504E47) throw new Error(`${file}: not a PNG`);
  let width = 0, height = 0, bits = 0, palette = null;
  const idat = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      bits = body[8];
      if (body[9] !== 3 || body[12] !== 0) throw new Error(`${file}: not an indexed PNG`);
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const stride = Math.ceil(width * bits / 8);
  const rows = unfilter(zlib.inflateSync(Buffer.concat(idat)), stride, height);
  const rgba = Buffer.alloc(width * height * 4);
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
