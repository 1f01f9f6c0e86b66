/*
 * Drives a stream of cars along a road and checks what the spawner does to them: engine volume,
 * speed, turning tyres, removal at the end of the path, standing still in a frozen room and
 * refusal of unusable templates. Each test builds a Road, makes templates on it, hands them to
 * stream() and then runs time. With the default delay the first car comes on the first frame and
 * the next one about 3 s later.
 */
#include "activities/car_spawner_script.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "outdoor_fixture.h"
#include "platform/audio_source.h"
#include "platform/physics/rigidbody2d.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

struct Road : OutdoorFixture {
  // A car template at x with an engine sound and two tyres on kinematic bodies.
  GameObject& carTemplate(const std::string& name, float x, int tyres = 2, bool engine = true,
                          bool tyreBodies = true) {
    GameObject& c = thing(name, tags::car, x);
    if (engine) {
      auto& a = c.addComponent<AudioSource>();
      a.setClip(silentClip(tw.world(), "car_engine", 1));
      a.setLoop(true);
    }
    // Two tyres give Tyre0 at x -0.4 and Tyre1 at 0.4; zero gives a car without tyres. A third
    // would land on top of Tyre1.
    for (int i = 0; i < tyres; ++i) {
      GameObject& t = tw->createObject("Tyre" + std::to_string(i), &c.transform());
      t.tag = tags::tyre;
      t.transform().setLocalPosition({i ? 0.4f : -0.4f, -0.4f, 0});
      if (tyreBodies) t.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    }
    return c;
  }
  // Equal lower and upper bounds take the chance out of delay and height, so tests can count cars
  // by time and expect y to be exactly -4.
  CarSpawnerScript& stream(std::vector<GameObject*> templates, float delay = 3) {
    auto batch = World::ActivationBatch(tw.world());
    auto& s = camera->addComponent<CarSpawnerScript>();
    s.minDelay = s.maxDelay = delay;
    s.minY = s.maxY = -4;
    s.box = *end;
    s.speed = 4;
    s.tyreSpeed = -360;
    for (GameObject* t : templates) s.carsToInstantiate.emplace_back(*t);
    return s;
  }
};

}  // namespace

// A car's engine is as loud as the sound switch was when the car was made, for its whole drive.
TEST(CarSpawnerScript, TheEngineIsSilentWhenTheSoundSwitchWasOffAsTheCarWasMade) {
  struct Case {
    bool soundAtStart;
    float volume;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.soundAtStart ? "sound on" : "sound off");
    Road road;
    // The switch is static and outlives a Road, so each case sets it before the first frame makes
    // a car.
    GameManager::soundState = c.soundAtStart;
    CarSpawnerScript& cars = road.stream({&road.carTemplate("RedCar", -20)});
    road.tw.frames(1);
    ASSERT_EQ(cars.car.size(), 1u);
    GameObject& made = *cars.car[0];
    EXPECT_EQ(made.name, "RedCar");
    auto& engine = *made.getComponent<AudioSource>();
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_FLOAT_EQ(engine.volume(), c.volume);
    GameManager::soundState = !c.soundAtStart;
    road.tw.seconds(1);
    EXPECT_FLOAT_EQ(engine.volume(), c.volume) << "switching later changes no car already driving";
    // 1 + 2.1 s passes the 3 s delay, so a second car exists. The first has driven about 12.4
    // units from -20 and is still far from the end, hence two entries.
    road.tw.seconds(2.1);  // the next car hears the switch as it is now
    ASSERT_EQ(cars.car.size(), 2u);
    // The switch was flipped after the first car, so the expected volume flips as well: 1 becomes
    // 0 and 0 becomes 1.
    EXPECT_FLOAT_EQ(cars.car[1]->getComponent<AudioSource>()->volume(), 1 - c.volume);
  }
}

TEST(CarSpawnerScript, CarsDriveToTheEndWithTurningTyresAndAreLoggedByNameThere) {
  Road road;
  // A delay of 100 s keeps a second car out of the test, so the list is empty once this one has
  // gone.
  CarSpawnerScript& cars = road.stream({&road.carTemplate("BlueCar", -6)}, 100);
  road.tw.seconds(0.5);
  ASSERT_EQ(cars.car.size(), 1u);
  // Held as a Ref, not a plain reference, because the car is destroyed during the test and the Ref
  // then reads as null.
  Ref<GameObject> made = cars.car[0];
  EXPECT_NEAR(made->transform().position().x, -6 + 4 * 0.5, 0.1);
  EXPECT_FLOAT_EQ(made->transform().position().y, -4);
  Transform& tyre = *made->transform().child(0);
  EXPECT_FLOAT_EQ(tyre.gameObject().getComponent<Rigidbody2D>()->angularVelocity(), -360);
  const float before = tyre.eulerAngles().z;
  // At -360 degrees per second this is about 36 degrees, too little to come round to the same
  // angle.
  road.tw.seconds(0.1);
  EXPECT_NE(tyre.eulerAngles().z, before) << "the tyre turns";
  EXPECT_FALSE(road.tw.logged("BlueCar"));
  road.tw.seconds(4);  // 16 units from -6: it has met the trigger at x = 10
  EXPECT_EQ(road.tw.countLogged("BlueCar"), 1);
  EXPECT_EQ(made.get(), nullptr);
  EXPECT_TRUE(cars.car.empty());
}

TEST(CarSpawnerScript, WhileTheRoomIsFrozenCarsStandWithStillTyresAndNoneIsMade) {
  Road road;
  CarSpawnerScript& cars = road.stream({&road.carTemplate("RedCar", -20)}, 1);
  road.tw.seconds(0.5);
  ASSERT_EQ(cars.car.size(), 1u);
  GameObject& made = *cars.car[0];
  road.room->DisableInteractiveItems();
  // Lets the freeze take hold before the position and angle are recorded as the standstill values.
  road.tw.frames(2);
  const Vec3 at = made.transform().position();
  Transform& tyre = *made.transform().child(0);
  const float angle = tyre.eulerAngles().z;
  // Three times the delay of 1 s, so a wait that ran on through the freeze would have made more
  // cars.
  road.tw.seconds(3);
  EXPECT_EQ(cars.car.size(), 1u);
  EXPECT_EQ(made.transform().position(), at);
  EXPECT_FLOAT_EQ(tyre.eulerAngles().z, angle);
  road.room->EnableInteractiveItems();
  // 0.5 s before the freeze and 0.6 s after it pass the 1 s delay. A wait that began anew on
  // waking would not be over yet, so the second car shows that it was resumed.
  road.tw.seconds(0.6);
  EXPECT_EQ(cars.car.size(), 2u);
  EXPECT_GT(made.transform().position().x, at.x);
  EXPECT_FLOAT_EQ(tyre.gameObject().getComponent<Rigidbody2D>()->angularVelocity(), -360);
}

TEST(CarSpawnerScript, ACarTemplateMissingItsEngineOrTyresIsNamedAndLeftOut) {
  struct Case {
    const char* name;
    int tyres;
    bool engine, tyreBodies;
    const char* line;
  };
  // Each row spoils one thing and keeps the rest valid, so the logged line can be traced to a
  // single cause. In the last row both tyres lack a body and the first, Tyre0, is named.
  const Case cases[] = {
      {"Quiet", 2, false, true, "'Quiet' has no audio source for its engine"},
      {"Sled", 0, true, true, "'Sled' has no child tagged \"tyre\""},
      {"Stiff", 2, true, false, "'Stiff' has a tyre 'Tyre0' without a 2D rigid body"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Road road;
    GameObject& bad = road.carTemplate(c.name, -20, c.tyres, c.engine, c.tyreBodies);
    GameObject& good = road.carTemplate("RedCar", -20);
    // The bad template comes first, so the good one has to move up to index 0 when it is left out.
    CarSpawnerScript& cars = road.stream({&bad, &good});
    road.tw.frames(1);
    EXPECT_TRUE(road.tw.logged(std::string("error: CarSpawnerScript on 'Main Camera': carsToInstantiate: ") +
                               c.line + "; it is left out"));
    ASSERT_EQ(cars.carsToInstantiate.size(), 1u);
    EXPECT_EQ(cars.carsToInstantiate[0].get(), &good);
  }
}

TEST(CarSpawnerScript, WithoutAnEndToThePathNothingIsMade) {
  Road road;
  CarSpawnerScript& cars = road.stream({&road.carTemplate("RedCar", -20)});
  // Cleared after stream() has set it but before the first frame, on which a car would otherwise
  // be made.
  cars.box.reset();
  road.tw.seconds(4);
  EXPECT_TRUE(cars.car.empty());
  EXPECT_TRUE(road.tw.logged(
      "error: CarSpawnerScript on 'Main Camera': no box marks the end of the path, so nothing is made"));
}
