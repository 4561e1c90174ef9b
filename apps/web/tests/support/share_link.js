// Reads a share link as the tests see it, apart from the page's own reader:
// the game it holds as a key script and a --clock for gerippel-headless, and
// makes links by hand for the cases the page must refuse.
'use strict';

function crc32(bytes) {
  let crc = 0xFFFFFFFF;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) crc = (crc >>> 1) ^ (0xEDB88320 & -(crc & 1));
  }
  return (crc ^ 0xFFFFFFFF) >>> 0;
}

function withCheck(bytes) {
  const crc = crc32(bytes);
  return [...bytes, crc & 0xFF, (crc >>> 8) & 0xFF, (crc >>> 16) & 0xFF, crc >>> 24];
}

// The fragment ("g=..." without '#') of these bytes.
function fragmentOf(bytes) {
  return 'g=' + Buffer.from(bytes).toString('base64url');
}

// Key script names of the keys the tests press; any other printable key is its character.
const kNamed = new Map([['0,72', 'up'], ['0,80', 'down'], ['0,75', 'left'], ['0,77', 'right'],
                        ['13,28', 'enter'], ['32,57', 'space'], ['27,1', 'esc']]);

// {script, clock, keys} of a link: the key script gerippel-headless reads,
// its --clock, and how many keys and breaks the game has.
function readLink(link) {
  const fragment = new URL(link).hash.slice(1);
  if (!fragment.startsWith('g=')) throw new Error(`not a game link: ${link}`);
  const bytes = [...Buffer.from(fragment.slice(2), 'base64url')];
  const body = bytes.slice(0, -4);
  const check = Buffer.from(bytes.slice(-4)).readUInt32LE(0);
  if (crc32(body) !== check) throw new Error('the link\'s check does not match');
  if (body[0] !== 1) throw new Error(`link version ${body[0]}`);
  let at = 1;
  const varint = () => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = body[at++];
      value += (byte & 0x7F) * 2 ** shift;
      if (byte < 0x80) return value;
    }
  };
  const hundredths = varint();
  const two = (n) => String(n).padStart(2, '0');
  const clock = `${two(Math.floor(hundredths / 360000))}:${two(Math.floor(hundredths / 6000) % 60)}:` +
                `${two(Math.floor(hundredths / 100) % 60)}.${two(hundredths % 100)}`;
  const count = varint();
  const tokens = [];
  for (let i = 0; i < count; ++i) {
    const wait = varint();
    const code = varint();
    if (wait > 0) tokens.push(`+${wait}`);
    if (code === 0) {
      tokens.push('ctrl-break');
      continue;
    }
    const ascii = (code - 1) >> 8;
    const scan = (code - 1) & 0xFF;
    const name = kNamed.get(`${ascii},${scan}`) ||
                 (ascii > 32 && ascii < 127 ? String.fromCharCode(ascii) : null);
    if (!name) throw new Error(`key ${ascii},${scan} has no name here`);
    tokens.push(name);
  }
  if (at !== body.length) throw new Error('bytes after the events');
  return {script: tokens.join(' '), clock, keys: count, bytes: body};
}

module.exports = {readLink, fragmentOf, withCheck};
