// Gamepads (the browser's standard mapping): the D-pad and the left stick
// press the arrow keys, A and Start press Enter, B presses Esc (a turn passed),
// Back and Start together stop the game as Ctrl+Break does. A held control
// types like a held key. The page looks at the pads once per animation frame
// while one is connected, and not at all without one.
'use strict';

(function() {
  const kDeadZone = 0.5;  // how far the stick must lean before it counts
  const kButton = {a: 0, b: 1, back: 8, start: 9, up: 12, down: 13, left: 14, right: 15};
  // Each control and the key it presses, as the keyboard names it.
  const kControls = {
    up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', enter: 'Enter', esc: 'Escape',
  };

  const pads = new Map();  // index -> {controls: {name: {on, blocked, held}}, stopping}
  let polling = false;

  function pressed(pad, name) {
    const button = pad.buttons[kButton[name]];
    return Boolean(button && button.pressed);
  }

  // Which of the controls the pad holds now.
  function controlsOf(pad) {
    const x = pad.axes[0] || 0;
    const y = pad.axes[1] || 0;
    const leaning = Math.hypot(x, y) > kDeadZone;
    const sideways = Math.abs(x) >= Math.abs(y);
    const back = pressed(pad, 'back');
    return {
      up: pressed(pad, 'up') || (leaning && !sideways && y < 0),
      down: pressed(pad, 'down') || (leaning && !sideways && y > 0),
      left: pressed(pad, 'left') || (leaning && sideways && x < 0),
      right: pressed(pad, 'right') || (leaning && sideways && x > 0),
      enter: pressed(pad, 'a') || (pressed(pad, 'start') && !back),
      esc: pressed(pad, 'b'),
      stop: back && pressed(pad, 'start'),
    };
  }

  function newPad(now) {
    // What a pad already holds when it is first seen presses nothing until let go.
    const controls = {};
    for (const name in kControls) {
      const key = kControls[name];
      controls[name] = {
        on: now[name], blocked: now[name],
        held: KeyRepeat.Held(function() { KeyRepeat.pressKey(key); }),
      };
    }
    return {controls: controls, stopping: now.stop};
  }

  function update(pad) {
    const now = controlsOf(pad);
    let state = pads.get(pad.index);
    if (!state) {
      pads.set(pad.index, newPad(now));
      return;
    }
    if (now.stop && !state.stopping && Module.postBreak) Module.postBreak();
    state.stopping = now.stop;
    for (const name in state.controls) {
      const control = state.controls[name];
      if (now[name] === control.on) continue;
      control.on = now[name];
      if (control.blocked) {
        if (!control.on) control.blocked = false;
      } else if (control.on) {
        control.held.start();
      } else {
        control.held.stop();
      }
    }
  }

  function forget(index) {
    const state = pads.get(index);
    if (!state) return;
    for (const name in state.controls) state.controls[name].held.stop();
    pads.delete(index);
  }

  function poll() {
    const seen = new Set();
    for (const pad of navigator.getGamepads ? navigator.getGamepads() : []) {
      if (!pad || !pad.connected) continue;
      seen.add(pad.index);
      update(pad);
    }
    for (const index of pads.keys()) {
      if (!seen.has(index)) forget(index);
    }
    polling = seen.size > 0;
    if (polling) requestAnimationFrame(poll);
  }

  function startPolling() {
    if (!polling) poll();
  }

  // From the program's first picture on: the browser's first look for pads
  // (the first listener for them, too) holds the page up for 10 to 30 ms.
  Module.firstPicture.then(function() {
    window.addEventListener('gamepadconnected', startPolling);
    startPolling();
  });
})();
