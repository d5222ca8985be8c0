#pragma once
// The save in the browser: the same SQLite file, in a folder the page keeps in IndexedDB. The folder is
// read in before the game opens its save. A commit that changed something has the folder written back: at
// once when the last write is a third of a second old, else when it is (so a burst of commits costs a few
// writes a second), and at once whenever the page is hidden. A browser that refuses the storage leaves the
// folder in memory: the game plays on and the page says so once.
#include <functional>
#include <memory>
#include <string>

#include "platform/prefs.h"

// The save file, in the kept folder.
inline constexpr const char* kBrowserSavePath = "/save/save.db";

// Reads the kept folder in (or finds the storage refused), then calls `ready`.
void LoadBrowserSave(std::function<void()> ready);
// The store of the save file at `path`, each of whose commits has the folder written back.
std::unique_ptr<PrefBackend> OpenBrowserSave(const std::string& path);
// Writes the folder back now, if anything is left to write (the game is closing).
void WriteBrowserSaveNow();
