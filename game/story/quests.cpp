#include "game/story/quests.h"

#include <optional>

#include "game/story/quest_values.h"

namespace {
// What the quest components of every scene share for the run.
struct QuestShared {
  Ref<get_job> jobInternal;
  std::optional<int> jobValue;  // read from the store the first time the run needs it
  Ref<TestQuest> testInternal;
  int testValue = 0;  // 0 when the game starts, never saved
};

QuestShared& Shared() {
  return Runtime::Current().Shared<QuestShared>();
}
}  // namespace

int QuestManager::GetCurrentValue(const std::string& questName) {
  if (questName == "TestQuest") return TestQuest::questValue();
  if (questName == "get_job") return get_job::questValue();
  return 0;
}

void QuestManager::SetQuestStatus(const std::string& questName, int val) {
  if (questName == "TestQuest") {
    TestQuest::QuestStatus(val);
  } else if (questName == "get_job") {
    if (get_job* quest = get_job::Internal()) {
      quest->QuestStatus(val);
    } else {
      // A conversation outside the shop: the door opens when the shop's quest component starts.
      get_job::ChangeValue(val);
      LogInfo("get_job: no quest component in this scene; the value " +
              std::to_string(get_job::questValue()) + " is kept for when it is created");
    }
  }
}

get_job* get_job::Internal() {
  return Shared().jobInternal.get();
}

int get_job::questValue() {
  QuestShared& s = Shared();
  if (!s.jobValue) s.jobValue = Runtime::Current().prefs().GetInt(kValueKey);
  return *s.jobValue;
}

void get_job::ChangeValue(int val) {
  int value = QuestValueAfter("get_job", questValue(), val);
  Shared().jobValue = value;
  Runtime::Current().prefs().SetInt(kValueKey, value);
}

void get_job::Awake() {
  Shared().jobInternal = this;
  int value = Prefs().GetInt(kValueKey);
  Shared().jobValue = value;
  v = value;
  if (value == 1)
    CompleteQuest();
  else if (value == 0)
    ActiveQuest();
  // Any other value leaves the door and the button as the scene set them.
}

void get_job::QuestStatus(int val) {
  ChangeValue(val);
  v = questValue();
  if (v == 1)
    CompleteQuest();
  else if (v == 0)
    ActiveQuest();
}

void get_job::ActiveQuest() {
  Show(But, false);
  Show(Door, false);
}

void get_job::CompleteQuest() {
  Show(But, true);
  Show(Door, true);
  Prefs().SetInt(kTaskKey, 1);
}

void TestQuest::Awake() {
  Shared().testInternal = this;
}

TestQuest* TestQuest::Internal() {
  return Shared().testInternal.get();
}

int TestQuest::questValue() {
  return Shared().testValue;
}

void TestQuest::QuestStatus(int val) {
  int& value = Shared().testValue;
  value = QuestValueAfter("TestQuest", value, val);
}
