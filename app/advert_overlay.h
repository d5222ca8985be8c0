#pragma once
// The advertising service's advert as the window shows it, above the whole game: a dark card over the
// screen with a little film about the game, the countdown to the reward and, once the advert may be
// closed, the close button; a banner is a thin strip at its edge. The pointer asks the same geometry
// where the close button and the banner lie.
#include <string>

#include "app/draw_context.h"
#include "platform/ads.h"

// The runtime's advertising service when it is the local one (the one that shows its adverts), else null.
LocalAdService* LocalAds(Runtime& runtime);

// Screen pixels of the reference canvas, y down.
SDL_FRect AdvertCloseRect();
// The banner's strip at the service's alignment; empty while no banner shows.
SDL_FRect AdvertBannerRect(const LocalAdService& ads);
// "Награда через 12 с" (whole seconds, rounded up); "Награда получена" once the countdown has run out.
std::string AdvertCountdown(float secondsLeft);

// Draws the banner and the advert over everything drawn so far, or nothing while neither shows;
// `closeHeld`: the player holds the close button down.
void DrawAdvert(DrawContext& ctx, const LocalAdService& ads, bool closeHeld);
