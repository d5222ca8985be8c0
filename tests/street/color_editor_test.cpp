/*
 * Builds a small tree of tagged images and texts, starts a Color_Editor on its root and checks
 * which colours changed. Below the root, ColorQuad images take colorRetangle and ColorText labels
 * take colorText, and both keep their own alpha.
 */
#include "game/street/color_editor.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

TEST(Color_Editor, ColoursTaggedDescendantsKeepingTheirAlpha) {
  World world;
  GameObject* root = world.Create("Phone");
  root->tag = "ColorQuad";
  auto* rootImage = root->AddComponent<Image>();
  GameObject* a = world.Create("A", root);
  a->tag = "ColorQuad";
  auto* aImage = a->AddComponent<Image>();
  // The alphas here and in the label differ from the theme's 0.9, so the checks can tell a kept
  // alpha from a copied one.
  aImage->color = {0, 0, 0, 0.5f};
  GameObject* deep = world.Create("D", world.Create("C", world.Create("B", root)));  // three levels below
  deep->tag = "ColorQuad";
  auto* deepImage = deep->AddComponent<Image>();
  GameObject* label = world.Create("Label", a);
  label->tag = "ColorText";
  auto* text = label->AddComponent<Text>();
  text->color = {0, 0, 0, 0.25f};
  GameObject* plain = world.Create("Plain", root);
  auto* plainImage = plain->AddComponent<Image>();
  world.Create("Broken", root)->tag = "ColorQuad";  // no image: skipped

  auto* theme = world.Create("Theme")->AddComponent<Color_Editor>();
  theme->parent = root;
  theme->background = world.Create("Background")->AddComponent<Image>();
  theme->colorRetangle = {0.1f, 0.2f, 0.3f, 0.9f};
  theme->colorText = {0.7f, 0.8f, 0.9f, 0.9f};
  theme->colorBackground = {0.4f, 0.5f, 0.6f, 0.7f};
  // Colouring happens at the start, so tree and theme are complete before it.
  world.Begin();

  EXPECT_EQ(aImage->color, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
  EXPECT_EQ(deepImage->color, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(text->color, (Color{0.7f, 0.8f, 0.9f, 0.25f}));
  // The background is reached directly and not by tag; it takes the theme's colour whole, alpha
  // 0.7 included.
  EXPECT_EQ(theme->background->color, (Color{0.4f, 0.5f, 0.6f, 0.7f}));
  EXPECT_EQ(rootImage->color, (Color{1, 1, 1, 1}));  // the root itself is not searched
  EXPECT_EQ(plainImage->color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(world.runtime().log.Contains("Broken is tagged ColorQuad but has no image"));
}
