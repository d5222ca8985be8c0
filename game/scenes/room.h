#pragma once
// The home room: objects shown by the stored flags of what the player owns (`Room`), and objects
// the player places, which then stay (`ObjectsInRoom`).
#include <string>
#include <vector>

#include "platform/object.h"

struct SekCol {
  std::string SaveWord;  // a stored flag: 1 shows the object
  GameObject* Object = nullptr;
};

class Room : public Behaviour {
 public:
  std::vector<SekCol> Obj;
  void Start() override;
};

struct OneObject {
  int isActive = 0;  // 1 once placed; stored under key + "_objective"
  std::string key;
  GameObject* Object = nullptr;
};

class ObjectsInRoom : public Behaviour {
 public:
  std::vector<OneObject> Ob;

  void Start() override;
  void SetActiveOb(const std::string& key);
  void ActiveObs();
  void Save();
};
