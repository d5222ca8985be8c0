/*
 * Holds what the delivery service offers as fixed tables: boxes to order, cards to collect, card
 * frames and room objects. The boxes and the room objects are built on the first call and handed
 * out by reference, while the cards and the frames are made anew for each caller. The tables are
 * tied to the rest by position and by word: a box's index numbers its button in the phone, a
 * frame's place stands for a rarity, and a room object finds its card through a shared word.
 */
#include "content/delivery_catalogue.h"

#include "content/art_kit.h"

const std::vector<BoxOffer>& DeliveryBoxes() {
  // Delays are in milliseconds: 10 * 60 * 1000.0f is 600000, ten minutes. Some texts repeat a
  // delay, the number of cards or the bonus period in words, so a changed number needs its text
  // changed too.
  static const std::vector<BoxOffer> boxes = {
      {"Бонусная коробка", 0, 2 * 60 * 1000.0f,
       "Подарок от службы доставки: коробка с карточками бесплатно. Заказать её можно раз в четыре часа."},
      {"Обычная доставка", 300, 10 * 60 * 1000.0f,
       "Коробка с тремя карточками. Дрон не торопится и привезёт её за 10 минут."},
      {"Быстрая доставка", 700, 3 * 60 * 1000.0f,
       "Та же коробка, но дрон летит с попутным ветром: всего 3 минуты."},
      {"Экспресс", 1500, 30 * 1000.0f, "Срочно! Дрон стартует сразу и будет у окна через 30 секунд."},
      {"Ночная доставка", 150, 60 * 60 * 1000.0f,
       "Дёшево, но долго: коробка приедет через час, пока ты занят делами."},
  };
  return boxes;
}

std::vector<UnoCollecion> CollectionCards() {
  using Type = UnoCollecion::ComponentType;
  using Cost = UnoCollecion::Component;
  struct Row {
    const char* name;
    // Serves twice: it completes the picture's path and becomes SaveWord, which CardItems() refers
    // to, so a word changed here must be changed there as well.
    const char* word;
    Type rare;
    Cost costType;
    int cost;
    const char* more;
  };
  static const Row rows[] = {
      {"Кот Васька", "cat", Type::Common, Cost::Money, 50,
       "Рыжий кот из соседнего подъезда. Любит сосиски и спать на тёплом капоте."},
      {"Чайник", "kettle", Type::Common, Cost::Money, 40,
       "Старый добрый чайник. Свистит, когда закипает, и когда скучно."},
      {"Голубь", "pigeon", Type::Common, Cost::Money, 30,
       "Городской голубь. Видел всё и всех, но никому не расскажет."},
      {"Зонтик", "umbrella", Type::Common, Cost::Money, 35,
       "Ломается при первом же ветре, но без него никуда."},
      {"Дворник", "janitor", Type::Uncommon, Cost::Money, 120,
       "Встаёт раньше всех в городе и знает каждый лист на асфальте."},
      {"Шаурма", "shawarma", Type::Uncommon, Cost::Money, 150,
       "Та самая шаурма из ларька у метро. Соус — отдельно."},
      {"Трамвай", "tram", Type::Rare, Cost::Money, 400,
       "Красный трамвай, который ходит строго по расписанию. Почти."},
      {"Гитара", "guitar", Type::Rare, Cost::Money, 350, "Шесть струн и три аккорда — хватит на любой двор."},
      {"Дрон-курьер", "dron", Type::Epic, Cost::Diamonds, 3,
       "Тот самый дрон, что носит коробки к окну. С автографом на пропеллере."},
      {"Кофемашина", "coffee", Type::Epic, Cost::Money, 1000,
       "Варит кофе лучше любого бариста. Утро без неё не начинается."},
      {"Золотой ключ", "golden_key", Type::Legendary, Cost::Diamonds, 8,
       "Открывает любую дверь, кроме двери начальника."},
      {"Кубок района", "cup", Type::Legendary, Cost::Diamonds, 10,
       "Кубок за победу в дворовом футболе. Блестит на полке."},
      {"Первая зарплата", "first_salary", Type::Relic, Cost::Diamonds, 25,
       "Та самая первая зарплата в рамочке. Тратить нельзя — только любоваться."},
      {"Бабушкин рецепт", "grandma_recipe", Type::Relic, Cost::Diamonds, 20,
       "Рецепт пирожков, который передают из поколения в поколение."},
  };
  std::vector<UnoCollecion> cards;
  for (const Row& row : rows) {
    // A fresh card for each row: fields the table lacks, such as isOwn and item, stay as
    // UnoCollecion sets them up.
    UnoCollecion card;
    card.name = row.name;
    card.img = PictureSprite(std::string("cards/") + row.word);
    card.TypeOfCost = row.costType;
    card.cost = row.cost;
    card.more = row.more;
    card.Rare = row.rare;
    card.SaveWord = row.word;
    cards.push_back(std::move(card));
  }
  return cards;
}

std::vector<SpriteRef> CardFrames() {
  // Filled from the commonest rarity up, so the position is the rarity's rank: common is 0, relic
  // is 5.
  std::vector<SpriteRef> frames;
  // The corners and their ornaments keep their shape on a card of any proportions.
  for (const char* rarity : {"common", "uncommon", "rare", "epic", "legendary", "relic"})
    frames.push_back(PictureSprite(std::string("cards/frame_") + rarity, {28, 28, 28, 28}));
  return frames;
}

const std::vector<CardItem>& CardItems() {
  // The first field must equal a card's SaveWord. BuildCardsApp makes a hidden object for each
  // entry and links it to the matching card; an entry without a match would get an object that no
  // card points to.
  static const std::vector<CardItem> items = {
      {"guitar", "GuitarOnWall", "Гитара", {-6.4f, 1.6f, 2.5f}, {0.15f, 1.4f, 0.5f}, {0.65f, 0.4f, 0.2f, 1}},
      {"coffee",
       "CoffeeMachine",
       "Кофемашина",
       {-5.9f, 2.3f, 4.45f},
       {0.5f, 0.6f, 0.4f},
       {0.2f, 0.2f, 0.22f, 1}},
      {"cup", "CupOnShelf", "Кубок", {-1.2f, 2.25f, 4.85f}, {0.3f, 0.5f, 0.3f}, {0.95f, 0.8f, 0.2f, 1}},
  };
  return items;
}
