#pragma once
// Every key the game keeps in its store: the type, the default and the range a sane save holds.
// Installed into the store, it is used on every read, so a damaged or hand-edited value reaches
// no component.
#include "platform/prefs.h"

void AddSavedKeys(PrefRules& rules);
