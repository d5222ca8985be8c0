#pragma once
// A character who says one of its lines, drawn at random, when asked.
#include <string>
#include <vector>

#include "platform/runtime.h"

class Replicks : public Behaviour {
 public:
  Text* Story = nullptr;
  std::vector<std::string> Word;
  int i = 0;  // the line shown last

  void Say();
};
