#include "platform/animator.h"

#include <gtest/gtest.h>

#include <cmath>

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

float Distance(Vector3 a, Vector3 b) {
  return (a - b).Length();
}

// A flight read off its state's clock: at rest on its keys, eased between them, looping with a looping
// state, and still where a state without keys left it.
TEST(AnimatorPath, PutsItsObjectWhereTheStatesTimeSays) {
  World world;
  GameObject* holder = world.Create("Drone");
  GameObject* body = world.Create("Body", holder);
  auto* anim = holder->AddComponent<Animator>();
  anim->AddState("Away");
  AnimatorState& hover = anim->AddState("Hover", 2);
  hover.loop = true;
  anim->AddState("Fly", 3);
  auto* path = holder->AddComponent<AnimatorPath>();
  path->animator = anim;
  path->moved = &body->transform;
  const Vector3 a{0, 0, 0}, b{4, 2, 0}, c{4, 2, -6};
  path->keys["Hover"] = {{0, a}, {1, a + Vector3{0, 1, 0}}, {2, a}};
  path->keys["Fly"] = {{0.5, a}, {1.5, b}, {2.5, c}};
  body->transform.localPosition = {9, 9, 9};
  world.Begin();

  // No keys for the resting state: the object stays put.
  world.Advance(0.5);
  EXPECT_EQ(body->transform.localPosition, (Vector3{9, 9, 9}));

  anim->Play("Fly");
  struct Moment {
    double time;
    Vector3 at;
  };
  // Before the first key, on the keys, halfway between two (eased, so exactly the middle), after the last.
  for (const Moment& m : {Moment{0.25, a}, Moment{0.5, a}, Moment{1.0, (a + b) * 0.5f}, Moment{1.5, b},
                          Moment{2.0, (b + c) * 0.5f}, Moment{2.9, c}}) {
    const double step = m.time - anim->stateTime();
    world.Advance(step);
    EXPECT_LT(Distance(body->transform.localPosition, AnimatorPath::At(path->keys["Fly"], anim->stateTime())),
              1e-4f);
    EXPECT_LT(Distance(body->transform.localPosition, m.at), 0.1f) << "at " << m.time;
  }
  // Eased: a quarter of the way in time is less than a quarter of the way there.
  EXPECT_LT(AnimatorPath::At(path->keys["Fly"], 0.75).x, 1.0f);
  EXPECT_GT(AnimatorPath::At(path->keys["Fly"], 0.75).x, 0.0f);

  // A looping state's path comes round again with it.
  anim->Play("Hover");
  world.Advance(1.0);
  const float top = body->transform.localPosition.y;
  world.Advance(2.0);
  EXPECT_NEAR(body->transform.localPosition.y, top, 0.02f);
  EXPECT_GT(top, 0.9f);
}
}  // namespace
