/*
 * Registers the game's scenes and assembles five of them from subsystem content. Each builder here
 * first makes the frame, then passes the same kit from one Add call to the next, so later calls
 * can find what earlier ones created.
 */
#include "content/content.h"

// The names matter beyond this table: "Simulation" is also the default of the saved scene_number.
void RegisterScenes(Runtime& runtime) {
  runtime.RegisterScene(0, "Menu", BuildMenu);
  runtime.RegisterScene(1, "Simulation", BuildSimulation);
  runtime.RegisterScene(2, "City", BuildCity);
  runtime.RegisterScene(3, "Street", BuildStreet);
  runtime.RegisterScene(4, "Shop", BuildShop);
  runtime.RegisterScene(5, "ShopJob", BuildShopJob);
}

// AddPhoneApps searches the scene for StoryTasks and HidePanel, and AddRewardsHome for Sleep and
// Delivery, so the calls that create them must come first.
void BuildSimulation(Scene& scene) {
  SceneKit kit = BuildGameFrame(scene, {true, true, "music_home"});
  TravelButton(kit, "GoCity", "В город");
  TravelButton(kit, "GoStreet", "На улицу");
  AddHomeLife(kit);
  AddStoryTasks(kit);
  AddHomeSettings(kit);
  AddAquarium(kit);
  DressFishShop(kit);
  AddDelivery(kit);
  AddHomeRoom(kit);
  AddRewardsHome(kit);
  AddPhoneApps(kit);
  AddHomeArt(kit);
  AddHomeTutorial(kit);
  AddHomeQueue(kit);
}

void BuildCity(Scene& scene) {
  SceneKit kit = BuildGameFrame(scene, {true, true, "music_city"});
  ui::MarkBack(TravelButton(kit, "GoHome", "Домой"));
  TravelButton(kit, "GoStreet", "На улицу");
  AddDayJob(kit);
  AddFoodAndMoney(kit);
  DressFoodStand(kit);
  AddCityClock(kit);
  AddCityArt(kit);
}

void BuildStreet(Scene& scene) {
  SceneKit kit = BuildGameFrame(scene, {true, true, "music_street"});
  ui::MarkBack(TravelButton(kit, "GoHome", "Домой"));
  TravelButton(kit, "GoPod", "В метро");
  AddStreet(kit);
  AddStoryStreet(kit);
  AddStreetArt(kit);
}

void BuildShop(Scene& scene) {
  SceneKit kit = BuildGameFrame(scene, {true, true, "music_shop"});
  AddStoryTasks(kit);
  AddShopCounter(kit);
  DressPurchases(kit);
  AddShopEntrance(kit);
  AddRewardsShop(kit);
  AddStoryShop(kit);
  AddShopArt(kit);
}

void BuildShopJob(Scene& scene) {
  // The second flag is false: unlike the other scenes built here, this one gets no SavingScene.
  SceneKit kit = BuildGameFrame(scene, {true, false, "music_shop"});
  AddShopShift(kit);
  AddShopJobExit(kit);
  AddShopJobArt(kit);
}
