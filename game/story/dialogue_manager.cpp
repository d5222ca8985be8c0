/*
 * Shows one conversation at a time as a scrolling list: Load turns the named file into nodes,
 * BuildDialogue lays out the node asked for, and a tap on an answer builds another node or closes
 * the window, then may change a quest. Start registers the window in run-wide shared state, which
 * is how the static entry points find it. During layout id and curY are the running place and
 * depth in the list, so ClearDialogue must reset them before the first AddToList.
 */
#include "game/story/dialogue_manager.h"

#include <charconv>

#include "game/shops/shop_transfer.h"
#include "game/story/quests.h"

namespace {
// The window of the current scene and whether it is open, for the whole run.
struct DialogueShared {
  Ref<DialogueManager> current;
  bool active = false;
};

DialogueShared& Shared() {
  return Runtime::Current().Shared<DialogueShared>();
}
}  // namespace

// The last window to start becomes the current one; closing it also drops an open state left by an
// earlier scene.
void DialogueManager::Start() {
  Shared().current = this;
  CloseWindow();
}

void DialogueManager::OnDestroy() {
  // A window that goes with its scene is no longer open; another scene's live window keeps its state.
  if (!Internal()) Shared().active = false;
}

DialogueManager* DialogueManager::Internal() {
  return Shared().current.get();
}

bool DialogueManager::isActive() {
  return Shared().active;
}

void DialogueManager::DialogueStart(const std::string& val) {
  if (val.empty()) return;
  DialogueManager* window = Internal();
  GUARD(window != nullptr, "no dialogue window in this scene for the conversation " + val);
  window->fileName = val;
  window->Load();
}

void DialogueManager::Load() {
  // The same file as last time: its nodes are still here.
  if (fileName != lastName) {
    DialogueFile::ReadResult read = DialogueFile::Load(folder, fileName, gameObject().name);
    node = std::move(read.node);
    if (read.Failed()) {
      CloseWindow();
      // Forgetting the name makes the next start read the file again instead of reusing the nodes
      // from before the fault.
      lastName = "";
    } else {
      lastName = fileName;
    }
  }
  // A conversation opens at id 0, wherever that node stands in the file.
  BuildDialogue(0);
}

void DialogueManager::CloseWindow() {
  if (ST) ST->OnOne();
  Show(Cam, false);
  Shared().active = false;
  Show(Window, false);
}

void DialogueManager::ShowWindow() {
  Show(Cam, true);
  Show(Window, true);
  Shared().active = true;
}

void DialogueManager::BuildDialogue(int current) {
  ClearDialogue();
  int j = DialogueFile::FindNodeByID(node, current);
  if (j < 0) {
    LogError(gameObject().name + " в диалоге [ " + fileName +
             ".xml ] отсутствует или указан неверно идентификатор узла.");
    // An emptied window would hold every tap with nothing to choose.
    if (isActive()) CloseWindow();
    return;
  }
  const Dialogue& shown = node[static_cast<size_t>(j)];
  // The character's line heads the list; it cannot be chosen.
  AddToList(false, 0, shown.npcText, 0, "", false);
  if (NPCtext) NPCtext->text = shown.npcText;
  for (const Answer& a : shown.answer) {
    const std::string questName = a.questName.value_or("");
    if (a.IsShown(QuestManager::GetCurrentValue(questName)))
      AddToList(a.exit, a.toNode, a.text, a.setValue, questName, true);
  }
  if (scrollRect) runtime().ui.selected = &scrollRect->gameObject();
  ShowWindow();
}

// Entries stay in the pool: they are emptied and flattened, not destroyed, so those the next node
// does not fill take up no height.
void DialogueManager::ClearDialogue() {
  id = 0;
  curY = static_cast<float>(offset);
  for (ButtonComponent* entry : buttons) {
    if (!entry) continue;
    if (entry->text) entry->text->text = "";
    if (entry->rect) {
      entry->rect->sizeDelta.y = 0;
      entry->rect->anchoredPosition.y = 0;
    }
    // Without this a reused entry would still run the previous node's actions.
    if (entry->button) entry->button->onClick.RemoveAllListeners();
  }
  if (NPCtext) NPCtext->text = "";
  RectContent();
}

ButtonComponent* DialogueManager::NextEntry() {
  if (static_cast<size_t>(id) < buttons.size()) return buttons[static_cast<size_t>(id)];
  const std::string where = gameObject().name + " [ " + fileName + ".xml ]";
  GUARD_RET(entryTemplate && scrollRect && scrollRect->content, nullptr,
            where + ": a node shows more than the " + std::to_string(buttons.size()) +
                " entries of the list; the rest are left out");
  GameObject* made = scene().Instantiate(entryTemplate, &scrollRect->content->gameObject());
  ButtonComponent* entry = made ? made->GetComponent<ButtonComponent>() : nullptr;
  GUARD_RET(entry != nullptr, nullptr, where + ": the list's entry template builds no entry");
  buttons.push_back(entry);
  LogWarning(where + ": a node shows more than the list held; it now has " + std::to_string(buttons.size()) +
             " entries");
  return entry;
}

void DialogueManager::AddToList(bool exit, int toNode, const std::string& text, int setValue,
                                const std::string& questName, bool isActive) {
  ButtonComponent* entry = NextEntry();
  if (!entry) return;
  GUARD(entry->button && entry->text && entry->rect,
        "list entry " + std::to_string(id) + " lacks its button, label or rectangle");
  // The text goes in before the measurement, since the height follows from it.
  entry->text->text = text;
  // Taller by half the spacing than its text, the division a whole-number one.
  const float entryHeight = entry->text->preferredHeight() + static_cast<float>(offset / 2);
  entry->rect->sizeDelta.y = entryHeight;
  // The character's line also gets a listener, for node 0; not being interactable is what keeps it
  // from being chosen.
  entry->button->interactable = isActive;
  height = entryHeight;
  // y is the entry's centre, counted down from the top. With offset 10, curY 10 and a text 40
  // high, the entry is 45 high and centred at -32.5; curY then becomes 65, 10 below its bottom
  // edge at 55.
  entry->rect->anchoredPosition = {0, -0.5f * height - curY};

  // Navigation first, then the quest: the next node is chosen with the values as they were.
  if (exit)
    entry->button->onClick.AddListener([this] { CloseWindow(); });
  else
    entry->button->onClick.AddListener([this, toNode] { BuildDialogue(toNode); });
  if (setValue != 0) {
    // Packed as name|amount, for example get_job|1, and taken apart again by QuestStatus.
    std::string change = questName + "|" + std::to_string(setValue);
    entry->button->onClick.AddListener([this, change] { QuestStatus(change); });
  }

  ++id;
  curY += height + static_cast<float>(offset);
  RectContent();
}

void DialogueManager::RectContent() {
  GUARD(scrollRect && scrollRect->content, gameObject().name + " has no list content to size");
  scrollRect->content->sizeDelta.y = curY;
  // Back to the top, so a node does not open at the previous one's scroll position.
  scrollRect->content->anchoredPosition = {0, 0};
}

void DialogueManager::QuestStatus(const std::string& s) {
  const size_t bar = s.find('|');
  const std::string name = s.substr(0, bar);
  int amount = 0;
  if (bar != std::string::npos) {
    const char* first = s.data() + bar + 1;
    const char* last = s.data() + s.size();
    // The whole rest must be a number that fits an int: -2 is taken as it is, while 2x or an empty
    // rest counts as 0.
    auto [end, error] = std::from_chars(first, last, amount);
    if (error != std::errc() || end != last) amount = 0;
  }
  QuestManager::SetQuestStatus(name, amount);
}
