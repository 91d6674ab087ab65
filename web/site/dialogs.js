// SPDX-License-Identifier: MIT
// The page's modal windows: the ones now open, each fitted to the viewport, and what the main
// window's controls share with theirs (captions with an access key, places in design pixels).
// The windows themselves come in the page's later script (dialog_windows.js), fetched once the
// first board is drawn; one asked for before it is in opens as soon as it has come. Each returns
// a promise of its answer; page.js hands the answers of the game's own to the game.
'use strict';

const Dialogs = (() => {
  let iconUrl = '';
  const open = [];  // the dialogs now shown, the topmost last
  let mainScale = 1;  // the main window's device pixels per design pixel

  // Each dialog scaled and placed to fit the viewport (fit.js), the view left unscrolled.
  function fit(dialog) {
    Fit.placeDialog(dialog, mainScale);
    if (window.scrollX || window.scrollY) window.scrollTo(0, 0);
  }

  // A caption with "&" before its access key: the key is underlined, "&&" is a plain "&".
  function captionNodes(text) {
    const nodes = [];
    let plain = '';
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === '&' && i + 1 < text.length) {
        ++i;
        if (text[i] !== '&') {
          nodes.push(document.createTextNode(plain));
          plain = '';
          const u = document.createElement('u');
          u.textContent = text[i];
          nodes.push(u);
          continue;
        }
      }
      plain += text[i];
    }
    nodes.push(document.createTextNode(plain));
    return nodes;
  }

  function accessKeyOf(text) {
    const m = /&([^&])/.exec(text.replace(/&&/g, ''));
    return m ? m[1].toLowerCase() : '';
  }

  // Position and size in design pixels; the style sheet multiplies them by the page's scale.
  function place(element, l, t, w, h) {
    element.classList.add('placed');
    element.style.setProperty('--l', l);
    element.style.setProperty('--t', t);
    element.style.setProperty('--w', w);
    element.style.setProperty('--h', h);
    return element;
  }

  // A window of dialog_windows.js, opened once the later script is in.
  const later = (name) => (...args) => whenLater(() => DialogWindows[name](...args));

  return {
    setIcon(url) { iconUrl = url; },
    icon: () => iconUrl,
    // A dialog just shown modally, fitted to the viewport; and one closed.
    shown(dialog) {
      open.push(dialog);
      fit(dialog);
    },
    closed(dialog) { open.splice(open.indexOf(dialog), 1); },
    // After the main window's layout changed: every open dialog fitted again.
    refit(scale) {
      mainScale = scale;
      open.forEach(fit);
    },
    isOpen() { return open.length > 0; },
    current() { return open.length ? open[open.length - 1].id : null; },
    endOfLevel: later('endOfLevel'),
    jump: later('jump'),
    boardCode: later('boardCode'),
    message: later('message'),
    yesNo: later('yesNo'),
    about: later('about'),
    tutorial: later('tutorial'),
    captionNodes,
    accessKeyOf,
    place,
  };
})();
