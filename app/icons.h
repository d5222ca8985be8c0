#pragma once
// The game's flat icons, drawn from code by sprite name: "money", "diamond", "food", "health", "mood" and
// a few more (star, clock, phone, box, card, fish, check, close, left, right, sound, light, home, lock).
// A white tint keeps an icon's own colours; any other tint colours its body (the need icons take the
// colour of the need's state). Any other name gets a plain rounded square.
#include <string>

#include "app/painter.h"

void DrawIcon(Painter& painter, const std::string& name, SDL_FRect box, Color tint);
