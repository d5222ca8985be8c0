#pragma once
// The task list: one-time tasks done by events elsewhere in the game, each paying a reward in
// money or diamonds once the player takes it. Flags live in the store under "isDoneTask" + key
// and "isRewardTask" + key; rewarded tasks leave the list, so the rows show the open ones.
#include <string>
#include <vector>

#include "game/core/parametrs.h"

struct TaskClass {
  std::string key;
  bool isDone = false;
  bool isRewarded = false;
  int reward = 0;
  bool isDiamond = false;
  std::string title;
  std::string seeMore;
};

class OneStoryTask;

class StoryTasks : public Behaviour {
 public:
  Parametrs* param = nullptr;
  GameObject* daily = nullptr;
  Text* moreText = nullptr;
  std::vector<GameObject*> TaskObject;     // the rows, in display order
  std::vector<OneStoryTask*> TaskScripts;  // their controllers, in the same order
  std::vector<TaskClass> Tasks;
  AudioSource* source = nullptr;
  ClipRef clip;  // reward
  ClipRef puk;   // description opened
  int countTasks = 0;

  void Start() override;
  // Marks the first task with this exact key done and saves; an unknown key changes nothing.
  void taskIsDone(const std::string& key);
  // Pays task `i` (an index into Tasks) once.
  void taskIsRewarded(int i);
  void showMoreInfo(int idTakedTask);
  // Reads every flag back from the store and refills the rows.
  void CH();
  // Shows as many rows as there are open tasks, then saves.
  void UpdateCountDaily();
  // Fills the rows with the open tasks: the done ones first, each group in list order.
  void OpenDaily();
  void CloseDaily();
  void nullTasks();

  static std::string DoneKey(const std::string& key) { return "isDoneTask" + key; }
  static std::string RewardKey(const std::string& key) { return "isRewardTask" + key; }

 private:
  void saveTasks();
  void WriteFlags();
  bool StoredFlag(const std::string& storeKey) const;
  void Play(const ClipRef& what);
};

class OneStoryTask : public Behaviour {
 public:
  int id = 0;  // the row's number in the list; informative only
  ::StoryTasks* StoryTasks = nullptr;
  int idTakedTask = -1;  // index into the registry's Tasks of the task shown; -1 before the first fill
  Text* Title = nullptr;
  Text* TextReward = nullptr;
  GameObject* Diamond = nullptr;
  GameObject* Money = nullptr;
  Button* buttonTake = nullptr;

  void MoreInfo();
  void GetReward();
  void SetImage(bool isDiamond);
};
