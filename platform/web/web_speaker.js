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
    volume: 0.08,

    // Browsers start audio only after a user gesture: the first key press.
    unlock: function() {
      if (!WebSpeaker.context) {
        const AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) return;
        WebSpeaker.context = new AudioContext();
        WebSpeaker.output = WebSpeaker.context.createGain();
        WebSpeaker.output.gain.value = WebSpeaker.volume;
        WebSpeaker.output.connect(WebSpeaker.context.destination);
      }
      if (WebSpeaker.context.state === 'suspended') WebSpeaker.context.resume();
    },

    // The speaker's changes in program time, for the page's tests.
    note: function(atMs, hz) {
      if (!window.__speakerLog) window.__speakerLog = [];
      window.__speakerLog.push({at: atMs, hz: hz});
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
        oscillator.type = 'square';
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
    WebSpeaker.note(atMs, hz);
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
