// The browser side of the display: the page's 640x480 canvas, drawn through
// one ImageData by a 16-colour lookup, at most once per animation frame.
mergeInto(LibraryManager.library, {
  $WebScreen__deps: ['$WebWake'],
  $WebScreen: {
    canvas: null,
    context: null,
    image: null,
    pixels: null,   // the image's pixels as 32-bit RGBA words
    palette: null,  // the 16 colours as such words
    shownThisFrame: false,

    toggleFullscreen: function() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (WebScreen.canvas && WebScreen.canvas.requestFullscreen) {
        WebScreen.canvas.requestFullscreen().catch(function() {});
      }
    },
  },

  BrowserOpenScreen__deps: ['$WebScreen'],
  BrowserOpenScreen: function(palette) {
    if (WebScreen.context) return true;
    const canvas = Module['canvas'];
    const context = canvas && canvas.getContext ? canvas.getContext('2d') : null;
    if (!context) return false;
    canvas.width = 640;
    canvas.height = 480;
    WebScreen.canvas = canvas;
    WebScreen.context = context;
    WebScreen.image = context.createImageData(640, 480);
    WebScreen.pixels = new Uint32Array(WebScreen.image.data.buffer);
    // ImageData holds R, G, B, A bytes: a little-endian word reads them backwards.
    WebScreen.palette = new Uint32Array(16);
    for (let i = 0; i < 16; ++i) {
      const rgb = HEAPU32[(palette >> 2) + i];
      WebScreen.palette[i] = (0xFF000000 | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) |
                              ((rgb >> 16) & 0xFF)) >>> 0;
    }
    return true;
  },

  BrowserPresent__deps: ['$WebScreen', '$WebWake'],
  BrowserPresent: function(indices, graphics, force) {
    if (!WebScreen.context) return true;
    if (WebScreen.shownThisFrame && !force) return false;
    const pixels = WebScreen.pixels;
    const palette = WebScreen.palette;
    if (graphics) {
      // A colour number above 15 shows as its low four bits, as on the VGA.
      for (let i = 0; i < pixels.length; ++i) pixels[i] = palette[HEAPU8[indices + i] & 15];
    } else {
      pixels.fill(palette[0]);
    }
    WebScreen.context.putImageData(WebScreen.image, 0, 0);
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
