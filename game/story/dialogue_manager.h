#pragma once
// The dialogue window: the character's line at the top and, in a scrolling list below it, the
// answers the player may choose at the current quest values. An answer opens another node or closes
// the window, and may change a quest afterwards.
#include <string>
#include <vector>

#include "game/story/dialogue_file.h"
#include "platform/runtime.h"

class ShopTransfer;

// One entry of the window's answer list.
class ButtonComponent : public Behaviour {
 public:
  Button* button = nullptr;
  Text* text = nullptr;
  RectTransform* rect = nullptr;  // centred on a point at the top of the list's content
};

class DialogueManager : public Behaviour {
 public:
  using Dialogue = DialogueFile::Dialogue;
  using Answer = DialogueFile::Answer;

  ScrollRect* scrollRect = nullptr;
  GameObject* Window = nullptr;
  GameObject* Cam = nullptr;
  Text* NPCtext = nullptr;
  ShopTransfer* ST = nullptr;  // the shop's tabs, back on the first when the window closes; none off the shop
  std::vector<ButtonComponent*> buttons;  // the pool of entries, used from the first on
  // Builds one more entry under the list's content, for a node with more answers than the pool holds.
  Prefab entryTemplate;
  std::string folder = "Russian";
  int offset = 10;
  std::string fileName;
  std::string lastName;
  std::vector<Dialogue> node;
  float curY = 0;
  float height = 0;
  int id = 0;

  // Starts after the shop's tabs: closing the window sends them to the first tab, and the views they
  // hide must have started first.
  DialogueManager() { executionOrder = 20; }
  void Start() override;
  void OnDestroy() override;

  // Starts the conversation file `val` in the current window; an empty name starts nothing.
  static void DialogueStart(const std::string& val);
  static bool isActive();
  static DialogueManager* Internal();

  // Shows the node with this id; a missing id is logged and closes the window.
  void BuildDialogue(int current);
  // Closes the window: an exit answer, or the player's own close control.
  void CloseWindow();

 private:
  void Load();
  void ShowWindow();
  void ClearDialogue();
  void AddToList(bool exit, int toNode, const std::string& text, int setValue, const std::string& questName,
                 bool isActive);
  void RectContent();
  // The entry for the next place of the list, growing the pool when it is used up; null when it cannot.
  ButtonComponent* NextEntry();
  void QuestStatus(const std::string& s);
};
