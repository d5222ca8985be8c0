#pragma once
// The ways a conversation starts: a tap on an object that carries a conversation file, or a
// button bound to such an object.
#include <string>

#include "platform/runtime.h"

// The conversation file of the object it sits on.
class DialogueTrigger : public Behaviour {
 public:
  std::string fileName;
};

// A button's way to talk to the object of its trigger.
class GetDialog : public Behaviour {
 public:
  DialogueTrigger* tr = nullptr;
  void getDialog();
};

// Tap-to-talk: each frame, a tap whose ray from the main camera hits an object with a trigger
// starts that object's conversation.
class TestScene : public Behaviour {
 public:
  void Update() override;
};
