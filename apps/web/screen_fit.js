// Shows the game's picture as the largest 4:3 box that fits the stage: the
// canvas has one pixel for each device pixel of the box, so the browser does
// not scale it again, and the game draws the picture into it sharply at any
// size (web_screen.js). A box of a whole multiple of 640x480 is marked, for
// pixelated scaling wherever the browser scales it after all (full screen).
'use strict';

(function() {
  const kWidth = 640;
  const kHeight = 480;
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');

  function fit(deviceWidth, deviceHeight) {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.min(deviceWidth / kWidth, deviceHeight / kHeight);
    if (!(scale > 0)) return;
    const nearestWhole = Math.round(scale);
    const whole = nearestWhole >= 1 && Math.abs(scale - nearestWhole) < 1e-6;
    const boxWidth = whole ? kWidth * nearestWhole : Math.min(deviceWidth, Math.round(kWidth * scale));
    const boxHeight = whole ? kHeight * nearestWhole : Math.min(deviceHeight, Math.round(kHeight * scale));

    // A new size clears the canvas: the picture is painted again.
    const resized = canvas.width !== boxWidth || canvas.height !== boxHeight;
    if (resized) {
      canvas.width = boxWidth;
      canvas.height = boxHeight;
    }
    canvas.classList.toggle('whole', whole);
    canvas.style.width = boxWidth / ratio + 'px';
    canvas.style.height = boxHeight / ratio + 'px';
    // Centred on whole device pixels, so a whole factor stays one to one.
    canvas.style.left = Math.floor((deviceWidth - boxWidth) / 2) / ratio + 'px';
    canvas.style.top = Math.floor((deviceHeight - boxHeight) / 2) / ratio + 'px';
    if (resized && Module.redrawScreen) Module.redrawScreen();
  }

  // The stage in device pixels: its size in CSS pixels times the pixel ratio.
  function refit() {
    const ratio = window.devicePixelRatio || 1;
    const size = stage.getBoundingClientRect();
    fit(Math.floor(size.width * ratio), Math.floor(size.height * ratio));
  }
  // At once, so that the program's first picture is drawn at its size, and
  // again whenever either changes.
  refit();
  new ResizeObserver(refit).observe(stage);
  (function watchRatio() {
    const query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function() {
      refit();
      watchRatio();
    }, {once: true});
  })();
})();
