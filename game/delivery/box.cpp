/*
 * Covers a delivery from the drone's flight to the opened box. CamTransfer2 gives the carried and
 * dropped boxes the same look, clones the box at the drone's position and ends the fly-in. BOX
 * then notes its order, deals the cards once and finally removes itself.
 */
#include "game/delivery/box.h"

#include "platform/runtime.h"

void CamTransfer2::SetBox(int num) {
  if (mat.empty()) return;
  // A number outside the list falls back to the first look: with three looks, 2 is used as it is,
  // while 3 and -1 both give look 0.
  const Material& look = mat[num >= 0 && num < static_cast<int>(mat.size()) ? static_cast<size_t>(num) : 0];
  for (auto* group : {&Dron_chest_box, &Chest_box})
    for (MeshRenderer* renderer : *group) {
      if (!renderer) continue;
      if (renderer->materials.empty())
        renderer->materials.push_back(look);
      else
        renderer->materials[0] = look;
    }
}

void CamTransfer2::DropBox() {
  GUARD(static_cast<bool>(box), "no box to drop");
  GUARD(Dron != nullptr, "no drone to drop the box from");
  scene().Instantiate(box, Dron->position());
}

void CamTransfer2::CloseWindow() {
  if (window && window->GetBool("isOpen")) window->SetBool("isOpen", false);
}

void CamTransfer2::End() {
  GUARD(dron != nullptr, "no drone animator");
  dron->SetBool("Go", false);
  dron->SetBool("On", false);
}

void CamTransfer2::GoFromCam() {
  Show(cam, false);
  GUARD(B != nullptr, "no interface buttons to bring back");
  B->OnBut();
}

void BOX::SetLight(float intens, float tr) {
  GUARD(Light_script != nullptr, "no room light");
  Light_script->UpDownLight(intens, tr);
}

void BOX::Start() {
  // The delivery object's number takes precedence over the stored one, and -1 means that neither
  // source had an order.
  order = d ? d->DronItem : Prefs().GetInt("DronItem", -1);
  SetLight(Light_script::kOnIntensity, 0);
}

void BOX::SetActive_bool() {
  GUARD(!opened, "the box has dealt its cards already");
  GUARD(CC != nullptr, "no card collection");
  opened = true;
  SetLight(Light_script::kOffIntensity, 255);
  // A null slot still draws and records a card, so the collection is offered one card per entry of
  // CH.
  for (Chest_card* slot : CH) {
    int index = CC->RandomCard();
    if (slot) slot->SetCard(index);
    CC->SetCardToCollection(index);
  }
  // The order ends with the cards, in the same save: a box left in the room, a scene change or a
  // restart never deals them again. Only the order this box brought ends: one placed since waits on.
  if (!dd)
    LogWarning("BOX: no delivery service to end order " + std::to_string(order));
  else if (dd->EndOrder(order) && d)
    d->isHave = false;
  if (a) a->SetBool("IsOpen", true);
}

void BOX::Destroy_Myself() {
  SetLight(Light_script::kOnIntensity, 0);
  Show(FX, true);
  Show(box, false);
  // The object lives on for three seconds with the box hidden, which leaves the effect time to be
  // seen.
  scene().Destroy(&gameObject(), kRemoveAfter);
}
