'use strict';

// The page's service worker: the site's files, cached when it is installed, answer every
// request, so that after one visit the page opens and works with no network. The cache is
// named by the build (a hash of the site's files): a new build installs its own files and
// drops the old ones.
const build = 'plindor-@PLINDOR_BUILD@';
const files = ['./', ...'@PLINDOR_FILES@'.split(' ')];

self.addEventListener('install', (event) => {
  // Each file from the server, never from the browser's own cache of an older build.
  const requests = files.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(build).then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('plindor-') && name !== build)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The query (?tasukigake) and the fragment choose what the page does, not which file it is.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(build)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(event.request)));
});
