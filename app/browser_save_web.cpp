#include "app/browser_save_web.h"

#include <emscripten.h>

#include <filesystem>

#include "platform/prefs_sqlite.h"

namespace {
std::function<void()>& Ready() {
  static std::function<void()> ready;
  return ready;
}

// The save file's own store, with every commit that wrote something reported to the page.
class BrowserSaveBackend : public PrefBackend {
 public:
  explicit BrowserSaveBackend(const std::string& path) : file_(path) {}
  std::map<std::string, PrefValue> Load() override { return file_.Load(); }
  bool Commit(const PrefChanges& changes) override;

 private:
  SqlitePrefBackend file_;
};
}  // namespace

// The page's side: IDBFS under the save's folder. `Module.budniSave` knows whether anything is left to write
// (`dirty`), when the last write began and how many are running, and counts the writes and the shortest time
// between two; the page shows the notice of a refused storage (Module.budniNotice).
// clang-format off
EM_JS(void, budni_save_load, (const char* folder), {
  var path = UTF8ToString(folder);
  var save = Module.budniSave = {kept: false, dirty: false, writing: 0, last: -1e9, timer: 0, writes: 0, shortestGap: Infinity};
  var refused = function(why) {
    if (save.refusedTold) return;
    save.refusedTold = true;
    console.warn('save: the browser keeps no storage (' + why + '); playing on from memory');
    if (Module.budniNotice) Module.budniNotice('no-storage');
  };
  save.write = function() {
    clearTimeout(save.timer);
    save.timer = 0;
    if (!save.kept || !save.dirty) return;
    save.dirty = false;
    save.writing++;
    var now = performance.now();
    if (save.writes++) save.shortestGap = Math.min(save.shortestGap, now - save.last);
    save.last = now;
    FS.syncfs(false, function(error) {
      save.writing--;
      if (error) refused(error);
      else if (save.dirty) save.changed();
    });
  };
  save.changed = function() {
    save.dirty = true;
    if (!save.kept || save.writing || save.timer) return;  // a write running or waiting takes it too
    save.timer = setTimeout(save.write, Math.max(0, save.last + 333 - performance.now()));
  };
  // A hidden page may never come back: what is left is written at once, beside a write still running.
  var hidden = function() {
    if (save.dirty) save.write();
  };
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState == 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);
  FS.mkdir(path);
  // Without IndexedDB at all, IDBFS would stop the whole program; the folder then stays in memory.
  try {
    if (typeof indexedDB == 'undefined' || !indexedDB) throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    refused(e);
    _budni_save_loaded();
    return;
  }
  FS.syncfs(true, function(error) {
    save.kept = !error;
    if (error) refused(error);
    _budni_save_loaded();
  });
});

EM_JS(void, budni_save_changed, (), { Module.budniSave.changed(); });
EM_JS(void, budni_save_write_now, (), { Module.budniSave.write(); });
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void budni_save_loaded() {
  auto ready = std::move(Ready());
  if (ready) ready();
}

bool BrowserSaveBackend::Commit(const PrefChanges& changes) {
  if (!file_.Commit(changes)) return false;
  budni_save_changed();
  return true;
}

void LoadBrowserSave(std::function<void()> ready) {
  Ready() = std::move(ready);
  budni_save_load(std::filesystem::path(kBrowserSavePath).parent_path().c_str());
}

std::unique_ptr<PrefBackend> OpenBrowserSave(const std::string& path) {
  return std::make_unique<BrowserSaveBackend>(path);
}

void WriteBrowserSaveNow() {
  budni_save_write_now();
}
