/*
 * Tests the order in which the render system lists its items and when it tells behaviours that
 * their sprite came into view or left it. Draw order is read straight from the draw list.
 * Visibility is settled while frames run, so those tests change something, advance frames, and
 * then compare isVisible() and the callback counts. The default camera sees about 8.9 units to
 * each side and 5 up and down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/sorting_layer.h"
#include "platform/sprite_renderer.h"
#include "render_helpers.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Gives the names in the order they are drawn, with a space after each one, the last included.
std::string drawOrder(World& w) {
  std::string s;
  for (const DrawItem& item : w.render().drawList()) s += item.component->gameObject().name + " ";
  return s;
}

// Separate counters for entering and leaving, so that repeated calls show up as well as missing
// ones.
struct VisibilityProbe : Behaviour {
  PLATFORM_COMPONENT(VisibilityProbe)
  int shown = 0, hidden = 0;
  void OnBecameVisible() override { ++shown; }
  void OnBecameInvisible() override { ++hidden; }
};

}  // namespace

// The sprites are created out of order on purpose. Layer decides first, then sortingOrder, and
// creation order settles ties such as def1a, def1b and line1.
TEST(RenderSystem, DrawOrderIsLayerThenOrderThenCreation) {
  TestWorld tw;
  World& w = tw.world();
  sprite(w, "drag0", "Drag_Layer", 0);
  sprite(w, "char5", "Character_Layer", 5);
  sprite(w, "def9", "Default", 9);
  sprite(w, "layer-3", "Default_Layer", -3);
  sprite(w, "def1a", "Default", 1);
  sprite(w, "def1b", "Default", 1);
  sprite(w, "layer2", "Default_Layer", 2);
  GameObject& line = w.createObject("line1");
  auto& lr = line.addComponent<LineRenderer>();
  lr.sortingLayerName = "Default";
  lr.sortingOrder = 1;
  GameObject& fx = w.createObject("fx0");
  fx.addComponent<ParticleSystem>().renderer().sortingLayerName = "Character_Layer";
  // Both would come first in the list, with order 0 in Default, if they were drawn at all.
  sprite(w, "hidden", "Default", 0).setEnabled(false);
  sprite(w, "inactive", "Default", 0).gameObject().setActive(false);

  EXPECT_EQ(drawOrder(w), "def1a def1b line1 def9 layer-3 layer2 fx0 char5 drag0 ");

  // Re-parenting (as a drag does) keeps ties in creation order; a layer change moves an item.
  GameObject* def1a = w.find("def1a");
  def1a->transform().setParent(&w.find("drag0")->transform());
  EXPECT_EQ(drawOrder(w), "def1a def1b line1 def9 layer-3 layer2 fx0 char5 drag0 ");
  def1a->getComponent<SpriteRenderer>()->sortingLayerName = "Drag_Layer";
  EXPECT_EQ(drawOrder(w), "def1b line1 def9 layer-3 layer2 fx0 char5 drag0 def1a ");

  // A copy from a template is a new renderer: it draws after every existing one of its place.
  GameObject& tmpl = w.createTemplate("copy");
  // Only the order is set, so the copy falls in Default and ties with def1b and line1. The
  // template itself stays off the list.
  tmpl.addComponent<SpriteRenderer>().sortingOrder = 1;
  w.instantiate(tmpl);
  EXPECT_EQ(drawOrder(w), "def1b line1 copy def9 layer-3 layer2 fx0 char5 drag0 def1a ");
}

TEST(RenderSystem, UnknownSortingLayerDrawsAsDefaultAndIsLoggedOnce) {
  TestWorld tw;
  World& w = tw.world();
  sprite(w, "typo", "Drag_layer", 2);
  sprite(w, "base", "Default", 1);
  sprite(w, "front", "Default_Layer", 0);
  EXPECT_EQ(drawOrder(w), "base typo front ");
  // The list is built twice so that the check for a single log line also covers a repeated lookup
  // of the bad name.
  EXPECT_EQ(drawOrder(w), "base typo front ");
  EXPECT_EQ(tw.countLogged("error: sorting layer: unknown name \"Drag_layer\", drawn in \"Default\""), 1);
  EXPECT_EQ(sortingLayerIndex("Drag_Layer"), 3);
}

TEST(RenderSystem, VisibilityCallbacksOnceOnEnterAndOnceOnLeave) {
  TestWorld tw;
  World& w = tw.world();
  camera(w);  // sees x in [-8.9, 8.9], y in [-5, 5]
  auto& r = sprite(w, "ball", "Default", 0, {0, 0, 0});
  auto& probe = r.gameObject().addComponent<VisibilityProbe>();
  auto& disabledProbe = r.gameObject().addComponent<VisibilityProbe>();
  disabledProbe.setEnabled(false);
  auto& far = sprite(w, "far", "Default", 0, {30, 0, 0});
  auto& farProbe = far.gameObject().addComponent<VisibilityProbe>();

  // More than one frame, because a callback sent on each visible frame would look correct after
  // the first.
  tw.frames(3);
  EXPECT_EQ(probe.shown, 1);
  EXPECT_EQ(disabledProbe.shown, 1);  // visibility reaches disabled behaviours too
  EXPECT_EQ(farProbe.shown + farProbe.hidden, 0);
  EXPECT_TRUE(r.isVisible());

  r.transform().setPosition({9.3f, 0, 0});  // its left edge (8.8) still overlaps the view
  tw.frames(2);
  EXPECT_EQ(probe.hidden, 0);
  r.transform().setPosition({20, 0, 0});
  tw.frames(2);
  EXPECT_EQ(probe.hidden, 1);
  EXPECT_FALSE(r.isVisible());
  far.transform().setPosition({0, 0, 0});
  tw.frames(1);
  EXPECT_EQ(farProbe.shown, 1);
  far.setEnabled(false);  // a disabled renderer is not seen
  tw.frames(1);
  EXPECT_EQ(farProbe.hidden, 1);
  // The camera goes inactive before another frame runs, so enabling the renderer brings no new
  // callback.
  far.setEnabled(true);
  Camera::main()->gameObject().setActive(false);  // without a camera nothing is seen
  tw.frames(1);
  EXPECT_EQ(farProbe.shown, 1);
  EXPECT_EQ(farProbe.hidden, 1);
}

// Sprites keep their box between frames; each way the box can change without the sprite's own
// transform being touched must still be seen.
TEST(RenderSystem, VisibilityFollowsEveryChangeOfTheDrawnBox) {
  TestWorld tw;
  World& w = tw.world();
  camera(w);  // sees x in [-8.9, 8.9], y in [-5, 5]
  GameObject& holder = w.createObject("holder");
  GameObject& grip = w.createObject("grip", &holder.transform());
  auto& r = sprite(w, "ball", "Default", 0, {12, 0, 0});
  r.transform().setParent(&grip.transform());
  auto& probe = r.gameObject().addComponent<VisibilityProbe>();
  tw.frames(1);
  ASSERT_FALSE(r.isVisible());

  struct Step {
    const char* what;
    std::function<void()> change;
    bool seen;
  };
  GameObject& stand = w.createObject("stand");
  stand.transform().setPosition({-12, 0, 0});
  // Each step starts from the state the last one left, so their order matters. The pivot step, for
  // example: the sprite sits at x = 12 * 3 - 10 = 26 with scale 3, and pivot 9 moves its box to 26
  // - 27 = -1 up to 26 - 24 = 2. Flipping mirrors that to 50..53, and moving stand by -51 brings
  // it back to -1..2.
  const std::vector<Step> steps{
      {"the grandparent moves",
       [&] {
         holder.transform().setPosition({-10, 0, 0});
       },
       true},
      {"the parent grows",
       [&] {
         grip.transform().setLocalScale({3, 3, 1});
       },
       false},
      {"the sprite's art gets wider",
       [&] {
         r.sprite.size = {300, 1};
       },
       true},
      {"a sliced sprite draws at its own size",
       [&] {
         r.drawMode = SpriteDrawMode::Sliced;
         r.size = {1, 1};
       },
       false},
      {"the pivot moves",
       [&] {
         r.sprite.pivot = {9, 0.5f};
       },
       true},
      {"mirroring turns it over the pivot", [&] { r.flipX = true; }, false},
      {"re-parented in place", [&] { r.transform().setParent(&stand.transform()); }, false},
      {"the new parent moves",
       [&] {
         stand.transform().setPosition({-63, 0, 0});
       },
       true},
  };
  // One step leaves visibility unchanged, so the callbacks are compared with the switches seen and
  // not with the number of steps.
  int changes = 0;
  for (const Step& step : steps) {
    const bool before = r.isVisible();
    step.change();
    tw.frames(1);
    EXPECT_EQ(r.isVisible(), step.seen) << step.what;
    if (r.isVisible() != before) ++changes;
  }
  EXPECT_EQ(probe.shown + probe.hidden, changes);

  // A copy works out its own box, not the original's.
  GameObject& copy = w.instantiate(r.gameObject(), Vec3{40, 0, 0}, Quat{1, 0, 0, 0});
  tw.frames(1);
  EXPECT_FALSE(copy.getComponent<SpriteRenderer>()->isVisible());
  EXPECT_TRUE(r.isVisible());
}
