// What the tests watch inside the page, put there by the tests themselves:
// the page's own scripts keep no records for them. Runs in the page once the
// program has started, before the first key.
'use strict';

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

module.exports = {installProbe, waitingForKey};
