#include "content/content.h"
#include "content/story_dialogue.h"
#include "game/shops/shop_transfer.h"
#include "game/story/quests.h"

void AddStoryShop(SceneKit& kit) {
  Scene& scene = kit.scene;

  // The assistant of the shop's entrance content talks too.
  GameObject* assistant = scene.Find("World/ShopHuman");
  if (assistant)
    AddConversation(kit, assistant, "ShopHuman", "Поговорить");
  else
    LogError("shop: no assistant to talk to");
  auto* tabs = scene.FindObjectOfType<ShopTransfer>();
  if (!tabs) LogError("shop: no tabs for the dialogue window to return to");
  AddDialogueWindow(kit, tabs);

  scene.CreateObject("QuestManager")->AddComponent<QuestManager>();
  scene.CreateObject("TestQuest")->AddComponent<TestQuest>();

  // The job: once taken, the door to the stockroom and the way to the shop job open.
  auto* job = scene.CreateObject("get_job")->AddComponent<get_job>();
  job->Door = WorldBox(scene, kit.world, "JobDoor", {0.9f, 1.2f, 0.5f}, {1.2f, 2.4f, 0.2f},
                       {0.55f, 0.4f, 0.25f, 1}, "Дверь на склад");
  job->Door->SetActive(false);
  job->But = scene.Find("Canvas/NavBar/GoJob");
  if (job->But)
    job->But->SetActive(false);
  else
    LogError("shop: no button to the shop job");
}
