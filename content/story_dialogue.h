#pragma once
// The dialogue window and the ways to start a conversation, shared by the scenes that hold one.
#include <string>

#include "content/scene_kit.h"
#include "game/story/dialogue_manager.h"
#include "game/story/dialogue_triggers.h"

// The window on the scene's overlay: its camera, the character's line and the list with its pool of
// entries, and the tap-to-talk ray cast; `tabs` are the shop's, where there are any.
DialogueManager* AddDialogueWindow(SceneKit& kit, ShopTransfer* tabs = nullptr);
// Makes `character` a conversation partner (file `fileName`) with a bottom-bar button to talk to it.
DialogueTrigger* AddConversation(SceneKit& kit, GameObject* character, const std::string& fileName,
                                 const std::string& label);
