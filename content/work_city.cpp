/*
 * Builds the day job's part of a scene: an office carrying the JOB component, a panel with a story
 * line and a terms line, and a navigation button that calls Onejob. The ranges are filled in
 * before the panel, since the terms line is put together from them. The panel and the button share
 * that one JOB, which also holds the player's statistics and the label for its stories.
 */
#include "content/content.h"
#include "game/work/job.h"

using namespace ui;

void AddDayJob(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* office =
      WorldBox(scene, kit.world, "Office", {1.5f, 1.5f, 4}, {3, 3, 2}, {0.7f, 0.75f, 0.85f, 1}, "Офис");
  auto* job = office->AddComponent<JOB>();
  job->param = kit.param;
  job->minr_money = 150;
  job->maxr_money = 301;
  job->minr_life = 5;
  job->maxr_life = 11;
  job->minr_eat = 10;
  job->maxr_eat = 21;
  job->minr_smile = 5;
  job->maxr_smile = 16;
  job->one = "Весь день разбирал почту начальника. Кажется, он пишет письма сам себе.";
  job->two = "Починил принтер ударом кулака. Коллеги теперь смотрят на меня с уважением.";
  job->three = "Просидел три часа на совещании. Так и не понял, о чём оно было.";
  job->four = "Пролил кофе на отчёт и переписал его заново. Зато выучил наизусть.";
  job->five = "Начальник похвалил мою таблицу. Наверное, перепутал меня с кем-то.";
  job->six = "Весь день отвечал на звонки клиентов. Голос сел, но план я выполнил.";
  job->seven = "Обедал прямо за компьютером и сделал работу за два дня. Устал страшно.";
  job->vosem = "Опоздал на автобус и бежал до офиса пешком. Зато размялся.";
  job->nine = "Помог новенькому разобраться с программой. Приятно чувствовать себя опытным.";
  job->ten = "Сегодня был тихий день. Даже успел придумать, на что потрачу зарплату.";

  GameObject* storyPanel = Panel(scene, kit.canvas, "OfficeStory", {290, 90, 700, 150}, {1, 1, 1, 0.85f});
  job->storyDisplay = Label(scene, storyPanel, "storyDisplay", {16, 6, 668, 86},
                            "Офис рядом. Один рабочий день — и в кармане зарплата.", 22);
  // What a day at work pays and costs, before the tap: the ranges' upper bounds are never drawn.
  auto span = [](int low, int upTo) { return std::to_string(low) + "–" + std::to_string(upTo - 1); };
  // With the ranges above the line offers 150–300 coins for 10–20 food, 5–10 health and 5–15 mood.
  // The text is put together once, so a range changed later would not show here.
  Label(scene, storyPanel, "Terms", {16, 94, 668, 50},
        "«Работать» — это один день: +" + span(job->minr_money, job->maxr_money) + " монет, еда −" +
            span(job->minr_eat, job->maxr_eat) + ", здоровье −" + span(job->minr_life, job->maxr_life) +
            ", настроение −" + span(job->minr_smile, job->maxr_smile) + ".",
        18, TextAnchor::MiddleCenter, {0.3f, 0.3f, 0.38f, 1});
  // The lambda keeps a bare pointer to the component, so the button must not be pressed after the
  // office is gone.
  MakeButton(scene, kit.navBar, "Onejob", kit.NextNavSlot(), "Работать", [job] { job->Onejob(); });
}
