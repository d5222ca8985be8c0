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
// The task list in a panel opened from the bottom bar (home and shop).
void AddStoryTasks(SceneKit& kit);
// Work: the office with the day job (city), the shop shift with its puzzle.
void AddDayJob(SceneKit& kit);
void AddShopShift(SceneKit& kit);

// Settings: the menu's quality slider on its settings page.
void AddMenuQuality(Scene& scene);
// Settings at home: the room light and lamp, sound and music, the settings panel, the button group.
void AddHomeSettings(SceneKit& kit);
// The first-run tutorial at home, built last: its steps point at the controls and objects of the others.
void AddHomeTutorial(SceneKit& kit);
// The home's panels that open by themselves take turns, in a fixed order (after everything else).
void AddHomeQueue(SceneKit& kit);
// The shop's four tabs: big purchases, the prize wheel, the goods catalogue and the bare shop.
void AddShopCounter(SceneKit& kit);
// The city's food stand and cash machine.
void AddFoodAndMoney(SceneKit& kit);
// The home aquarium with its fish shop.
void AddAquarium(SceneKit& kit);
// The shops' pictures of their goods: the big purchases' tab, the food stand's dishes, the fish shop's
// fish (each after its shop is built).
void DressPurchases(SceneKit& kit);
void DressFoodStand(SceneKit& kit);
void DressFishShop(SceneKit& kit);

// The phone with its delivery and cards apps, the window with the drone and its box.
void AddDelivery(SceneKit& kit);
// The phone's slab, wallpaper, app icons and camera viewfinder (after the phone is built).
void DressPhone(SceneKit& kit);

// The street: the shop's door with the mask rule, traffic, the analogue clock, the drag camera.
void AddStreet(SceneKit& kit);
// The shop: the way out to the street and to the job, the assistant.
void AddShopEntrance(SceneKit& kit);
// The shop job: the way back to the shop.
void AddShopJobExit(SceneKit& kit);
// The shop job's pictures: the stockroom, its rack and table, the puzzle's tray and sliding tiles (after
// AddShopShift).
void AddShopJobArt(SceneKit& kit);
// The city's digital clock.
void AddCityClock(SceneKit& kit);
// The city's pictures: the square by the metro, the office tower, the food stand with its steam, the cash
// machine, the clock's board (after the city's other content).
void AddCityArt(SceneKit& kit);
// The home room: owned and placed objects, television, mask, viewpoints, tilt, bookshelf, titles,
// the room panel and the maker's links.
void AddHomeRoom(SceneKit& kit);

// The home's pictures: every object's look, the hero, the viewpoints' backdrops and the captions of the
// «Подписи» switch (built last, over everything the home holds).
void AddHomeArt(SceneKit& kit);

// The phone's tasks and settings apps, opening the home's panels; built after them.
void AddPhoneApps(SceneKit& kit);
// Rewards at home: the daily reward calendar, the adverts that double the day's earnings and hurry
// a delivery (after AddDelivery).
void AddRewardsHome(SceneKit& kit);
// The advert that spins the shop's prize wheel (after AddShopCounter).
void AddRewardsShop(SceneKit& kit);

// Conversations and quests in the shop: the assistant's conversation, the dialogue window, the job quest
// with its door and button, the test quest (after AddShopEntrance and AddShopCounter: it talks through
// their assistant and returns to their first tab).
void AddStoryShop(SceneKit& kit);
// The shop's pictures: the hall with its shelves, the counter and the assistant, the stockroom's door, the
// fridge and the fruit stand (after AddShopEntrance and AddStoryShop).
void AddShopArt(SceneKit& kit);
// The street's passer-by: random lines and a conversation in its own dialogue window.
void AddStoryStreet(SceneKit& kit);
// The street's pictures: the houses and the shop, the cars and their wheels, the passer-by's walk, the clock
// (after AddStreet and AddStoryStreet).
void AddStreetArt(SceneKit& kit);
