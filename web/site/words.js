// SPDX-License-Identifier: MIT
// The page in the player's language: the first of the browser's languages (navigator.languages)
// that the game speaks, its catalogue (lang/LANG.json, made by the build from the same .ts files
// the desktop game compiles) fetched before the game starts, and tr() for every text the page
// shows; the game's own texts come through the same catalogue (web_words.cpp). A text without a
// translation, or a page without the catalogue, stays English.
'use strict';

const Words = (() => {
  const available = ['de', 'fr', 'es', 'pt_BR'];
  let texts = {};
  let language = '';

  // As the loading screen chose (index.html).
  const wanted = tumbixChooseLanguage(navigator.languages && navigator.languages.length
    ? navigator.languages : [navigator.language || 'en'], available);
  const ready = !wanted ? Promise.resolve() : fetch('lang/' + wanted + '.json')
    .then((response) => (response.ok ? response.json() : null))
    .then((catalogue) => {
      if (!catalogue) return;
      texts = catalogue.texts;
      language = wanted;
      document.documentElement.lang = wanted.replace('_', '-');
    })
    .catch((error) => console.info('Tumbix: the page stays in English:', error));

  // Which plural form a number takes, as Qt's rules for these languages have it.
  function pluralForm(n) {
    if (language === 'fr' || language === 'pt_BR') return n > 1 ? 1 : 0;
    return n === 1 ? 0 : 1;
  }

  // The translation of text in its context, or null.
  function lookup(context, text, n) {
    const found = texts[context + '\u0004' + text];
    if (found === undefined) return null;
    return Array.isArray(found) ? found[Math.min(pluralForm(n), found.length - 1)] : found;
  }

  return {
    ready,
    lookup,
    language: () => language,
    // Where the pictures drawn with words (the tutorial pages) of the language lie.
    folder: () => (language ? language + '/' : ''),
  };
})();

function tr(context, text) {
  const found = Words.lookup(context, text, -1);
  return found === null ? text : found;
}

// A text with %n: its plural form for n, with n put in.
function trn(context, text, n) {
  const found = Words.lookup(context, text, n);
  return (found === null ? text : found).replace(/%n/g, String(n));
}
