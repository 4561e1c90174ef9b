// Runs gerippel-headless on a key script and collects what it wrote: the
// pictures taken each time the game waited for a key, and the tones; or the
// animated PNG of the run.
'use strict';

const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const {readPng} = require('./png.js');

function headlessBinary() {
  const binary = process.env.GERIPPEL_HEADLESS;
  if (!binary) throw new Error('GERIPPEL_HEADLESS is not set (apps/web/test sets it)');
  return binary;
}

// {waits: [picture per wait for a key], final: the last picture, tones: [{start, hz, duration}]} in ms.
// The game must end with `exitCode`: 255 for a script that ends with a break.
function runHeadless(script, clock, exitCode = 0) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gerippel-web-test-'));
  try {
    const soundLog = path.join(dir, 'tones.txt');
    try {
      execFileSync(headlessBinary(), ['--keys', script, '--clock', clock,
                                      '--shots', dir, '--sound-log', soundLog]);
      if (exitCode !== 0) throw new Error(`gerippel-headless ended with 0, not ${exitCode}`);
    } catch (error) {
      if (error.status !== exitCode) throw error;
    }
    const waits = fs.readdirSync(dir).filter((name) => /^\d{4}\.png$/.test(name)).sort()
        .map((name) => readPng(path.join(dir, name)));
    const tones = fs.readFileSync(soundLog, 'utf8').trim().split('\n').filter(Boolean)
        .map((line) => {
          const [start, hz, duration] = line.split(' ').map(Number);
          return {start, hz, duration};
        });
    return {waits, final: readPng(path.join(dir, 'final.png')), tones};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// The animated PNG gerippel-headless --apng writes for a key script, as bytes.
function headlessApng(script, clock, exitCode = 0) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gerippel-web-test-'));
  try {
    const file = path.join(dir, 'game.png');
    try {
      execFileSync(headlessBinary(), ['--keys', script, '--clock', clock, '--apng', file]);
      if (exitCode !== 0) throw new Error(`gerippel-headless ended with 0, not ${exitCode}`);
    } catch (error) {
      if (error.status !== exitCode) throw error;
    }
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

module.exports = {runHeadless, headlessApng};
