#pragma once
// The scene's world seen through its main camera, in 2D: a backdrop split at the horizon, meshes as
// shaded boxes, balls and quads with their captions, sprites, particle effects as swimming specks, and
// video screens as moving pictures. Nearer things cover farther ones.
#include "app/draw_context.h"

void DrawWorld(DrawContext& ctx);
