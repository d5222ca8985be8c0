/*
 * Mirrors the store's done and rewarded flags in Tasks, shows the unrewarded tasks in a limited
 * set of rows and pays each reward once. CH loads the flags, UpdateCountDaily decides how many
 * rows are visible and OpenDaily which task each row holds; both skip rewarded tasks, so they have
 * to change together. A row keeps its task's index and hands it back for the description or the
 * reward.
 */
#include "game/story/story_tasks.h"

namespace {
constexpr const char* kHint =
    "Нажми на задание чтобы увидеть подробное описание. Если заданий нет, значит разработчик уже пилит "
    "обновление, чтобы порадовать тебя новым контентом :)";

// Also turns away the -1 a row carries before its first fill.
bool InRange(int i, size_t size) {
  return i >= 0 && static_cast<size_t>(i) < size;
}
}  // namespace

void StoryTasks::Start() {
  CH();
  if (moreText) moreText->text = kHint;
}

// A missing key and a stored number other than 1 both read as not set.
bool StoryTasks::StoredFlag(const std::string& storeKey) const {
  return Prefs().HasKey(storeKey) && Prefs().GetInt(storeKey) == 1;
}

void StoryTasks::CH() {
  for (TaskClass& task : Tasks) task.isDone = StoredFlag(DoneKey(task.key));
  for (TaskClass& task : Tasks) task.isRewarded = StoredFlag(RewardKey(task.key));
  UpdateCountDaily();
  OpenDaily();
}

void StoryTasks::UpdateCountDaily() {
  size_t open = 0;
  for (const TaskClass& task : Tasks)
    if (!task.isRewarded) ++open;
  // With three open tasks and five rows, rows 0 to 2 show and rows 3 and 4 are hidden.
  for (size_t row = 0; row < TaskObject.size(); ++row) Show(TaskObject[row], row < open);
  saveTasks();
}

void StoryTasks::OpenDaily() {
  // Done tasks take the rows first, so a reward to take never waits below the last row.
  int slot = 0;
  // For open A, done B, rewarded C and done D, the rows get B, D, A.
  for (bool done : {true, false}) {
    for (size_t i = 0; i < Tasks.size(); ++i) {
      const TaskClass& task = Tasks[i];
      if (task.isRewarded || task.isDone != done) continue;
      if (InRange(slot, TaskScripts.size()) && TaskScripts[slot]) {
        OneStoryTask& row = *TaskScripts[slot];
        row.idTakedTask = static_cast<int>(i);
        if (row.Title) row.Title->text = task.title;
        if (row.TextReward) row.TextReward->text = std::to_string(task.reward);
        row.SetImage(task.isDiamond);
        if (row.buttonTake) row.buttonTake->interactable = task.isDone;
      }
      // Counted even when no row is left, so countTasks ends as the number of unrewarded tasks,
      // not of filled rows.
      ++slot;
    }
  }
  countTasks = slot;
}

void StoryTasks::CloseDaily() {
  Show(daily, false);
}

void StoryTasks::taskIsDone(const std::string& key) {
  for (TaskClass& task : Tasks) {
    if (task.key != key) continue;
    task.isDone = true;
    saveTasks();
    return;
  }
}

void StoryTasks::taskIsRewarded(int i) {
  GUARD(InRange(i, Tasks.size()), "no task " + std::to_string(i));
  TaskClass& task = Tasks[i];
  if (task.isRewarded) return;
  // Checked before the flag is set: without param the task stays unpaid and can still be taken
  // later.
  GUARD(param, "no Parametrs to pay the reward of " + task.key);
  Play(clip);
  task.isRewarded = true;
  if (task.isDiamond) {
    param->AddDiamonds(task.reward);
    param->daily_diamonds = AddSaturated(param->daily_diamonds, task.reward);
  } else {
    param->AddMoney(task.reward);
    param->daily_money = AddSaturated(param->daily_money, task.reward);
  }
  UpdateCountDaily();
  saveTasks();
  OpenDaily();
  param->Save();
  param->Note();
}

void StoryTasks::showMoreInfo(int idTakedTask) {
  GUARD(InRange(idTakedTask, Tasks.size()), "no task " + std::to_string(idTakedTask));
  Play(puk);
  if (moreText) moreText->text = Tasks[idTakedTask].seeMore;
}

void StoryTasks::nullTasks() {
  for (TaskClass& task : Tasks) task.isDone = task.isRewarded = false;
  // The one place flags are cleared: write the zeros first so the save below keeps them.
  WriteFlags();
  UpdateCountDaily();
  OpenDaily();
  saveTasks();
}

void StoryTasks::saveTasks() {
  // The television, the wheel, the food stand, the laptop and the job quest mark their tasks
  // straight in the store; a flag set there since the list was read must survive this save.
  for (TaskClass& task : Tasks) {
    // Merging only raises flags: a stored 1 turns a false here into true, while a stored 0 leaves
    // a true alone.
    task.isDone = task.isDone || StoredFlag(DoneKey(task.key));
    task.isRewarded = task.isRewarded || StoredFlag(RewardKey(task.key));
  }
  WriteFlags();
}

// Overwrites the store without looking at it, so a caller that must keep flags set elsewhere
// merges them first, as saveTasks does.
void StoryTasks::WriteFlags() {
  PrefStore& store = Prefs();
  for (const TaskClass& task : Tasks) store.SetInt(DoneKey(task.key), task.isDone ? 1 : 0);
  for (const TaskClass& task : Tasks) store.SetInt(RewardKey(task.key), task.isRewarded ? 1 : 0);
}

void StoryTasks::Play(const ClipRef& what) {
  if (source && what) source->PlayOneShot(what);
}

void OneStoryTask::MoreInfo() {
  // StoryTasks is the row's member pointer here, hiding the class of that name.
  GUARD(StoryTasks, "row " + std::to_string(id) + " has no task list");
  StoryTasks->showMoreInfo(idTakedTask);
}

void OneStoryTask::GetReward() {
  GUARD(StoryTasks, "row " + std::to_string(id) + " has no task list");
  StoryTasks->taskIsRewarded(idTakedTask);
}

void OneStoryTask::SetImage(bool isDiamond) {
  Show(Diamond, isDiamond);
  Show(Money, !isDiamond);
}
