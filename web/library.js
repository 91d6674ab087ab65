// SPDX-License-Identifier: MIT
// Emscripten library overrides for the page, where the settings writer runs on emscripten's
// in-memory file system and the page keeps the file in IndexedDB.
mergeInto(LibraryManager.library, {
  // The file system is in memory, so every write is complete when it returns: a sync has nothing
  // to wait for. The writer syncs the folder once its new file is in place, which is when the
  // page stores the file in IndexedDB (page.js).
  fd_sync__sig: 'ii',
  fd_sync__deps: ['$FS', '$tumbixRenameOverFiles'],
  fd_sync: function(fd) {
    var stream = FS.getStream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    if (FS.isDir(stream.node.mode) && Module['onFileSynced']) Module['onFileSynced']();
    return 0;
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
