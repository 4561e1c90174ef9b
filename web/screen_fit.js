// Shows the game's picture as the largest 4:3 box that fits the stage, sharp
// at any size: the canvas holds the picture at the next whole multiple of
// 640x480 at or above the box's size in device pixels (every pixel a square
// block), and the browser scales that smoothly down to the box. No picture
// pixel comes out twice as wide as its neighbour, as it would when pixels
// were stretched by a factor that is not whole. Where the box is a whole
// multiple itself, the canvas matches the device pixels one to one.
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
    const factor = whole ? nearestWhole : Math.max(1, Math.ceil(scale));
    const boxWidth = whole ? kWidth * factor : Math.min(deviceWidth, Math.round(kWidth * scale));
    const boxHeight = whole ? kHeight * factor : Math.min(deviceHeight, Math.round(kHeight * scale));

    if (canvas.width !== kWidth * factor || canvas.height !== kHeight * factor) {
      canvas.width = kWidth * factor;
      canvas.height = kHeight * factor;
    }
    canvas.classList.toggle('whole', whole);
    canvas.style.width = boxWidth / ratio + 'px';
    canvas.style.height = boxHeight / ratio + 'px';
    // Centred on whole device pixels, so a whole factor stays one to one.
    canvas.style.left = Math.floor((deviceWidth - boxWidth) / 2) / ratio + 'px';
    canvas.style.top = Math.floor((deviceHeight - boxHeight) / 2) / ratio + 'px';
    if (Module.redrawScreen) Module.redrawScreen();
  }

  // The stage in device pixels: its size in CSS pixels times the pixel ratio,
  // again whenever either changes.
  function refit() {
    const ratio = window.devicePixelRatio || 1;
    const size = stage.getBoundingClientRect();
    fit(Math.floor(size.width * ratio), Math.floor(size.height * ratio));
  }
  new ResizeObserver(refit).observe(stage);
  (function watchRatio() {
    const query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function() {
      refit();
      watchRatio();
    }, {once: true});
  })();
})();
