#pragma once
// Quests: named numbers that conversations read and change. Each quest's value is the sum of the
// changes made to it; its component reacts to the values it knows. Values live for the whole run.
#include <string>

#include "platform/runtime.h"

// Routes reads and changes of quests by exact name; needs no instance.
class QuestManager : public Behaviour {
 public:
  // The quest's value; 0 for a name the game does not know (names compare case-sensitively).
  static int GetCurrentValue(const std::string& questName);
  // Adds `val` to the named quest; nothing for a name the game does not know.
  static void SetQuestStatus(const std::string& questName, int val);
};

// The job in the shop: taking it (value 1) opens the door and the button to the shop job and marks
// the task "job" done. The value is kept under "get_job_value".
class get_job : public Behaviour {
 public:
  static constexpr const char* kValueKey = "get_job_value";
  static constexpr const char* kTaskKey = "isDoneTaskjob";

  GameObject* Door = nullptr;
  GameObject* But = nullptr;
  int v = 0;  // a copy of the value, for whoever looks at the component

  void Awake() override;
  void QuestStatus(int val);

  static get_job* Internal();
  static int questValue();
  // The change alone, kept in the store; the door and the button follow when the component is created.
  static void ChangeValue(int val);

 private:
  void ActiveQuest();
  void CompleteQuest();
};

// A quest to try conversations with: complete at 4, failed below 0; both leave it at -1.
class TestQuest : public Behaviour {
 public:
  void Awake() override;
  // Touches only the shared value, so it holds whether or not a component exists in this scene.
  static void QuestStatus(int val);

  static TestQuest* Internal();
  static int questValue();
};
