/*
 * Moves the exchange rate in an endless one-second loop that also refreshes the wallet's labels,
 * while a purchase trades one diamond at the current rate.
 */
#include "game/shops/atm_machine.h"

#include "game/core/point.h"

void ATMmachine::Start() {
  cost = Rand().Range(50, 900);
  StartRoutine(exchangeRate());
}

// A rate of 995 changed by 9 gives 1004 and is held at 1000; 52 changed by -5 is raised to 50.
int ATMmachine::NextRate(int rate, int change) {
  rate += change;
  if (rate >= 1000) return 1000;
  if (rate <= 50) return 50;
  return rate;
}

Routine ATMmachine::exchangeRate() {
  for (;;) {
    if (param) {
      SetText(yourmoney, Point::SetPoints(std::to_string(param->money)));
      SetText(yourdiamonds, Point::SetPoints(std::to_string(param->diamonds)));
    }
    cource = Rand().Range(-10, 10);
    cost = NextRate(cost, cource);
    // Shown before the wait, so a purchase pays the displayed rate.
    SetText(exchange, Point::SetPoints(std::to_string(cost)));
    co_await Wait(1);
  }
}

void ATMmachine::Buy() {
  GUARD(param != nullptr, "the cash machine has no wallet");
  if (param->diamonds <= 0) {
    PlayOnce(source, clip);
    return;
  }
  PlayOnce(source, Buyclip);
  param->money = AddSaturated(param->money, cost);
  param->Note();
  param->Save();
  param->diamonds = AddSaturated(param->diamonds, -1);
  param->Note();
  param->Save();
}
