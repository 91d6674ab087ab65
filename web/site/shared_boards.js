// SPDX-License-Identifier: MIT
// Shared boards on the page: the board an address names (#board=CODE, #today), which may be the
// first board; and the clipboard the game's Copy and Play Board Code use and Share, which come in
// the page's later script (sharing.js): asked for before it is in, they run once it has come.
'use strict';

const SharedBoards = (() => {
  // What the address asks for: {code} for #board=CODE, {today: true} for #today, else null.
  function addressBoard() {
    const hash = window.location.hash;
    if (hash.startsWith('#board=')) {
      let code = hash.slice('#board='.length);
      try { code = decodeURIComponent(code); } catch (e) { /* kept as it came */ }
      return { code };
    }
    if (hash === '#today') return { today: true };
    return null;
  }

  // The board the address names, played as its level starts: at load, and whenever the address
  // changes to another board (a link opened in a page that already runs the game).
  function playAddressBoard() {
    const wanted = addressBoard();
    if (!wanted) return Promise.resolve();
    return wanted.today ? game('tumbix_todays_board') : game('tumbix_play_board_code', wanted.code);
  }

  const later = (name) => (...args) => whenLater(() => Sharing[name](...args));

  return { copyText: later('copyText'), clipboardText: later('clipboardText'), share: later('share'),
           addressBoard, playAddressBoard };
})();

// What the game asks of the page for its board codes (web_screen.cpp). A text handed to the game
// is cut to what any code with blanks around it needs; a longer one is then refused for its length.
const LongestCodeText = 255;
Object.assign(Module.page, {
  copyText(text) { SharedBoards.copyText(text); },
  clipboardText(id) {
    askedByGame(id, SharedBoards.clipboardText().then((text) => String(text || '').slice(0, LongestCodeText)));
  },
  boardCodeDialog(id, proposed) {
    askedByGame(id, afterDialog(Dialogs.boardCode(proposed))
      .then((text) => (typeof text === 'string' ? text.slice(0, LongestCodeText) : null)));
  },
});

window.addEventListener('hashchange', () => {
  if (loaded) SharedBoards.playAddressBoard();
});
