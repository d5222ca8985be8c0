#pragma once
// The JSON description of a conversation, read into the entries the authoring rules write from.
#include <string>
#include <vector>

#include "game/story/dialogue_generator.h"

struct Description {
  std::vector<DialogueGenerator::DialogueNode> node;
  std::string error;  // what is wrong with the description, empty when it was read
};

Description ReadDescription(const std::string& json);

// The description's shape, for --help and the top of main.cpp.
extern const char* const kDescriptionShape;
