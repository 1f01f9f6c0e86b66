// The gaming room's right half as the scene builds it: what each toy does when a child taps it, and
// the layout promise that leaves the room's right end (x 6..12) to the coin jar and vending machines.
#include <gtest/gtest.h>

#include <set>

#include "activities/play_drum_sound_script.h"
#include "activities/single_animation_script.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/room_play.h"
#include "world/tap_activity.h"

using namespace platform;
using namespace testing_support;

namespace {
class GamingRoomProps : public RoomScene {
 protected:
  GamingRoomProps() { load("4-Gaming Room"); }
  // Clips started by the tap of the named object (whoever plays them).
  std::vector<std::string> soundsOfATap(const std::string& name) {
    tw->audio().recording()->clear();
    tapObject(name);
    std::vector<std::string> out;
    for (const auto& s : tw->audio().recording()->starts()) out.push_back(s.clip);
    return out;
  }
};
}  // namespace

TEST_F(GamingRoomProps, EveryInstrumentSoundsDifferentAndCountsForTheCassette) {
  std::set<std::string> sounds;
  int instruments = 0;
  for (auto* s : tw->findObjectsOfType<PlayDrumSoundScript>()) {
    SCOPED_TRACE(s->gameObject().name);
    ++instruments;
    EXPECT_TRUE(s->isForHiddenGame);
    const std::vector<std::string> played = soundsOfATap(s->gameObject().name);
    ASSERT_FALSE(played.empty());
    sounds.insert(played.front());
  }
  EXPECT_EQ(instruments, PlayDrumSoundScript::kToUnlock);
  EXPECT_EQ(sounds.size(), static_cast<std::size_t>(PlayDrumSoundScript::kToUnlock));
}

// Every toy a finger can start answers with a sound and a change of its own.
TEST_F(GamingRoomProps, EveryToyAnswersATapWithASound) {
  for (const char* toy : {"ToyCupboardDoor", "WallClock", "WheelButton", "HelliCopter", "Kicker"}) {
    SCOPED_TRACE(toy);
    EXPECT_FALSE(soundsOfATap(toy).empty());
    tw.seconds(3);
  }
  tw.seconds(0.5);
  EXPECT_FALSE(soundsOfATap("JackInTheBox").empty()) << "behind the opened cupboard door";
  EXPECT_FALSE(tw->find("JackInTheBox")->getComponent<Collider2D>()->enabled()) << "popping up";
}

TEST_F(GamingRoomProps, ItsToysKeepToTheRightHalfLeavingTheRightEndFree) {
  for (auto* r : tw->findObjectsOfType<SpriteRenderer>(true)) {
    GameObject& o = r->gameObject();
    const bool toy = o.getComponent<PlayDrumSoundScript>() || o.getComponent<SingleAnimationScript>() ||
                     o.name.starts_with("Cassette") || o.name.starts_with("Wheel") || o.name == "WallClock" ||
                     (o.name.starts_with("Door") && !o.name.starts_with("DoorToLobby")) ||
                     o.name == "BouncyBall" || o.name == "Maracas" ||
                     (o.transform().parent() && o.transform().parent()->gameObject().name == "HelliCopter");
    if (!toy) continue;
    SCOPED_TRACE(o.name);
    const Vec3 at = o.transform().position();
    const float half = r->sprite.size.x / 2;
    EXPECT_GE(at.x - half, 0);
    EXPECT_LE(at.x + half, 6);
  }
}
