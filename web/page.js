// The page around the game: hands the program its canvas, opens the help and
// asks before "Abbrechen" ends a game, says how the game ended, and lets the
// service worker keep the page for playing offline.
'use strict';

var Module = {
  canvas: document.getElementById('screen'),
  fullscreenTarget: document.getElementById('stage'),

  onRuntimeInitialized: function() {
    document.body.dataset.state = 'running';
  },

  onProgramEnded: function(code) {
    // 255: stopped by a break; anything but 0 and 255: the game could not run.
    const messages = {0: 'Spiel beendet', 255: 'Spiel abgebrochen'};
    document.getElementById('ended-message').textContent =
        messages[code] || 'Das Spiel konnte nicht laufen';
    document.getElementById('ended').hidden = false;
    document.getElementById('abbrechen').disabled = true;
    for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
    document.getElementById('again').focus();
    document.body.dataset.state = code === 255 ? 'stopped' : 'ended';
  },
};

(function() {
  // While a dialog is open, the keys are the dialog's, not the game's.
  window.addEventListener('keydown', function(event) {
    if (document.querySelector('dialog[open]')) event.stopImmediatePropagation();
  }, true);

  document.getElementById('hilfe').addEventListener('click', function() {
    document.getElementById('help').showModal();
  });

  const confirmStop = document.getElementById('confirm-stop');
  document.getElementById('abbrechen').addEventListener('click', function() {
    confirmStop.returnValue = '';
    confirmStop.showModal();
  });
  confirmStop.addEventListener('close', function() {
    if (confirmStop.returnValue === 'stop' && Module.postBreak) Module.postBreak();
  });

  document.getElementById('again').addEventListener('click', function() {
    location.reload();
  });

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(function(error) {
      console.warn('The page will not work offline:', error.message);
    });
  }
})();
