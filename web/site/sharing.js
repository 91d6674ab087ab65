// SPDX-License-Identifier: MIT
// Boards shared from the page: the clipboard the game's Copy and Play Board Code use, and Share,
// which hands a link to the board in play to the browser's share sheet or, without one, to the
// clipboard. They come in the page's later script and are reached through SharedBoards
// (shared_boards.js).
'use strict';

const Sharing = (() => {
  // Put a text on the clipboard. The asynchronous clipboard needs a secure page; a plain http
  // page gets the old copy command, from a field made for it.
  function copyText(text) {
    const byCommand = () => {
      const field = document.createElement('textarea');
      field.value = text;
      field.setAttribute('readonly', '');
      field.style.position = 'fixed';
      field.style.opacity = '0';
      document.body.appendChild(field);
      field.select();
      try { document.execCommand('copy'); } catch (e) { /* nothing more to try */ }
      field.remove();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      return navigator.clipboard.writeText(text).catch(byCommand);
    }
    byCommand();
    return Promise.resolve();
  }

  // The clipboard's text, only when the player has let the page read it: asking would put a
  // question in front of the dialog each time it opens.
  async function clipboardText() {
    try {
      const permission = await navigator.permissions.query({ name: 'clipboard-read' });
      if (permission.state !== 'granted') return '';
      return await navigator.clipboard.readText();
    } catch (e) {
      return '';
    }
  }

  // The page's own address with the board's code in it.
  function linkTo(code) {
    const url = new URL(window.location.href);
    url.hash = 'board=' + code;
    return url.href;
  }

  // Share: the share sheet where the browser has one; else the link goes to the clipboard, and a
  // message says so.
  async function share(code) {
    if (!code) return;
    const link = linkTo(code);
    if (navigator.share) {
      try {
        await navigator.share({ title: 'Tumbix', text: tr('Page', 'A Tumbix board: %1').replace('%1', code), url: link });
        return;
      } catch (e) {
        // Dismissed by the player: nothing to do; refused by the browser: copied instead.
        if (e && e.name === 'AbortError') return;
      }
    }
    await copyText(link);
    await Dialogs.message(tr('Page', 'The link to this board is on the clipboard:\r%1').replace('%1', link));
  }

  return { copyText, clipboardText, share };
})();
