// The page's service worker: keeps one build of the game in the browser's
// cache so that it starts and plays offline. tools/web/webapp.py writes the
// build's list below (every file with its size and SHA-256), so each build
// has a worker of its own bytes and the browser installs it as an update.
//
// - Install: every file of the build is fetched, checked against the list
//   and cached under the build's version; a required file that fails stops
//   the install (the old build stays in charge), an optional one (manifest,
//   icons) is skipped.
// - The page itself is asked of the network first, so the load after a new
//   build is deployed runs the new build; offline, or when the network is too
//   slow to answer, the cached page is served.
//   (Offline before the new build's worker has taken over, the old build
//   plays: its copy is whole.)
// - Every other file is served from the cache after the same check; a file
//   missing from the cache or damaged there (truncated, altered) is fetched
//   from the network instead, and the good copy put back.
// - Activation keeps the build before this one too, for a page of the old
//   build still open that loads its later files.
const BUILD = /*@tenfold-build@*/ { version: 'dev', files: [] };
const PREFIX = 'tenfold-';
const CACHE = PREFIX + BUILD.version;
const PAGE_TIMEOUT_MS = 3000;

const scope = new URL(self.registration.scope);
const byUrl = new Map(BUILD.files.map((f) => [new URL(f.url, scope).href, f]));
const page = BUILD.files.find((f) => f.page);

async function sha256(buffer) {
  const digest = await crypto.subtle.digest('SHA-256', buffer);
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// The response's bytes when they are the listed file's, else null.
async function verified(response, file) {
  if (!response || !response.ok) return null;
  try {
    const body = await response.arrayBuffer();
    if (body.byteLength !== file.size || (await sha256(body)) !== file.sha256) return null;
    return body;
  } catch {
    return null;  // a body that cannot be read is as bad as a wrong one
  }
}

function rebuild(body, response) {
  return new Response(body, { status: 200, statusText: 'OK', headers: response.headers });
}

// Fetches a listed file from the network, bypassing stale HTTP caches, and
// puts it into this build's cache when it is the listed one. What the network
// sends otherwise is passed on as it is, uncached (a newer deployment's page
// or manifest, or a damaged transfer the page will refuse on its own).
async function fromNetwork(file, cache) {
  const url = new URL(file.url, scope).href;
  // A hashed name's bytes never change: the HTTP cache may answer for it.
  const response = await fetch(url, { cache: file.hashed ? 'default' : 'no-cache' });
  const body = await verified(response.clone(), file);
  if (!body) return { response, good: false };
  if (cache) await cache.put(url, rebuild(body, response));
  return { response: rebuild(body, response), good: true };
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(BUILD.files.map(async (file) => {
      let good = false;
      try {
        good = (await fromNetwork(file, cache)).good;
      } catch {
        // offline or refused: as bad as a wrong file
      }
      if (!good && !file.optional) throw new Error(`${file.url}: not the file of build ${BUILD.version}`);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = (await caches.keys()).filter((n) => n.startsWith(PREFIX));
    // caches.keys() lists caches in the order they were made.
    const keep = new Set([CACHE, names.filter((n) => n !== CACHE).pop()]);
    await Promise.all(names.filter((n) => !keep.has(n)).map((n) => caches.delete(n)));
    await self.clients.claim();
  })());
});

// A listed file: from the cache when it is intact there, else from the
// network (repairing the cache).
async function serveListed(request, file) {
  let cache = null;
  try {
    cache = await caches.open(CACHE);
    const cached = await cache.match(request, { ignoreSearch: true });
    const body = await verified(cached?.clone(), file);
    if (body) return rebuild(body, cached);
  } catch {
    cache = null;  // no usable cache storage: the network alone
  }
  return (await fromNetwork(file, cache)).response;
}

// A file of another build (an older page still open): whatever cache has it.
async function serveOther(request) {
  try {
    const cached = await caches.match(request);
    if (cached) return cached;
  } catch {
    // the network, below
  }
  return fetch(request);
}

async function servePage(request) {
  const network = fetch(request);
  network.catch(() => {});  // answered below, or given up for the cached page
  let timer;
  const slow = new Promise((resolve) => { timer = setTimeout(resolve, PAGE_TIMEOUT_MS); });
  try {
    const response = await Promise.race([network, slow]);
    if (response && response.ok) return response;
  } catch {
    // offline: the cached page
  } finally {
    clearTimeout(timer);
  }
  try {
    if (page) return await serveListed(new Request(new URL(page.url, scope).href), page);
  } catch {
    // neither cache nor network: the network's own answer, below
  }
  return network;
}

// The page (and its tests) may ask which build the worker in charge keeps.
self.addEventListener('message', (event) => {
  if (event.data === 'tenfold-build') event.source?.postMessage({ tenfoldBuild: BUILD.version });
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(servePage(request));
    return;
  }
  const file = byUrl.get(url.origin + url.pathname);
  event.respondWith(file ? serveListed(request, file) : serveOther(request));
});
