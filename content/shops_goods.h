#pragma once
// The goods of the shop's catalogue: names, descriptions, prices, rarities and save words.
// A bought item's save word holds 1, and the home room shows the item's object by that word.
#include <vector>

#include "game/shops/tovar_controller.h"

// The dumplings' and the pillow's words; they differ from the stat upgrades' own flags
// ("Pelmeshki", "Podushka"), or buying one would mark its upgrade as already granted.
inline constexpr const char* kDumplingsWord = "Pelmeni";
inline constexpr const char* kPillowWord = "Pillow";

// The catalogue in strip order, each item with the model that stands on the strip.
std::vector<Tovar> GoodsCatalogue();
