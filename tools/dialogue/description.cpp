/*
 * Turns JSON text into dialogue nodes and refuses whatever it does not know: unknown keys, wrong
 * types and numbers that do not fit an int. ReadDescription walks the nodes and their answers, has
 * OnlyKeys check each object first, then reads the fields through typed helpers that give a
 * default for a missing key. A helper that finds a fault throws Invalid with the path to the
 * value. ReadDescription catches that and the JSON library's own errors, so a caller gets either
 * the whole list or an error and no nodes.
 */
#include "tools/dialogue/description.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

// The keys and defaults described here must be kept in step with the OnlyKeys lists and the
// helpers below.
const char* const kDescriptionShape = R"(A description is one JSON object:

  {
    "node": [                                  the nodes; a node's id is its place in this list, from 0
      {
        "npcText": "Здравствуйте!",            the character's line
        "playerAnswer": [                      the player's answers, in the order shown
          { "text": "Ищу работу",              the answer's label
            "toNode": 1,                       the node it opens (default 0)
            "exit": false,                     true: it ends the conversation instead (default false)
            "questName": "get_job",            the quest it is shown by and changes (default none)
            "questValue": 0,                   shown while the quest equals this (default 0; below 0: no
                                               condition, and the quest is then not named at all)
            "questValueGreater": 0,            at least 1: shown while the quest is at least this, and
                                               questValue is ignored (default 0)
            "setValue": 1 }                    added to the quest when chosen (default 0)
        ]
      }
    ]
  }

Every key is optional; a "comment" key holding text is allowed anywhere and ignored. A closing answer
that names a quest is shown only while the quest is 0, and names it only when it changes it.)";

namespace {

using nlohmann::json;

// Its own type, so that ReadDescription catches these faults without also catching other runtime
// errors.
struct Invalid : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs before any field is read. Looking up a key in a list or a number finds nothing, so without
// the object check such a value would pass as an object with every key left out.
void OnlyKeys(const json& object, const std::string& where, std::initializer_list<const char*> keys) {
  if (!object.is_object()) throw Invalid(where + ": expected an object");
  for (const auto& [key, value] : object.items()) {
    // A "comment" that holds anything but text is reported as an unknown key.
    bool known = key == "comment" && value.is_string();
    for (const char* allowed : keys) known = known || key == allowed;
    if (!known) throw Invalid(where + ": unknown key \"" + key + "\"");
  }
}

// The result points into the parsed document, so it is valid only while that document lives.
const json* Find(const json& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::string Text(const json& object, const std::string& where, const char* key) {
  const json* value = Find(object, key);
  if (!value) return {};
  // A key set to null is not a missing key: it is found, and refused here for its type.
  if (!value->is_string()) throw Invalid(where + "." + key + ": expected text");
  return value->get<std::string>();
}

int Integer(const json& object, const std::string& where, const char* key) {
  const json* value = Find(object, key);
  if (!value) return 0;
  // A number written with a decimal point, even 1.0, is refused.
  if (!value->is_number_integer()) throw Invalid(where + "." + key + ": expected a whole number");
  // Large unsigned values must be caught before the signed read below: 18446744073709551615 would
  // come out of it as -1 and pass the range check.
  if (value->is_number_unsigned() && value->get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()})
    throw Invalid(where + "." + key + ": out of range");
  int64_t number = value->get<int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    throw Invalid(where + "." + key + ": out of range");
  return static_cast<int>(number);
}

bool Boolean(const json& object, const std::string& where, const char* key) {
  const json* value = Find(object, key);
  if (!value) return false;
  if (!value->is_boolean()) throw Invalid(where + "." + key + ": expected true or false");
  return value->get<bool>();
}

const json& List(const json& object, const std::string& where, const char* key) {
  // Static because the method returns a reference, which must outlive the call when the key is
  // missing.
  static const json empty = json::array();
  const json* value = Find(object, key);
  if (!value) return empty;
  if (!value->is_array()) throw Invalid(where + "." + key + ": expected a list");
  return *value;
}

}  // namespace

Description ReadDescription(const std::string& text) {
  Description description;
  try {
    json root = json::parse(text);
    OnlyKeys(root, "description", {"node"});
    const json& nodes = List(root, "description", "node");
    for (size_t i = 0; i < nodes.size(); ++i) {
      // Paths grow with the depth, so an error reads like "node[2].playerAnswer[0].toNode: out of
      // range".
      std::string where = "node[" + std::to_string(i) + "]";
      OnlyKeys(nodes[i], where, {"npcText", "playerAnswer"});
      DialogueGenerator::DialogueNode node;
      node.npcText = Text(nodes[i], where, "npcText");
      const json& answers = List(nodes[i], where, "playerAnswer");
      for (size_t j = 0; j < answers.size(); ++j) {
        std::string at = where + ".playerAnswer[" + std::to_string(j) + "]";
        OnlyKeys(answers[j], at,
                 {"text", "exit", "toNode", "questValue", "questValueGreater", "questName", "setValue"});
        DialogueGenerator::PlayerAnswer answer;
        answer.text = Text(answers[j], at, "text");
        answer.exit = Boolean(answers[j], at, "exit");
        answer.toNode = Integer(answers[j], at, "toNode");
        answer.questValue = Integer(answers[j], at, "questValue");
        answer.questValueGreater = Integer(answers[j], at, "questValueGreater");
        answer.questName = Text(answers[j], at, "questName");
        answer.setValue = Integer(answers[j], at, "setValue");
        node.playerAnswer.push_back(std::move(answer));
      }
      description.node.push_back(std::move(node));
    }
  } catch (const json::exception& e) {
    description.error = e.what();
  } catch (const Invalid& e) {
    description.error = e.what();
  }
  // Nodes read before the fault are already in the list: an error in node[3] leaves three of them,
  // and they are dropped so that no partial dialogue is used.
  if (!description.error.empty()) description.node.clear();
  return description;
}
