/*
 * Hmmm plays a random phrase and sets isSpeak; the Speak routine clears it after the phrase's
 * length, and until then further calls play nothing.
 */
#include "game/street/shop_human.h"

#include "platform/runtime.h"

void ShopHuman::Hmmm() {
  // An assistant with no phrases stays silent.
  GUARD(!Hmm.empty(), "the assistant has no phrases");
  i = Rand().Range(0, static_cast<int>(Hmm.size()));
  if (isSpeak) return;
  const ClipRef& phrase = Hmm[static_cast<size_t>(i)];
  GUARD(phrase != nullptr && Rot != nullptr, "phrase " + std::to_string(i) + " or the voice is missing");
  Rot->PlayOneShot(phrase);
  isSpeak = true;
  StartRoutine(Speak(phrase->length));
}

Routine ShopHuman::Speak(float seconds) {
  co_await Wait(seconds);
  isSpeak = false;
}
