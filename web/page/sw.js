// The page's service worker: keeps every file of one version of the site in a cache named by
// that version, answers from it (so a reload without network works), and on a new version
// fills a new cache beside the old one, waits until the page says to take over, then drops the
// old cache: a page never mixes the files of two versions.
const VERSION = "@SITE_VERSION@";
const CACHE = `mimic-${VERSION}`;
const FILES = [@SITE_FILES@];

self.addEventListener("install", (event) => {
  // Checked with the server (the files the page just loaded come back as "not modified"), so
  // a new version caches the new files without sending the old ones again.
  event.waitUntil(caches.open(CACHE).then((cache) =>
      cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("mimic-") && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page asks a waiting version to take over when the person chose to reload.
self.addEventListener("message", (event) => {
  if (event.data === "activate") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    // The page itself under any query (?lang=ja) is the cached index.html.
    const url = new URL(request.url);
    const key = request.mode === "navigate" || url.pathname.endsWith("/") ? "./" : request;
    const cached = await cache.match(key, { ignoreSearch: true });
    return cached || fetch(request);
  }));
});
