// The runs kept in the browser's storage, one a tab: each tab keeps its run under its own key
// (the tab's id lives in sessionStorage, so a reload finds it), a new tab starts from the run
// written last, and a tab duplicated with its id takes a new one. Storage that is refused or
// full is told, never thrown.

const RUN_PREFIX = "mimic.run.v2.";
const LEGACY_KEY = "mimic.run.v1";  // the one run every tab shared before
const TAB_KEY = "mimic.tab";
const KEPT_RUNS = 8;  // other tabs' runs kept for new tabs; older ones are dropped

const newId = () => Math.random().toString(36).slice(2, 10) + Date.now().toString(36);

const isFull = (e) => e && (e.name === "QuotaExceededError" || e.code === 22);

// The storage, or null where it is refused; `full` when it takes nothing more just now.
function storageOf(name) {
  let storage = null;
  try {
    storage = window[name];
    const probe = "mimic.probe";
    storage.setItem(probe, "1");
    storage.removeItem(probe);
    return { storage, full: false };
  } catch (e) {
    return { storage: storage && isFull(e) ? storage : null, full: isFull(e) };
  }
}

// A stored run checked for shape: { base, actions, savedCount, previous }.
function parseRun(text) {
  try {
    const run = JSON.parse(text || "null");
    if (!run || !Array.isArray(run.actions)) return null;
    const checked = (r) => r && Array.isArray(r.actions)
        ? { base: typeof r.base === "string" ? r.base : null, actions: r.actions,
            savedCount: Number.isInteger(r.savedCount) ? r.savedCount : 0 }
        : null;
    return { ...checked(run), previous: checked(run.previous) };
  } catch (e) {
    return null;  // not ours or damaged: start afresh
  }
}

export function openRunStore() {
  const { storage: local, full } = storageOf("localStorage");
  const { storage: session } = storageOf("sessionStorage");
  let problem = full ? "full" : local ? null : "refused";
  let id = null;
  try {
    id = session?.getItem(TAB_KEY) ?? null;
  } catch (e) { /* refused after the probe: a new id */ }
  const known = id !== null;
  if (id === null) {
    id = newId();
    try { session?.setItem(TAB_KEY, id); } catch (e) { /* the id lasts for this page only */ }
  }
  const keyOf = (runId) => RUN_PREFIX + runId;

  // Another tab holding the same id (a duplicated tab) is told so and the newer tab moves on.
  let onOtherTab = () => {};
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("mimic.tabs") : null;
  let lastWritten = null;
  const save = (run) => {
    if (!local) return;
    const text = JSON.stringify({ ...run, time: Date.now() });
    try {
      local.setItem(keyOf(id), text);
      lastWritten = text;
      problem = null;
    } catch (e) {
      problem = isFull(e) ? "full" : "refused";
    }
  };
  if (channel) {
    channel.onmessage = (event) => {
      const { hello, taken } = event.data || {};
      if (hello === id) channel.postMessage({ taken: id });
      if (taken === id && known) {
        // Our id was already another open tab's: go on under a new one, the run copied.
        id = newId();
        try { session?.setItem(TAB_KEY, id); } catch (e) { /* as above */ }
        if (lastWritten) save(JSON.parse(lastWritten));
      }
    };
    channel.postMessage({ hello: id });
  }
  // Storage events come from other tabs only: one that rewrote this tab's run.
  window.addEventListener("storage", (event) => {
    if (event.key === keyOf(id) && event.newValue !== null && event.newValue !== lastWritten) {
      onOtherTab();
    }
  });

  return {
    id: () => id,
    problem: () => problem,
    onOtherTab: (then) => { onOtherTab = then; },
    save,
    // This tab's run; for a new tab the run written last (by any tab, or the shared run of
    // before), taken as its own. The oldest runs beyond KEPT_RUNS are dropped.
    load() {
      const empty = { base: null, actions: [], savedCount: 0, previous: null };
      if (!local) return empty;
      try {
        const own = parseRun(local.getItem(keyOf(id)));
        if (own) return own;
        const runs = [];
        for (let i = 0; i < local.length; ++i) {
          const key = local.key(i);
          if (!key.startsWith(RUN_PREFIX)) continue;
          let time = 0;
          try { time = JSON.parse(local.getItem(key)).time || 0; } catch (e) { /* damaged */ }
          runs.push({ key, time });
        }
        runs.sort((a, b) => b.time - a.time);
        for (const { key } of runs.slice(KEPT_RUNS)) local.removeItem(key);
        const latest = runs.length > 0 ? parseRun(local.getItem(runs[0].key))
                                       : parseRun(local.getItem(LEGACY_KEY));
        return latest ? { ...latest, previous: null } : empty;
      } catch (e) {
        return empty;
      }
    },
  };
}
