/*
 * Turns stored integer flags into visible scene objects at start. One component both shows and
 * hides by its flags; the other copies flags into its entries, only shows objects, and writes the
 * flags back when an entry is switched on.
 */
#include "game/scenes/room.h"

#include "platform/runtime.h"

void Room::Start() {
  for (const SekCol& entry : Obj) {
    // A missing object ends the pass; the later entries keep what the scene shows.
    GUARD(entry.Object != nullptr, "no object for the word \"" + entry.SaveWord + "\"");
    entry.Object->SetActive(Prefs().GetInt(entry.SaveWord) == 1);
  }
}

void ObjectsInRoom::Start() {
  for (OneObject& entry : Ob) entry.isActive = Prefs().GetInt(entry.key + "_objective");
  ActiveObs();
}

void ObjectsInRoom::SetActiveOb(const std::string& key) {
  for (OneObject& entry : Ob) {
    if (entry.key != key) continue;
    entry.isActive = 1;
    Save();
    // Stops at the first match, so a later entry with the same key keeps its flag.
    break;
  }
  ActiveObs();
}

void ObjectsInRoom::ActiveObs() {
  for (const OneObject& entry : Ob)
    if (entry.isActive == 1) Show(entry.Object, true);
}

void ObjectsInRoom::Save() {
  for (const OneObject& entry : Ob) Prefs().SetInt(entry.key + "_objective", entry.isActive);
}
