// A held on-screen key or gamepad control types like a held PC key: one key
// at once, and after half a second the same key again 10.9 times a second,
// the PC keyboard's own delay and rate, until it is let go.
'use strict';

var KeyRepeat = (function() {
  const kDelayMs = 500;
  const kIntervalMs = 1000 / 10.9;

  // A held key: start() presses it once and starts the repeat, stop() ends it.
  function Held(press) {
    let delay = null;
    let repeat = null;
    return {
      start: function() {
        press();
        delay = setTimeout(function() { repeat = setInterval(press, kIntervalMs); }, kDelayMs);
      },
      stop: function() {
        clearTimeout(delay);
        clearInterval(repeat);
        delay = repeat = null;
      },
    };
  }

  // Presses a key as the keyboard names it, e.g. ('ArrowUp') or (' ', 'Space').
  function pressKey(key, code) {
    if (Module.pressKey) Module.pressKey(key, code || key);
  }

  return {Held: Held, pressKey: pressKey};
})();
