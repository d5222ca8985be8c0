/*
 * Start gathers the tagged images and texts by walking the whole tree below parent, then paints
 * them. The lists are emptied first, so a repeated Start does not collect twice.
 */
#include "game/street/color_editor.h"

#include "platform/log.h"

void Color_Editor::Collect(GameObject& object) {
  for (Transform* child : object.transform.children()) {
    GameObject& c = child->gameObject();
    if (c.tag == "ColorQuad") {
      if (auto* image = c.GetComponent<Image>())
        Ilist.push_back(image);
      else
        LogWarning("Color_Editor: " + c.Path() + " is tagged ColorQuad but has no image");
    } else if (c.tag == "ColorText") {
      if (auto* text = c.GetComponent<Text>())
        Tlist.push_back(text);
      else
        LogWarning("Color_Editor: " + c.Path() + " is tagged ColorText but has no text");
    }
    // Descends whether or not the child matched, so tagged objects nested in others are found too.
    Collect(c);
  }
}

void Color_Editor::Start() {
  Ilist.clear();
  Tlist.clear();
  if (parent) Collect(*parent);
  if (background) background->color = colorBackground;
  // Images and texts keep their own alpha.
  for (Image* image : Ilist)
    image->color = {colorRetangle.r, colorRetangle.g, colorRetangle.b, image->color.a};
  for (Text* text : Tlist) text->color = {colorText.r, colorText.g, colorText.b, text->color.a};
}
