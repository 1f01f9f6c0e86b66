// The house's touch sounds in play: a thing dropped on the floor knocks, a character let go of
// plops, a garment put on rustles; each once, and none while the sound switch is off.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/game_manager.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "support/character_fixture.h"
#include "world/cloth_attacher_objects.h"
#include "world/furniture_sounds.h"
#include "world/sort_order_script.h"

using namespace platform;
using testing_support::CharacterFixture;
using testing_support::TestWorld;

namespace {

// A room with a floor (x -5..5, y -5..-3), Amy out on it and one of her dresses on a rack above, the
// sound manager carrying the house's touch sounds under their own names.
struct Room {
  TestWorld tw;
  CharacterFixture f{tw};
  CharacterManager& amy = f.inRoom("Amy", {-3, -3.5f});
  Interactable* ball = nullptr;

  Room() {
    amy.isFemale = true;
    auto batch = f.room.batch();
    SoundManager& sounds = f.room.sounds;
    sounds.buttonClick = testing_support::silentClip(tw.world(), "click");
    sounds.floorDropSound = testing_support::silentClip(tw.world(), "thud");
    sounds.dressUpSound = testing_support::silentClip(tw.world(), "rustle");
    sounds.characterDropSound = testing_support::silentClip(tw.world(), "plop");
    ball = &f.room.item("Ball", {2, 2});
    auto& garment = tw->createObject("Dress1", &tw->createObject("Rack").transform());
    garment.transform().setPosition({-2, 2, 0});
    garment.tag = "femaleDress";
    garment.addComponent<SpriteRenderer>(Sprite{"garment", {1, 1}}).sortingLayerName = "Default_Layer";
    garment.addComponent<BoxCollider2D>();
    garment.addComponent<SortOrderScript>();
    auto& cloth = garment.addComponent<ClothAttacherObjects>();
    cloth.targetObjectTag = "Character";
    cloth.currentIndexHolding = 1;
  }

  // The touch sounds started, as "clip@object".
  std::vector<std::string> touchSounds() {
    static const std::set<std::string> kSet = {"click@SoundManager", "thud@SoundManager",
                                               "rustle@SoundManager", "plop@SoundManager"};
    std::vector<std::string> out;
    for (const auto& s : testing_support::soundsStarted(tw.world()))
      if (kSet.contains(s)) out.push_back(s);
    return out;
  }
};

}  // namespace

TEST(TouchSounds, EachDropAnswersOnceWithItsOwnSoundAndNoneWithTheSoundSwitchOff) {
  struct Case {
    const char* what;
    std::function<void(Room&)> touch;
    std::vector<std::string> heard;
  } cases[] = {
      {"a ball dropped right on the floor",
       [](Room& r) {
         r.f.room.drag({2, 2}, {2, -4});
       },
       {"thud@SoundManager"}},
      // It falls for half a second and knocks as it lands.
      {"a ball let go of above the floor",
       [](Room& r) {
         r.f.room.drag({2, 2}, {2, 0});
       },
       {"thud@SoundManager"}},
      {"a ball dropped on the sky over nothing",
       [](Room& r) {
         r.f.room.drag({2, 2}, {8, 3});
       },
       {}},
      {"Amy put down on the floor",
       [](Room& r) {
         r.f.room.drag({-3, -3.5f}, {1, -3.5f});
       },
       {"plop@SoundManager"}},
      // Her fall onto the floor is part of the same drop: no knock after the plop.
      {"Amy let go of above the floor",
       [](Room& r) {
         r.f.room.drag({-3, -3.5f}, {1, 0});
       },
       {"plop@SoundManager"}},
      {"Amy's dress put on her",
       [](Room& r) {
         r.f.room.drag({-2, 2}, {-3, -3.5f});
       },
       {"rustle@SoundManager"}},
  };
  for (const bool soundOn : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (soundOn ? ", sound on" : ", sound off"));
      Room r;
      GameManager::soundState = soundOn;
      r.tw.frames(1);
      c.touch(r);
      r.tw.seconds(1);
      EXPECT_EQ(r.touchSounds(), soundOn ? c.heard : std::vector<std::string>{});
    }
  }
}
