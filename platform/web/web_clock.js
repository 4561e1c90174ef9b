// The browser side of the time of day: the local clock, or a fixed start given
// as ?clock=HH:MM:SS.cc in the page's address (for replays and tests).
mergeInto(LibraryManager.library, {
  $WebClock: {
    fixed: undefined,  // [h, m, s, cc], null when the address gives none

    fixedStart: function() {
      if (WebClock.fixed === undefined) {
        WebClock.fixed = null;
        const given = new URLSearchParams(location.search).get('clock');
        const match = given && /^(\d{1,2}):(\d{2}):(\d{2})(?:\.(\d{1,2}))?$/.exec(given);
        if (match) {
          const fields = match.slice(1, 5).map(function(f) { return f ? parseInt(f, 10) : 0; });
          if (match[4] && match[4].length === 1) fields[3] *= 10;
          if (fields[0] < 24 && fields[1] < 60 && fields[2] < 60) WebClock.fixed = fields;
        }
        if (given && !WebClock.fixed) console.warn('Ignoring ?clock=' + given + ': not HH:MM:SS.cc');
      }
      return WebClock.fixed;
    },
  },

  BrowserTimeOfDay__deps: ['$WebClock'],
  BrowserTimeOfDay: function(fields) {
    let time = WebClock.fixedStart();
    const fixed = time !== null;
    if (!fixed) {
      const now = new Date();
      time = [now.getHours(), now.getMinutes(), now.getSeconds(),
              Math.floor(now.getMilliseconds() / 10)];
    }
    for (let i = 0; i < 4; ++i) HEAP32[(fields >> 2) + i] = time[i];
    return fixed;
  },
});
