// The kitchen's drinks with the family: what a child carries to a mouth is eaten or drunk there,
// whatever room area lies behind the head.
#include <gtest/gtest.h>

#include "activities/is_glass_check.h"
#include "platform/gfx/image.h"
#include "platform/gfx/screenshot.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/scoped_temp_dir.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "support/test_world.h"
#include "world/character_bar_controller.h"
#include "world/character_manager.h"
#include "world/furniture_sounds.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

namespace {

class KitchenDrinks : public RoomScene {
 protected:
  KitchenDrinks() { load("2-Kitchen"); }

  void openBar() {
    tw.seconds(0.9);
    CharacterBarController::instance->characterPanelTransform->gameObject().getComponent<Button>()->click();
    tw.seconds(1.1);
  }
  // Carries the character (held by the middle of its collider) to stand at `feet`.
  CharacterManager& standAt(const std::string& name, Vec3 feet) {
    auto& c = *tw->find(name)->getComponent<CharacterManager>();
    look((c.transform().position().x + feet.x) / 2);  // both in view; the bar goes with the camera
    tw.frames(1);
    const Bounds b = c.gameObject().getComponent<Collider2D>()->bounds();
    const Vec3 grip{b.center.x, b.center.y, 0};
    dragPixels(tw, pixelOf(tw, grip), pixelOf(tw, feet + (grip - c.transform().position())));
    return c;
  }
  int played(const std::string& clip, std::size_t since) {
    const auto sounds = soundsStarted(tw.world());
    int n = 0;
    for (std::size_t i = since; i < sounds.size(); ++i) n += sounds[i] == clip + "@SoundManager";
    return n;
  }
};

}  // namespace

// Mia stands in front of the glass stand (her mouth over it) or of the table (her mouth over the
// table top): the full glass brought from the floor and the banana taken from the table are drunk and
// eaten at her mouth, not put down on what lies behind her head.
TEST_F(KitchenDrinks, WhatIsLetGoOnAMouthOverARoomAreaIsEatenOrDrunkThere) {
  tapObject("OrangeDispenser");
  tw.seconds(3);
  auto* glass = tw->find("glass");
  ASSERT_TRUE(glass->getComponent<IsGlassCheck>()->isCheckGlass) << "the dispenser filled the glass";
  // Onto the floor between the balloon and the toy car.
  const Vec3 floor{1.8f, -2.4f, 0};
  look(0);
  tw.frames(1);
  dragPixels(tw, pixelOf(tw, glass->transform().position()), pixelOf(tw, floor));
  ASSERT_EQ(glass->transform().parent(), nullptr);
  ASSERT_TRUE(glass->getComponent<Interactable>()->isOnGround);
  openBar();

  struct Case {
    const char* what;
    Vec3 feet;
    const char* sound;
  };
  for (const Case& c : {Case{"glass", {-0.85f, -4.7f, 0}, "sip"}, Case{"Banana", {7.3f, -2, 0}, "munch"}}) {
    SCOPED_TRACE(c.what);
    CharacterManager& mia = standAt("Mia", c.feet);
    const Transform& mouth = *mia.mouth.get();
    auto& item = *tw->find(c.what)->getComponent<Interactable>();
    const Transform* home = item.transform().parent();
    const std::size_t before = soundsStarted(tw.world()).size();
    const Vec3 from = item.transform().position();
    look(from.x);
    tw.frames(1);
    dragPixels(tw, pixelOf(tw, from), pixelOf(tw, mouth.position()), 12, 0.3);
    EXPECT_EQ(item.transform().parent(), mouth.child(0)) << "it went onto her mouth";
    tw.seconds(1.5);
    EXPECT_EQ(played(c.sound, before), 1);
    if (auto* vessel = item.gameObject().getComponent<IsGlassCheck>()) {
      EXPECT_FALSE(vessel->isCheckGlass) << "drunk empty";
      EXPECT_EQ(item.transform().parent()->parent()->gameObject().name, "GlassStand") << "back on its stand";
    } else {
      EXPECT_EQ(item.transform().parent(), home) << "back on its point of the table";
    }
    EXPECT_EQ(restingPlace(tw, find(c.what)), "start");
  }
}

// Each dispenser takes a fingertip anywhere on its box, right up to its corners, and nothing of its
// neighbours (the other dispenser, the stove, the crate, the balloon) takes the touch instead.
TEST_F(KitchenDrinks, EachDispenserAnswersAFingerAnywhereOnItsBox) {
  // A full glass on the stand: a tap is only taken (no pour switches the dispensers off).
  tw->find("glass")->getComponent<IsGlassCheck>()->isCheckGlass = true;
  look(tw->find("GlassStand")->transform().position().x);
  for (const char* name : {"OrangeDispenser", "AppleDispenser"}) {
    GameObject& dispenser = *tw->find(name);
    const Bounds box = dispenser.getComponent<Collider2D>()->bounds();
    EXPECT_GE(box.size.x, 1.4f) << name;
    EXPECT_GE(box.size.y, 1.2f) << name;
    const Vec2 inset = Vec2{box.size.x, box.size.y} * 0.5f - Vec2{0.15f, 0.15f};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{0, 0}}) {
      const Vec3 at{box.center.x + corner.x * inset.x, box.center.y + corner.y * inset.y, 0};
      tw.frames(1);
      tw->input().touchDown(0, pixelOf(tw, at));
      tw.frames(1);
      EXPECT_EQ(ItemMover::instance->tappedItem.get(), &dispenser) << name << " at " << at.x << ", " << at.y;
      tw->input().touchUp(0);
      tw.frames(2);
    }
  }
}

// The juice a dispenser pours shows in the glass as it is drawn: an empty glass shows the room
// through it, the filled one the juice's colour half way up its level.
TEST_F(KitchenDrinks, TheJuicePouredShowsInTheGlass) {
  const ScopedTempDir dir;
  const auto juiceColour = [&] {
    const Transform& juice = tw->find("OrangeJuice")->transform();
    const float height = juice.gameObject().getComponent<SpriteRenderer>()->size.y * juice.lossyScale().y;
    const Vec2 at = pixelOf(tw, juice.position() + Vec3{0, height / 2, 0});
    const auto file = dir.path() / "frame.png";
    EXPECT_TRUE(gfx::writeScreenshot(tw.world(), file, 1280, 720));
    gfx::Image frame;
    EXPECT_TRUE(gfx::readPng(file, frame));
    return frame.at(int(at.x), 720 - 1 - int(at.y));
  };
  look(tw->find("GlassStand")->transform().position().x);
  tw.frames(1);
  const gfx::Rgba8 empty = juiceColour();
  tapObject("OrangeDispenser");
  tw.seconds(3);
  ASSERT_TRUE(tw->find("glass")->getComponent<IsGlassCheck>()->isCheckGlass);
  const gfx::Rgba8 full = juiceColour();
  EXPECT_NE(full, empty);
  // The dispenser's orange (#ff9f1c), seen through the glass.
  EXPECT_GT(full.r, 200) << int(full.r) << " " << int(full.g) << " " << int(full.b);
  EXPECT_LT(full.b, 90) << int(full.r) << " " << int(full.g) << " " << int(full.b);
}
