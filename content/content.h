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
// Rewards at home: the daily reward calendar and the advert that doubles the day's earnings.
void AddRewardsHome(SceneKit& kit);
