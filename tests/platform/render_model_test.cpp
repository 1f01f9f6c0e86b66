/*
 * Tests the values that rendering components work out, without looking at pixels: draw order,
 * bounds, visibility, camera conversions, particle motion, mask regions, line strips and colour
 * changes over time. Tests that need a world build their own TestWorld, fill it directly or
 * through the small helpers below, and read the results back from the components. Bounds, strips
 * and the draw list are asked for directly, while visibility, tweens and particle motion are
 * checked after the test has advanced frames or seconds. The expected numbers count 60 frames to a
 * second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/render_tweens.h"
#include "platform/sorting_layer.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Joins the names in draw-list order, the item drawn first coming first. A space follows each
// name, so the expected strings end in a space as well.
std::string drawOrder(World& w) {
  std::string s;
  for (const DrawItem& item : w.render().drawList()) s += item.component->gameObject().name + " ";
  return s;
}

// The art is 1 x 1 world unit, so an unscaled sprite reaches half a unit to each side of its
// position; the visibility tests count on that. Layer and order are set after the component is
// added, so the draw list has to read their current values.
SpriteRenderer& sprite(World& w, const std::string& name, const std::string& layer, int order,
                       Vec3 pos = {0, 0, 0}) {
  GameObject& o = w.createObject(name);
  o.transform().setPosition(pos);
  auto& r = o.addComponent<SpriteRenderer>(Sprite{"sample/ball", {1, 1}});
  r.sortingLayerName = layer;
  r.sortingOrder = order;
  return r;
}

// Each call makes another tagged object of the same name, which the Camera::main() test uses to
// get two candidates. The default z of -10 puts the camera 10 units in front of sprites at z = 0.
Camera& camera(World& w, Vec3 pos = {0, 0, -10}) {
  GameObject& o = w.createObject("Main Camera");
  o.tag = "MainCamera";
  o.transform().setPosition(pos);
  return o.addComponent<Camera>();
}

// Compares one axis at a time, so a failure names the axis that was off.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

// Items are created in a shuffled order, so creation order alone cannot give the expected string.
// The layers run Default, Default_Layer, Character_Layer, Drag_Layer, and a layer outweighs any
// order: def9 (order 9) still draws before layer-3 (order -3).
TEST(RenderModel, DrawOrderIsLayerThenOrderThenCreation) {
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
  // Ties with def1a and def1b on layer and order but was created later, so it must come right
  // after them. This shows that lines and sprites share one sequence.
  lr.sortingOrder = 1;
  GameObject& fx = w.createObject("fx0");
  fx.addComponent<ParticleSystem>().renderer().sortingLayerName = "Character_Layer";
  // With order 0 in Default, these two would head the list if a disabled renderer or an inactive
  // object were drawn.
  sprite(w, "hidden", "Default", 0).setEnabled(false);
  sprite(w, "inactive", "Default", 0).gameObject().setActive(false);

  EXPECT_EQ(drawOrder(w), "def1a def1b line1 def9 layer-3 layer2 fx0 char5 drag0 ");

  // Re-parenting (as a drag does) keeps ties in creation order; a layer change moves an item.
  GameObject* def1a = w.find("def1a");
  def1a->transform().setParent(&w.find("drag0")->transform());
  EXPECT_EQ(drawOrder(w), "def1a def1b line1 def9 layer-3 layer2 fx0 char5 drag0 ");
  // It lands behind drag0 because its order is 1 and drag0 has 0.
  def1a->getComponent<SpriteRenderer>()->sortingLayerName = "Drag_Layer";
  EXPECT_EQ(drawOrder(w), "def1b line1 def9 layer-3 layer2 fx0 char5 drag0 def1a ");

  // A copy from a template is a new renderer: it draws after every existing one of its place.
  GameObject& tmpl = w.createTemplate("copy");
  // The layer name is left alone, so the copy belongs to Default. With order 1 it ties with def1b
  // and line1 and follows both. The name appears once in the string, so the template itself is not
  // drawn.
  tmpl.addComponent<SpriteRenderer>().sortingOrder = 1;
  w.instantiate(tmpl);
  EXPECT_EQ(drawOrder(w), "def1b line1 copy def9 layer-3 layer2 fx0 char5 drag0 def1a ");
}

// The misspelt layer differs from a real one only in the case of one letter, so names are matched
// case-sensitively. The sprite keeps its order 2 within Default, which puts it after base and
// before front.
TEST(RenderModel, UnknownSortingLayerDrawsAsDefaultAndIsLoggedOnce) {
  TestWorld tw;
  World& w = tw.world();
  sprite(w, "typo", "Drag_layer", 2);
  sprite(w, "base", "Default", 1);
  sprite(w, "front", "Default_Layer", 0);
  EXPECT_EQ(drawOrder(w), "base typo front ");
  // Building the list a second time is what makes the count below meaningful: the bad name is met
  // again, but the message must not be repeated.
  EXPECT_EQ(drawOrder(w), "base typo front ");
  EXPECT_EQ(tw.countLogged("error: sorting layer: unknown name \"Drag_layer\", drawn in \"Default\""), 1);
  EXPECT_EQ(sortingLayerIndex("Drag_Layer"), 3);
}

// Each case gives the box relative to the object's position. The pivot is a fraction of the drawn
// size, so the unturned box runs from -pivot * size to (1 - pivot) * size, then is mirrored,
// scaled and turned.
TEST(SpriteRenderer, BoundsFollowScaleRotationPivotFlipAndDrawMode) {
  struct Case {
    const char* what;
    Vec2 spriteSize, pivot;
    Vec3 scale;
    float angle;
    bool flipX;
    SpriteDrawMode mode;
    Vec2 min, max;
  };
  // Worked example, "turned 90": with the pivot at the bottom left, the corners of a 2 x 1 sprite
  // are (0,0), (2,0), (2,1) and (0,1). A quarter turn sends (x, y) to (-y, x), so they span x
  // -1..0 and y 0..2. In "turned 45" the corners of the 2 x 2 square lie sqrt(2) from its centre,
  // hence 1.4142.
  const Case cases[] = {
      {"centred", {2, 1}, {0.5f, 0.5f}, {1, 1, 1}, 0, false, SpriteDrawMode::Simple, {-1, -0.5f}, {1, 0.5f}},
      {"scaled", {2, 1}, {0.5f, 0.5f}, {2, 3, 1}, 0, false, SpriteDrawMode::Simple, {-2, -1.5f}, {2, 1.5f}},
      {"pivot bottom left", {2, 1}, {0, 0}, {1, 1, 1}, 0, false, SpriteDrawMode::Simple, {0, 0}, {2, 1}},
      {"flip mirrors over pivot",
       {2, 1},
       {0, 0},
       {1, 1, 1},
       0,
       true,
       SpriteDrawMode::Simple,
       {-2, 0},
       {0, 1}},
      {"negative scale mirrors",
       {2, 1},
       {0, 0},
       {-1, 1, 1},
       0,
       false,
       SpriteDrawMode::Simple,
       {-2, 0},
       {0, 1}},
      {"turned 90", {2, 1}, {0, 0}, {1, 1, 1}, 90, false, SpriteDrawMode::Simple, {-1, 0}, {0, 2}},
      {"turned 45",
       {2, 2},
       {0.5f, 0.5f},
       {1, 1, 1},
       45,
       false,
       SpriteDrawMode::Simple,
       {-1.4142f, -1.4142f},
       {1.4142f, 1.4142f}},
      {"sliced uses size",
       {2, 1},
       {0.5f, 0.5f},
       {1, 1, 1},
       0,
       false,
       SpriteDrawMode::Sliced,
       {-2, -1},
       {2, 1}},
      {"tiled uses size", {2, 1}, {0.5f, 0.5f}, {2, 1, 1}, 0, false, SpriteDrawMode::Tiled, {-4, -1}, {4, 1}},
  };
  TestWorld tw;
  GameObject& parent = tw->createObject("parent");
  parent.transform().setPosition({10, 20, 5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = tw->createObject(c.what, &parent.transform());
    o.transform().setLocalScale(c.scale);
    o.transform().setLocalRotation(quatFromZDegrees(c.angle));
    auto& r = o.addComponent<SpriteRenderer>(Sprite{"x", c.spriteSize, c.pivot});
    r.flipX = c.flipX;
    r.drawMode = c.mode;
    // Set in every case, so the Simple ones also prove that this size is ignored there. Sliced
    // gives 4 x 2, and Tiled with an x scale of 2 gives 8 x 2.
    r.size = {4, 2};
    const Bounds b = r.bounds();
    // The parent's position is added to the expected corners. Both corners have z = 5, since the
    // box of a sprite is flat.
    expectNear(b.min(), Vec3(c.min + Vec2(10, 20), 5));
    expectNear(b.max(), Vec3(c.max + Vec2(10, 20), 5));
  }
}

// Both screens are 16:9, so the same world corners must come out of different pixel counts. This
// catches a conversion that depends on the resolution instead of the aspect.
TEST(Camera, ConversionsRoundTripAndAspectFollowsTheScreen) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(width);
    TestWorld tw;
    tw->screen() = {width, height};
    Camera& cam = camera(tw.world(), {3, -2, -10});
    // This is half the view height: with the camera at y = -2, the view runs from y = -6 to 2.
    // Half the width is 4 * 16 / 9, about 7.11.
    cam.orthographicSize = 4;
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
    const float halfW = 4 * 16.0f / 9.0f;
    // The bottom-left pixel is the view's bottom-left corner; z is the distance from the camera.
    expectNear(cam.screenToWorldPoint({0, 0, 0}), {3 - halfW, -6, -10});
    expectNear(cam.screenToWorldPoint({float(width), float(height), 10}), {3 + halfW, 2, 0});
    expectNear(cam.screenToWorldPoint({width / 2.0f, height / 2.0f, 0}), {3, -2, -10});
    // The last point lies in the camera's own plane, at distance 0. It still converts back because
    // an orthographic view does not divide by distance.
    for (Vec3 world : {Vec3(0, 0, 0), Vec3(-1.5f, 2.25f, 1), Vec3(7, -5, -10)}) {
      expectNear(cam.screenToWorldPoint(cam.worldToScreenPoint(world)), world);
      expectNear(cam.viewportToWorldPoint(cam.worldToViewportPoint(world)), world);
    }
    expectNear(cam.worldToViewportPoint({3, -2, 0}), {0.5f, 0.5f, 10});
  }
  TestWorld tw;
  Camera& cam = camera(tw.world());
  tw->screen() = {1000, 500};
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  // An aspect set by hand wins over the screen until resetAspect(), so the 800 x 800 screen has no
  // effect at first. The view is then 2 * 5 * 1.5 = 15 wide, 5 being the default orthographicSize.
  cam.setAspect(1.5f);
  tw->screen() = {800, 800};
  EXPECT_FLOAT_EQ(cam.aspect(), 1.5f);
  EXPECT_FLOAT_EQ(cam.viewBounds().size.x, 15.0f);
  cam.resetAspect();
  EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
}

// Cameras are added one by one so that each rule shows up as a change, or no change, in the
// answer. An untagged camera serves only while no tagged one is usable, and being disabled or on
// an inactive object rules a camera out.
TEST(Camera, MainIsTheFirstActiveEnabledTaggedCameraElseTheFirstCamera) {
  TestWorld tw;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = tw->createObject("plain").addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &plain);
  Camera& disabled = camera(tw.world());
  disabled.setEnabled(false);
  EXPECT_EQ(Camera::main(), &plain);
  Camera& tagged = camera(tw.world());
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), &plain);
}

namespace {
// Counts the two callbacks separately, so a test can tell a missing call from a repeated one.
struct VisibilityProbe : Behaviour {
  PLATFORM_COMPONENT(VisibilityProbe)
  int shown = 0, hidden = 0;
  void OnBecameVisible() override { ++shown; }
  void OnBecameInvisible() override { ++hidden; }
};
}  // namespace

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

  // Several frames run so that a callback sent on every visible frame, instead of on entering,
  // would push the count past 1. The far sprite starts out of view and gets neither call: starting
  // unseen does not count as leaving.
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
  // No frame runs between enabling the renderer and switching the camera off, so the sprite is
  // never seen again and both counters stay at 1.
  far.setEnabled(true);
  Camera::main()->gameObject().setActive(false);  // without a camera nothing is seen
  tw.frames(1);
  EXPECT_EQ(farProbe.shown, 1);
  EXPECT_EQ(farProbe.hidden, 1);
}

// Sprites keep their box between frames; each way the box can change without the sprite's own
// transform being touched must still be seen.
TEST(RenderSystem, VisibilityFollowsEveryChangeOfTheDrawnBox) {
  // The steps build on each other and cannot be reordered or removed alone: each starts from the
  // position, scale, size and pivot left by the ones before. The sprite starts at x = 12 with its
  // left edge at 11.5, out of view.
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
  // The x positions run like this. Holder at -10 puts the sprite at 2. Scaling grip by 3 moves it
  // to 12 * 3 - 10 = 26, out of view. Art 300 wide, times 3, reaches back over the view; the
  // sliced size of 1 x 1 shrinks it to 24.5..27.5. Pivot 9 shifts the box to -1..2, and flipping
  // mirrors it over 26 to 50..53. Re-parenting keeps it there, and moving stand from -12 to -63
  // takes off 51, giving -1..2 again.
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
  // Counts the actual switches, since "re-parented in place" causes none. The eight steps give
  // seven switches, and the probe must have received exactly one callback for each.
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

TEST(ParticleSystem, PlayStopIsPlayingAndDuration) {
  TestWorld tw;
  GameObject& o = tw->createObject("fx");
  // The object is inactive while the component is set up. Activating it afterwards starts the
  // system with these settings; on an active object it would start with the defaults.
  o.setActive(false);
  auto& fx = o.addComponent<ParticleSystem>();
  fx.loop = false;
  fx.duration = 1;
  fx.startLifetime = 0.5f;
  fx.emissionRate = 30;
  fx.burstCount = 4;
  o.setActive(true);  // plays on awake
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 4);
  // Emission ends with the duration of 1 second. Particles born near the end live another 0.5
  // seconds, so the system counts as playing until the 0.6 seconds below have passed.
  tw.seconds(1.0);
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.isPlaying());  // still has particles in flight
  tw.seconds(0.6);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);

  // Looping keeps playing; stop ends emission at once and lets particles fly out.
  fx.loop = true;
  // Without the cap about 15 particles would be alive, 30 per second for 0.5 seconds each, so 12
  // is reached and held.
  fx.maxParticles = 12;
  fx.play();
  tw.seconds(3);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 12);  // capped
  fx.stop();
  // After stop() the system no longer counts as playing even with particles in flight, unlike a
  // run that reaches the end of its duration.
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_GT(fx.particleCount(), 0);
  tw.seconds(0.6);
  EXPECT_EQ(fx.particleCount(), 0);

  // A copy carries the configuration, not the running state; playOnAwake off means it waits.
  fx.playOnAwake = false;
  GameObject& copy = tw->instantiate(o);
  const auto* copyFx = copy.getComponent<ParticleSystem>();
  EXPECT_FALSE(copyFx->isPlaying());
  EXPECT_EQ(copyFx->maxParticles, 12);
  EXPECT_FLOAT_EQ(copyFx->duration, 1);
}

TEST(ParticleSystem, ParticlesFlyUpTheConeUnderGravityInTheObjectsSpace) {
  TestWorld tw;
  GameObject& o = tw->createObject("fx");
  o.transform().setPosition({5, 0, 0});
  o.transform().setLocalScale({2, 2, 1});
  auto& fx = o.addComponent<ParticleSystem>();
  // The object is already active, so the system has started with its default settings. It is
  // stopped before they are changed, and play() then fires the burst of 20 with the new ones.
  fx.stop();
  fx.emissionRate = 0;
  fx.burstCount = 20;
  fx.coneAngle = 10;
  fx.startSpeed = 6;
  fx.startSize = 0.5f;
  fx.gravity = {0, -6};
  fx.play();
  // Local height is 6 * 0.5 - 6 * 0.5 * 0.5 / 2 = 2.25. A particle 10 degrees off the vertical
  // drifts about 3 * sin(10) = 0.52 sideways, inside the 0.6 limit.
  tw.frames(30);  // half a second: up by 3, down by 0.75 in local units
  ASSERT_EQ(fx.particleCount(), 20);
  for (const auto& p : fx.particles()) {
    EXPECT_NEAR(p.position.y, 2.25f, 0.2f);
    EXPECT_LT(std::abs(p.position.x), 0.6f);
    EXPECT_NEAR(fx.worldPosition(p).y, 2 * p.position.y, 1e-4f);
    // Size 0.5 times the object's scale of 2. The same scale puts the burst near world y = 4.5,
    // the point tested against the bounds below.
    EXPECT_FLOAT_EQ(fx.worldSize(p), 1.0f);
  }
  EXPECT_TRUE(fx.bounds().contains2D({5, 4.5f}));
}

// The first two masks overlap, and the third reaches far outside the view. Counting the regions
// over each point checks both that the shape is right and that no two regions overlap, which would
// draw a spot twice.
TEST(SpriteMask, RegionsCoverExactlyInsideOrOutsideTheUnionOfMasks) {
  const Bounds view = Bounds::fromMinMax({-4, -3, 0}, {4, 3, 0});
  const std::vector<Bounds> masks{Bounds::fromMinMax({-2, -1, 0}, {1, 2, 0}),
                                  Bounds::fromMinMax({0, -2, 0}, {3, 1, 0}),
                                  Bounds::fromMinMax({-9, -9, 0}, {-3.5f, 9, 0})};
  for (auto mode : {SpriteMaskInteraction::VisibleInsideMask, SpriteMaskInteraction::VisibleOutsideMask}) {
    const auto regions = maskRegions(masks, mode, view);
    // Samples fall midway between tenths, so none lies on a mask or view edge, where containment
    // could go either way.
    for (float x = -3.95f; x < 4; x += 0.1f) {
      for (float y = -2.95f; y < 3; y += 0.1f) {
        const Vec2 p(x, y);
        const bool inMask =
            std::any_of(masks.begin(), masks.end(), [&](const Bounds& m) { return m.contains2D(p); });
        const int covering = static_cast<int>(
            std::count_if(regions.begin(), regions.end(), [&](const Bounds& r) { return r.contains2D(p); }));
        // The comparison binds before the ?:, so this reads as one region when "inside a mask"
        // agrees with "mode shows the inside", and none otherwise.
        EXPECT_EQ(covering, inMask == (mode == SpriteMaskInteraction::VisibleInsideMask) ? 1 : 0)
            << x << "," << y;
      }
    }
  }
  // With no masks nothing is inside, while the outside is the whole view in a single piece.
  EXPECT_TRUE(maskRegions({}, SpriteMaskInteraction::VisibleInsideMask, view).empty());
  EXPECT_EQ(maskRegions({}, SpriteMaskInteraction::VisibleOutsideMask, view).size(), 1u);
}

TEST(LineRenderer, StripRunsWidthAndColourAlongTheLineInWorldOrLocalSpace) {
  TestWorld tw;
  GameObject& o = tw->createObject("thread");
  o.transform().setPosition({1, 1, 0});
  auto& line = o.addComponent<LineRenderer>();
  line.positions = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  line.startWidth = 1;
  line.endWidth = 0.5f;
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};
  auto strip = line.strip();
  // Two vertices per point: for a line running right, the even index is the upper edge and the odd
  // one the lower. The middle point gets the average of both ends: width 0.75 and an even mix of
  // red and blue.
  ASSERT_EQ(strip.size(), 6u);
  EXPECT_NEAR(strip[0].position.y - strip[1].position.y, 1.0f, 1e-5f);
  EXPECT_NEAR(strip[2].position.y - strip[3].position.y, 0.75f, 1e-5f);
  EXPECT_NEAR(strip[4].position.y - strip[5].position.y, 0.5f, 1e-5f);
  EXPECT_EQ(strip[2].color, (Color{0.5f, 0, 0.5f, 1}));
  // The object's own position (1, 1) plays no part here, because the points are in world space by
  // default. Half the start width pads the box along x too.
  expectNear(line.bounds().min(), {-0.5f, -0.5f, 0});

  line.useWorldSpace = false;
  strip = line.strip();
  // In local space the object's position is added: x = 4 + 1, and y = 1 minus half the end width
  // of 0.5.
  EXPECT_NEAR(strip[5].position.x, 5, 1e-5f);
  EXPECT_NEAR(strip[5].position.y, 0.75f, 1e-5f);
  line.setPosition(7, {0, 0, 0});
  EXPECT_TRUE(tw.logged("error: line renderer on thread: position index 7 is out of range (3 positions)"));
  line.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};  // a right-angle joint keeps its full width
  strip = line.strip();
  // The joint's edge pair lies along the diagonal, so it must be sqrt(2) times the middle width of
  // 0.75 for both arms to keep that width.
  EXPECT_NEAR(glm::length(strip[2].position - strip[3].position), std::sqrt(2.0f) * 0.75f, 1e-4f);
}

TEST(LineRenderer, AMaterialTintsBothEndsOfTheStripAndAnInstanceSharesIt) {
  TestWorld tw;
  GameObject& o = tw->createObject("thread");
  auto& line = o.addComponent<LineRenderer>();
  line.positions = {{0, 0, 0}, {2, 0, 0}};
  line.startColor = {1, 0.5f, 0, 1};
  line.endColor = {0, 1, 1, 0.5f};
  line.material =
      std::make_shared<const Material>(Material{.name = "string", .color = {0.5f, 0.5f, 1, 0.5f}});
  const auto strip = line.strip();
  ASSERT_EQ(strip.size(), 4u);
  // The material colour multiplies the line colour channel by channel, alpha included: (1, 0.5, 0,
  // 1) times (0.5, 0.5, 1, 0.5).
  EXPECT_EQ(strip[0].color, (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(strip[3].color, (Color{0, 0.5f, 1, 0.25f}));
  const GameObject& copy = tw->instantiate(o);
  // Compares the pointers, so the copy must hold the same Material object and not an equal one.
  EXPECT_EQ(copy.getComponent<LineRenderer>()->material, line.material);
}

TEST(RenderTweens, SpriteColourAlphaAndCameraSizeReachTheirEndsAndDieWithTheirTarget) {
  TestWorld tw;
  auto& r = sprite(tw.world(), "ball", "Default", 0);
  Camera& cam = camera(tw.world());
  r.color = {1, 1, 1, 1};
  tweens::colorTo(r, {0, 0.5f, 1, 0.5f}, 0.5f);
  tweens::orthoSizeTo(cam, 8, 0.5f);
  // Half of the 0.5 second tween. Alpha is only checked to lie strictly between its ends, which
  // leaves the easing open.
  tw.frames(15);
  EXPECT_GT(r.color.a, 0.5f);
  EXPECT_LT(r.color.a, 1.0f);
  tw.frames(15);
  EXPECT_EQ(r.color, (Color{0, 0.5f, 1, 0.5f}));
  EXPECT_EQ(cam.orthographicSize, 8);

  tweens::fadeTo(r, 0, 1);
  tw.frames(60);
  // Only alpha has changed; the colour reached by the earlier tween stays.
  EXPECT_EQ(r.color, (Color{0, 0.5f, 1, 0}));

  tweens::fadeTo(r, 1, 1);
  tw.frames(10);
  // Destroyed a sixth of the way into the fade. The 60 frames that follow outlast the rest of it,
  // so an update that still touched the sprite would have had its chance.
  tw->destroy(r.gameObject());
  tw.frames(60);  // the tween dies with its sprite, quietly
  EXPECT_FALSE(tw->tweens().isTweening(cam));
  EXPECT_EQ(tw->tweens().activeCount(), 0);
}

TEST(RenderTweens, AnimatorTracksDriveTheSpriteColour) {
  TestWorld tw;
  World& w = tw.world();
  Animator* animator;
  SpriteRenderer* r;
  {
    // The batch stays open until the controller is assigned. Both pointers are declared outside
    // because the objects are used after the scope ends.
    World::ActivationBatch batch(w);
    r = &sprite(w, "lamp", "Default", 0);
    animator = &r->gameObject().addComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>(
        AnimationClip{.name = "Glow",
                      .length = 1,
                      .tracks = {{.property = "SpriteRenderer.color.a", .keys = {{0, 1}, {1, 0}}},
                                 {.property = "SpriteRenderer.color.g", .keys = {{0, 0.2f}}}}});
    animator->controller = std::make_shared<AnimatorController>(AnimatorController{.clips = {clip}});
  }
  animator->play("Glow");
  tw.frames(30);
  // Alpha runs from 1 to 0 over one second, so 30 frames bring it to the middle; the tolerance is
  // a little over one frame's change. Green has a single key and holds 0.2.
  EXPECT_NEAR(r->color.a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(r->color.g, 0.2f);
  animator->rebind();  // back to the default pose read at bind time
  EXPECT_EQ(r->color, Color::white());
  EXPECT_TRUE(tw.logLines().empty());
}
