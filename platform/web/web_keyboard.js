// The browser side of the keyboard: key presses queue here in the order they
// were typed until the host takes them; Ctrl+Break and the page's break
// button post a break. The page's touch keys and gamepads queue the same
// presses as the keys they stand for. The host maps each press to the PC's codes.
mergeInto(LibraryManager.library, {
  $WebKeyboard__deps: ['$WebWake', '$WebSpeaker'],
  $WebKeyboard: {
    presses: [],
    breakPosted: false,
    // Named keys the game reads; their browser meanings (scrolling, focus) are kept off.
    gameKeys: ['Enter', 'Escape', 'Backspace', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
               'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete', 'Clear',
               'F1', 'F2', 'F3', 'F4', 'F6', 'F7', 'F8', 'F9', 'F10'],
    // Ctrl+letters that stay the browser's: reload, close, new tab or window, quit.
    browserCtrlLetters: 'rwtnq',

    postBreak: function() {
      WebKeyboard.breakPosted = true;
      WebWake.wake('break');
    },

    keepsDefault: function(event) {
      if (event.metaKey) return true;
      // The game's named keys stay the game's with any modifier (Alt+Left
      // would go back a page); Alt with a character keeps the browser's menus.
      if (event.key.length > 1) return !WebKeyboard.gameKeys.includes(event.key);
      if (event.altKey && !event.ctrlKey) return true;
      if (event.ctrlKey && !event.altKey) {
        return !/^[a-z]$/i.test(event.key) ||
               WebKeyboard.browserCtrlLetters.includes(event.key.toLowerCase());
      }
      return false;
    },

    push: function(press) {
      WebKeyboard.presses.push(press);
      WebWake.wake('key');
    },

    // A key the page presses for the player (touch keys, gamepads): named as
    // a keyboard names it, e.g. ('ArrowUp', 'ArrowUp') or (' ', 'Space').
    pressKey: function(key, code) {
      WebSpeaker.unlock();
      WebKeyboard.push({key: key, code: code, ctrl: false, alt: false});
    },

    onKeyDown: function(event) {
      // Sound may only start after the player has done something on the page.
      WebSpeaker.unlock();
      if (event.ctrlKey && (event.key === 'Pause' || event.key === 'Cancel')) {
        event.preventDefault();
        WebKeyboard.postBreak();
        return;
      }
      if (event.altKey && event.key === 'Enter') {
        event.preventDefault();
        // Full screen is the page's: its own control does the same.
        if (Module['toggleFullscreen']) Module['toggleFullscreen']();
        return;
      }
      if (!WebKeyboard.keepsDefault(event)) event.preventDefault();
      WebKeyboard.push({key: event.key, code: event.code, ctrl: event.ctrlKey, alt: event.altKey});
    },
  },

  BrowserAttach__deps: ['$WebKeyboard'],
  BrowserAttach: function() {
    window.addEventListener('keydown', WebKeyboard.onKeyDown, true);
    Module['postBreak'] = WebKeyboard.postBreak;
    Module['pressKey'] = WebKeyboard.pressKey;
    Module['unlockSound'] = WebSpeaker.unlock;
  },

  BrowserDetach__deps: ['$WebKeyboard'],
  BrowserDetach: function() {
    window.removeEventListener('keydown', WebKeyboard.onKeyDown, true);
    Module['postBreak'] = undefined;
    Module['pressKey'] = undefined;
  },

  BrowserTakeKey__deps: ['$WebKeyboard'],
  BrowserTakeKey: function(key, keySize, code, codeSize) {
    const press = WebKeyboard.presses.shift();
    if (!press) return -1;
    stringToUTF8(press.key, key, keySize);
    stringToUTF8(press.code, code, codeSize);
    return (press.ctrl ? 1 : 0) + (press.alt ? 2 : 0);
  },

  BrowserWakeWaiting__deps: ['$WebKeyboard'],
  BrowserWakeWaiting: function(onKey) {
    return WebKeyboard.breakPosted || (onKey && WebKeyboard.presses.length > 0);
  },

  BrowserTakeBreak__deps: ['$WebKeyboard'],
  BrowserTakeBreak: function() {
    const posted = WebKeyboard.breakPosted;
    WebKeyboard.breakPosted = false;
    return posted;
  },
});
