// dialogue: writes and checks the game's conversation files.
//
//   dialogue build DESCRIPTION.json OUT.xml
//       Writes the conversation file described by DESCRIPTION.json to OUT.xml, by the same rules as the
//       game's DialogueGenerator. The description's shape is kDescriptionShape (description.cpp), also
//       printed by --help:
//         {"node": [{"npcText": "...", "playerAnswer": [{"text": "...", "toNode": 1, "exit": false,
//                    "questName": "get_job", "questValue": 0, "questValueGreater": 0, "setValue": 1}]}]}
//       A node's id is its place in the list.
//       A description with no nodes writes nothing (exit status 2).
//   dialogue check FILE.xml [--quests NAME,NAME] [--pool N]
//       Reports answers leading to missing nodes, quests the game does not know (TestQuest and get_job
//       unless --quests names others), nodes out of reach of node 0, nodes that show no answer at a quest
//       value the player can meet, answers that never lead out of the conversation again, and, given
//       --pool, nodes showing more answers at once than a list of N entries holds (one of them the
//       character's line; the game's window scrolls and holds every answer).
//
// Exit status: 0 done and clean, 1 the check found problems, 2 unreadable input or a wrong command line.
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/story/dialogue_check.h"
#include "tools/dialogue/description.h"

namespace {

constexpr int kClean = 0, kProblems = 1, kUnreadable = 2;

void Usage(std::ostream& out) {
  out << "usage:\n"
         "  dialogue build DESCRIPTION.json OUT.xml\n"
         "  dialogue check FILE.xml [--quests NAME,NAME] [--pool N]\n"
         "  dialogue --help\n";
}

void Help() {
  Usage(std::cout);
  DialogueCheckOptions defaults;
  std::cout << "\nbuild writes a conversation file from a JSON description (one with no nodes writes "
               "nothing).\n"
               "check reports answers leading to missing nodes, unknown quest names (known by default:";
  for (const auto& quest : defaults.quests) std::cout << ' ' << quest;
  std::cout << "), nodes out of reach of node 0, nodes that show no answer at a quest value the player "
               "can meet (0, or one the file waits for or sets), answers that never lead out of the "
               "conversation again, and, with --pool N, nodes with more answers shown at once than a list "
               "of N entries holds (one entry is the character's line; the game's window scrolls and "
               "holds every answer).\n"
               "exit status: 0 clean, 1 problems found, 2 unreadable input or a wrong command line.\n\n"
            << kDescriptionShape << '\n';
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

int Build(const std::string& descriptionPath, const std::string& outPath) {
  auto text = ReadFile(descriptionPath);
  if (!text) {
    std::cerr << descriptionPath << ": cannot read\n";
    return kUnreadable;
  }
  Description description = ReadDescription(*text);
  if (!description.error.empty()) {
    std::cerr << descriptionPath << ": " << description.error << '\n';
    return kUnreadable;
  }
  // As in the game's generator, no nodes means nothing to write: an existing file stays as it is.
  if (description.node.empty()) {
    std::cerr << descriptionPath << ": describes no nodes; " << outPath << " is left as it is\n";
    return kUnreadable;
  }
  if (!DialogueFile::Save(outPath, DialogueGenerator::ToRecords(description.node))) return kUnreadable;
  std::cout << outPath << ": " << description.node.size() << " nodes written\n";
  return kClean;
}

int Check(const std::string& path, const DialogueCheckOptions& options) {
  auto text = ReadFile(path);
  if (!text) {
    std::cerr << path << ": cannot read\n";
    return kUnreadable;
  }
  auto read = DialogueFile::Parse(*text);
  if (read.Failed()) {
    std::cerr << path << ": not a readable conversation file: " << read.error << '\n';
    return kUnreadable;
  }
  auto findings = CheckDialogue(read.node, options);
  for (const auto& finding : findings) std::cout << path << ": " << finding.message << '\n';
  std::cout << path << ": " << (findings.empty() ? "ok" : std::to_string(findings.size()) + " problem(s)")
            << '\n';
  return findings.empty() ? kClean : kProblems;
}

std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  std::stringstream in(list);
  for (std::string name; std::getline(in, name, ',');)
    if (!name.empty()) names.push_back(name);
  return names;
}

// A pool has at least the entry for the character's line.
bool ReadPool(const std::string& text, int& pool) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return false;
  pool = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    Help();
    return kClean;
  }
  if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
  if (args.size() >= 2 && args[0] == "check") {
    DialogueCheckOptions options;
    for (size_t i = 2; i < args.size(); i += 2) {
      if (i + 1 == args.size()) {
        std::cerr << "dialogue check: " << args[i] << " needs a value\n";
        return kUnreadable;
      }
      if (args[i] == "--quests") {
        options.quests = SplitNames(args[i + 1]);
      } else if (args[i] != "--pool" || !ReadPool(args[i + 1], options.pool)) {
        std::cerr << "dialogue check: bad option " << args[i] << ' ' << args[i + 1] << '\n';
        return kUnreadable;
      }
    }
    return Check(args[1], options);
  }
  Usage(std::cerr);
  return kUnreadable;
}
