#pragma once
// Two small diagnostic components: a configured text as a number, and sample number lists in the log.
#include <string>
#include <vector>

#include "platform/object.h"

class strToInt : public Behaviour {
 public:
  std::string a;
  int b = 0;
  void Start() override;
};

class test : public Behaviour {
 public:
  std::vector<int> A;
  void Start() override;
  // The list 0 to N − 1, and its text: each number followed by a blank.
  std::string ArrStr(int N);
};
