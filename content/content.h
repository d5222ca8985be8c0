#pragma once
// Scene builders and the content each subsystem adds to them.
#include "content/scene_kit.h"

// Registers scenes 0 "Menu" to 5 "ShopJob" with the runtime.
void RegisterScenes(Runtime& runtime);

void BuildMenu(Scene& scene);
void BuildSimulation(Scene& scene);
void BuildCity(Scene& scene);
void BuildStreet(Scene& scene);
void BuildShop(Scene& scene);
void BuildShopJob(Scene& scene);

// Player life at home: sleep with its panels, the one-time panel, the stat-upgrade objects.
void AddHomeLife(SceneKit& kit);

// The street: the shop's door with the mask rule, traffic, the analogue clock, the drag camera.
void AddStreet(SceneKit& kit);
// The shop: the way out to the street and to the job, the assistant.
void AddShopEntrance(SceneKit& kit);
// The shop job: the way back to the shop.
void AddShopJobExit(SceneKit& kit);
// The city's digital clock.
void AddCityClock(SceneKit& kit);
// The home room: owned and placed objects, television, mask, viewpoints, tilt, bookshelf, titles,
// the room panel and the maker's links.
void AddHomeRoom(SceneKit& kit);
// Conversations and quests in the shop: the assistant's conversation, the dialogue window, the job quest
// with its door and button, the test quest.
void AddStoryShop(SceneKit& kit);
// The street's passer-by: random lines and a conversation in its own dialogue window.
void AddStoryStreet(SceneKit& kit);
