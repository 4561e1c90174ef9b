// The browser side of the display: the 640x480 picture is kept in a canvas of
// its own, filled through one ImageData by a 16-colour lookup at most once per
// animation frame, and drawn into the page's canvas at whatever size the page
// gives that canvas. A whole multiple of 640x480 is drawn pixel by pixel; any
// other size sharply in two steps: pixel by pixel to the next whole multiple
// up, then smoothly down, so that every pixel comes out as wide as the next.
mergeInto(LibraryManager.library, {
  $WebScreen__deps: ['$WebWake'],
  $WebScreen: {
    view: null,     // the page's canvas
    source: null,   // the picture, 640x480
    enlarged: null, // the picture at a whole multiple, for the two-step scale
    image: null,
    pixels: null,   // the image's pixels as 32-bit RGBA words
    palette: null,  // the 16 colours as such words
    shownThisFrame: false,

    // Draws the picture into the page's canvas, e.g. after the page resized it.
    redraw: function() {
      const view = WebScreen.view;
      if (!view) return;
      const factor = Math.max(1, Math.ceil(Math.min(view.width / 640, view.height / 480)));
      let picture = WebScreen.source;
      if (view.width !== 640 * factor || view.height !== 480 * factor) {
        if (factor > 1) {
          picture = WebScreen.enlarged || (WebScreen.enlarged = document.createElement('canvas'));
          if (picture.width !== 640 * factor) {
            picture.width = 640 * factor;
            picture.height = 480 * factor;
          }
          WebScreen.draw(WebScreen.source, picture, false);
        }
        WebScreen.draw(picture, view, true);
      } else {
        WebScreen.draw(picture, view, false);
      }
    },

    draw: function(from, to, smooth) {
      const context = to.getContext('2d');
      context.imageSmoothingEnabled = smooth;
      context.imageSmoothingQuality = 'high';
      context.drawImage(from, 0, 0, to.width, to.height);
    },

    toggleFullscreen: function() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
        return;
      }
      const target = Module['fullscreenTarget'] || WebScreen.view;
      if (target && target.requestFullscreen) target.requestFullscreen().catch(function() {});
    },
  },

  BrowserOpenScreen__deps: ['$WebScreen'],
  BrowserOpenScreen: function(palette) {
    if (WebScreen.view) return true;
    const view = Module['canvas'];
    if (!view || !view.getContext || !view.getContext('2d')) return false;
    const source = document.createElement('canvas');
    source.width = 640;
    source.height = 480;
    const context = source.getContext('2d');
    WebScreen.view = view;
    WebScreen.source = source;
    WebScreen.image = context.createImageData(640, 480);
    WebScreen.pixels = new Uint32Array(WebScreen.image.data.buffer);
    // ImageData holds R, G, B, A bytes: a little-endian word reads them backwards.
    WebScreen.palette = new Uint32Array(16);
    for (let i = 0; i < 16; ++i) {
      const rgb = HEAPU32[(palette >> 2) + i];
      WebScreen.palette[i] = (0xFF000000 | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) |
                              ((rgb >> 16) & 0xFF)) >>> 0;
    }
    Module['redrawScreen'] = WebScreen.redraw;
    return true;
  },

  BrowserPresent__deps: ['$WebScreen', '$WebWake'],
  BrowserPresent: function(indices, graphics, force) {
    if (!WebScreen.view) return true;
    if (WebScreen.shownThisFrame && !force) return false;
    const pixels = WebScreen.pixels;
    const palette = WebScreen.palette;
    if (graphics) {
      // A colour number above 15 shows as its low four bits, as on the VGA.
      for (let i = 0; i < pixels.length; ++i) pixels[i] = palette[HEAPU8[indices + i] & 15];
    } else {
      pixels.fill(palette[0]);
    }
    WebScreen.source.getContext('2d').putImageData(WebScreen.image, 0, 0);
    WebScreen.redraw();
    if (!WebScreen.shownThisFrame) {
      WebScreen.shownThisFrame = true;
      requestAnimationFrame(function() {
        WebScreen.shownThisFrame = false;
        WebWake.wake('frame');
      });
    }
    return true;
  },

  BrowserProgramEnded: function(code) {
    if (Module['onProgramEnded']) Module['onProgramEnded'](code);
  },
});
