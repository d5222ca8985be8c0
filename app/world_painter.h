#pragma once
// The scene's world seen through its main camera, in 2D: a backdrop split at the horizon, meshes as
// shaded boxes, balls and quads with their captions, sprites, particle effects as swimming specks, and
// video screens as moving pictures. Nearer things cover farther ones.
#include <optional>

#include "app/draw_context.h"
#include "platform/render.h"

void DrawWorld(DrawContext& ctx);

// Where the painter prints a name tag: a pill of fixed size on the screen (y down) around its object's
// position as the camera sees it; nothing when that lies behind the camera.
std::optional<SDL_FRect> NameTagRect(const Camera& camera, const TextMeasurer& measurer, const NameTag& tag);
