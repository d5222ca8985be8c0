#include "game/story/dialogue_generator.h"

#include "platform/log.h"
#include "platform/resources.h"

namespace {

DialogueFile::Answer ToRecord(const DialogueGenerator::PlayerAnswer& entry) {
  DialogueFile::Answer answer;
  answer.text = entry.text;
  bool named = !TrimWhiteSpace(entry.questName).empty();
  bool changesQuest = named && entry.setValue != 0;
  if (entry.exit) {
    // A closing answer carries no condition of its own: with a quest it is shown while the quest is 0.
    answer.exit = true;
    if (changesQuest) {
      answer.setValue = entry.setValue;
      answer.questName = entry.questName;
    }
    return answer;
  }
  answer.toNode = entry.toNode;
  if (changesQuest) answer.setValue = entry.setValue;
  if (named && entry.questValueGreater >= 1) {
    answer.questValueGreater = entry.questValueGreater;
    answer.questName = entry.questName;
  } else if (named && entry.questValue >= 0) {
    answer.questValue = entry.questValue;
    answer.questName = entry.questName;
  }
  // Otherwise (a negative value with no threshold) the quest's name is not written, and with it goes the
  // quest change: the file keeps the amount but names no quest to change.
  return answer;
}

}  // namespace

std::vector<DialogueFile::Dialogue> DialogueGenerator::ToRecords(const std::vector<DialogueNode>& node) {
  std::vector<DialogueFile::Dialogue> records;
  for (size_t i = 0; i < node.size(); ++i) {
    DialogueFile::Dialogue record;
    record.id = static_cast<int>(i);
    record.npcText = node[i].npcText;
    for (const auto& entry : node[i].playerAnswer) record.answer.push_back(ToRecord(entry));
    records.push_back(std::move(record));
  }
  return records;
}

void DialogueGenerator::Generate() {
  if (node.empty()) return;
  std::string path = Resources::PathOf(folder + "/" + fileName + ".xml");
  if (DialogueFile::Save(path, ToRecords(node)))
    LogInfo(name + " создан XML файл диалога [ " + fileName + " ] по адресу: " + path);
}
