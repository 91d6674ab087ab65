// SPDX-License-Identifier: MIT
// The settings file kept in the browser's IndexedDB: read once before the game's load, and
// stored each time the game has written it, in one transaction that merges with what is stored,
// so that a tab writes only the lines it changed and never an old copy over another tab's. The
// record is the one emscripten's IDBFS kept, so the scores of earlier visits are read as they
// were. Other tabs hear of each store and take the stored file in (BroadcastChannel).
'use strict';

const SettingsStore = (() => {
  const DatabaseName = '/tumbix';  // as IDBFS named it: the mount point
  const DatabaseVersion = 21;
  const StoreName = 'FILE_DATA';
  const FileMode = 0o100666;
  const IsFile = (mode) => (mode & 0o170000) === 0o100000;

  let database = null;
  let opening = null;
  let key = '';
  let base = null;  // the file as last read from or written to the database, as text
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('tumbix-settings') : null;
  let onFailure = () => {};
  let onOtherTab = () => {};

  function open() {
    if (database) return Promise.resolve(database);
    if (opening) return opening;
    opening = new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(DatabaseName, DatabaseVersion);
      } catch (e) {
        reject(e);
        return;
      }
      request.onupgradeneeded = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains(StoreName)) {
          db.createObjectStore(StoreName).createIndex('timestamp', 'timestamp', { unique: false });
        }
      };
      request.onsuccess = () => {
        database = request.result;
        // Another tab of a newer site may need the database for an upgrade.
        database.onversionchange = () => {
          database.close();
          database = null;
        };
        resolve(database);
      };
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error('the database is held by another tab'));
    }).finally(() => { opening = null; });
    return opening;
  }

  // A stored record that is not a file (one that claims to be a folder, say) is no file at all;
  // the next store replaces it.
  function textOf(record) {
    if (!record || !IsFile(record.mode) || !ArrayBuffer.isView(record.contents)) return null;
    return new TextDecoder('latin1').decode(record.contents);
  }

  function bytesOf(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // ---- The merge: the lines this tab changed since `base`, put over what is stored ----

  function parse(text) {
    const lines = text.split(/\r?\n/);
    const values = new Map();  // "section\nkey" (lower case) -> value
    let section = '';
    for (const line of lines) {
      const header = /^\s*\[([^\]]*)\]/.exec(line);
      if (header) {
        section = header[1].trim().toLowerCase();
        continue;
      }
      const eq = line.indexOf('=');
      if (eq > 0) values.set(section + '\n' + line.slice(0, eq).trim().toLowerCase(), line.slice(eq + 1));
    }
    return { lines, values };
  }

  // `stored` with every line that differs between `from` and `to` made as in `to`. A best score
  // this tab raised stays below one stored higher meanwhile; lowered (a reset), it is written.
  function merge(stored, from, to) {
    if (stored === null || stored === from) return to;
    if (from === to) return stored;
    const before = parse(from).values;
    const after = parse(to);
    const target = parse(stored);
    const changes = new Map();
    for (const [name, value] of after.values) if (before.get(name) !== value) changes.set(name, value);
    for (const name of before.keys()) if (!after.values.has(name)) changes.set(name, null);
    for (const [name, value] of changes) {
      const [section] = name.split('\n');
      const had = target.values.get(name);
      if (section === 'scores' && value !== null && had !== undefined &&
          Number(value) > Number(before.get(name) || 0) && Number(had) > Number(value)) {
        changes.delete(name);
      }
    }
    const newline = /\r\n/.test(stored) ? '\r\n' : '\n';
    const out = [];
    const done = new Set();
    let section = '';
    const flushSection = () => {
      // Lines of this section that the stored file lacks go at its end.
      for (const [name, value] of changes) {
        if (done.has(name) || value === null || name.split('\n')[0] !== section) continue;
        if (!target.values.has(name)) {
          out.push(originalKey(after.lines, name) + '=' + value);
          done.add(name);
        }
      }
    };
    for (const line of target.lines) {
      const header = /^\s*\[([^\]]*)\]/.exec(line);
      if (header) {
        flushSection();
        section = header[1].trim().toLowerCase();
        out.push(line);
        continue;
      }
      const eq = line.indexOf('=');
      const name = eq > 0 ? section + '\n' + line.slice(0, eq).trim().toLowerCase() : null;
      if (name !== null && changes.has(name)) {
        if (done.has(name)) continue;
        done.add(name);
        if (changes.get(name) !== null) out.push(line.slice(0, eq) + '=' + changes.get(name));
        continue;
      }
      out.push(line);
    }
    // Trailing empty lines stay last; whole sections the stored file lacks come before them.
    let tail = 0;
    while (out.length && out[out.length - 1] === '') {
      out.pop();
      ++tail;
    }
    flushSection();
    const missing = [...changes].filter(([name, value]) => value !== null && !done.has(name));
    for (const header of new Set(missing.map(([name]) => name.split('\n')[0]))) {
      out.push('[' + originalSection(after.lines, header) + ']');
      for (const [name, value] of missing) {
        if (name.split('\n')[0] === header) out.push(originalKey(after.lines, name) + '=' + value);
      }
    }
    for (let i = 0; i < tail; ++i) out.push('');
    return out.join(newline);
  }

  function originalSection(lines, lower) {
    for (const line of lines) {
      const header = /^\s*\[([^\]]*)\]/.exec(line);
      if (header && header[1].trim().toLowerCase() === lower) return header[1].trim();
    }
    return lower;
  }

  function originalKey(lines, name) {
    const [section, keyName] = name.split('\n');
    let here = '';
    for (const line of lines) {
      const header = /^\s*\[([^\]]*)\]/.exec(line);
      if (header) here = header[1].trim().toLowerCase();
      const eq = line.indexOf('=');
      if (here === section && eq > 0 && line.slice(0, eq).trim().toLowerCase() === keyName) {
        return line.slice(0, eq).trim();
      }
    }
    return keyName;
  }

  // ---- Reading and storing ----

  // The stored file's text (null when there is none, or no database), read once at start.
  async function load(path) {
    key = path;
    try {
      const db = await open();
      const record = await new Promise((resolve, reject) => {
        const request = db.transaction([StoreName], 'readonly').objectStore(StoreName).get(key);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      base = textOf(record);
      if (record && base === null) console.info('Tumbix: the stored settings were damaged; the next save replaces them');
      return base;
    } catch (e) {
      onFailure(e);
      return null;
    }
  }

  // Stores the file as the game left it (text): one transaction reads what is stored and writes
  // it merged. Resolves the merged text (which the game's file should then hold), or null when
  // nothing could be stored; a failure is reported and the next store tries again.
  function store(text) {
    return open().then((db) => new Promise((resolve, reject) => {
      const from = base === null ? '' : base;
      let merged = null;
      const transaction = db.transaction([StoreName], 'readwrite', { durability: 'strict' });
      const files = transaction.objectStore(StoreName);
      const read = files.get(key);
      read.onsuccess = () => {
        merged = merge(textOf(read.result), from, text);
        files.put({ timestamp: new Date(), mode: FileMode, contents: bytesOf(merged) }, key);
        // Handed to the database now: a page being closed runs nothing later.
        if (transaction.commit) transaction.commit();
      };
      transaction.oncomplete = () => {
        base = merged;
        if (channel) channel.postMessage({ key, text: merged });
        resolve(merged);
      };
      transaction.onabort = transaction.onerror = () => reject(transaction.error || new Error('the write was aborted'));
    })).catch((e) => {
      onFailure(e);
      return null;
    });
  }

  // Another tab stored the file: the lines this one changed and has not stored stay its own.
  if (channel) {
    channel.onmessage = (event) => {
      const message = event.data;
      if (!message || message.key !== key || typeof message.text !== 'string') return;
      onOtherTab((current) => {
        const merged = merge(message.text, base === null ? '' : base, current === null ? '' : current);
        base = message.text;
        return merged;
      });
    };
  }

  // The page is being hidden or closed: it may run nothing after this, so the file is put at
  // once, with no read first (the other tabs' stores have come in through the channel). False
  // when there is no database to put it in.
  function storeNow(text) {
    if (!database) return false;
    try {
      const transaction = database.transaction([StoreName], 'readwrite', { durability: 'strict' });
      transaction.objectStore(StoreName).put({ timestamp: new Date(), mode: FileMode, contents: bytesOf(text) }, key);
      transaction.oncomplete = () => {
        base = text;
        if (channel) channel.postMessage({ key, text });
      };
      transaction.onabort = transaction.onerror = () => onFailure(transaction.error || new Error('the write was aborted'));
      if (transaction.commit) transaction.commit();
      return true;
    } catch (e) {
      onFailure(e);
      return false;
    }
  }

  return {
    load,
    store,
    storeNow,
    merge,
    textOf(bytes) { return new TextDecoder('latin1').decode(bytes); },
    bytesOf,
    // failure(error): a read or a write failed. otherTab(update): another tab stored the file;
    // update(current text) gives the text the game's file should hold from now on.
    on(failure, otherTab) {
      onFailure = failure;
      onOtherTab = otherTab;
    },
  };
})();
