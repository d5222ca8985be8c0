#pragma once
// The game in a browser page (app/main_web.cpp).
#include "platform/runtime.h"

// The runtime the page plays; null until the game has started.
Runtime* PageRuntime();
