#pragma once
// Dressing a scene in its pictures (docs/art.md): which picture each object wears, the scenery that is only
// seen, the viewpoints' backdrops and the captions that a scene's captions switch shows.
#include <string>

#include "content/scene_kit.h"
#include "platform/render.h"

// The object wears the picture in place of its shape.
PictureRenderer* Wear(GameObject* obj, const std::string& picture, PictureFit fit = PictureFit::Stand);
// The object's look drawn in a box of its own, `size` world units centred `offset` from the object's
// position, for a picture that reaches past the object's box (the open laptop over its flat box, a shelf
// with its brackets). The object's own shape is no longer drawn, and its collider grows to take in the look,
// so a tap lands wherever the object is drawn.
PictureRenderer* WearAround(GameObject* obj, const std::string& picture, Vector3 size, Vector3 offset = {},
                            PictureFit fit = PictureFit::Stand);
// A pictured object that is only seen, never tapped: `size` world units centred `offset` world units from
// its parent's position (the scene's world is at the origin). It shows and hides with its parent.
GameObject* Scenery(GameObject* parent, const std::string& name, const std::string& picture, Vector3 size,
                    Vector3 offset, PictureFit fit = PictureFit::Stand);
// The viewpoint's composed picture behind everything it sees.
void SetBackdrop(GameObject* camera, const std::string& picture);
// A caption `lift` world units above the object's centre; it hides with the object.
GameObject* CaptionOver(GameObject* obj, const std::string& text, float lift);
// A sprite showing a picture, for UI images (cards, goods, icons); with a border (canvas units of the
// picture) a frame whose edges keep their size while its middle stretches over the image.
SpriteRef PictureSprite(const std::string& picture, Sprite::Edges border = {});
