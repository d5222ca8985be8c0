#pragma once
// The story tasks as content: the eight tasks of the game and the task list panel that the home
// and the shop show (and the phone's tasks app will hold).
#include <vector>

#include "content/scene_kit.h"
#include "game/story/story_tasks.h"

// The first task: taking the mask at home.
inline constexpr const char* kMaskTask = "mask";

// The game's tasks in list order, with their Russian titles, descriptions and rewards.
std::vector<TaskClass> StoryTaskCatalogue();
// The task list panel "daily" under `parent` with its rows, description line and close button,
// hidden until opened; returns its registry, wired to the scene's statistics.
StoryTasks* BuildTaskList(SceneKit& kit, GameObject* parent);
