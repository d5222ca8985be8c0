/*
 * Builds the goods as plain records, each carrying a factory for its model instead of a finished
 * object. Item fills one record, and Model returns the closure stored in it, which creates the box
 * and puts the picture on it only when called with a scene and a parent. The list can therefore be
 * built before there is a scene to place the models in.
 */
#include "content/shops_goods.h"

#include "content/art_kit.h"
#include "content/scene_kit.h"

namespace {
using Rarity = Tovar::ComponentType;

// The item's model: its picture on a box of its size, with its name for a caption.
Prefab Model(const char* name, Color color, Vector3 scale, const char* picture) {
  // The closure keeps name and picture as bare pointers, so both strings must outlive each copy of
  // the prefab; the literals passed below do. The caption may differ from the item's name:
  // "Игровая приставка" stands on the strip as "Приставка".
  return [name, color, scale, picture](Scene& scene, GameObject* parent) {
    GameObject* model = WorldBox(scene, parent, name, {0, 0, 0}, scale, color, name);
    Wear(model, picture);
    return model;
  };
}

Tovar Item(const char* name, int cost, const char* more, Rarity rarity, int smile, const char* saveWord,
           Prefab model) {
  Tovar item;
  item.name = name;
  item.tovar = std::move(model);
  item.cost = cost;
  item.more = more;
  item.Rare = rarity;
  item.smile = smile;
  // Each item needs its own word, or buying one would mark another as bought; renaming a word cuts
  // the item off from purchases saved under the old one.
  item.SaveWord = saveWord;
  return item;
}
}  // namespace

std::vector<Tovar> GoodsCatalogue() {
  // The vector copies its items out of the braced list, so Tovar and its model closure must stay
  // copyable.
  return {
      Item("Пельмени", 150,
           "Пачка домашних пельменей в морозилку. Сытно, быстро и всегда под рукой. Запас еды станет больше.",
           Rarity::Common, 5, kDumplingsWord,
           Model("Пельмени", {0.98f, 0.95f, 0.85f, 1}, {0.8f, 0.4f, 0.8f}, "goods/pelmeni")),
      Item("Подушка", 300, "Мягкая ортопедическая подушка. Высыпаешься лучше, а значит и здоровья больше.",
           Rarity::Uncommon, 10, kPillowWord,
           Model("Подушка", {1, 1, 1, 1}, {1.2f, 0.4f, 0.8f}, "goods/pillow")),
      Item("Кактус", 90, "Колючий, но неприхотливый сосед. Поливать раз в месяц, можно забыть.",
           Rarity::Common, 3, "Kaktus",
           Model("Кактус", {0.3f, 0.7f, 0.35f, 1}, {0.4f, 1.0f, 0.4f}, "goods/cactus")),
      Item("Чайник", 250, "Электрический чайник: вскипит за минуту, а чай с утра поднимет настроение.",
           Rarity::Common, 5, "Chainik",
           Model("Чайник", {0.85f, 0.85f, 0.9f, 1}, {0.7f, 0.8f, 0.6f}, "goods/kettle")),
      Item("Гантели", 600, "Пара гантелей по пять килограммов. Зарядка по утрам теперь не отговорка.",
           Rarity::Uncommon, 8, "Ganteli",
           Model("Гантели", {0.25f, 0.25f, 0.3f, 1}, {1.2f, 0.4f, 0.4f}, "goods/dumbbells")),
      Item("Гитара", 1500, "Акустическая гитара. Три аккорда и песни во дворе до утра.", Rarity::Rare, 15,
           "Gitara", Model("Гитара", {0.75f, 0.45f, 0.2f, 1}, {0.6f, 1.6f, 0.2f}, "goods/guitar")),
      Item("Кофемашина", 3500, "Сама мелет зёрна и взбивает молоко. Настоящий капучино, не выходя из дома.",
           Rarity::Epic, 20, "Kofemashina",
           Model("Кофемашина", {0.2f, 0.2f, 0.22f, 1}, {0.8f, 1.0f, 0.7f}, "goods/coffee_machine")),
      Item("Игровая приставка", 8000, "Новая приставка и пара джойстиков. Вечера с друзьями обеспечены.",
           Rarity::Legenfary, 30, "Pristavka",
           Model("Приставка", {0.1f, 0.1f, 0.15f, 1}, {1.2f, 0.3f, 0.9f}, "goods/console")),
      Item("Золотая рыбка в бокале", 20000,
           "Говорят, исполняет желания. Проверять не советуем, просто любуйтесь.", Rarity::Relic, 50,
           "ZolotayaRybka",
           Model("Золотая рыбка", {1, 0.8f, 0.2f, 1}, {0.5f, 0.7f, 0.5f}, "goods/goldfish_bowl")),
  };
}
