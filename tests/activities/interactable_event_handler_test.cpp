/*
 * Holds a thing with a finger and checks that InteractableEventHandler tilts it, runs its
 * particles and sound, and undoes all three on release. A second test puts the handler on an
 * object without an Interactable and expects one logged error.
 */
#include "activities/interactable_event_handler.h"

#include <gtest/gtest.h>

#include "platform/particle_system.h"
#include "platform/transform.h"
#include "support/room_fixture.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

TEST(InteractableEventHandler, TiltsWhileHeldWithItsParticlesAndLoopAndTiltsBackWhenLetGo) {
  TestWorld tw;
  RoomFixture room{tw};
  InteractableEventHandler* shaker = nullptr;
  ParticleSystem* grains = nullptr;
  room.ground("Floor", {0, -4}, {20, 1});
  {
    auto batch = room.batch();
    Interactable& item = room.item("Maracas", {0, -3.5f});
    item.transform().setLocalRotation(quatFromZDegrees(10));
    // The tilt back ends at this rotation, so the 10 degrees tell it apart from a return to zero.
    item.originalRotation = item.transform().localRotation();
    grains = &tw->createObject("Grains", &item.transform()).addComponent<ParticleSystem>();
    grains->playOnAwake = false;
    shaker = &item.gameObject().addComponent<InteractableEventHandler>();
    shaker->rotationAngle = 40;
    shaker->grainPS = *grains;
    shaker->soundToPlay = silentClip(tw.world(), "rattle", 0.5);
  }
  tw.frames(1);
  room.touchDown({0, -3.5f});
  tw.seconds(0.6);
  // The angle is a target and not an addition: from 10 it ends at 40, not 50.
  EXPECT_NEAR(shaker->transform().eulerAngles().z, 40, 0.1f);
  EXPECT_TRUE(grains->isPlaying());
  EXPECT_EQ(soundsPlaying(tw.world()), std::vector<std::string>{"rattle@SoundManager"});
  room.release();
  tw.seconds(0.3);
  EXPECT_NEAR(shaker->transform().eulerAngles().z, 10, 0.1f);
  // Asks about emission, since grains already in the air may outlive the release.
  EXPECT_FALSE(grains->isEmitting());
  EXPECT_EQ(soundsPlaying(tw.world()), std::vector<std::string>{});
}

TEST(InteractableEventHandler, OnAThingThatCannotBeCarriedSaysSoOnce) {
  TestWorld tw;
  RoomFixture room{tw};
  {
    auto batch = room.batch();
    room.pickable("Lamp", {0, 0}).addComponent<InteractableEventHandler>();
  }
  // Two frames, so an error repeated every frame would count 2.
  tw.frames(2);
  EXPECT_EQ(tw.countLogged("error: Lamp tilts when held but is no Interactable: it never tilts"), 1);
}
