'use strict';

// The page's service worker: the site's files, cached when it is installed, answer every
// request, so that after one visit the page opens and works with no network. The cache is
// named by the build (a hash of the site's files): a new build installs its own files and
// drops the old ones. Each file is checked against the build's own hash before anything is
// cached: a file of another build (a site half uploaded) or another file in its place (a
// filter's page) fails the install, and the build before stays.
const build = 'plindor-@PLINDOR_BUILD@';
const hashes = JSON.parse('@PLINDOR_HASHES@');

const hex = (digest) => [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');

// A file from the server, never from the browser's own cache of an older build, if it is this
// build's.
async function checkedFile(file) {
  const response = await fetch(new Request(file, { cache: 'reload' }));
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const found = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (found !== hashes[file]) throw new Error(`${file} is not this build's`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const files = Object.keys(hashes);
    const responses = await Promise.all(files.map(checkedFile));
    const cache = await caches.open(build);
    await Promise.all(files.map((file, i) => cache.put(file, responses[i])));
    await self.skipWaiting();
  })());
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
