// The browser side of the PC speaker: a Web Audio square wave. Tones are laid
// on the audio clock by program time, so their lengths are exact however late
// the program's timers fire. Program time maps to audio time by one offset,
// fixed when the first tone starts; it moves only while the speaker is silent
// and the program has fallen behind the audio clock.
mergeInto(LibraryManager.library, {
  $WebSpeaker: {
    context: null,
    output: null,
    oscillator: null,
    hz: 0,
    offset: null,  // audio time minus program time, seconds
    lead: 0.05,    // how far ahead of the audio clock a new anchor lays tones
    wave: null,    // a square wave of amplitude 1, for the oscillators
    // The desktop speaker's level: its square wave swings 8192 of 32768 each
    // way, a quarter of full scale (-12 dBFS, peak and RMS alike).
    amplitude: 0.25,

    // Browsers start audio only after a user gesture: the first key press, touch
    // or click. Called again, it applies the page's sound control.
    unlock: function() {
      if (!WebSpeaker.context) {
        const AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) return;
        const context = new AudioContext();
        WebSpeaker.context = context;
        WebSpeaker.wave = WebSpeaker.squareWave(context);
        WebSpeaker.output = context.createGain();
        WebSpeaker.output.connect(context.destination);
      }
      // The page's sound control silences the output alone: the tones are laid
      // on the audio clock all the same.
      WebSpeaker.output.gain.value = Module['soundOff'] ? 0 : WebSpeaker.amplitude;
      if (WebSpeaker.context.state === 'suspended') WebSpeaker.context.resume();
    },

    // The built-in 'square' type is scaled so that its overshoot peaks at 1,
    // which leaves the square itself at about -1.5 dB. This one's harmonics
    // are those of a square of amplitude 1 (4/(n pi) for odd n), unscaled;
    // the browser drops those above the audio's Nyquist frequency.
    squareWave: function(context) {
      const harmonics = 1024;
      const real = new Float32Array(harmonics);
      const imag = new Float32Array(harmonics);
      for (let n = 1; n < harmonics; n += 2) imag[n] = 4 / (n * Math.PI);
      return context.createPeriodicWave(real, imag, {disableNormalization: true});
    },

    play: function(atMs, hz) {
      const context = WebSpeaker.context;
      if (!context) return;
      const at = atMs / 1000;
      const silent = !WebSpeaker.oscillator;
      if (hz > 0 && (WebSpeaker.offset === null ||
                     (silent && at + WebSpeaker.offset < context.currentTime))) {
        WebSpeaker.offset = context.currentTime + WebSpeaker.lead - at;
      }
      if (WebSpeaker.offset === null) return;
      const when = Math.max(0, at + WebSpeaker.offset);
      if (WebSpeaker.oscillator) {
        WebSpeaker.oscillator.stop(when);
        WebSpeaker.oscillator = null;
      }
      if (hz > 0) {
        const oscillator = context.createOscillator();
        oscillator.setPeriodicWave(WebSpeaker.wave);
        oscillator.frequency.value = hz;
        oscillator.connect(WebSpeaker.output);
        oscillator.start(when);
        WebSpeaker.oscillator = oscillator;
      }
    },
  },

  BrowserSpeaker__deps: ['$WebSpeaker'],
  BrowserSpeaker: function(atMs, hz) {
    if (hz === WebSpeaker.hz) return;
    WebSpeaker.hz = hz;
    WebSpeaker.play(atMs, hz);
  },

  BrowserSilence__deps: ['$WebSpeaker'],
  BrowserSilence: function() {
    if (WebSpeaker.oscillator) {
      WebSpeaker.oscillator.stop();
      WebSpeaker.oscillator = null;
    }
    WebSpeaker.hz = 0;
  },
});
