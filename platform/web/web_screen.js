// The browser side of the display: the page's canvas, one canvas pixel to a
// device pixel, shows the 640x480 picture at whatever size the page gives it,
// and each present paints only the canvas pixels that show the parts of the
// picture that changed (the host names them), with putImageData. So the
// browser is asked for no more than those squares: no second canvas, no
// drawImage of a whole picture, no frame requested while nothing changes.
//
// The picture is scaled sharply: at a whole factor each pixel becomes a
// square block; at any other, pixel by pixel to the next whole factor up and
// then linearly down, so that every pixel comes out as wide as the next.
// Where that would shrink to less than 1/sqrt(2) (just above a whole factor,
// or a picture larger than the canvas), linear sampling would skip parts of
// pixels, thinning some lines, so each canvas pixel takes instead the picture
// pixels it covers, by how much it covers of each. Every canvas pixel depends only
// on the picture, so painting a part of the canvas gives the pixels that
// painting all of it would.
mergeInto(LibraryManager.library, {
  $WebScreen__deps: ['$WebWake'],
  $WebScreen: {
    view: null,     // the page's canvas
    context: null,
    image: null,    // the picture shown, 640x480, in the palette's colours
    pixels: null,   // the image's pixels as 32-bit RGBA words
    palette: null,  // the 16 colours as such words
    black: '',      // colour 0 for fillStyle
    columns: null,  // how the canvas's columns take from the picture's (taps)
    rows: null,     // and its rows
    shownThisFrame: false,

    // Which picture pixels along one axis each of `device` canvas pixels
    // takes, and by how much (weights summing to 256), scaling `picture`
    // pixels by `factor` and then down to `device`; and back, which canvas
    // pixels [lo[j], hi[j]) take picture pixel j. It runs once, as the
    // program opens the screen, before the browser has compiled it: plain
    // loops, no calls it can do without.
    taps: function(device, picture, factor) {
      const enlarged = picture * factor;
      const linear = 2 * device * device >= enlarged * enlarged;
      const most = linear ? 2 : Math.ceil(picture / device) + 1;
      const first = new Int32Array(device);
      const count = new Uint8Array(device);
      const weight = new Uint16Array(device * most);
      const lo = new Int32Array(picture).fill(device);
      const hi = new Int32Array(picture);
      for (let d = 0; d < device; ++d) {
        let n = 0;
        if (linear) {
          // The two enlarged pixels around the canvas pixel's centre,
          // weighed by how near it lies to each; one tap where both are
          // the same picture pixel or one weighs nothing.
          let at = (d + 0.5) * enlarged / device - 0.5;
          at = at < 0 ? 0 : at > enlarged - 1 ? enlarged - 1 : at;
          const left = Math.floor(at);
          const near = Math.round((at - left) * 256);
          const j = Math.floor(left / factor);
          const next = Math.floor((left + 1 < enlarged ? left + 1 : enlarged - 1) / factor);
          if (next === j || near === 0) {
            first[d] = j;
            weight[d * most] = 256;
            n = 1;
          } else if (near === 256) {
            first[d] = next;
            weight[d * most] = 256;
            n = 1;
          } else {
            first[d] = j;
            weight[d * most] = 256 - near;
            weight[d * most + 1] = near;
            n = 2;
          }
        } else {
          // In units of 1/device of a picture pixel, canvas pixel d spans
          // [d * picture, (d + 1) * picture) and picture pixel j spans
          // [j * device, (j + 1) * device): each weighs what it overlaps.
          const from = d * picture;
          const to = from + picture;
          for (let j = Math.floor(from / device); j * device < to; ++j) {
            const end = (j + 1) * device < to ? (j + 1) * device : to;
            const start = j * device > from ? j * device : from;
            const w = Math.round((end - from) * 256 / picture) - Math.round((start - from) * 256 / picture);
            if (w <= 0) continue;
            if (n === 0) first[d] = j;
            weight[d * most + n++] = w;
          }
        }
        count[d] = n;
        for (let j = first[d]; j < first[d] + n; ++j) {
          if (d < lo[j]) lo[j] = d;
          hi[j] = d + 1;
        }
      }
      return {device, most, first, count, weight, lo, hi};
    },

    // Paints the canvas pixels that take picture pixels [left, right) x
    // [top, bottom), from the image: each picture row they need scaled across
    // first, then the canvas rows from those.
    show: function(left, top, right, bottom) {
      const columns = WebScreen.columns;
      const rows = WebScreen.rows;
      if (!columns) return;  // no size yet: redraw paints it all
      const x0 = columns.lo[left];
      const width = columns.hi[right - 1] - x0;
      const y0 = rows.lo[top];
      const y1 = rows.hi[bottom - 1];
      const firstRow = rows.first[y0];
      const across = new Uint32Array((rows.first[y1 - 1] + rows.count[y1 - 1] - firstRow) * width);
      for (let j = firstRow, i = 0; i < across.length; ++j, i += width) {
        WebScreen.mix(WebScreen.pixels, j * 640, 1, columns, x0, across, i, width);
      }
      const painted = WebScreen.context.createImageData(width, y1 - y0);
      const out = new Uint32Array(painted.data.buffer);
      for (let y = y0, i = 0; y < y1; ++y, i += width) {
        const from = (rows.first[y] - firstRow) * width;
        if (rows.count[y] === 1) {
          out.set(across.subarray(from, from + width), i);
        } else {
          for (let x = 0; x < width; ++x) {
            out[i + x] = WebScreen.weigh(across, from + x, width, rows.weight, y * rows.most, rows.count[y]);
          }
        }
      }
      WebScreen.context.putImageData(painted, x0, y0);
    },

    // Writes `width` pixels to `to` from `at`: those of `taps` from its pixel
    // x0 on, each weighing pixels of `from` from `start`, `step` apart.
    mix: function(from, start, step, taps, x0, to, at, width) {
      const first = taps.first;
      const count = taps.count;
      for (let x = 0; x < width; ++x) {
        const d = x0 + x;
        const pixel = start + first[d] * step;
        to[at + x] = count[d] === 1 ? from[pixel] : WebScreen.weigh(from, pixel, step, taps.weight, d * taps.most, count[d]);
      }
    },

    // `count` colours of `from`, `step` apart from `at`, by the weights from
    // `w`: red and blue together in one number, green in another.
    weigh: function(from, at, step, weights, w, count) {
      // Weights sum to 256, so taps of one colour give that colour: most of a
      // 16-colour picture, which is mostly black, costs no arithmetic.
      const first = from[at];
      let t = 1;
      while (t < count && from[at + t * step] === first) ++t;
      if (t === count) return first;
      let redBlue = 0x800080;
      let green = 0x8000;
      for (let t = 0; t < count; ++t) {
        const colour = from[at + t * step];
        redBlue += (colour & 0xFF00FF) * weights[w + t];
        green += (colour & 0xFF00) * weights[w + t];
      }
      return (0xFF000000 | (redBlue >>> 8 & 0xFF00FF) | (green >>> 8 & 0xFF00)) >>> 0;
    },

    // The taps for the canvas's size, when it is new: the picture enlarged
    // by the next whole factor up from the canvas's (1: shrunk or as it is).
    layOut: function() {
      const view = WebScreen.view;
      if (!view.width || !view.height) return false;
      const columns = WebScreen.columns;
      if (!columns || columns.device !== view.width || WebScreen.rows.device !== view.height) {
        const factor = Math.max(1, Math.ceil(Math.min(view.width / 640, view.height / 480)));
        WebScreen.columns = WebScreen.taps(view.width, 640, factor);
        WebScreen.rows = WebScreen.taps(view.height, 480, factor);
      }
      return true;
    },

    // Paints all of the picture into the page's canvas, e.g. after the page
    // resized it.
    redraw: function() {
      if (WebScreen.view && WebScreen.layOut()) WebScreen.show(0, 0, 640, 480);
    },
  },

  BrowserOpenScreen__deps: ['$WebScreen'],
  BrowserOpenScreen: function(palette) {
    if (WebScreen.view) return true;
    const view = Module['canvas'];
    // Opaque: the browser need not blend the picture with the page.
    const context = view && view.getContext && view.getContext('2d', {alpha: false});
    if (!context) return false;
    WebScreen.view = view;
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
    const black = HEAPU32[palette >> 2];
    WebScreen.black = '#' + black.toString(16).padStart(6, '0');
    // The canvas starts black, as the picture does.
    WebScreen.pixels.fill(WebScreen.palette[0]);
    WebScreen.layOut();
    Module['redrawScreen'] = WebScreen.redraw;
    return true;
  },

  BrowserFrameShown: function() {
    return WebScreen.shownThisFrame;
  },

  BrowserPresent__deps: ['$WebScreen', '$WebWake'],
  BrowserPresent: function(indices, boxes, count) {
    if (!WebScreen.view) return;
    const pixels = WebScreen.pixels;
    const palette = WebScreen.palette;
    if (!indices) {
      pixels.fill(palette[0]);
      WebScreen.context.fillStyle = WebScreen.black;
      WebScreen.context.fillRect(0, 0, WebScreen.view.width, WebScreen.view.height);
    } else {
      // The image first, then the canvas: neighbouring boxes share canvas
      // pixels on their border, which must see both boxes' new colours.
      const box = boxes >> 2;
      for (let i = box; i < box + 4 * count; i += 4) {
        const left = HEAP32[i], top = HEAP32[i + 1], right = HEAP32[i + 2], bottom = HEAP32[i + 3];
        for (let y = top; y < bottom; ++y) {
          for (let x = left + y * 640; x < right + y * 640; ++x) pixels[x] = palette[HEAPU8[indices + x] & 15];
        }
      }
      for (let i = box; i < box + 4 * count; i += 4) {
        WebScreen.show(HEAP32[i], HEAP32[i + 1], HEAP32[i + 2], HEAP32[i + 3]);
      }
    }
    if (!WebScreen.shownThisFrame) {
      WebScreen.shownThisFrame = true;
      requestAnimationFrame(function() {
        WebScreen.shownThisFrame = false;
        WebWake.wake('frame');
      });
    }
  },

  BrowserProgramEnded: function(code) {
    if (Module['onProgramEnded']) Module['onProgramEnded'](code);
  },
});
