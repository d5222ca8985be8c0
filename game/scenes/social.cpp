/*
 * Passes the chosen address to the platform's web service.
 */
#include "game/scenes/social.h"

#include "platform/runtime.h"

void social::Open(const std::string& url) {
  runtime().web().OpenUrl(url);
}
