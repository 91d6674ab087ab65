// SPDX-License-Identifier: MIT
// The page's modal windows as HTML dialogs laid out at their designed pixel positions: the
// end-of-level dialog, the jump dialog, the board code's, the message boxes, the About box and
// the tutorial. They come in the page's later script, once the first board is drawn, and are
// opened through Dialogs (dialogs.js), which keeps the list of those open.
'use strict';

const DialogWindows = (() => {
  const { captionNodes, accessKeyOf, place } = Dialogs;

  function setCaption(element, text) {
    element.replaceChildren(...captionNodes(text));
    element.dataset.key = accessKeyOf(text);
    element.setAttribute('aria-label', text.replace(/&(.)/g, '$1'));
  }

  function make(tag, className, parent, text) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (text !== undefined) element.textContent = text;
    if (parent) parent.appendChild(element);
    return element;
  }

  function button(parent, caption, l, t, w, h) {
    const b = place(make('button', 'command', parent), l, t, w, h);
    b.type = 'button';
    setCaption(b, caption);
    return b;
  }

  function label(parent, text, l, t, w, h, classes) {
    return place(make('div', 'label ' + (classes || ''), parent, text), l, t, w, h);
  }

  function frame(parent, l, t, w, h) {
    return place(make('div', 'frame', parent), l, t, w, h);
  }

  // A window with a caption bar (icon, title, close box) over a client area of the designed size
  // (or sized by its content when width is 0).
  function form(id, title, width, height) {
    const dialog = make('dialog', 'form', document.body);
    dialog.id = id;
    const bar = make('div', 'caption', dialog);
    const icon = make('img', 'icon', bar);
    icon.alt = '';
    if (Dialogs.icon()) icon.src = Dialogs.icon();
    const titleText = make('span', 'title', bar, title);
    const close = make('button', 'close', bar, '\u00d7');
    close.type = 'button';
    close.tabIndex = -1;
    close.setAttribute('aria-label', tr('Dialogs', 'Close'));
    const client = make('div', 'client', dialog);
    if (width) {
      client.style.setProperty('--w', width);
      client.style.setProperty('--h', height);
      client.classList.add('sized');
    }
    dialog.setAttribute('aria-label', title);
    return { dialog, client, close, titleText, setTitle(text) {
      titleText.textContent = text;
      dialog.setAttribute('aria-label', text);
    } };
  }

  // Shows a built form modally. handlers: escape() for the Escape key, frame() for the close
  // box; either may be missing (Escape then does nothing). focus is the button that starts with
  // the focus, which is also the one Return presses. Returns a promise settled by finish().
  function showModal(f, handlers, focus) {
    return new Promise((resolve) => {
      let done = false;
      const finish = (value) => {
        if (done) return;
        done = true;
        f.dialog.removeEventListener('keydown', onKey);
        f.dialog.removeEventListener('cancel', onCancel);
        f.dialog.removeEventListener('close', onClose);
        if (f.dialog.open) f.dialog.close();
        Dialogs.closed(f.dialog);
        f.dialog.remove();
        if (window.scrollX || window.scrollY) window.scrollTo(0, 0);
        resolve(value);
      };
      const onKey = (e) => {
        if (e.key === 'Escape') {
          // Handled here, so the browser never closes a dialog that has no cancel button.
          e.preventDefault();
          e.stopPropagation();
          if (handlers.escape) handlers.escape(finish);
          return;
        }
        if (e.altKey && !e.ctrlKey && e.key.length === 1) {
          const key = e.key.toLowerCase();
          const target = [...f.dialog.querySelectorAll('button.command')]
            .find((b) => b.dataset.key === key && !b.disabled);
          e.preventDefault();
          if (target) {
            target.focus();
            target.click();
          }
          return;
        }
        if (e.key === 'Enter' && !(document.activeElement instanceof HTMLButtonElement) && focus &&
            !focus.disabled) {
          e.preventDefault();
          focus.click();
        }
      };
      const onCancel = (e) => {
        e.preventDefault();
        if (handlers.escape) handlers.escape(finish);
      };
      // Closed some other way (a browser's back gesture): as by the close box.
      const onClose = () => {
        if (!done) (handlers.frame || handlers.escape || (() => finish(undefined)))(finish);
      };
      f.dialog.addEventListener('keydown', onKey);
      f.dialog.addEventListener('cancel', onCancel);
      f.dialog.addEventListener('close', onClose);
      f.close.addEventListener('click', () => {
        if (handlers.frame) handlers.frame(finish);
        else if (handlers.escape) handlers.escape(finish);
      });
      f.finish = finish;
      f.dialog.showModal();
      Dialogs.shown(f.dialog);
      if (focus) focus.focus({ preventScroll: true });
    });
  }

  function markDefault(b) {
    b.classList.add('default');
  }

  // The controls of a window as windows.js describes it (assets/windows.cpp, which the desktop
  // builds its windows from too), in its order, which is the tab order. Each is found by its
  // designed name, also its id; in a row of like buttons "#" is k in the name and k + 1 in the
  // captions. A picture is a box the caller fills.
  function build(layout, client) {
    const made = {};
    for (const c of layout.controls) {
      const parent = c.parent ? made[c.parent] : client;
      for (let k = 0; k < c.count; ++k) {
        const caption = tr(layout.name, c.caption).replace('#', String(k + 1));
        const l = c.rect[0] + c.stepX * (k % c.columns);
        const t = c.rect[1] + c.stepY * Math.floor(k / c.columns);
        const [w, h] = [c.rect[2], c.rect[3]];
        let e;
        if (c.kind === 'frame') {
          e = frame(parent, l, t, w, h);
        } else if (c.kind === 'label') {
          e = label(parent, caption, l, t, w, h, [c.bold ? 'bold' : '', c.blue ? 'blue' : '', c.align].join(' '));
        } else if (c.kind === 'button') {
          e = button(parent, caption, l, t, w, h);
        } else {
          e = place(make('div', 'picture-box', parent), l, t, w, h);
        }
        if (c.pointSize) {
          e.classList.add('point-size');
          e.style.setProperty('--pt', c.pointSize);
        }
        if (c.accessibleName) e.setAttribute('aria-label', tr(layout.name, c.accessibleName).replace('#', String(k + 1)));
        const name = c.name.replace('#', String(k));
        if (c.kind !== 'picture') e.id = name;
        made[name] = e;
      }
    }
    return made;
  }

  // A dialog of windows.js in its frame, with its controls, in the player's language (each
  // window's texts in the catalogue context of its name, as on the desktop).
  function designed(layout) {
    const f = form(layout.name, tr(layout.name, layout.caption), layout.width, layout.height);
    return { f, c: build(layout, f.client) };
  }

  // frmEOGame. Resolves 1 AGAIN, 2 NEXT, 3 JUMP, 4 QUIT, or 0 for the close box.
  function endOfLevel(report) {
    const { f, c } = designed(Windows.dialogs.frmEOGame);
    f.setTitle(report.caption);
    c.lblScoreThisLevel.textContent = report.scoreThisLevel;
    c.lblRatingForLevel.textContent = report.ratingForLevel;
    c.lblComment.textContent = report.comment;
    c.lblRatingForAll.textContent = report.ratingForAll;
    c.lblPar.textContent = report.par || '';
    const buttons = [c.cmdTryAgain, c.cmdNextLevel, c.cmdJump, c.cmdQuit];
    markDefault(c.cmdNextLevel);
    c.cmdNextLevel.disabled = !report.nextLevelEnabled;
    const promise = showModal(f, { frame: (finish) => finish(0) },
                              report.nextLevelEnabled ? c.cmdNextLevel : c.cmdTryAgain);
    buttons.forEach((b, i) => b.addEventListener('click', () => f.finish(i + 1)));
    return promise;
  }

  // frmJump. Resolves the level picked, 0 for Cancel or Escape, -1 for the close box.
  function jump(nowText, curLevel) {
    const { f, c } = designed(Windows.dialogs.frmJump);
    c.lblNow.textContent = nowText;
    const levels = [...Array(25).keys()].map((k) => c['btnNewLevel' + k]);
    const initial = levels[curLevel - 1] || levels[0];
    markDefault(initial);
    const promise = showModal(f, { escape: (finish) => finish(0), frame: (finish) => finish(-1) },
                              initial);
    levels.forEach((b, k) => b.addEventListener('click', () => f.finish(k + 1)));
    c.cmdCancel.addEventListener('click', () => f.finish(0));
    return promise;
  }

  // The Play Board Code dialog: a field for a code (proposed: the clipboard's, when it holds
  // one), OK and Cancel. Resolves the field's text for OK or Return, null for Cancel, Escape or
  // the close box.
  function boardCode(proposed) {
    const f = form('frmBoardCode', tr('frmBoardCode', 'Play Board Code'), 373, 112);
    const c = f.client;
    const prompt = label(c, tr('frmBoardCode', 'Type or paste the code of a board:'), 14, 14, 344, 15, 'bold blue left');
    prompt.id = 'lblPrompt';
    const field = place(make('input', 'code-field', c), 14, 35, 344, 22);
    field.id = 'txtCode';
    field.type = 'text';
    field.value = proposed;
    field.maxLength = 200;
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.setAttribute('autocapitalize', 'characters');
    field.setAttribute('aria-label', tr('frmBoardCode', 'Board code'));
    const ok = button(c, tr('frmBoardCode', 'OK'), 196, 71, 78, 29);
    ok.id = 'cmdOK';
    const cancel = button(c, tr('frmBoardCode', 'Cancel'), 280, 71, 78, 29);
    cancel.id = 'cmdCancel';
    markDefault(ok);
    const promise = showModal(f, { escape: (finish) => finish(null), frame: (finish) => finish(null) }, ok);
    ok.addEventListener('click', () => f.finish(field.value));
    cancel.addEventListener('click', () => f.finish(null));
    // The field has the keys, its text selected, so that typing replaces a proposal; Return
    // presses OK.
    field.focus({ preventScroll: true });
    field.select();
    return promise;
  }

  // A message box titled "Tumbix": OK alone, or Yes and No with the warning icon and No the
  // default. Resolves true for Yes.
  function messageBox(text, yesNo) {
    const f = form(yesNo ? 'msgYesNo' : 'msgOk', 'Tumbix', 0, 0);
    f.dialog.classList.add('message');
    const body = make('div', 'message-body', f.client);
    if (yesNo) make('div', 'warning-icon', body).setAttribute('aria-hidden', 'true');
    const lines = make('div', 'message-text', body);
    for (const line of text.split('\r')) make('div', '', lines, line || '\u00a0');
    const row = make('div', 'message-buttons', f.client);
    // Each button with its answer; the last is the default, and Escape gives its answer too.
    const answers = yesNo ? [[tr('MessageBox', '&Yes'), true], [tr('MessageBox', '&No'), false]]
                           : [[tr('MessageBox', 'OK'), false]];
    const buttons = answers.map(([caption]) => {
      const b = make('button', 'command', row);
      b.type = 'button';
      setCaption(b, caption);
      return b;
    });
    const last = buttons[buttons.length - 1];
    markDefault(last);
    const promise = showModal(f, { escape: (finish) => finish(false) }, last);
    buttons.forEach((b, i) => b.addEventListener('click', () => f.finish(answers[i][1])));
    return promise;
  }

  function about() {
    const { f, c } = designed(Windows.dialogs.frmAbout);
    markDefault(c.cmdOK);
    const promise = showModal(f, { escape: (finish) => finish() }, c.cmdOK);
    c.cmdOK.addEventListener('click', () => f.finish());
    return promise;
  }

  // frmTutorial: six pages, loaded from their files each time one is shown.
  function tutorial() {
    const { f, c } = designed(Windows.dialogs.frmTutorial);
    const picture = make('img', 'page', c.imgHlp);
    picture.alt = '';
    picture.id = 'imgHlp';
    // The page's words as text for screen readers, drawn from the same catalogue as the picture.
    const words = make('div', 'tutorial-words', f.client);
    words.id = 'tutorialWords';
    picture.setAttribute('aria-describedby', words.id);
    let pagesWords = null;
    const sayPage = () => {
      words.replaceChildren();
      for (const text of (pagesWords && pagesWords[curPage - 1]) || []) make('p', '', words, text);
    };
    fetch(Words.folder() + 'tutorial.json')
      .then((response) => (response.ok ? response.json() : null))
      .then((pages) => { pagesWords = pages; sayPage(); })
      .catch(() => {});
    const [prev, next, ok] = [c.btnPrev, c.btnNext, c.btnCancel];
    const jumps = [...Array(6).keys()].map((k) => c['btnJump' + k]);
    markDefault(ok);
    let curPage = 1;
    const showPage = (n) => {
      curPage = n;
      jumps.forEach((b) => { b.disabled = false; });
      if (jumps[n - 1]) jumps[n - 1].disabled = true;
      picture.src = Words.folder() + 'Hlp' + n + '_256.webp';
      picture.setAttribute('aria-label', tr('frmTutorial', 'Tutorial page %1').replace('%1', n));
      sayPage();
      prev.disabled = n === 1;
      next.disabled = n === 6;
      // A button that has just been disabled cannot keep the focus.
      if (document.activeElement && document.activeElement.disabled) ok.focus();
    };
    const promise = showModal(f, { escape: (finish) => finish() }, ok);
    prev.addEventListener('click', () => showPage(curPage - 1));
    next.addEventListener('click', () => showPage(curPage + 1));
    ok.addEventListener('click', () => f.finish());
    jumps.forEach((b, k) => b.addEventListener('click', () => showPage(k + 1)));
    showPage(1);
    return promise;
  }

  return {
    endOfLevel,
    jump,
    boardCode,
    message: (text) => messageBox(text, false),
    yesNo: (text) => messageBox(text, true),
    about,
    tutorial,
  };
})();
