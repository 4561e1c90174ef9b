// The page around the game: hands the program its canvas, wires the break
// button and says when the program has ended.
'use strict';

var Module = {
  canvas: document.getElementById('screen'),

  onRuntimeInitialized: function() {
    document.body.dataset.state = 'running';
  },

  onProgramEnded: function(code) {
    document.getElementById('exit-code').textContent = String(code);
    document.getElementById('ended').hidden = false;
    document.getElementById('abbrechen').disabled = true;
    document.getElementById('again').focus();
    document.body.dataset.state = 'ended';
  },
};

document.getElementById('abbrechen').addEventListener('click', function(event) {
  event.currentTarget.blur();
  if (Module.postBreak) Module.postBreak();
});

document.getElementById('again').addEventListener('click', function() {
  location.reload();
});
