// SPDX-License-Identifier: MIT
// The page's service worker: the whole site (every file the build wrote, every tutorial page
// with them) is cached on the first visit and served from the cache from then on, so the game
// plays offline. The build writes the file list and a version made from the files' contents
// (web/service_worker.py); a changed site is a changed version, whose new cache takes the old
// one's place.
'use strict';

const Version = '@VERSION@';
const Files = @FILES@;
const CacheName = 'tumbix-' + Version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName)
    .then((cache) => cache.addAll(['./', ...Files].map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('tumbix-') && name !== CacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
