// Touch: the on-screen keys beside the picture press the keys they name, for
// as long as a finger holds them. A tap on the picture is Enter where the
// game waits for a key that Enter answers (the intro, the title, the end
// screens), and nothing during play, where every key would be a turn. The
// first touch or click anywhere starts the sound, as the first key press does.
'use strict';

(function() {
  function unlockSound() {
    if (Module.unlockSound) Module.unlockSound();
  }
  // Browsers let sound start only in handlers of these, so each one tries.
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'click']) {
    document.addEventListener(type, unlockSound, true);
  }

  if (window.matchMedia('(pointer: coarse)').matches) document.body.classList.add('touch');
  // A touch screen that is not the primary pointer gets the keys once it is used.
  document.addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'touch') document.body.classList.add('touch');
  }, true);

  for (const button of document.querySelectorAll('.touch-keys button[data-key]')) {
    const key = button.dataset.key;
    const code = button.dataset.code;
    const held = KeyRepeat.Held(function() { KeyRepeat.pressKey(key, code); });
    button.addEventListener('pointerdown', function(event) {
      if (!event.isPrimary || event.button !== 0) return;
      event.preventDefault();  // no focus, no mouse events after it
      button.setPointerCapture(event.pointerId);
      button.classList.add('held');
      held.start();
    });
    const letGo = function() {
      button.classList.remove('held');
      held.stop();
    };
    button.addEventListener('pointerup', letGo);
    button.addEventListener('pointercancel', letGo);
    button.addEventListener('lostpointercapture', letGo);
    // Pressed by a screen reader or the keyboard rather than a pointer: one key.
    button.addEventListener('click', function(event) {
      if (event.detail === 0) KeyRepeat.pressKey(key, code);
    });
  }

  const canvas = document.getElementById('screen');
  canvas.addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'mouse' || !event.isPrimary) return;
    event.preventDefault();
    // One Enter for each time the game waits for one (page.js hears when).
    if (document.body.dataset.waiting !== 'enter') return;
    document.body.dataset.waiting = '';
    KeyRepeat.pressKey('Enter');
  });

  // A long press opens no menu where the player touches.
  for (const element of [canvas, ...document.querySelectorAll('.touch-keys')]) {
    element.addEventListener('contextmenu', function(event) { event.preventDefault(); });
  }
})();
