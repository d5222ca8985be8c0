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

// Settings: the menu's quality slider on its settings page.
void AddMenuQuality(Scene& scene);
// Settings at home: the room light and lamp, sound and music, the settings panel, the button group.
void AddHomeSettings(SceneKit& kit);
// The first-run tutorial at home (after AddHomeSettings: it hides that button group).
void AddHomeTutorial(SceneKit& kit);

// The phone with its delivery and cards apps, the window with the drone and its box.
void AddDelivery(SceneKit& kit);

// Rewards at home: the daily reward calendar and the advert that doubles the day's earnings.
void AddRewardsHome(SceneKit& kit);
