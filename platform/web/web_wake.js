// Where the program sleeps while it waits: a promise that a timer, a key
// press, a break or the next animation frame resolves. No polling: a program
// waiting for a key costs nothing until one comes.
mergeInto(LibraryManager.library, {
  $WebWake: {
    sleeper: null,

    // reason: 'time', 'key', 'frame' or 'break'.
    wake: function(reason) {
      const sleeper = WebWake.sleeper;
      if (!sleeper) return;
      if (reason === 'key' && !sleeper.onKey) return;
      if (reason === 'frame' && !sleeper.onFrame) return;
      WebWake.sleeper = null;
      clearTimeout(sleeper.timer);
      sleeper.resolve();
    },
  },

  BrowserAwait__deps: ['$WebWake'],
  BrowserAwait: function(timeoutMs, onKey, onFrame) {
    return Asyncify.handleAsync(function() {
      return new Promise(function(resolve) {
        const sleeper = {onKey: onKey, onFrame: onFrame, resolve: resolve, timer: undefined};
        if (timeoutMs >= 0) {
          sleeper.timer = setTimeout(function() { WebWake.wake('time'); }, Math.ceil(timeoutMs));
        }
        WebWake.sleeper = sleeper;
      });
    });
  },

  BrowserNow: function() {
    return performance.now();
  },
});
