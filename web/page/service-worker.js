// Keeps one release of the page for offline play. Each release writes its own
// version and file lists here. A new release is fetched whole into a cache of
// its own, past the browser's HTTP cache where names don't say the contents,
// and only then takes over and removes the old copy: a page never gets files
// of two releases.
const CACHE = 'onet-@RELEASE@';
// Named by their contents: any copy of one of these is the right one.
const NAMED = @NAMED@;
// Named for what they are (the page, manifest, icons): asked of the server itself.
const FRESH = @FRESH@;
// The page of this release names its script; a page naming another is a server half-way through an update.
const PAGE_SCRIPT = @PAGE@;

async function fetchRelease() {
  const requests = NAMED.map((name) => new Request(name))
    .concat(FRESH.map((name) => new Request(name, { cache: 'reload' })));
  const answers = await Promise.all(requests.map(async (request) => {
    const response = await fetch(request);
    if (!response.ok) throw new Error(`${request.url}: ${response.status}`);
    return [request, response];
  }));
  const [, page] = answers.find(([request]) => request.url === new Request('./').url);
  if (!(await page.clone().text()).includes(PAGE_SCRIPT)) throw new Error('the page is from another release');
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(answers.map(([request, response]) => cache.put(request, response)));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(fetchRelease().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('onet-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The release's own files come from its cache (a page opened as index.html
// too); anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = (await cache.match(request, { ignoreSearch: true })) ||
      (request.mode === 'navigate' && new URL(request.url).pathname.endsWith('/index.html') ? await cache.match('./') : null);
    return kept || fetch(request);
  }));
});
