/*
 * Manages the card collection: weighted draws, owned counts, the grid of cells, the single-card
 * view and selling. The counts live in the preference store; UpdateCollection reads them back and
 * rebuilds myCol, the catalogue indices of the owned cards. NowNumber and a cell's MyNumber are
 * positions in myCol, whereas RandomCard and ShowCard work with catalogue indices, so the two must
 * not be mixed. Code that changes a count therefore writes the store first and calls
 * UpdateCollection afterwards.
 */
#include "game/delivery/collection.h"

#include <algorithm>

#include "game/core/point.h"

namespace {
void SetAlpha(Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
}
}  // namespace

void CollectionController::Awake() {
  // Before any cell of the grid numbers itself, whatever order they start in.
  NumOfListCards = 0;
}

void CollectionController::Start() {
  UpdateCollection();
  UpdateList();
  allCollection_.clear();
  for (int i = 0; i < static_cast<int>(uCollection.size()); ++i) {
    // A card is entered 6 - Rare times. Two cards with Rare values 0 and 3 get 6 and 3 entries, so
    // they come up in 6 and 3 draws out of 9 on average; a value of 6 or more would never be
    // drawn.
    int weight = 6 - static_cast<int>(uCollection[static_cast<size_t>(i)].Rare);
    for (int k = 0; k < weight; ++k) allCollection_.push_back(i);
  }
}

// Needs the pool that Start builds. An empty pool gives -1, so callers have to check the index
// with IsCard, as SetCard and SetCardToCollection do.
int CollectionController::RandomCard() {
  GUARD_RET(!allCollection_.empty(), -1, "no card to draw");
  // Every entry of the list can come up, so each card's chance is its weight over the sum.
  int position = Rand().Range(0, static_cast<int>(allCollection_.size()));
  return allCollection_[static_cast<size_t>(position)];
}

void CollectionController::SetCardToCollection(int index) {
  GUARD(IsCard(index),
        "no card " + std::to_string(index) + " in a catalogue of " + std::to_string(uCollection.size()));
  const std::string key = uCollection[static_cast<size_t>(index)].Key();
  Prefs().SetInt(key, AddSaturated(Prefs().GetInt(key, 0), 1));
  UpdateCollection();
}

void CollectionController::UpdateCollection() {
  owned_ = 0;
  for (UnoCollecion& c : uCollection) {
    c.isOwn = Prefs().GetInt(c.Key(), 0);
    if (c.isOwn > 0) ++owned_;
  }
  // After a sale removes the last entry, the view steps back to the new last one. With nothing
  // owned this becomes -1, which SellCard refuses.
  if (NowNumber >= owned_) NowNumber = owned_ - 1;
  myCol.clear();
  if (all_count) all_count->text = std::to_string(owned_) + "/" + std::to_string(uCollection.size());
  for (int i = 0; i < static_cast<int>(uCollection.size()); ++i)
    if (uCollection[static_cast<size_t>(i)].isOwn > 0) myCol.push_back(i);
  ActiveItems();
}

// Hiding comes in a pass of its own, so that an unowned card cannot hide an item that an earlier
// owned card shares with it.
void CollectionController::ActiveItems() {
  for (const UnoCollecion& c : uCollection) Show(c.item, false);
  for (const UnoCollecion& c : uCollection)
    if (c.isOwn > 0) Show(c.item, true);
}

void CollectionController::UpdateList() {
  GUARD(static_cast<bool>(lCard), "no list cell to clone");
  // The first grid place (row 0, column 0) holds the scene's own cell; the clones fill the rest.
  int column = 1;
  int row = 0;
  // One clone fewer than the catalogue has cards, because the scene's own cell serves as the
  // first.
  for (int i = 0; i + 1 < static_cast<int>(uCollection.size()); ++i) {
    GameObject* cell = scene().Instantiate(lCard, lParent);
    if (!cell) continue;
    Vector3 at{static_cast<float>(Xgap * column), static_cast<float>(Ygap * row), 0};
    cell->transform.localPosition = at;
    cell->transform.localScale = {2, 2, 2};
    cell->transform.localEulerAngles = {0, 0, 0};
    // A UI cell is laid out by its rectangle, which stands in for its local position.
    if (auto* rect = cell->GetComponent<RectTransform>()) rect->anchoredPosition = {at.x, at.y};
    // Rows hold five cells, columns 0 to 4. The first four clones finish row 0, and the fifth goes
    // to row 1, column 0.
    if (column == 4) {
      column = 0;
      ++row;
    } else {
      ++column;
    }
  }
  // Ygap is subtracted, so a negative gap, which places rows downwards, makes the content taller:
  // -100 with row at 1 gives 500.
  if (content) content->sizeDelta.y = static_cast<float>(300 - (row + 1) * Ygap);
}

SpriteRef CollectionController::Frame(UnoCollecion::ComponentType rare) const {
  auto i = static_cast<size_t>(rare);
  return i < Q.size() ? Q[i] : nullptr;
}

// Takes a position among the owned cards. With myCol holding 2, 5 and 9, n = 1 shows catalogue
// card 5 and the counter reads 2/3.
void CollectionController::SeeCardMore(int n) {
  GUARD(n >= 0 && n < static_cast<int>(myCol.size()),
        "no owned card at " + std::to_string(n) + " (" + std::to_string(myCol.size()) + " owned)");
  NowNumber = n;
  Show(UnoPanel, true);
  Show(ListPanel, false);
  const UnoCollecion& c = uCollection[static_cast<size_t>(myCol[static_cast<size_t>(n)])];
  if (Border) Border->sprite = Frame(c.Rare);
  if (Coin) Coin->sprite = c.TypeOfCost == UnoCollecion::Component::Diamonds ? dia : mon;
  if (name_info) name_info->text = c.name;
  if (more_info) more_info->text = c.more;
  if (cost) cost->text = Point::SetPoints(std::to_string(c.cost));
  if (x_count) x_count->text = c.isOwn > 1 ? "x" + std::to_string(c.isOwn) : "";
  if (img) img->sprite = c.img;
  if (uno_count) uno_count->text = std::to_string(n + 1) + "/" + std::to_string(owned_);
  UpdateCollection();
}

void CollectionController::SellCard() {
  GUARD(param != nullptr, "no player statistics");
  GUARD(NowNumber >= 0 && NowNumber < static_cast<int>(myCol.size()), "no owned card to sell");
  UnoCollecion& c = uCollection[static_cast<size_t>(myCol[static_cast<size_t>(NowNumber)])];
  if (c.isOwn <= 0) return;
  PlayClip(buy);
  c.isOwn -= 1;
  // A reference into the player's statistics, so the addition below changes the chosen currency
  // directly.
  int& wallet = c.TypeOfCost == UnoCollecion::Component::Diamonds ? param->diamonds : param->money;
  wallet = AddSaturated(wallet, c.cost);
  param->Note();
  param->Save();
  // Must come before UpdateCollection, which reads the counts from the store and would otherwise
  // bring the sold copy back. If it was the last copy, the same position now shows the next card:
  // selling 5 out of 2, 5, 9 at position 1 leads to 9.
  Prefs().SetInt(c.Key(), c.isOwn);
  UpdateCollection();
  if (owned_ > 0) {
    SeeCardMore(NowNumber);
  } else {
    Show(ListPanel, true);
    Show(UnoPanel, false);
  }
}

void CollectionController::GoToTheList() {
  Show(UnoPanel, false);
  Show(ListPanel, true);
}

// Only starts the flip and leaves the direction in the animator; NowNumber moves when ChangeCard
// reads DIR back.
void CollectionController::ButtonLR(int dir) {
  GUARD(owned_ > 0, "no card owned to browse");
  GUARD(CardAnimator != nullptr, "no flip animation");
  CardAnimator->SetInteger("DIR", dir);
  CardAnimator->SetBool("CHcard", true);
  PlayClip(clip);
}

void CollectionController::ChangeCard() {
  GUARD(owned_ > 0, "no card owned to browse");
  GUARD(CardAnimator != nullptr, "no flip animation");
  int dir = CardAnimator->GetInteger("DIR");
  if (dir == static_cast<int>(LR::Left)) --NowNumber;
  if (dir == static_cast<int>(LR::Right)) ++NowNumber;
  // Browsing wraps round: with three cards owned, left from 0 goes to 2 and right from 2 goes to
  // 0.
  if (NowNumber < 0) NowNumber = owned_ - 1;
  if (NowNumber >= owned_) NowNumber = 0;
  SeeCardMore(NowNumber);
}

void CollectionController::PlayClip(const ClipRef& sound) {
  if (source) source->PlayOneShot(sound);
}

// Any nonzero value makes the card clickable, while the alpha is limited to 1, so Active(100) is
// fully opaque and Active(0) is invisible and dead to clicks.
void CardFace::Active(float TF) {
  if (card) card->interactable = TF != 0;
  // A colour's alpha tops out at fully opaque.
  float alpha = std::clamp(TF, 0.0f, 1.0f);
  SetAlpha(img, alpha);
  SetAlpha(name, alpha);
  SetAlpha(more, alpha);
}

// Checks neither the controller nor the index; callers do so first, SetCard through IsCard and
// ListCard by taking the index from myCol.
void CardFace::ShowCard(int index) {
  const UnoCollecion& c = controller->uCollection[static_cast<size_t>(index)];
  if (border) border->sprite = controller->Frame(c.Rare);
  if (name) name->text = c.name;
  if (more) more->text = c.more;
  if (img) img->sprite = c.img;
  Active(100);
}

void Chest_card::SetCard(int num) {
  GUARD(controller != nullptr, "no card collection");
  if (!controller->IsCard(num)) {
    Active(0);
    return;
  }
  ShowCard(num);
}

void ListCard::Start() {
  GameObject* holder = scene().FindWithTag("CollectionController");
  controller = holder ? holder->GetComponent<CollectionController>() : nullptr;
  GUARD(controller != nullptr, "no card collection tagged CollectionController");
  // Cells number themselves in the order they start, and that number decides which owned card each
  // one shows.
  MyNumber = controller->NumOfListCards;
  controller->NumOfListCards += 1;
}

// Looks the card up again each frame, so a cell follows purchases and sales without being told;
// cells beyond the owned cards are blanked.
void ListCard::Update() {
  if (!controller) return;
  if (MyNumber < controller->owned() && MyNumber < static_cast<int>(controller->myCol.size()))
    ShowCard(controller->myCol[static_cast<size_t>(MyNumber)]);
  else
    Active(0);
}

void ListCard::SeeCard() {
  GUARD(controller != nullptr, "no card collection");
  controller->SeeCardMore(MyNumber);
}

void Card::CHange() {
  GUARD(CC != nullptr, "no card collection");
  CC->ChangeCard();
}

// Clears the flag that ButtonLR sets to start the flip.
void Card::SetFalse() {
  GUARD(animator != nullptr, "no flip animation");
  animator->SetBool("CHcard", false);
}
