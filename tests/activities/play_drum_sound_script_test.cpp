/*
 * Plays five instruments by tapping them and checks how first performances add up to unlocking a
 * cassette player. Progress lives in the settings store, as a running count, a mark for each
 * counted instrument and a flag for the cassette, so tests imitate earlier visits by writing those
 * values before the first frame. A newly counted instrument raises a numbered badge, and the fifth
 * starts a timed reveal that freezes the room and moves the camera. The waits in the tests add up
 * the delays of that sequence.
 */
#include "activities/play_drum_sound_script.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "core/enable_disable_items.h"
#include "platform/animator.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr float kPerformance = 0.3f;  // each instrument's clip; PlayAgain at its end
// These names also build the settings keys, the sound names and the expected log lines, so
// renaming one means changing the tests that spell it out.
const char* const kNames[] = {"Drum", "Bell", "Horn", "Harp", "Flute"};

// Five hidden-game instruments in a row on the floor (x 0, 2, .. 8), their badges, and a cassette
// player up on the wall at x 12 whose first child is its button (collider off until unlocked).
struct InstrumentRoom {
  InstrumentRoom() {
    auto batch = room.batch();
    cassette = &room.pickable("CassettePlayer", {12, 3}, 1);
    cassette->getComponent<Collider2D>()->setEnabled(false);
    // Dimmed, so that the tests can tell a lit player by its colour turning to full white.
    cassette->getComponent<SpriteRenderer>()->color = {0.4f, 0.4f, 0.4f, 1};
    button = &room.pickable("CassetteButton", {12, 3}, 2, &cassette->transform());
    button->getComponent<Collider2D>()->setEnabled(false);
    auto& burstObject = tw->createObject("Burst");
    burst = &burstObject.addComponent<ParticleSystem>();
    burst->playOnAwake = false;
    items = &tw->createObject("Items").addComponent<EnableDisableItems>();
    items->hasCameraController = false;
    for (int i = 0; i < 5; ++i) {
      GameObject& o = room.pickable(kNames[i], {2.0f * i, -3}, 3);
      // Listing the instruments here lets a freeze of the room switch their colliders off and a
      // lift bring them back.
      items->tapObject.emplace_back(o);
      GameObject& badge = room.pickable(std::string(kNames[i]) + "Number", {2.0f * i, -2}, 5, &o.transform());
      badge.setActive(false);
      // The event sits exactly at the clip's end, so the instrument cannot be tapped again before
      // the whole performance has run.
      auto clip = std::make_shared<const AnimationClip>(
          AnimationClip{.name = "Play",
                        .length = kPerformance,
                        .events = {{.time = kPerformance, .operation = "PlayAgain"}}});
      o.addComponent<Animator>().controller =
          std::make_shared<const AnimatorController>(AnimatorController{.clips = {clip}});
      auto& s = o.addComponent<PlayDrumSoundScript>();
      s.instrumentAnimation = "Play";
      s.instrumentSound = silentClip(tw.world(), std::string("sound_") + kNames[i]);
      s.hasAnimaton = true;
      s.isContinous = false;
      s.isForHiddenGame = true;
      s.cassettePlayer = *cassette;
      s.number = badge;
      // Sprite names count from 1 but the list from 0: index 0 is "n1" and index 4, the last, is
      // "n5".
      for (int n = 1; n <= 5; ++n) s.numberSprite.push_back(Sprite{.name = "n" + std::to_string(n)});
      s.numberSound = silentClip(tw.world(), "badge");
      s.cassetteUnlockSound = silentClip(tw.world(), "unlock");
      s.cassetteUnlock = *burst;
      instrument[i] = &s;
    }
  }
  // Counted on an earlier visit: the stored count and each of those instruments' keys.
  void countedBefore(int stored, const std::vector<int>& which, int mark = 1) {
    tw->settings().setInt("InstrumentPlayed", stored);
    // The key is the object's name, a space and the suffix, as in "Drum isForHiddenGame"; a
    // changed space would leave the instrument uncounted.
    for (int i : which) tw->settings().setInt(std::string(kNames[i]) + " isForHiddenGame", mark);
  }
  // Waits 0.35 s for a clip of 0.3 s, so the instrument is tappable again on return unless the
  // room is frozen.
  void play(int i) {
    room.tap({2.0f * i, -3});
    tw.seconds(kPerformance + 0.05);
  }
  // A count that was not stored reads as 0.
  int count() { return tw->settings().getInt("InstrumentPlayed"); }
  // Needs a badge to be set: do not call it for an instrument whose number was cleared.
  GameObject& badge(int i) { return *instrument[i]->number.get(); }
  std::string badgeSprite(int i) { return badge(i).getComponent<SpriteRenderer>()->sprite.name; }
  bool colliderOn(GameObject& o) { return o.getComponent<Collider2D>()->enabled(); }
  Vec3 cameraAt() { return room.camera.transform().position(); }

  // The world is declared first because the room fixture is built from it.
  TestWorld tw;
  RoomFixture room{tw};
  GameObject* cassette = nullptr;
  GameObject* button = nullptr;
  ParticleSystem* burst = nullptr;
  EnableDisableItems* items = nullptr;
  PlayDrumSoundScript* instrument[5]{};
};

}  // namespace

TEST(Instruments, EachCountsOnceEverWithTheBadgeOfItsTurnWhateverCountIsStored) {
  struct Case {
    const char* what;
    int stored;
    std::vector<int> countedBefore;
    int played;
    const char* badge;  // nullptr: the badge does not rise
    int countAfter;
    const char* errorLine;  // nullptr: none
    int mark = 1;           // what the earlier visit stored under an instrument's key
  };
  // The stored count picks the sprite and then goes up by one: 3 shows "n4" and becomes 4. Bad
  // counts are bounded at both ends: -7 is taken as 0, giving "n1" and 1, while 99 shows the last
  // badge and still becomes 100. INT_MAX stays as it is, since adding one would overflow.
  const Case cases[] = {
      {"the first ever", 0, {}, 0, "n1", 1, nullptr},
      {"the fourth, after three", 3, {1, 2, 3}, 0, "n4", 4, nullptr},
      {"one counted on an earlier visit", 2, {0, 4}, 0, nullptr, 2, nullptr},
      {"one marked counted with another value", 1, {0}, 0, nullptr, 1, nullptr, 7},
      {"a negative count in the file", -7, {}, 2, "n1", 1, "error: InstrumentPlayed was -7: counted from 0"},
      {"a count past the badges",
       99,
       {},
       2,
       "n5",
       100,
       "error: Horn: no badge number for count 99, showing number 4"},
      {"the largest count there is",
       INT_MAX,
       {},
       1,
       "n5",
       INT_MAX,
       "error: Bell: no badge number for count 2147483647, showing number 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstrumentRoom r;
    r.countedBefore(c.stored, c.countedBefore, c.mark);
    r.tw.frames(1);
    r.play(c.played);
    EXPECT_EQ(r.count(), c.countAfter);
    // Any value other than zero marks an instrument as counted, which is why a stored 7 must work
    // like a 1.
    EXPECT_NE(r.tw->settings().getInt(std::string(kNames[c.played]) + " isForHiddenGame"), 0);
    EXPECT_EQ(r.badge(c.played).activeSelf(), c.badge != nullptr);
    if (c.badge) {
      EXPECT_EQ(r.badgeSprite(c.played), c.badge);
    }
    std::vector<std::string> errors;
    for (const std::string& line : r.tw.logLines())
      if (line.starts_with("error: ")) errors.push_back(line);
    // Comparing the whole list also fails a case that logs an error it should not.
    EXPECT_EQ(errors, c.errorLine ? std::vector<std::string>{c.errorLine} : std::vector<std::string>{});
    // Played again at once: it has counted and never counts again.
    r.tw.seconds(3);
    r.play(c.played);
    EXPECT_EQ(r.count(), c.countAfter);
  }
}

TEST(Instruments, TheBadgeRisesOneUnitInASecondAndFadesASecondAfterLanding) {
  InstrumentRoom r;
  r.tw.frames(1);
  const Vec3 start = r.badge(3).transform().position();
  r.play(3);
  ASSERT_TRUE(r.badge(3).activeSelf());
  r.tw.seconds(1);
  EXPECT_NEAR(r.badge(3).transform().position().y, -1, 1e-4);
  EXPECT_NEAR(start.y, -2, 1e-4);
  EXPECT_EQ(soundsStarted(r.tw.world()).back(), "badge@SoundManager");
  // The badge still stands about 0.9 s after the landing check; the next 0.7 s take in the rest of
  // the pause and the fade.
  r.tw.seconds(0.9);
  EXPECT_TRUE(r.badge(3).activeSelf());
  r.tw.seconds(0.7);
  EXPECT_FALSE(r.badge(3).activeSelf());
}

TEST(Instruments, ANonContinuousOneIgnoresTapsUntilItsPerformanceEnds) {
  InstrumentRoom r;
  r.tw.frames(1);
  r.room.tap({0, -3});
  EXPECT_FALSE(r.colliderOn(r.instrument[0]->gameObject()));
  // Cleared so that the empty list below speaks for the second tap alone.
  r.tw->audio().recording()->clear();
  r.room.tap({0, -3});
  EXPECT_EQ(soundsStarted(r.tw.world()), std::vector<std::string>{});
  r.tw.seconds(kPerformance);
  EXPECT_TRUE(r.colliderOn(r.instrument[0]->gameObject()));
  r.room.tap({0, -3});
  EXPECT_EQ(soundsStarted(r.tw.world()), std::vector<std::string>{"sound_Drum@SoundManager"});
}

// Four counted on earlier visits; the fifth, once its badge has landed, freezes the room, glides
// the camera to the cassette player, lights it with particles and a sound, and comes back.
TEST(Instruments, TheFifthGlidesTheCameraToTheCassetteLightsItAndComesBack) {
  InstrumentRoom r;
  r.countedBefore(4, {0, 1, 2, 3});
  // An off-centre start, so that coming back to x = 3 cannot be confused with a return to the
  // origin.
  r.room.camera.transform().setPosition({3, 0.5f, -10});
  r.tw.frames(1);
  r.play(4);
  r.tw.seconds(1);  // the badge has landed
  // The unlock is already stored here, before the camera has reached the player.
  EXPECT_EQ(r.tw->settings().getInt("CassettePlayer"), 1);
  EXPECT_FALSE(r.colliderOn(r.instrument[0]->gameObject())) << "the room is frozen for the reveal";
  r.tw.seconds(1 + 0.5 + 0.05);  // CassetteUnlock after 1 s, the glide over gameSpeed
  EXPECT_NEAR(r.cameraAt().x, 12, 1e-4);
  // The player hangs at y = 3, yet the camera keeps its own height and depth: the glide changes x
  // alone.
  EXPECT_NEAR(r.cameraAt().y, 0.5f, 1e-4);
  EXPECT_NEAR(r.cameraAt().z, -10, 1e-4);
  EXPECT_TRUE(r.burst->isPlaying());
  EXPECT_NEAR(r.burst->transform().position().x, 12, 1e-4);
  EXPECT_EQ(soundsStarted(r.tw.world()).back(), "unlock@SoundManager");
  EXPECT_EQ(r.cassette->getComponent<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
  // Lit but not yet tappable: the button waits until the camera is back.
  EXPECT_FALSE(r.colliderOn(*r.button));
  r.tw.seconds(1 + 0.5 + 0.05);  // RetractCamera after 1 s, back over gameSpeed
  EXPECT_NEAR(r.cameraAt().x, 3, 1e-4);
  EXPECT_TRUE(r.colliderOn(*r.button)) << "the cassette can be tapped";
  EXPECT_TRUE(r.colliderOn(r.instrument[0]->gameObject())) << "the room wakes";
  EXPECT_FALSE(r.badge(4).activeSelf());
}

TEST(Instruments, TheGlideStaysWithinTheRoomCamerasLimits) {
  InstrumentRoom r;
  auto& pan = r.room.camera.gameObject().addComponent<CameraController>();
  r.countedBefore(4, {0, 1, 2, 3});
  r.tw.frames(1);
  // Without this the test would prove nothing, because a limit of 12 or more would let the camera
  // reach the player anyway.
  ASSERT_LT(pan.maximum_CameraX, 12);
  r.play(4);
  // Landing 1 s, pause 1 s and glide 0.5 s make 2.5 s; at 2.6 s the camera has arrived and its
  // return, a second later, has not begun.
  r.tw.seconds(2.6);
  EXPECT_NEAR(r.cameraAt().x, pan.maximum_CameraX, 1e-4);
}

TEST(Instruments, ACassetteUnlockedOnAnEarlierRunStartsLitAndNothingCounts) {
  InstrumentRoom r;
  r.countedBefore(5, {0, 1, 2, 3, 4});
  r.tw->settings().setInt("CassettePlayer", 1);
  r.tw.frames(1);
  EXPECT_EQ(r.cassette->getComponent<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(r.colliderOn(*r.button));
  for (int i = 0; i < 5; ++i) {
    r.play(i);
    EXPECT_FALSE(r.badge(i).activeSelf());
  }
  EXPECT_EQ(r.count(), 5);
}

TEST(Instruments, OneWithoutItsBadgeSaysSoOnceAndIsNotCounted) {
  InstrumentRoom r;
  // Cleared before the first frame, because the missing badge is reported at the start and not at
  // the tap.
  r.instrument[2]->number = {};
  r.tw.frames(1);
  EXPECT_EQ(
      r.tw.countLogged("error: Horn counts towards the cassette but has no number badge: it is not counted"),
      1);
  r.play(2);
  EXPECT_EQ(r.count(), 0);
}

// Whatever the order, and however often each is played, the badges count 1 to 5 in the order the
// instruments were first played, and the fifth new one alone unlocks the cassette, once.
TEST(Instruments, InAnyOrderTheBadgesCountUpAndOnlyTheFifthNewOneUnlocks) {
  // In the last order the new instruments are the 1st, 3rd, 6th, 7th and 10th plays; the repeats
  // between them must leave the count alone.
  const std::vector<std::vector<int>> orders{
      {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 0, 4, 1, 3}, {0, 0, 1, 0, 1, 2, 3, 3, 2, 4, 4, 0}};
  for (const std::vector<int>& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    InstrumentRoom r;
    r.tw.frames(1);
    int counted = 0;
    for (int i : order) {
      // Read before playing, because the flag goes off once the instrument has counted.
      const bool isNew = r.instrument[i]->isForHiddenGame;
      r.play(i);
      if (isNew) {
        ++counted;
        EXPECT_EQ(r.badgeSprite(i), "n" + std::to_string(counted));
      }
      EXPECT_EQ(r.count(), counted);
      if (counted < 5) {
        EXPECT_EQ(r.tw->settings().getInt("CassettePlayer"), 0) << "not before the fifth";
      }
      // The reveal takes about 4 s (1 to land, 1 of pause, 0.5 out, 1 of pause, 0.5 back), so a
      // shorter wait after the fifth would send the next tap into a frozen room.
      r.tw.seconds(counted == 5 ? 5 : 2.5);
    }
    EXPECT_EQ(r.tw->settings().getInt("CassettePlayer"), 1);
    int unlocks = 0;
    for (const std::string& clip : soundsStarted(r.tw.world())) unlocks += clip == "unlock@SoundManager";
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(r.colliderOn(*r.button));
  }
}

TEST(Instruments, APerformanceEndingUnderAPopUpLeavesTheInstrumentLiveOnceTheRoomWakes) {
  InstrumentRoom r;
  r.tw.frames(1);
  r.room.tap({0, -3});
  // The tap has already switched the collider off when the freeze begins, so putting back the
  // state found at that moment would leave the instrument dead.
  r.items->DisableInteractiveItems();
  r.tw.seconds(kPerformance + 0.1);
  // The clip ended at 0.3 s, inside this 0.4 s wait, and its end must not wake an instrument in a
  // frozen room.
  EXPECT_FALSE(r.colliderOn(r.instrument[0]->gameObject()));
  r.items->EnableInteractiveItems();
  EXPECT_TRUE(r.colliderOn(r.instrument[0]->gameObject()));
}
