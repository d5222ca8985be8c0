#include "game/story/replicks.h"

void Replicks::Say() {
  // A character with nothing to say stays quiet.
  GUARD(!Word.empty(), gameObject().name + " has no lines to say");
  i = Rand().Range(0, static_cast<int>(Word.size()));
  if (Story) Story->text = Word[static_cast<size_t>(i)];
}
