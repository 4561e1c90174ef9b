// The page around the game: hands the program its canvas and shows how far it
// has loaded, opens the help and asks before "Abbrechen" ends a game, says
// how the game ended, keeps the sound, full-screen and announce controls,
// says what the game shows in a live region for a screen reader, offers a
// link to each game that has ended and saves it as an animation, replays the
// game a link holds with a slider over its turns, lets the service worker
// keep the page for playing offline, and offers a new build.
'use strict';

// The page speaks English to a browser that asks for English first.
if (/^en\b/i.test((navigator.languages || [navigator.language])[0] || '')) {
  document.documentElement.lang = 'en';
}

var Module = (function() {
  const kSaying = {screen: 0, turn: 1};
  const kWaiting = ['enter', 'turn', ''];
  // Why a link holds no game we can play (share_link.h's LinkError).
  const kRefusals = {
    1: 'Dieser Link enthält kein Spiel. / This link holds no game.',
    2: 'Dieser Link ist beschädigt. / This link is damaged.',
    3: 'Dieser Link stammt von einer anderen Version des Spiels. / ' +
       'This link comes from another version of the game.',
    4: 'Dieser Link ist zu lang. / This link is too long.',
  };

  // Settles once the program has shown its first picture, or could not start.
  let firstPictureShown;
  const firstPicture = new Promise(function(resolve) { firstPictureShown = resolve; });

  // Instantiates the program's code, which index.html has been fetching and
  // compiling since the page began to load.
  function instantiateWasm(imports, receiveInstance) {
    const progress = document.getElementById('loading-progress');
    programDownload.then(showProgress, function() {});
    programCode.then(function(module) {
      return WebAssembly.instantiate(module, imports).then(function(instance) {
        progress.value = 1;
        receiveInstance(instance, module);
      });
    }).catch(function(error) {
      document.getElementById('loading-text').textContent =
          'Das Spiel konnte nicht geladen werden. / The game could not be loaded.';
      progress.hidden = true;
      console.error('Loading the game failed:', error.message);
      firstPictureShown();
    });
    return {};
  }

  // Shows how much of the program's code has arrived, counting the download
  // as it comes beside the copy the compiler reads.
  function showProgress(response) {
    const progress = document.getElementById('loading-progress');
    // A compressed transfer's length is not the length of what arrives.
    const total = response.headers.get('Content-Encoding') ? 0 :
                  Number(response.headers.get('Content-Length'));
    if (!(total > 0)) return;
    const reader = response.body.getReader();
    let loaded = 0;
    (function read() {
      reader.read().then(function(chunk) {
        if (chunk.done) return;
        loaded += chunk.value.byteLength;
        // Never back: the program may be running before this copy is read.
        progress.value = Math.max(progress.value, Math.min(1, loaded / total));
        read();
      }, function() {});
    })();
  }

  return {
    canvas: document.getElementById('screen'),
    instantiateWasm: instantiateWasm,
    firstPicture: firstPicture,
    soundOff: false,

    onRuntimeInitialized: function() {
      performance.mark('program-started');  // for the bench's steps to the first frame
      document.body.dataset.state = 'running';
      // The program's main follows at once and draws its first picture before
      // it first waits: the next frame shows it.
      requestAnimationFrame(function() { setTimeout(firstPictureShown); });
    },

    // What the narrator beside the game says: a screen's text always, a
    // turn's sentence when the player turned "Ansage" on.
    onSaying: function(kind, text) {
      if (kind === kSaying.turn && document.body.dataset.announce !== 'on') return;
      const region = document.getElementById('saying');
      // The game's own texts are German; the turns are in the page's language.
      region.lang = kind === kSaying.screen ? 'de' : document.documentElement.lang;
      region.textContent = text;
    },

    // What the game waits for: 'enter' (intro, title, end screens), 'turn', or ''.
    onWaiting: function(waiting) {
      document.body.dataset.waiting = kWaiting[waiting];
    },

    // The page was opened with a link that holds no game: one sentence, and
    // the page starts as without it.
    onLinkRefused: function(error) {
      const refused = document.getElementById('link-refused');
      refused.textContent = kRefusals[error] || kRefusals[1];
      refused.hidden = false;
    },

    // The page replays the game its link holds; its slider has `turns` pictures.
    onReplaying: function(turns) {
      document.body.dataset.mode = 'replay';
      const slider = document.getElementById('turn');
      slider.max = String(turns - 1);
      slider.value = '0';
      document.getElementById('replay').hidden = false;
      document.getElementById('replay').append(document.getElementById('share'));
    },

    // The game that has ended, as the fragment of a link to this page.
    onGameLink: function(fragment) {
      Module.gameLink = location.origin + location.pathname + '#' + fragment;
    },

    onProgramEnded: function(code) {
      document.getElementById('share').hidden = !Module.gameLink;
      document.getElementById('abbrechen').disabled = true;
      for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
      if (document.body.dataset.mode === 'replay') {
        // 124: the link's keys ran out before its game ended; 255 also ends
        // a game that was stopped.
        const message = Module.replayStopped ? 'Wiedergabe angehalten / Replay stopped' :
            code === 124 ? 'Die Aufzeichnung endet hier / The record ends here' :
            code === 0 || code === 255 ? 'Wiedergabe beendet / Replay ended' :
            'Die Wiedergabe konnte nicht laufen / The replay could not run';
        document.getElementById('replay-status').textContent = message;
        document.body.dataset.state = 'ended';
        document.body.dataset.waiting = '';
        if (Module.replayEnded) Module.replayEnded(code);
        return;
      }
      // 255: stopped by a break; anything but 0 and 255: the game could not run.
      const messages = {0: 'Spiel beendet', 255: 'Spiel abgebrochen'};
      document.getElementById('ended-message').textContent =
          messages[code] || 'Das Spiel konnte nicht laufen';
      document.getElementById('ended').hidden = false;
      document.getElementById('abbrechen').disabled = true;
      for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
      document.getElementById('again').focus();
      document.body.dataset.state = code === 255 ? 'stopped' : 'ended';
      document.body.dataset.waiting = '';
    },
  };
})();

(function() {
  const canvas = document.getElementById('screen');

  // The player's choices, kept between visits where the browser allows.
  function remembered(name) {
    try {
      return localStorage.getItem('gerippel.' + name);
    } catch (error) {
      return null;
    }
  }
  function remember(name, value) {
    try {
      localStorage.setItem('gerippel.' + name, value);
    } catch (error) {
      // not kept: a private window
    }
  }

  function setLabel(button, label) {
    button.querySelector('.label').textContent = label;
    button.title = label;
  }

  // Every key is a turn in the game: the page's controls get keys only while
  // one of them or a dialog has the focus, never while the game has it.
  window.addEventListener('keydown', function(event) {
    const active = document.activeElement;
    if (document.querySelector('dialog[open]') || (active && active.closest('button'))) {
      event.stopImmediatePropagation();
    }
  }, true);

  // A control clicked with a pointer hands the keys back to the game at once;
  // one pressed from the keyboard keeps the focus, for the next control.
  function backToGame() {
    canvas.focus({preventScroll: true});
  }
  for (const button of document.querySelectorAll('header button')) {
    button.addEventListener('click', function(event) {
      if (event.detail > 0) backToGame();
    });
  }

  const help = document.getElementById('help');
  document.getElementById('hilfe').addEventListener('click', function() {
    help.showModal();
    help.scrollTop = 0;
  });

  const confirmStop = document.getElementById('confirm-stop');
  document.getElementById('abbrechen').addEventListener('click', function() {
    confirmStop.returnValue = '';
    confirmStop.showModal();
  });
  confirmStop.addEventListener('close', function() {
    if (confirmStop.returnValue === 'stop' && Module.postBreak) {
      Module.replayStopped = document.body.dataset.mode === 'replay';
      Module.postBreak();
    }
  });
  for (const dialog of [help, confirmStop]) {
    dialog.addEventListener('close', function() {
      if (document.body.dataset.state === 'running') backToGame();
    });
  }

  document.getElementById('again').addEventListener('click', function() {
    location.reload();
  });

  // A link opened in a page already open: that page becomes the link's.
  window.addEventListener('hashchange', function() {
    location.reload();
  });

  // Share: the link into the clipboard, and into a field to copy it from
  // where the browser allows no clipboard.
  const linkField = document.getElementById('game-link');
  document.getElementById('teilen').addEventListener('click', function() {
    linkField.value = Module.gameLink;
    document.getElementById('share-link').hidden = false;
    linkField.focus();
    linkField.select();
    if (navigator.clipboard) {
      navigator.clipboard.writeText(Module.gameLink).catch(function(error) {
        console.warn('The link is not in the clipboard:', error.message);
      });
    }
  });

  // Save as animation: the game as an animated PNG, gerippel-headless
  // --apng's to the byte, made from its link by a program of its own that is
  // loaded only now (gerippel-animation.js), one instance a game.
  const animation = document.getElementById('animation');
  const animationFailed = document.getElementById('animation-failed');
  let animationProgram = null;
  let animationAddress = null;
  function loadAnimationProgram() {
    animationProgram = animationProgram || new Promise(function(resolve, reject) {
      const script = document.createElement('script');
      script.src = 'gerippel-animation.js';
      script.onload = function() { resolve(window.GerippelAnimation); };
      script.onerror = function() {
        animationProgram = null;
        script.remove();
        reject(new Error('gerippel-animation.js did not load'));
      };
      document.head.append(script);
    });
    return animationProgram;
  }
  animation.addEventListener('click', function() {
    animationFailed.hidden = true;
    loadAnimationProgram().then(function(program) {
      return new Promise(function(resolve, reject) {
        // No bytes: the link held no game.
        program({fragment: Module.gameLink.split('#')[1], onAbort: reject, onAnimation: function(bytes) {
          if (bytes.length) resolve(bytes); else reject(new Error('the link holds no game'));
        }});
      });
    }).then(function(bytes) {
      if (animationAddress) URL.revokeObjectURL(animationAddress);
      animationAddress = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
      const save = document.createElement('a');
      save.href = animationAddress;
      save.download = 'gerippel.png';
      save.click();
    }).catch(function(error) {
      animationFailed.textContent =
          'Die Animation konnte nicht gemacht werden. / The animation could not be made.';
      animationFailed.hidden = false;
      console.warn('No animation:', error && error.message);
    });
  });

  // The turn slider shows the picture of each wait for a key in the replay.
  // The replay ends first: a picture of another turn would be painted over.
  const slider = document.getElementById('turn');
  const turnNumber = document.getElementById('turn-number');
  let wantedTurn = null;
  function showTurnNumber() {
    const text = (Number(slider.value) + 1) + ' / ' + (Number(slider.max) + 1);
    turnNumber.textContent = text;
    slider.setAttribute('aria-valuetext', text);
  }
  slider.addEventListener('input', function() {
    showTurnNumber();
    if (document.body.dataset.state === 'ended') {
      Module._ShowTurn(Number(slider.value));
    } else {
      wantedTurn = Number(slider.value);
      Module.replayStopped = true;
      if (Module.postBreak) Module.postBreak();
    }
  });
  Module.replayEnded = function(code) {
    if (wantedTurn === null && code !== 255) slider.value = slider.max;
    showTurnNumber();
    if (wantedTurn !== null) Module._ShowTurn(wantedTurn);
  };
  showTurnNumber();
  document.getElementById('selbst').addEventListener('click', function() {
    location.assign(location.pathname);
  });

  // Sound: off silences the output; the game's timing is the same either way.
  const sound = document.getElementById('ton');
  function showSound() {
    document.body.dataset.sound = Module.soundOff ? 'off' : 'on';
    setLabel(sound, Module.soundOff ? 'Ton an / Sound on' : 'Ton aus / Sound off');
  }
  Module.soundOff = remembered('sound') === 'off';
  showSound();
  sound.addEventListener('click', function() {
    Module.soundOff = !Module.soundOff;
    remember('sound', Module.soundOff ? 'off' : 'on');
    showSound();
    if (Module.unlockSound) Module.unlockSound();
  });

  // Full screen: the whole page, through the Fullscreen API where the browser
  // has it, otherwise by giving the page's whole window to the game. The page,
  // not the picture alone: its controls, the touch keys and the replay's
  // slider stay at hand, and the picture takes the rest. Alt+Enter does the
  // same (the host calls Module.toggleFullscreen).
  const fullscreen = document.getElementById('vollbild');
  const root = document.documentElement;
  const canFullscreen = Boolean(root.requestFullscreen && document.fullscreenEnabled !== false);
  function showFullscreen() {
    const full = canFullscreen ? Boolean(document.fullscreenElement) :
                                 document.body.classList.contains('full-page');
    fullscreen.setAttribute('aria-pressed', String(full));
  }
  function toggleFullscreen() {
    if (!canFullscreen) {
      document.body.classList.toggle('full-page');
      showFullscreen();
    } else if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
    } else {
      root.requestFullscreen().catch(function(error) {
        console.warn('No full screen:', error.message);
      });
    }
  }
  fullscreen.addEventListener('click', toggleFullscreen);
  Module.toggleFullscreen = toggleFullscreen;
  document.addEventListener('fullscreenchange', showFullscreen);
  showFullscreen();

  // Announce: after each turn, where the dog and the nearest torch stand.
  const announce = document.getElementById('ansage');
  function showAnnounce(on) {
    document.body.dataset.announce = on ? 'on' : 'off';
    announce.setAttribute('aria-pressed', String(on));
  }
  showAnnounce(remembered('announce') === 'on');
  announce.addEventListener('click', function() {
    const on = document.body.dataset.announce !== 'on';
    remember('announce', on ? 'on' : 'off');
    showAnnounce(on);
  });

  if ('serviceWorker' in navigator) {
    // Once the page has loaded, so that the worker finds its files in the
    // browser's cache, and the program has shown its first picture: the worker
    // reads and hashes every file as it installs, which would hold the program
    // back. A page an earlier build's worker served asks for a new build then;
    // when a new worker takes over, it offers to reload into it.
    const served = Boolean(navigator.serviceWorker.controller);
    const loaded = new Promise(function(resolve) { window.addEventListener('load', resolve); });
    Promise.all([loaded, Module.firstPicture]).then(function() {
      navigator.serviceWorker.register('service-worker.js').then(function(registration) {
        if (served) registration.update().catch(function() {});  // offline: nothing new
      }, function(error) {
        console.warn('The page will not work offline:', error.message);
      });
    });
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (served) document.getElementById('update').hidden = false;
    });
    document.getElementById('update-reload').addEventListener('click', function() {
      location.reload();
    });
  }
})();
