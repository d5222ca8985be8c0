#include "content/content.h"
#include "game/work/job.h"

void AddLaptop(SceneKit& kit) {
  GameObject* laptop = WorldBox(kit.scene, kit.world, "Laptop", {1, 0.9f, 2.5f}, {0.6f, 0.05f, 0.4f},
                                {0.3f, 0.3f, 0.35f, 1}, "Ноутбук");
  laptop->AddComponent<LaptopTaskOn>();
  // On the desk once bought; its start marks the laptop task done.
  laptop->SetActive(kit.scene.runtime().prefs().GetInt("Laptop") == 1);
}
