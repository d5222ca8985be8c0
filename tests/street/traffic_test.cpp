/*
 * Covers both halves of the street's traffic. CreateCars keeps the drawn interval in x, spawns a
 * car when it has passed and draws again; Car moves along z by its speed on each physics step
 * until it meets a collider tagged DestroyCar. CarKind makes the templates for both.
 */
#include "game/street/traffic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/support/world.h"

namespace {
Prefab CarKind(const std::string& name, float speed) {
  // name and speed are captured by value, because the prefab runs after CarKind has returned.
  return [name, speed](Scene& scene, GameObject* parent) {
    GameObject* car = scene.CreateObject(name, parent);
    car->transform.localEulerAngles = {0, 90, 0};  // the template's own turn is dropped at the spawn
    car->AddComponent<Collider>()->isTrigger = true;
    car->AddComponent<Car>()->speed = speed;
    return car;
  };
}

int CountNamed(World& world, const std::string& name) {
  int n = 0;
  // Objects marked destroyed are left out, so the count holds even while they are still listed.
  for (const auto& obj : world.scene().Objects()) n += !obj->destroyed() && obj->name == name;
  return n;
}
}  // namespace

TEST(CreateCars, IntervalsStayWithinMinAndBelowMax) {
  CreateCars spawn;
  // The last value is the largest double below 1: 10 + 10 × r is then so near 20 that rounding to
  // float would give 20.
  for (double r : {0.0, 0.25, 0.5, 0.999, std::nextafter(1.0, 0.0)}) {
    float x = spawn.Interval(r);
    EXPECT_GE(x, 10.0f) << r;
    EXPECT_LT(x, 20.0f) << r;  // even where rounding to float would reach 20
  }
  EXPECT_FLOAT_EQ(spawn.Interval(0.5), 15.0f);
}

TEST(CreateCars, SendsTheOnlyKindAtDrawnIntervalsFirstOneIntervalAfterStart) {
  World world;
  GameObject* point = world.Create("CreateCars");
  point->transform.localPosition = {3, 0.5f, -30};
  auto* spawn = point->AddComponent<CreateCars>();
  // Speed 0 keeps each bus at the spawn point, where its position can be compared.
  spawn->cars = {CarKind("Bus", 0)};
  world.Begin();
  float first = spawn->x;
  EXPECT_GE(first, 10.0f);
  EXPECT_LT(first, 20.0f);
  // Stops 0.1 s short of the interval; the next 0.2 s cross it.
  world.Advance(first - 0.1);
  EXPECT_EQ(CountNamed(world, "Bus"), 0);  // not at once
  world.Advance(0.2);
  ASSERT_EQ(CountNamed(world, "Bus"), 1);
  GameObject* bus = world.scene().Find("Bus");
  EXPECT_EQ(bus->transform.position(), (Vector3{3, 0.5f, -30}));
  EXPECT_EQ(bus->transform.localEulerAngles, (Vector3{}));

  std::set<float> intervals{first};
  // Five minutes at 60 frames a second: intervals of 10 to 20 s give about 15 to 30 draws, hence
  // more than 10 different values.
  for (int i = 0; i < 300 * 60; ++i) {
    world.Frame();
    intervals.insert(spawn->x);
  }
  EXPECT_GT(intervals.size(), 10u);
  for (float x : intervals) {
    EXPECT_GE(x, 10.0f);
    EXPECT_LT(x, 20.0f);
  }
  EXPECT_EQ(CountNamed(world, "Bus"), static_cast<int>(world.scene().FindObjectsOfType<Car>().size()));
}

TEST(Car, DrivesAlongTheDepthAxisEachPhysicsStepUntilADestroyCarZone) {
  World world;
  auto* car = world.scene().Instantiate(CarKind("Car", 0.1f), Vector3{0, 0, 0});
  // The reference turns false once the object is gone, so it is asked before the raw pointer is
  // used.
  Ref<GameObject> carRef(car);
  GameObject* lamp = world.Create("Lamp");  // something else on the way
  lamp->transform.localPosition = {0, 0, 3};
  lamp->AddComponent<Collider>();
  GameObject* end = world.Create("End");
  end->tag = "DestroyCar";
  end->transform.localPosition = {0, 0, 10};
  end->AddComponent<Collider>();
  world.Begin();
  world.Advance(1.0);  // 50 physics steps
  ASSERT_TRUE(carRef);
  // 50 steps of 0.1 make 5, and the margin is two and a half steps. The lamp at 3 has been passed
  // by then.
  EXPECT_NEAR(car->transform.position().z, 5.0f, 0.25f);
  EXPECT_EQ(car->transform.position().x, 0);
  world.Advance(1.0);
  EXPECT_FALSE(carRef);  // removed in the zone; the lamp did nothing
}

TEST(Car, WithoutAnEndZoneDrivesOnForever) {
  World world;
  auto* car = world.scene().Instantiate(CarKind("Car", -0.2f), Vector3{6, 0, 0});
  Ref<GameObject> carRef(car);
  world.Begin();
  world.Advance(60);
  ASSERT_TRUE(carRef);
  // 60 s hold 3000 steps of -0.2, which make -600; the bound leaves 50 steps to spare.
  EXPECT_LT(car->transform.position().z, -590);
}
