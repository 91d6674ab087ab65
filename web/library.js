// SPDX-License-Identifier: MIT
// Emscripten library overrides for the page, where the settings writer runs on emscripten's
// in-memory file system under an IndexedDB-backed folder.
mergeInto(LibraryManager.library, {
  // With ASYNCIFY, emscripten's fsync suspends the program and copies the whole IndexedDB-backed
  // folder to the database. The settings writer calls fsync twice in every write, and the page's
  // unload writes run while the page is being hidden, when nothing may be waited for. The file
  // system is in memory, so every write is complete when it returns; the page stores the folder
  // in the database itself after each event that changed the settings file (page.js).
  fd_sync__sig: 'ii',
  fd_sync__deps: ['$FS', '$tumbixRenameOverFiles'],
  fd_sync: function(fd) {
    return FS.getStream(fd) ? 0 : {{{ cDefine('EBADF') }}};
  },

  // Emscripten 3.1.6's rename over an existing file keeps the replaced file in its table of names,
  // behind the new one: it stays in memory, and once the new file is removed the old content is
  // found again under the name. The settings writer replaces the file by a rename at every
  // write, so the replaced file is taken out of the table here.
  $tumbixRenameOverFiles__deps: ['$FS'],
  $tumbixRenameOverFiles__postset: 'tumbixRenameOverFiles();',
  $tumbixRenameOverFiles: function() {
    var rename = FS.rename;
    FS.rename = function(oldPath, newPath) {
      var replaced = null;
      try {
        replaced = FS.lookupPath(newPath, { follow: false }).node;
      } catch (e) {
      }
      rename(oldPath, newPath);
      if (replaced && !FS.isDir(replaced.mode) && FS.lookupPath(newPath, { follow: false }).node !== replaced) {
        FS.hashRemoveNode(replaced);
      }
    };
  },
});
