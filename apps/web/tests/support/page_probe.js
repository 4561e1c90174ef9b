// What the tests watch inside the page, put there by the tests themselves:
// the page's own scripts keep no records for them.
'use strict';

// Runs in the page as the program starts, before its main: a replay does not
// wait for the player, so its first tone can come before any test has looked.
function installProbe() {
  // Every key press handed to the PC's keyboard, from keys, touch or gamepad.
  window.__presses = [];
  const push = WebKeyboard.push;
  WebKeyboard.push = function(press) {
    window.__presses.push({...press});
    return push.apply(this, arguments);
  };
  // The speaker's changes in program time, as the program makes them.
  window.__speakerLog = [];
  const play = WebSpeaker.play;
  WebSpeaker.play = function(atMs, hz) {
    window.__speakerLog.push({at: atMs, hz: hz});
    return play.apply(this, arguments);
  };
}

// True while the program sleeps until a key comes, every key pressed so far
// taken and its picture shown.
function waitingForKey() {
  const sleeper = WebWake.sleeper;
  return Boolean(sleeper && sleeper.onKey && !sleeper.onFrame && sleeper.timer === undefined &&
                 WebKeyboard.presses.length === 0);
}

// Runs in the page before its own scripts: puts the probe in when the page's
// Module hears that the program has started, in the same task as the
// program's main and just before it.
function probeWhenStarted(probe) {
  let module;
  let watched = null;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      // The program's script takes the page's Module as its own, again.
      if (!value || value === watched) return;
      watched = value;
      const started = value.onRuntimeInitialized;
      value.onRuntimeInitialized = function() {
        probe();
        if (started) return started.apply(this, arguments);
      };
    },
  });
}

// The init script that does so.
const kProbeScript = `(${probeWhenStarted})(${installProbe});`;

module.exports = {kProbeScript, waitingForKey};
