#pragma once
// The drone's fly-in through the open window and the box it drops: opening the box deals one
// card per slot into the collection, ends its order and dims the room; taking it away clears it.
#include <vector>

#include "game/delivery/collection.h"
#include "game/delivery/delivery.h"
#include "game/delivery/dron.h"
#include "game/scenes/interface_switches.h"
#include "game/scenes/room_light.h"
#include "platform/render.h"

class CamTransfer2 : public Behaviour {
 public:
  GameObject* cam = nullptr;  // the view during the fly-in
  OnOff_Buttons* B = nullptr;
  Prefab box;
  std::vector<MeshRenderer*> Dron_chest_box;  // the box the drone carries
  std::vector<MeshRenderer*> Chest_box;       // the box it drops (the template clones take)
  ::Transform* Dron = nullptr;                // the box is dropped where the drone is
  Animator* dron = nullptr;
  Animator* window = nullptr;
  std::vector<Material> mat;  // the looks of the box
  int x = 0;

  void Update() override { SetBox(x); }
  void SetBox(int num);
  void DropBox();
  void CloseWindow();
  void End();
  void GoFromCam();
};

class BOX : public Behaviour {
 public:
  Animator* a = nullptr;  // "IsOpen"
  GameObject* FX = nullptr;
  GameObject* box = nullptr;
  std::vector<Chest_card*> CH;  // one card per slot
  CollectionController* CC = nullptr;
  ::Dron* d = nullptr;
  Delivery* dd = nullptr;
  ::Light_script* Light_script = nullptr;

  void Start() override;
  void SetActive_bool();
  void Destroy_Myself();

  static constexpr double kRemoveAfter = 3;
  int order = -1;  // the order the drone brought this box for, taken when the box starts
  bool opened = false;

 private:
  void SetLight(float intens, float tr);
};
