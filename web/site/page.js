// SPDX-License-Identifier: MIT
// The page's main window: draws what the game asks for (Module.page, called from
// web/web_screen.cpp), routes the mouse, touch, keys, menus and the walk timer to the game's own
// handlers (web/web_exports.cpp), keeps the settings file in the browser's IndexedDB, gives the
// board to screen readers in the game's own words, and offers the read-only test hook
// window.tumbix.
'use strict';

const Design = { width: Windows.main.width, height: Windows.main.height, menu: 20 };
const Board = Windows.board;
// The pictures the build made from the game's drawing code (tumbix-assets --web), as lossless WebP.
const Pictures = { sheet: 'tilesheet.webp', colourSafeSheet: 'tilesheet-safe.webp', thing: 'thing.webp',
                   cursorFrame: 'cursor-frame.webp', icon: 'icon.webp' };
// The most cells one event changes short of a level start or a walk: a slide of seven tiles and
// the gap. More are not read out one by one.
const MostCellsAnnounced = 8;
// The settings file's name, which is also its key in IndexedDB (web_settings.h).
const SettingsFile = '/tumbix/tumbix.ini';
const LargestSettingsFile = 1 << 20;
// Qt's numbers for the buttons, which the game's handlers take: left 1, right 2, middle 4.
const ButtonNumbers = { 0: 1, 1: 4, 2: 2 };
const BoardKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Home: 4, End: 5, ' ': 6,
                    Enter: 7 };
const LongPressMs = 500;

const sound = new SoundChannels();

// emscripten's runtime (tumbix.js, loaded after this file) takes its settings from here.
// The game starts once the page's parts are built, which waits for the player's catalogue.
let pageBuilt;
const pageReady = new Promise((resolve) => { pageBuilt = resolve; });
var Module = {
  preRun: [() => waitForStoredSettings(), () => waitForWords()],
  instantiateWasm: (imports, receive) => {
    compiledModule.then((compiled) => WebAssembly.instantiate(compiled, imports))
      .then((instance) => receive(instance))
      .catch((e) => tumbixLoadFailed(e.what || 'tumbix.wasm', e.why || e.message));
    return {};
  },
  onAbort: () => tumbixLoadFailed('', 'stopped'),
  onRuntimeInitialized: () => { pageReady.then(start); },
};

// The module, fetched with its bytes counted on the loading screen (the whole when the server
// says, uncompressed) and compiled as its bytes come in, from the moment this script runs.
const compiledModule = compileModule();
compiledModule.catch(() => {});  // reported where the runtime asks for it (instantiateWasm)

async function compileModule() {
  let response;
  try {
    response = await fetch('tumbix.wasm', { credentials: 'same-origin' });
  } catch (e) {
    throw Object.assign(new Error('no connection'), { what: 'tumbix.wasm', why: 'connection' });
  }
  if (!response.ok) throw Object.assign(new Error(), { what: 'tumbix.wasm', why: 'HTTP ' + response.status });
  if (!response.body || !response.body.getReader || !WebAssembly.compileStreaming) {
    return WebAssembly.compile(await response.arrayBuffer());
  }
  const total = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
  const reader = response.body.getReader();
  let got = 0;
  let broken = false;
  const counted = new ReadableStream({
    async pull(controller) {
      let part;
      try {
        part = await reader.read();
      } catch (e) {
        broken = true;
        controller.error(e);
        return;
      }
      if (part.done) {
        controller.close();
        return;
      }
      got += part.value.length;
      const shown = document.querySelector('#loading .loading-bytes');
      const fill = document.querySelector('#loading .loading-fill');
      if (shown) shown.textContent = tumbixLoading.bytes(got, total);
      if (fill && total) fill.style.width = Math.min(100, (100 * got) / total) + '%';
      controller.enqueue(part.value);
    },
  });
  try {
    return await WebAssembly.compileStreaming(new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }));
  } catch (e) {
    if (broken) throw Object.assign(new Error(), { what: 'tumbix.wasm', why: 'broken' });
    throw e;
  }
}

const view = {
  layout: 'designed',
  deviceScale: 1,  // device pixels per design pixel, a whole number
  scale: 1,        // CSS pixels per design pixel
  tiles: new Array(Board.cols * Board.rows).fill(null),  // [clipX, clipY] of each cell's picture
  thingCell: 0,
  thingShown: false,
  cursorCell: 0,
  cursorShown: false,
  hintCell: -1,  // the cell whose tooltip holds the last hint's words
  sheet: null,  // the tile sheet in use, the standard one or the colour-safe one
  thing: null,
  frame: null,  // the client area at its designed size, before it is enlarged onto the screen
  drawQueued: false,
  firstBoardMarked: false,
  firstFrameMarked: false,
};

let running = false;  // the program has started
let loaded = false;   // the main window's load has run, and its board can be drawn
let ended = false;    // Quit, or a fatal error
let busy = false;     // a call into the game runs, or a window of the page's own is open
let asking = 0;       // the game's dialogs waiting for their answer
const allAnswered = [];  // what waits for them all to be answered
let walkTimer = null;
let walkInterval = 0;

const background = new Image();
background.addEventListener('load', () => requestDraw());
// In the player's language: its headings are words.
Words.ready.finally(() => { background.src = Words.folder() + 'KWBG_256.webp'; });

const $ = (id) => document.getElementById(id);

// ---- Calls into the game ----

// One event for the game. While a dialog the game asked for waits for its answer the main
// window takes no input, as a window under a modal dialog takes none.
// Settled once the event has run its course: when the dialogs it opened have been answered.
function game(name, ...args) {
  if (!running || busy || asking || ended) return Promise.resolve();
  callGame(name, args);
  return asking ? new Promise((resolve) => allAnswered.push(resolve)) : Promise.resolve();
}

function callGame(name, args) {
  busy = true;
  try {
    callExport(name, args);
  } finally {
    busy = false;
    storeIfChanged();
  }
}

// A function of the module by its name: numbers as they are, a text (or null for none) as UTF-8
// on the module's stack for the length of the call.
// The texts go on the module's stack (1 MB). None the game takes comes near LongestText, but an
// address can carry megabytes (#board=...): a longer text is cut there, whole characters kept, so
// it cannot run over the stack, and the game refuses it as it refuses any other wrong code.
const LongestText = 1 << 16;

function callExport(name, args) {
  const stack = Module.stackSave();
  try {
    return Module['_' + name](...args.map((arg) => {
      if (typeof arg !== 'string') return arg || 0;
      const size = Math.min(Module.lengthBytesUTF8(arg) + 1, LongestText);
      const at = Module.stackAlloc(size);
      Module.stringToUTF8(arg, at, size);
      return at;
    }));
  } finally {
    Module.stackRestore(stack);
  }
}

// A dialog the game asked for, opened under its number: the main window waits until it is
// answered, and the answer goes to the game under that number (a number for a button, a text
// or null for a field).
function askedByGame(id, answer) {
  ++asking;
  Promise.resolve(answer).then((value) => {
    --asking;
    if (running && !ended) {
      if (typeof value === 'number') callGame('tumbix_answer', [id, value]);
      else callGame('tumbix_answer_text', [id, value === undefined ? null : value]);
    }
    if (!asking) for (const resolve of allAnswered.splice(0)) resolve();
  });
}

// ---- What the game asks of the screen ----

function listLine(row) { return $('lstScores').children[row] || null; }

Module.page = {
  // The game has saved its settings file: `bytes` is the whole of it.
  settingsSaved(bytes) {
    settingsBytes = bytes;
    ++settingsVersion;
    settingsChanged();
  },
  // The file being handed to the game (putSettingsBytes).
  settingsToPut() { return bytesToPut; },
  showTile(cell, clipX, clipY) {
    view.tiles[cell] = [clipX, clipY];
    wordsChanged(cell);
    requestDraw();
  },
  thingShown(shown) {
    view.thingShown = shown;
    requestDraw();
  },
  placeThing(cell) {
    // Both cells' words change: "the Thing is here" moves with it.
    wordsChanged(view.thingCell);
    wordsChanged(cell);
    view.thingCell = cell;
    requestDraw();
  },
  // The board takes the keys at every level start, whatever started it (a dialog that is still
  // closing hands them back itself).
  levelStarted() {
    words.levelStarted = true;
    wordsChanged(-1);
    clearHint();
    queueParSlice();
    if (!Dialogs.isOpen()) $('board').focus({ preventScroll: true });
  },
  // A hint's words: the hinted cell's tooltip, and read out first in the live region.
  showHint(cell, text) {
    clearHint();
    view.hintCell = cell;
    words.cells[cell].title = text;
    words.hint = text;
    wordsChanged(-1);
  },
  // The cursor's cell is the board's active cell for a screen reader, shown or not.
  showBoardCursor(cell, shown) {
    if (cell !== view.hintCell) clearHint();  // a hint's words belong to its cell
    view.cursorCell = cell;
    view.cursorShown = shown;
    $('board').setAttribute('aria-activedescendant', 'cell-' + cell);
    requestDraw();
  },
  // The caption as shown, and as heard ("Score 117").
  setLabel(which, text, heard) {
    const id = ['lblDifficulty', 'lblScore', 'lblRating'][which];
    $(id).querySelector('.shown').textContent = text;
    const heardText = $(id).querySelector('.heard');
    if (id === 'lblScore' && heardText.textContent !== heard) wordsChanged(-1, true);
    heardText.textContent = heard;
  },
  addListLine(text) {
    const line = document.createElement('div');
    line.className = 'line';
    line.setAttribute('role', 'option');
    line.textContent = text;
    $('lstScores').appendChild(line);
  },
  replaceListLine(row, text) {
    const line = listLine(row);
    if (line) line.textContent = text;
  },
  selectListLine(row) {
    selectLine(row);
  },
  playSound(n) { sound.play(n); },
  setSoundCheck(on) {
    setMenuCheck('mnuSndFX', on);
    if (!on) sound.stopAll();
  },
  // The tiles come from the colour-safe sheet, the same layout; the game redraws every cell next.
  setColourSafe(on) {
    view.sheet = picture(on ? Pictures.colourSafeSheet : Pictures.sheet);
    setMenuCheck('mnuColourSafe', on);
    requestDraw();
  },
  setWalkTimer(interval, enabled) {
    if (enabled) words.walked = true;  // heard once, where it ends
    if (!enabled) {
      if (walkTimer !== null) clearInterval(walkTimer);
      walkTimer = null;
      return;
    }
    if (walkTimer !== null && interval === walkInterval) return;
    if (walkTimer !== null) clearInterval(walkTimer);
    walkInterval = interval;
    walkTimer = setInterval(onWalkTick, interval);
  },
  endProgram() {
    ended = true;
    if (walkTimer !== null) clearInterval(walkTimer);
    walkTimer = null;
    closeMenus();
    storeIfChanged();
    $('frmMain').setAttribute('inert', '');
    $('ended').hidden = false;
  },
  endOfLevelDialog(id, report) {
    askedByGame(id, afterDialog(Dialogs.endOfLevel(report)));
    // Once the game waits for the box: what it recorded is stored, should the page be closed
    // under the box (the unload's writes leave what is already saved as it is).
    queueMicrotask(saveNow);
  },
  jumpDialog(id, nowText, curLevel) { askedByGame(id, afterDialog(Dialogs.jump(nowText, curLevel))); },
  messageBox(id, text) { askedByGame(id, afterDialog(Dialogs.message(text)).then(() => 0)); },
  askYesNo(id, text) { askedByGame(id, afterDialog(Dialogs.yesNo(text)).then((yes) => (yes ? 1 : 0))); },
};

function setMenuCheck(command, on) {
  const item = document.querySelector(`[data-command="${command}"]`);
  if (item) {
    item.classList.toggle('checked', on);
    item.setAttribute('aria-checked', on ? 'true' : 'false');
  }
}

// Once a dialog has closed the board has the keys again, as after every level start.
function afterDialog(promise) {
  return promise.then((answer) => {
    if (!Dialogs.isOpen()) $('board').focus({ preventScroll: true });
    return answer;
  });
}

// The game drops a tick that comes under a dialog; none is sent while one waits for its answer or
// a page's own window (the About box) is open, as none was before.
function onWalkTick() {
  game('tumbix_tick');
}

// ---- Pictures ----

// Each fetched once, on its first use, and decoded by the browser; a frame that needs a picture
// still on its way is drawn once it has come, the screen keeping the frame before until then.
// Without a picture the board cannot be shown, so a failed one is a failed load.
const pictures = new Map();

function picture(file) {
  let image = pictures.get(file);
  if (!image) {
    image = new Image();
    image.addEventListener('load', () => requestDraw());
    image.addEventListener('error', () => tumbixLoadFailed(file));
    image.src = file;
    pictures.set(file, image);
  }
  return image;
}

function pictureReady(image) { return image.complete && image.naturalWidth > 0; }

// The first board's pictures come with the module; the others once that board is drawn.
view.sheet = picture(Pictures.sheet);
view.thing = picture(Pictures.thing);

function fetchOtherPictures() {
  for (const file of [Pictures.sheet, Pictures.colourSafeSheet, Pictures.cursorFrame]) picture(file);
  Dialogs.setIcon(Pictures.icon);
  document.querySelector('link[rel="icon"]').href = Pictures.icon;
}

// Installing the page needs its manifest (and the browser then fetches its icons); the first
// board does not, so the manifest is named once that board is drawn.
function nameManifest() {
  const link = document.createElement('link');
  link.rel = 'manifest';
  link.href = 'manifest.webmanifest';
  document.head.appendChild(link);
}

// ---- Sounds ----

// The effects come from a module of their own, the game's synthesiser alone (sounds.wasm, made
// from web_sounds.cpp), fetched once the first board is drawn: the game's module is the smaller
// for it. The audio channels take them as they come.
function loadSounds() {
  return fetch('sounds.wasm', { credentials: 'same-origin' })
    .then((response) => {
      if (!response.ok) throw new Error('sounds.wasm (HTTP ' + response.status + ')');
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.compile(bytes))
    .then((compiled) => {
      // It asks only for a way to stop, should it fail.
      const imports = {};
      for (const { module, name } of WebAssembly.Module.imports(compiled)) {
        imports[module] = imports[module] || {};
        imports[module][name] = () => { throw new Error('sounds.wasm stopped in ' + name); };
      }
      return WebAssembly.instantiate(compiled, imports);
    })
    .then((instance) => {
      const made = instance.exports;
      made._initialize();
      const effects = [];
      for (let n = 0; n < made.tumbix_sound_count(); ++n) {
        const length = made.tumbix_sound_length(n);
        const at = made.tumbix_sound_samples(n);
        effects.push(Float32Array.from(new Int16Array(made.memory.buffer, at, length), (v) => v / 32768));
      }
      sound.setSamples(made.tumbix_sound_rate(), effects);
    })
    .catch((error) => console.info('Tumbix: no sound effects:', error));
}

// ---- The page's later script ----

// What the first board does not need, the dialogs and the shared boards' clipboard and Share
// (later.js, which the build joins from dialog_layouts.js, dialog_windows.js and sharing.js), is
// fetched once that board is drawn, or as soon as something asks for it. Until it has come, what
// waits for it holds the main window as the dialog it opens will (asking, busy); a failed fetch
// is a failed load, as a failed picture is.
let laterScript = null;
let laterScriptIn = false;

function fetchLaterScript() {
  if (!laterScript) {
    laterScript = new Promise((resolve) => {
      const script = document.createElement('script');
      script.src = 'later.js';
      script.addEventListener('load', () => {
        laterScriptIn = true;
        resolve();
      });
      script.addEventListener('error', () => tumbixLoadFailed('later.js'));
      document.head.appendChild(script);
    });
  }
  return laterScript;
}

// f() at once when the later script is in (a dialog opens as it always did), else once it has come.
function whenLater(f) {
  return laterScriptIn ? f() : fetchLaterScript().then(f);
}

function cellOrigin(cell) {
  return [Board.left + Board.tile * (cell % Board.cols), Board.top + Board.tile * Math.floor(cell / Board.cols)];
}

function requestDraw() {
  if (view.drawQueued) return;
  view.drawQueued = true;
  requestAnimationFrame(draw);
}

// The client area is put together at its designed size and then enlarged onto the screen
// canvas, whose backing store has the screen's own pixels, without smoothing.
function draw() {
  view.drawQueued = false;
  if (!view.frame) return;
  const cursorShown = view.cursorShown && document.activeElement === $('board');
  const cursorFrame = cursorShown ? picture(Pictures.cursorFrame) : null;
  if (![view.sheet, view.thing, cursorFrame].every((image) => !image || pictureReady(image))) return;
  const f = view.frame.getContext('2d');
  f.fillStyle = '#c0c0c0';
  f.fillRect(0, 0, Design.width, Design.height);
  if (background.complete && background.naturalWidth) f.drawImage(background, 0, 0);
  let tiles = 0;
  view.tiles.forEach((clip, cell) => {
    if (!clip) return;
    const [x, y] = cellOrigin(cell);
    f.drawImage(view.sheet, clip[0], clip[1], Board.tile, Board.tile, x, y, Board.tile, Board.tile);
    ++tiles;
  });
  if (view.thingShown) {
    const [x, y] = cellOrigin(view.thingCell);
    f.drawImage(view.thing, x + Board.thingOffset, y + Board.thingOffset);
  }
  if (cursorFrame) {
    const [x, y] = cellOrigin(view.cursorCell);
    f.drawImage(cursorFrame, x, y);
  }
  const screen = $('screen');
  const s = screen.getContext('2d');
  const shape = Layouts[view.layout];
  const k = view.deviceScale;
  s.imageSmoothingEnabled = false;
  if (shape.shade) {
    const [x, y, w, h, top, bottom] = shape.shade;
    const shade = s.createLinearGradient(0, y * k, 0, (y + h) * k);
    shade.addColorStop(0, top);
    shade.addColorStop(1, bottom);
    s.fillStyle = shade;
    s.fillRect(x * k, y * k, w * k, h * k);
  }
  for (const [x, y, w, h, dx, dy] of shape.pieces) s.drawImage(view.frame, x, y, w, h, dx * k, dy * k, w * k, h * k);
  if (!view.firstBoardMarked && loaded && tiles === view.tiles.length) {
    view.firstBoardMarked = true;
    performance.mark('tumbix-first-board');
    // What the first board did not need comes now.
    setTimeout(() => {
      fetchOtherPictures();
      loadSounds();
      fetchLaterScript();
      nameManifest();
    }, 0);
  }
  if (view.firstBoardMarked && !view.firstFrameMarked && background.complete && background.naturalWidth) {
    view.firstFrameMarked = true;
    performance.mark('tumbix-first-full-frame');  // the board on its background
  }
}

// ---- The board in words, for screen readers ----

// The board is a grid of 48 cells named by the game's own words (tumbix_cell_text); a polite
// live region reads out what one event changed: the level at a level start, else the cells whose
// words changed (where the Thing stands after a walk) and the score.
const words = {
  cells: [],
  changed: new Set(),     // cells whose words may have changed since they were last read
  announced: new Set(),   // cells whose words changed since the last announcement
  levelStarted: false,
  score: false,
  walked: false,
  hint: '',
  queued: false,
};

function clearHint() {
  if (view.hintCell >= 0) words.cells[view.hintCell].removeAttribute('title');
  view.hintCell = -1;
}

function buildBoardGrid() {
  const board = $('board');
  for (let row = 0; row < Board.rows; ++row) {
    const line = document.createElement('div');
    line.className = 'board-row';
    line.setAttribute('role', 'row');
    for (let col = 0; col < Board.cols; ++col) {
      const cell = document.createElement('div');
      cell.className = 'board-cell';
      cell.id = 'cell-' + words.cells.length;
      cell.setAttribute('role', 'gridcell');
      line.appendChild(cell);
      words.cells.push(cell);
    }
    board.appendChild(line);
  }
}

// A cell (or -1 for none) whose words may have changed, and whether the score did; read and
// announced once the game's event has run.
function wordsChanged(cell, score) {
  if (cell >= 0) words.changed.add(cell);
  if (score) words.score = true;
  if (words.queued) return;
  words.queued = true;
  queueMicrotask(readOutWords);
}

function readOutWords() {
  words.queued = false;
  if (!running) return;
  for (const cell of words.changed) {
    const text = Module.UTF8ToString(Module._tumbix_cell_text(cell));
    if (words.cells[cell].textContent === text) continue;
    words.cells[cell].textContent = text;
    words.announced.add(cell);
  }
  words.changed.clear();
  // A walk is heard once, where it ends.
  if (walkTimer !== null) return;
  const parts = [];
  if (words.levelStarted) {
    parts.push($('lblDifficulty').querySelector('.heard').textContent);
  } else {
    const cells = [...words.announced];
    if (words.walked || cells.length > MostCellsAnnounced) {
      if (words.announced.has(view.thingCell)) parts.push(words.cells[view.thingCell].textContent);
    } else {
      parts.push(...cells.sort((a, b) => a - b).map((c) => words.cells[c].textContent));
    }
    if (words.score) parts.push($('lblScore').querySelector('.heard').textContent);
  }
  if (words.hint) parts.unshift(words.hint);
  words.announced.clear();
  words.levelStarted = words.score = words.walked = false;
  words.hint = '';
  if (parts.length) $('announcer').textContent = parts.join('. ');
}

// ---- Layout: the design at the largest whole number of device pixels that fits ----

// The client area as designed, and stacked for a screen held upright: the title and the board
// over the right-hand panel's parts, two columns of them, each part with its own pixels. A piece
// is [left, top, width, height] of the designed client area and where it goes [left, top].
const Layouts = {
  designed: { width: 559, height: 365, pieces: [[0, 0, 559, 365, 0, 0]] },
  // The gap left under Score is shaded from that part's colour to the Rating part's.
  stacked: { width: 360, height: 548, shade: [0, 468, 180, 24, '#12495c', '#0c3646'], pieces: [
    [5, 0, 360, 360, 0, 0],         // the title and the board
    [374, 8, 180, 52, 0, 360],      // Level
    [374, 60, 180, 56, 0, 412],     // Score
    [374, 304, 180, 56, 0, 492],    // Rating
    [374, 116, 180, 188, 180, 360], // Best Scores
  ] },
};

// The piece that holds a designed rectangle, for where a control goes with it.
function pieceOf(layout, l, t, w, h) {
  return layout.pieces.find(([x, y, pw, ph]) => l >= x && t >= y && l + w <= x + pw && t + h <= y + ph) ||
         layout.pieces[0];
}

// The designed window side by side where it fits at one CSS pixel per design pixel or more, or
// where the screen is wider than tall; else the stacked one. Either at the largest whole number
// of device pixels per design pixel that fits, menu bar included.
function chooseLayout(room) {
  const ratio = Fit.ratio();
  const sideBySide = Fit.largestScale(Layouts.designed.width, Layouts.designed.height + Design.menu, room);
  if (room.height <= room.width || sideBySide >= ratio - 1e-6) return { name: 'designed', scale: sideBySide };
  const stacked = Fit.largestScale(Layouts.stacked.width, Layouts.stacked.height + Design.menu, room);
  return stacked > sideBySide ? { name: 'stacked', scale: stacked } : { name: 'designed', scale: sideBySide };
}

function layout() {
  const room = Fit.viewport();
  const chosen = chooseLayout(room);
  const shape = Layouts[chosen.name];
  view.layout = chosen.name;
  view.deviceScale = chosen.scale;
  view.scale = Fit.css(chosen.scale);
  const root = document.documentElement;
  root.style.setProperty('--px', view.scale + 'px');
  root.style.setProperty('--cw', shape.width);
  root.style.setProperty('--ch', shape.height);
  root.dataset.layout = chosen.name;
  placeControls(shape);
  const screen = $('screen');
  screen.style.width = Fit.css(shape.width * chosen.scale) + 'px';
  screen.style.height = Fit.css(shape.height * chosen.scale) + 'px';
  screen.width = shape.width * chosen.scale;
  screen.height = shape.height * chosen.scale;
  const main = $('frmMain');
  main.style.left = Fit.centred(Fit.css(shape.width * chosen.scale), room.width) + 'px';
  main.style.top = Fit.centred(Fit.css((shape.height + Design.menu) * chosen.scale), room.height) + 'px';
  Dialogs.refit(chosen.scale);
  keepUnscrolled();
  requestDraw();
}

// Nothing of the game lies outside the viewport, so the page is never left scrolled (a focused
// control brought into view could scroll it).
function keepUnscrolled() {
  if (window.scrollX || window.scrollY) window.scrollTo(0, 0);
}

function watchPixelRatio() {
  const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
  query.addEventListener('change', () => {
    layout();
    watchPixelRatio();
  }, { once: true });
}

// The main window's controls where windows.js puts them, in design pixels, moved with the piece
// of the layout that holds them.
function placeControls(shape) {
  for (const control of Windows.main.controls) {
    const [l, t, w, h] = control.rect;
    const [x, y, , , dx, dy] = pieceOf(shape, l, t, w, h);
    Dialogs.place($(control.name), l - x + dx, t - y + dy, w, h);
  }
}

// ---- The board: mouse, touch and keys ----

// What a point of the board hits: the Thing's picture over its cell's middle, else the cell.
function hitTest(clientX, clientY) {
  const rect = $('board').getBoundingClientRect();
  const x = (clientX - rect.left) / view.scale;
  const y = (clientY - rect.top) / view.scale;
  const col = Math.floor(x / Board.tile);
  const row = Math.floor(y / Board.tile);
  if (col < 0 || col >= Board.cols || row < 0 || row >= Board.rows) return null;
  if (view.thingShown) {
    const [tx, ty] = cellOrigin(view.thingCell);
    const px = x + Board.left - tx - Board.thingOffset;
    const py = y + Board.top - ty - Board.thingOffset;
    if (px >= 0 && px < Board.thing && py >= 0 && py < Board.thing) return { thing: true };
  }
  return { cell: row * Board.cols + col };
}

function clickBoard(target, button) {
  if (!target) return;
  if (target.thing) game('tumbix_thing_mouse_up', button);
  else game('tumbix_tile_mouse_up', target.cell, button);
}

// The release goes to what the press was on, as a window's mouse grab sends it there.
const pressedOn = new Map();

function setUpBoardInput() {
  const board = $('board');
  board.addEventListener('mousedown', (e) => {
    if (e.button === 1) e.preventDefault();  // no scrolling by the middle button
    pressedOn.set(e.button, hitTest(e.clientX, e.clientY));
  });
  window.addEventListener('mouseup', (e) => {
    if (!pressedOn.has(e.button)) return;
    const target = pressedOn.get(e.button);
    pressedOn.delete(e.button);
    clickBoard(target, ButtonNumbers[e.button] || 0);
  });
  board.addEventListener('contextmenu', (e) => e.preventDefault());
  // The keyboard cursor is drawn while the board has the keys.
  board.addEventListener('focus', () => requestDraw());
  board.addEventListener('blur', () => requestDraw());
  $('screen').addEventListener('contextmenu', (e) => e.preventDefault());

  // A tap is a left click, a long press a right click, both when the finger lifts.
  let touch = null;
  board.addEventListener('touchstart', (e) => {
    e.preventDefault();
    sound.unlock();
    if (e.touches.length !== 1) {
      touch = null;
      return;
    }
    const t = e.touches[0];
    touch = { target: hitTest(t.clientX, t.clientY), x: t.clientX, y: t.clientY, at: performance.now() };
    board.focus({ preventScroll: true });
  }, { passive: false });
  board.addEventListener('touchmove', (e) => {
    e.preventDefault();
    const t = e.touches[0];
    if (touch && t && Math.hypot(t.clientX - touch.x, t.clientY - touch.y) > 10 * view.scale) touch = null;
  }, { passive: false });
  board.addEventListener('touchend', (e) => {
    e.preventDefault();
    sound.unlock();
    if (!touch) return;
    const held = performance.now() - touch.at;
    const target = touch.target;
    touch = null;
    clickBoard(target, held >= LongPressMs ? 2 : 1);
  }, { passive: false });
  board.addEventListener('touchcancel', () => { touch = null; });

  board.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const key = e.key === 'Spacebar' ? ' ' : e.key;
    if (key === 'Tab') {
      e.preventDefault();
      $('lstScores').focus();
      return;
    }
    if (!(key in BoardKeys)) return;
    e.preventDefault();
    if (!e.repeat || key.startsWith('Arrow')) game('tumbix_board_key', BoardKeys[key]);
  });
}

// ---- The best-score list ----

let selectedRow = -1;

function selectLine(row) {
  const list = $('lstScores');
  const old = listLine(selectedRow);
  if (old) {
    old.classList.remove('selected');
    old.setAttribute('aria-selected', 'false');
  }
  const line = listLine(row);
  if (!line) {
    selectedRow = -1;
    return;
  }
  selectedRow = row;
  line.classList.add('selected');
  line.setAttribute('aria-selected', 'true');
  list.setAttribute('aria-activedescendant', line.id = 'score-line-' + row);
  // Scrolled into view within the list alone, so the page itself stays where it is.
  const top = line.offsetTop;  // the list is the lines' offset parent
  if (top < list.scrollTop) list.scrollTop = top;
  else if (top + line.offsetHeight > list.scrollTop + list.clientHeight) {
    list.scrollTop = top + line.offsetHeight - list.clientHeight;
  }
}

function lineRowOf(element) {
  const list = $('lstScores');
  let e = element;
  while (e && e.parentElement !== list) e = e.parentElement;
  return e ? [...list.children].indexOf(e) : -1;
}

// A double-click starts the level of the line under the pointer, through the game's handler.
function startListLevel(row) {
  if (row < 0) return;
  selectLine(row);
  game('tumbix_list_dblclick', row).then(() => $('board').focus({ preventScroll: true }));
}

function setUpList() {
  const list = $('lstScores');
  list.addEventListener('mousedown', (e) => {
    if (e.button !== 0) return;
    const row = lineRowOf(e.target);
    if (row >= 0) selectLine(row);
  });
  // The browser sends dblclick for the left button only, as the game wants.
  list.addEventListener('dblclick', (e) => startListLevel(lineRowOf(e.target)));

  let tap = null;
  let lastTap = null;
  list.addEventListener('touchstart', (e) => {
    sound.unlock();
    const t = e.touches[0];
    tap = e.touches.length === 1 ? { x: t.clientX, y: t.clientY, row: lineRowOf(e.target) } : null;
  }, { passive: true });
  list.addEventListener('touchmove', (e) => {
    const t = e.touches[0];
    if (tap && t && Math.hypot(t.clientX - tap.x, t.clientY - tap.y) > 10 * view.scale) tap = null;
  }, { passive: true });
  list.addEventListener('touchend', (e) => {
    if (!tap || tap.row < 0) return;
    e.preventDefault();
    const now = performance.now();
    if (lastTap && lastTap.row === tap.row && now - lastTap.at < 500) {
      lastTap = null;
      startListLevel(tap.row);
    } else {
      lastTap = { row: tap.row, at: now };
      selectLine(tap.row);
    }
    tap = null;
  });

  list.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const rows = list.children.length;
    const page = Math.max(1, Math.floor(list.clientHeight / (listLine(0) ? listLine(0).offsetHeight : 1)) - 1);
    const moves = { ArrowUp: -1, ArrowDown: 1, PageUp: -page, PageDown: page };
    if (e.key === 'Tab') {
      e.preventDefault();
      $('board').focus();
    } else if (e.key in moves) {
      e.preventDefault();
      selectLine(Math.min(rows - 1, Math.max(0, (selectedRow < 0 ? 0 : selectedRow + moves[e.key]))));
    } else if (e.key === 'Home' || e.key === 'End') {
      e.preventDefault();
      selectLine(e.key === 'Home' ? 0 : rows - 1);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      startListLevel(selectedRow);
    }
  });
}

// ---- Menus ----

// The page's own commands; every other one goes to the game by its number.
const PageCommands = {
  [Windows.command.DownloadSettings]: () => downloadSettings(),
  [Windows.command.LoadSettings]: () => $('settingsFile').click(),
  [Windows.command.Tutorial]: () => modalOfPage(Dialogs.tutorial()),
  [Windows.command.About]: () => modalOfPage(Dialogs.about()),
  [Windows.command.Share]: () => modalOfPage(SharedBoards.share(window.tumbix.boardCode())),
};

// The menu bar as windows.js describes it, less the desktop's own items, in the player's
// language (the titles in one catalogue context, each menu's items in its own, as on the
// desktop); made when the menu bar is built, once the catalogue is in (words.js). An item is
// known by its designed name (data-command="mnuSndFX"), and Ctrl and a letter is its shortcut's key.
let Menus = [];
function menuTable() {
  return Windows.menus.map((menu) => ({
    caption: tr('MenuBar', menu.caption),
    items: menu.items.filter((item) => item.page).map((item) => (item.caption === '' ? { separator: true } : {
      caption: tr(menu.name, item.caption),
      shortcut: item.shortcut,
      key: (/^Ctrl\+(.)$/.exec(item.shortcut) || [])[1]?.toLowerCase(),
      command: item.name,
      check: item.check,
      action: PageCommands[item.command] || (() => game('tumbix_menu', item.command)),
    })),
  }));
}

// A shortcut as the desktop names it in the player's language ("Strg+R").
function shortcutText(shortcut) {
  return shortcut.replace(/^Ctrl\+/, tr('Keys', 'Ctrl') + '+');
}

let openMenu = -1;
let activeItem = -1;

// A window of the page's own (the tutorial, the About box) holds the main window as the game's
// dialogs do.
function modalOfPage(promise) {
  busy = true;
  return promise.finally(() => {
    busy = false;
    $('board').focus({ preventScroll: true });
  });
}

function buildMenus() {
  Menus = menuTable();
  const bar = $('menubar');
  Menus.forEach((menu, m) => {
    const title = document.createElement('button');
    title.type = 'button';
    title.className = 'menu-title';
    title.tabIndex = -1;
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    title.setAttribute('aria-controls', 'menu-' + m);
    title.replaceChildren(...Dialogs.captionNodes(menu.caption));
    title.dataset.key = Dialogs.accessKeyOf(menu.caption);
    title.addEventListener('mousedown', (e) => {
      e.preventDefault();
      if (openMenu === m) closeMenus();
      else showMenu(m, false);
    });
    title.addEventListener('mouseenter', () => { if (openMenu >= 0 && openMenu !== m) showMenu(m, false); });
    const popup = document.createElement('div');
    popup.className = 'menu-popup';
    popup.id = 'menu-' + m;
    popup.tabIndex = -1;
    popup.setAttribute('role', 'menu');
    popup.setAttribute('aria-label', plainCaption(menu.caption));
    popup.hidden = true;
    menu.items.forEach((item, i) => {
      const row = document.createElement('div');
      if (item.separator) {
        row.className = 'menu-separator';
        row.setAttribute('role', 'separator');
      } else {
        row.className = 'menu-item';
        row.id = 'menu-' + m + '-' + i;
        row.setAttribute('role', item.check ? 'menuitemcheckbox' : 'menuitem');
        // Named by its caption alone: the check mark is its state, the shortcut its keys.
        row.setAttribute('aria-label', plainCaption(item.caption));
        if (item.check) row.setAttribute('aria-checked', 'false');
        if (item.shortcut) row.setAttribute('aria-keyshortcuts', item.shortcut.replace('Ctrl', 'Control'));
        row.dataset.command = item.command;
        row.dataset.key = Dialogs.accessKeyOf(item.caption);
        const check = document.createElement('span');
        check.className = 'check';
        const text = document.createElement('span');
        text.className = 'text';
        text.replaceChildren(...Dialogs.captionNodes(item.caption));
        const shortcut = document.createElement('span');
        shortcut.className = 'shortcut';
        shortcut.textContent = item.shortcut ? shortcutText(item.shortcut) : '';
        row.append(check, text, shortcut);
        row.addEventListener('mouseenter', () => highlightItem(i));
        row.addEventListener('mouseup', () => runItem(m, i));
      }
      popup.appendChild(row);
    });
    const holder = document.createElement('div');
    holder.className = 'menu';
    holder.append(title, popup);
    bar.appendChild(holder);
  });
  document.addEventListener('mousedown', (e) => {
    if (openMenu >= 0 && !$('menubar').contains(e.target)) closeMenus();
  });
}

function menuPopup(m) { return $('menubar').children[m].querySelector('.menu-popup'); }

function plainCaption(caption) { return caption.replace(/&(.)/g, '$1'); }

// What had the keys before a menu took them, given back when it closes.
let focusBeforeMenu = null;

function showMenu(m, fromKeyboard) {
  closeMenus();
  if (busy || asking || ended || Dialogs.isOpen()) return;
  openMenu = m;
  const holder = $('menubar').children[m];
  holder.classList.add('open');
  holder.querySelector('.menu-title').setAttribute('aria-expanded', 'true');
  const popup = menuPopup(m);
  popup.hidden = false;
  // The open menu has the keys, its highlighted item as its active one for a screen reader.
  if (!focusBeforeMenu) focusBeforeMenu = document.activeElement;
  popup.focus({ preventScroll: true });
  activeItem = -1;
  if (fromKeyboard) moveHighlight(1);
}

function closeMenus() {
  if (openMenu >= 0) {
    $('menubar').children[openMenu].classList.remove('open');
    $('menubar').children[openMenu].querySelector('.menu-title').setAttribute('aria-expanded', 'false');
    const popup = menuPopup(openMenu);
    // Hidden, the menu would drop the keys to the page: they go back first.
    const back = focusBeforeMenu;
    focusBeforeMenu = null;
    if (back && back !== document.body && document.activeElement === popup) back.focus({ preventScroll: true });
    popup.hidden = true;
    popup.removeAttribute('aria-activedescendant');
    for (const row of popup.querySelectorAll('.menu-item.active')) row.classList.remove('active');
  }
  openMenu = -1;
  activeItem = -1;
}

function highlightItem(i) {
  const rows = menuPopup(openMenu).children;
  if (rows[activeItem]) rows[activeItem].classList.remove('active');
  activeItem = i;
  if (rows[i]) {
    rows[i].classList.add('active');
    menuPopup(openMenu).setAttribute('aria-activedescendant', rows[i].id);
  }
}

function moveHighlight(step) {
  const items = Menus[openMenu].items;
  let i = activeItem;
  for (let n = 0; n < items.length; ++n) {
    i = (i + step + items.length) % items.length;
    if (!items[i].separator) break;
  }
  highlightItem(i);
}

function runItem(m, i) {
  const item = Menus[m].items[i];
  closeMenus();
  if (item && item.action && !busy && !asking && !ended) item.action();
}

function runCommand(command) {
  for (const menu of Menus) {
    const item = menu.items.find((it) => it.command === command);
    if (item) {
      if (!busy && !asking && !ended && !Dialogs.isOpen()) item.action();
      return;
    }
  }
}

// Keys of the whole page: the open menu's keys, Alt and a menu's access key, and the shortcuts,
// which the browser would otherwise take (reload, save page, downloads, its help).
function onPageKey(e) {
  if (Dialogs.isOpen()) return;  // a dialog handles its own keys
  if (openMenu >= 0) {
    const m = openMenu;
    const key = e.key;
    // An open menu takes every key, before the board or the list sees it.
    e.preventDefault();
    e.stopPropagation();
    if (key === 'Escape') closeMenus();
    else if (key === 'ArrowDown') moveHighlight(1);
    else if (key === 'ArrowUp') moveHighlight(-1);
    else if (key === 'ArrowLeft') showMenu((m + Menus.length - 1) % Menus.length, true);
    else if (key === 'ArrowRight') showMenu((m + 1) % Menus.length, true);
    else if (key === 'Enter' || key === ' ') runItem(m, activeItem);
    else if (key.length === 1) {
      const i = Menus[m].items.findIndex((it) => !it.separator && Dialogs.accessKeyOf(it.caption) === key.toLowerCase());
      if (i >= 0) runItem(m, i);
    }
    return;
  }
  if (e.altKey && !e.ctrlKey && e.key.length === 1) {
    const m = Menus.findIndex((menu) => Dialogs.accessKeyOf(menu.caption) === e.key.toLowerCase());
    if (m >= 0) {
      e.preventDefault();
      e.stopPropagation();
      showMenu(m, true);
    }
    return;
  }
  // Hint is the one shortcut without Ctrl, as on the desktop: H.
  if (e.key.toLowerCase() === 'h' && !e.ctrlKey && !e.altKey && !e.metaKey) {
    e.preventDefault();
    e.stopPropagation();
    if (!e.repeat) runCommand('mnuHint');
    return;
  }
  const shortcut = e.ctrlKey && !e.altKey && !e.shiftKey &&
    Menus.flatMap((menu) => menu.items).find((item) => item.key === e.key.toLowerCase());
  if (shortcut) {
    e.preventDefault();
    e.stopPropagation();
    if (!e.repeat) runCommand(shortcut.command);
  } else if (e.key === 'F1' && !e.ctrlKey && !e.altKey) {
    e.preventDefault();
    e.stopPropagation();
    runCommand('mnuTutorial');
  }
}

// The game's texts are translated from its first line on, so it waits for the catalogue.
function waitForWords() {
  Module.addRunDependency('tumbix-words');
  Words.ready.finally(() => Module.removeRunDependency('tumbix-words'));
}

// ---- Par ----

// The par search of each new board runs in slices between frames, a few milliseconds of work
// each, and never while the game is in the middle of an event or a dialog waits for its answer;
// the board and its clicks do not wait for it. A level finished first shows no number for par.
const ParSlice = { ms: 6, units: 200 };
let parQueued = false;

function queueParSlice() {
  if (parQueued) return;
  parQueued = true;
  requestAnimationFrame(() => setTimeout(workOnPar, 0));
}

function workOnPar() {
  parQueued = false;
  if (!running || ended) return;
  if (busy || asking || Dialogs.isOpen()) {
    queueParSlice();
    return;
  }
  const end = performance.now() + ParSlice.ms;
  let done = false;
  while (!done && performance.now() < end) done = Module._tumbix_par_work(ParSlice.units) !== 0;
  if (!done) queueParSlice();
}

// ---- The settings file in the browser's storage ----

// The game keeps its settings file in its own memory; the file is read from IndexedDB before the
// game's load (storage.js) and handed in, and stored there each time the game has saved it: at
// once when the game says so (settingsSaved), and after every event that changed it.
// The database is opened and read at once, while the module is still on its way.
SettingsStore.on(storageFailed, takeOtherTabsFile);
const storedSettings = SettingsStore.load(SettingsFile);
let settingsBeforeStart = null;  // the stored file's text, handed to the game as it starts

function waitForStoredSettings() {
  Module.addRunDependency('tumbix-settings');
  storedSettings.then((text) => {
    if (text !== null) settingsBeforeStart = text;
  }).finally(() => Module.removeRunDependency('tumbix-settings'));
}

let settingsBytes = null;  // the game's file as it last saved it or was handed it; null for none
let settingsVersion = 0;   // one more at each save and at each file handed in
let bytesToPut = null;
let storedStamp = null;
let storing = false;
let storeAgain = false;
let storesDone = 0;
let storeQueued = false;

// What changes at every save, even one that leaves the bytes as they were.
function settingsStamp() {
  return settingsBytes === null ? null : settingsVersion;
}

function settingsText() {
  return settingsBytes === null ? null : SettingsStore.textOf(settingsBytes);
}

// The game's file becomes `bytes` (it takes them from settingsToPut).
function putSettingsBytes(bytes) {
  bytesToPut = bytes;
  try {
    Module._tumbix_put_settings(bytes.length);
  } finally {
    bytesToPut = null;
  }
  settingsBytes = bytes;
  ++settingsVersion;
}

function writeSettingsText(text) {
  putSettingsBytes(SettingsStore.bytesOf(text));
  storedStamp = settingsStamp();
}

// Stored once the game's call has returned or waits for a dialog (an end-of-level box shows
// after the new best is stored).
function settingsChanged() {
  if (storeQueued) return;
  storeQueued = true;
  queueMicrotask(() => {
    storeQueued = false;
    storeIfChanged();
  });
}

function storeIfChanged() {
  if (!running) return;
  const stamp = settingsStamp();
  if (stamp === storedStamp || stamp === null) return;
  storeSettings();
}

function storeSettings() {
  if (storing) {
    storeAgain = true;
    return;
  }
  storing = true;
  storedStamp = settingsStamp();
  const text = settingsText();
  SettingsStore.store(text).then((merged) => {
    storing = false;
    if (merged !== null) {
      ++storesDone;
      // What other tabs stored comes into the game's file, with what this one wrote since.
      const now = settingsText();
      const next = SettingsStore.merge(merged, text, now);
      if (next !== now) {
        writeSettingsText(next);
        takeStoredScores();
      }
      if (now !== text) storedStamp = null;  // written meanwhile: stored next
    } else {
      storedStamp = null;  // tried again at the next change
    }
    if (storeAgain) {
      storeAgain = false;
      storeIfChanged();
    }
  });
}

function takeOtherTabsFile(update) {
  if (!running) {
    settingsBeforeStart = update(settingsBeforeStart);
    return;
  }
  const now = settingsText();
  const next = update(now);
  if (next !== now) {
    writeSettingsText(next);
    takeStoredScores();
  }
}

// The game takes the bests of a file another tab stored, once no call into it is under way: it
// takes one call at a time (a window of the page's own holds it as well). Under a dialog of the
// game's it takes them at once: nothing of the game waits half done there.
let scoresToTake = false;
function takeStoredScores() {
  if (!loaded || ended) return;
  if (busy) {
    if (!scoresToTake) setTimeout(() => { scoresToTake = false; takeStoredScores(); }, 100);
    scoresToTake = true;
    return;
  }
  Module._tumbix_take_stored_scores();
}

// Said once a visit, in the game's own style; the game plays on and each save tries again.
let storageNoticeShown = false;
function storageFailed(error) {
  console.info('Tumbix: the settings could not be kept:', error);
  if (storageNoticeShown) return;
  storageNoticeShown = true;
  const show = () => {
    const notice = $('storageNotice');
    notice.hidden = false;
    notice.querySelector('button').onclick = () => { notice.hidden = true; };
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', show);
  else show();
}

// Hidden or closed, the page may be thrown away at any moment after: the main window's unload
// writes happen now, and the file goes to the database in the same moment.
function saveNow() {
  if (!loaded || ended) return;
  Module._tumbix_unload_writes();
  storeIfChanged();
}

function onPageHidden() {
  if (!loaded || ended) return;
  Module._tumbix_unload_writes();
  const stamp = settingsStamp();
  if (stamp === storedStamp || stamp === null) return;
  if (SettingsStore.storeNow(settingsText())) {
    storedStamp = stamp;
    ++storesDone;
  } else {
    storeSettings();
  }
}

function downloadSettings() {
  Module._tumbix_unload_writes();
  storeIfChanged();
  const bytes = settingsBytes;
  if (bytes === null) {
    modalOfPage(Dialogs.message(tr('Page', 'There are no settings to download yet.')));
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
  link.download = 'tumbix.ini';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// A settings file from the player takes the place of the stored one, and the game starts from
// it as the desktop game starts from a file put beside it. Whatever the file holds is read as
// the desktop reads it; only a file far larger than any settings file is refused.
async function loadSettingsFile(file) {
  if (!file || busy || asking || ended) return;
  if (file.size > LargestSettingsFile) {
    await modalOfPage(Dialogs.message(tr('Page', 'This file is too large to be a Tumbix settings file.')));
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (busy || asking || ended) return;
  putSettingsBytes(bytes);
  resetMainWindow();
  loaded = false;
  await game('tumbix_load');
  loaded = true;
  $('board').focus({ preventScroll: true });
}

function resetMainWindow() {
  Module.page.setWalkTimer(0, false);
  $('lstScores').replaceChildren();
  selectedRow = -1;
  view.tiles.fill(null);
  view.thingShown = false;
  view.cursorShown = false;
  requestDraw();
}

// ---- Start ----

// Once every picture given has loaded; a failed one is shown as a failed load (picture()).
function picturesLoaded(images) {
  return Promise.all(images.map((image) => pictureReady(image) ? null
    : new Promise((resolve) => image.addEventListener('load', resolve, { once: true }))));
}

function start() {
  running = true;
  if (settingsBeforeStart !== null) putSettingsBytes(SettingsStore.bytesOf(settingsBeforeStart));
  settingsBeforeStart = null;
  // The load only reads the stored file: nothing for the database until something changes it.
  storedStamp = settingsStamp();
  game('tumbix_load').then(() => {
    performance.mark('tumbix-loaded');
    // The window shows once its board can be drawn: the sheet the settings chose, and the Thing.
    return picturesLoaded([view.sheet, view.thing]);
  }).then(() => {
    loaded = true;
    document.documentElement.removeAttribute('data-loading');
    requestDraw();  // the first board, in the frame that shows the window
    $('board').focus({ preventScroll: true });
    // An address with #board=CODE or #today opens that board.
    return SharedBoards.playAddressBoard();
  });
}

// The site is kept by the service worker for offline play (sw.js); a browser without one, or a
// page opened from a file, plays as before.
if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((e) => console.info('Tumbix: no offline copy:', e));
  });
}

document.addEventListener('DOMContentLoaded', () => Words.ready.finally(buildPage));

function buildPage() {
  translateDocument();
  view.frame = document.createElement('canvas');
  view.frame.width = Design.width;
  view.frame.height = Design.height;
  buildMenus();
  buildBoardGrid();
  setUpBoardInput();
  setUpList();
  layout();
  watchPixelRatio();
  window.addEventListener('resize', layout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);
  window.addEventListener('scroll', keepUnscrolled);
  window.addEventListener('keydown', onPageKey, { capture: true });
  // Audio may start only inside a gesture; these come before the gesture's own handlers.
  for (const type of ['pointerdown', 'keydown', 'touchend']) {
    window.addEventListener(type, () => sound.unlock(), { capture: true });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') onPageHidden();
  });
  window.addEventListener('pagehide', onPageHidden);
  $('settingsFile').addEventListener('change', (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    loadSettingsFile(file);
  });
  pageBuilt();
}

// The words the page's HTML holds.
function translateDocument() {
  $('menubar').setAttribute('aria-label', tr('Page', 'Menu'));
  $('board').setAttribute('aria-label', tr('Board', 'Board'));
  $('lstScores').setAttribute('aria-label', tr('frmMain', 'Best scores'));
  $('ended').querySelector('p').textContent = tr('Page', 'Tumbix has ended. Reload the page to play again.');
}

// ---- The test hook: reads the game, changes nothing ----

window.tumbix = Object.freeze({
  // {board, thing: [col, row], score, level, walking, sound}, and as test aids the keyboard
  // cursor and whether the program has ended; null before the load has run.
  state() {
    if (!loaded) return null;
    return JSON.parse(Module.UTF8ToString(Module._tumbix_state()));
  },
  // A cell's rectangle in CSS pixels of the browser's viewport.
  cellRect(index) {
    const rect = $('board').getBoundingClientRect();
    const size = Board.tile * view.scale;
    return { x: rect.left + size * (index % Board.cols), y: rect.top + size * Math.floor(index / Board.cols),
             width: size, height: size };
  },
  // Test aids: the sound requests made so far ({effect, started}), the dialog shown on top, the
  // settings file as the page holds it, and how many stores to IndexedDB have completed.
  sounds() { return sound.requests.map((r) => ({ effect: r.effect, started: r.started })); },
  // The effects' samples as the channels hold them, from -1 to 1; empty until they are made.
  soundEffects() { return sound.samples; },
  dialog() { return Dialogs.current(); },
  // Whether the par search of the board in play has reported, and the end-of-level line for it.
  par() { return loaded ? JSON.parse(Module.UTF8ToString(Module._tumbix_par())) : null; },
  settingsText() { return settingsText(); },
  storesDone() { return storesDone; },
  // The board of a date ("2026-12-21") as the page's own game draws it: {level, board, code}
  // as tumbix-engine today prints them, or null for a text that is no date.
  dailyBoard(date) {
    const text = Module.UTF8ToString(callExport('tumbix_daily_board', [String(date)]));
    return JSON.parse(text);
  },
  // The code of the board in play, as Copy Board Code and Share give it.
  boardCode() { return loaded ? Module.UTF8ToString(Module._tumbix_board_code()) : null; },
  scale() { return view.scale; },
  // The layout shown ('designed' or 'stacked') and its device pixels per design pixel.
  layout() { return { name: view.layout, deviceScale: view.deviceScale }; },
});
