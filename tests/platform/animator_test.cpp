#include "platform/animator.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
TEST(Animator, RestsInItsFirstStateOrTheOneSetAsDefault) {
  World world;
  auto* anim = world.Create("Phone")->AddComponent<Animator>();
  anim->AddState("Hidden");
  anim->AddState("In", 0.5).next = "Shown";
  anim->AddState("Shown");
  EXPECT_EQ(anim->defaultState(), "Hidden");
  anim->Play("In");
  EXPECT_EQ(anim->defaultState(), "Hidden");
  anim->SetDefaultState("Shown");
  EXPECT_EQ(anim->defaultState(), "Shown");
  EXPECT_EQ(anim->currentState(), "Shown");
}
}  // namespace
