/*
 * Draws small scenes off screen and checks single pixels, then checks the cache of rasterised
 * sprites by itself. The Frame fixture writes SVG art into a temporary folder, sets up a camera at
 * the origin and hands out two helpers: sprite() places art in the world, and probe() draws a
 * frame and reads the pixels under world points. Most expectations are exact colours, so probe
 * points keep away from edges where colours could blend. The cache tests work on a RasterCache of
 * their own with tiny budgets, so that evictions can be counted in bytes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/camera.h"
#include "platform/gfx/image.h"
#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/gfx/test_colours.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/scoped_temp_dir.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "support/test_world.h"

using namespace platform;
using namespace platform::gfx;
using testing_support::ScopedTempDir;
using testing_support::TestWorld;

namespace {

// A small scene drawn at 18 pixels per world unit (320 x 180, camera size 5) with test art.
class Frame : public ::testing::Test {
 protected:
  // The target is already built when this writes the files, so art is looked up when it is drawn,
  // not when the target is made.
  void SetUp() override {
    std::filesystem::create_directories(assets.path() / "sprites" / "test");
    art("red", R"(<rect width="64" height="64" fill="#ff0000"/>)");
    art("blue", R"(<rect width="64" height="64" fill="#0000ff"/>)");
    art("white", R"(<rect width="64" height="64" fill="#ffffff"/>)");
    art("halves",
        R"(<rect width="32" height="64" fill="#ff0000"/><rect x="32" width="32" height="64" fill="#0000ff"/>)");
    art("bands",
        R"(<rect width="64" height="64" fill="#0000ff"/><rect width="16" height="64" fill="#ff0000"/>)"
        R"(<rect x="48" width="16" height="64" fill="#ff0000"/>)");
    // Cut off in the middle of a tag, so that the file exists but cannot be parsed.
    std::ofstream(assets.path() / "sprites" / "test" / "broken.svg") << "<svg><rect width=";
    GameObject& cam = tw->createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 0, -10});
    camera = &cam.addComponent<Camera>();
    // This is the colour the tests know as kBackground: 0.2 * 255 = 51, then 102 and 153.
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
  }

  void art(const std::string& name, const std::string& body) {
    std::ofstream(assets.path() / "sprites" / "test" / (name + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)" << body
        << "</svg>";
  }

  // The size is in world units: 2 x 2 covers 36 x 36 pixels at this scale.
  SpriteRenderer& sprite(const std::string& art, Vec3 pos, Vec2 size = {2, 2}) {
    GameObject& o = tw->createObject(art);
    o.transform().setPosition(pos);
    return o.addComponent<SpriteRenderer>(Sprite{"test/" + art, size});
  }

  // Draws the frame and returns the pixel under each world point.
  std::vector<Rgba8> probe(std::initializer_list<Vec2> points) {
    drawWorld(tw.world(), target.renderer());
    const Image img = target.image();
    // The view must have the target's size. World (0, 0) maps to pixel (160, 90), and y is turned
    // over: (0, 3) is 54 pixels higher, at row 36. Points have to stay within about 8.8 units
    // sideways and 5 up or down to hit the image.
    const FrameView view = FrameView::of(*camera, 320, 180);
    std::vector<Rgba8> out;
    for (Vec2 p : points) {
      const Vec2 px = view.toPixel(p);
      out.push_back(img.at(int(px.x), int(px.y)));
    }
    return out;
  }

  // The order of these members matters: `target` takes the folder's path while it is built, and as
  // members are destroyed in reverse, the folder outlives both the target and the world.
  ScopedTempDir assets;
  TestWorld tw;
  Camera* camera = nullptr;
  HeadlessTarget target{320, 180, assets.path()};
};

}  // namespace

TEST_F(Frame, TheFrontSpriteShowsWhereSpritesOverlap) {
  struct Case {
    const char* what;
    const char *redLayer, *blueLayer;
    int redOrder, blueOrder;
    Rgba8 overlap;
  };
  const Case cases[] = {
      {"higher order in front", "Default", "Default", 1, 0, kRed},
      {"swapped orders", "Default", "Default", 0, 1, kBlue},
      {"tie: the later renderer in front", "Default", "Default", 3, 3, kBlue},
      {"layer beats order", "Drag_Layer", "Default_Layer", -5, 10, kRed},
  };
  // Red covers x from -1 to 1 and blue from 0 to 2. They share 0 to 1, so the probe at 0.5 decides
  // the case, while -0.5 and 1.5 show that both sprites are still drawn.
  auto& red = sprite("red", {0, 0, 0});
  auto& blue = sprite("blue", {1, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    red.sortingLayerName = c.redLayer;
    red.sortingOrder = c.redOrder;
    blue.sortingLayerName = c.blueLayer;
    blue.sortingOrder = c.blueOrder;
    EXPECT_EQ(probe({{0.5f, 0}, {-0.5f, 0}, {1.5f, 0}, {-5, 3}}),
              (std::vector<Rgba8>{c.overlap, kRed, kBlue, kBackground}));
  }
}

TEST_F(Frame, SpritesMirrorTurnTileSliceAndTint) {
  struct Case {
    const char* what;
    const char* art;
    bool flipX;
    Vec3 scale;
    float angle;
    SpriteDrawMode mode;
    std::vector<std::pair<Vec2, Rgba8>> expected;
  };
  // Rotation is counter-clockwise: at 90 degrees the red left half, at (-0.5, 0), ends up at (0,
  // -0.5). When tiled, the 2-unit art repeats from -2 to 0 and from 0 to 2, so two red bands meet
  // around 0.
  const Case cases[] = {
      {"plain",
       "halves",
       false,
       {1, 1, 1},
       0,
       SpriteDrawMode::Simple,
       {{{-0.5f, 0}, kRed}, {{0.5f, 0}, kBlue}}},
      {"flipX",
       "halves",
       true,
       {1, 1, 1},
       0,
       SpriteDrawMode::Simple,
       {{{-0.5f, 0}, kBlue}, {{0.5f, 0}, kRed}}},
      {"negative scale", "halves", false, {-1, 1, 1}, 0, SpriteDrawMode::Simple, {{{-0.5f, 0}, kBlue}}},
      {"turned 90",
       "halves",
       false,
       {1, 1, 1},
       90,
       SpriteDrawMode::Simple,
       {{{0, -0.5f}, kRed}, {{0, 0.5f}, kBlue}}},
      {"turned 180", "halves", false, {1, 1, 1}, 180, SpriteDrawMode::Simple, {{{-0.5f, 0}, kBlue}}},
      {"scaled",
       "halves",
       false,
       {2, 1, 1},
       0,
       SpriteDrawMode::Simple,
       {{{-1.8f, 0}, kRed}, {{1.8f, 0}, kBlue}}},
      // Bands are red | blue | blue | red, 0.5 wide each; drawn over 4 x 2 (tiled) or 6 x 2 (sliced).
      {"tiled",
       "bands",
       false,
       {1, 1, 1},
       0,
       SpriteDrawMode::Tiled,
       {{{-1.75f, 0}, kRed}, {{-1, 0}, kBlue}, {{-0.25f, 0}, kRed}, {{0.25f, 0}, kRed}, {{1.75f, 0}, kRed}}},
      {"sliced keeps the insets",
       "bands",
       false,
       {1, 1, 1},
       0,
       SpriteDrawMode::Sliced,
       {{{-2.8f, 0}, kRed}, {{-2, 0}, kBlue}, {{2, 0}, kBlue}, {{2.8f, 0}, kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& r = sprite(c.art, {0, 0, 0});
    r.flipX = c.flipX;
    r.drawMode = c.mode;
    r.size = c.mode == SpriteDrawMode::Tiled ? Vec2(4, 2) : Vec2(6, 2);
    // 0.5 units is the width of one red band, 16 of 64 pixels on a 2-unit sprite. Sliced to 6
    // wide, the red stays 0.5 wide and x = -2 is blue; plain stretching would widen it to 1.5 and
    // make that point red.
    r.sprite.border = {0.5f, 0, 0.5f, 0};
    r.transform().setLocalScale(c.scale);
    r.transform().setLocalRotation(quatFromZDegrees(c.angle));
    for (const auto& [point, colour] : c.expected)
      EXPECT_EQ(probe({point})[0], colour) << point.x << "," << point.y;
    // The old sprite has to be gone before the next case, or both would be drawn in the same spot.
    tw->destroy(r.gameObject());
    tw.frames(1);
  }

  auto& tinted = sprite("white", {0, 0, 0});
  tinted.color = {0, 1, 0, 1};
  EXPECT_EQ(probe({{0, 0}})[0], kGreen);
  sprite("blue", {3, 0, 0});
  auto& glass = sprite("red", {3, 0, 0});
  // Half-transparent red over blue leaves about 127.5 of each; the tolerance of 2 allows for
  // rounding.
  glass.color.a = 0.5f;
  const Rgba8 mix = probe({{3, 0}})[0];
  EXPECT_NEAR(mix.r, 128, 2);
  EXPECT_NEAR(mix.b, 127, 2);
}

TEST_F(Frame, MissingOrBrokenArtIsLoggedOnceAndDrawnAsAPlaceholder) {
  sprite("nothing-here", {-3, 0, 0});
  sprite("broken", {3, 0, 0});
  // The name is joined to "test/", so two steps up lead out of the sprites folder; it is refused
  // for that and not reported as a missing file.
  sprite("../../escape", {0, 3, 0});
  // Three rounds with four draws each: a failed load has to be remembered, or the log would grow
  // with each frame.
  for (int i = 0; i < 3; ++i) {
    for (Rgba8 p : probe({{-3, 0}, {-2.5f, 0.5f}, {3, 0}, {0, 3}})) EXPECT_NE(p, kBackground);
  }
  auto logged = [&](const std::string& start) {
    return std::count_if(tw.logLines().begin(), tw.logLines().end(),
                         [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(logged("error: sprite: cannot load assets/sprites/test/nothing-here.svg: no such file"), 1);
  EXPECT_EQ(logged("error: sprite: cannot load assets/sprites/test/broken.svg: "), 1);
  EXPECT_TRUE(tw.logged(
      "error: sprite: cannot load assets/sprites/test/../../escape.svg: the name leaves the sprite folder"));
  EXPECT_EQ(tw.logLines().size(), 3u);
}

TEST_F(Frame, LinesParticlesAndMasks) {
  GameObject& thread = tw->createObject("thread");
  auto& line = thread.addComponent<LineRenderer>();
  line.positions = {{-4, 3, 0}, {4, 3, 0}};
  // One unit wide, the line covers y from 2.5 to 3.5, so the probe at 3.8 sees the background.
  line.startWidth = line.endWidth = 1;
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};

  GameObject& fx = tw->createObject("fx");
  fx.transform().setPosition({-6, -3, 0});
  auto& ps = fx.addComponent<ParticleSystem>();
  // The system is stopped while it is set up, so that play() starts it with these values. The
  // burst of one particle without speed must be there at once, since the probe draws without
  // running a frame.
  ps.stop();
  ps.startSpeed = 0;
  ps.startSize = 1;
  ps.emissionRate = 0;
  ps.burstCount = 1;
  ps.startColor = {0, 1, 0, 1};
  ps.play();

  tw->createObject("mask").addComponent<SpriteMask>(Sprite{"test/red", {2, 2}});  // x, y in [-1, 1]
  auto& inside = sprite("red", {0, 0, 0}, {4, 1});
  inside.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // Covers y from -4 to 0. At (0, -0.7) it is the only sprite, since the red one ends at -0.5, so
  // a background pixel there proves that the mask hides it.
  auto& outside = sprite("blue", {0, -2, 0}, {4, 4});
  outside.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  outside.sortingOrder = -1;

  const auto p =
      probe({{-3.8f, 3}, {3.8f, 3}, {0, 3.8f}, {-6, -3}, {0, 0}, {-1.5f, 0.3f}, {0, -3}, {0, -0.7f}});
  EXPECT_GT(p[0].r, 200);  // the line starts red
  EXPECT_LT(p[0].b, 55);
  EXPECT_GT(p[1].b, 200);  // and ends blue
  EXPECT_LT(p[1].r, 55);
  EXPECT_EQ(p[2], kBackground);
  EXPECT_EQ(p[3], kGreen);       // the particle
  EXPECT_EQ(p[4], kRed);         // inside the mask
  EXPECT_EQ(p[5], kBackground);  // the inside-only sprite beyond the mask
  EXPECT_EQ(p[6], kBlue);        // the outside-only sprite beyond the mask
  EXPECT_EQ(p[7], kBackground);  // ... and hidden inside it
}

TEST_F(Frame, OverlayPassesDrawOverTheWorldInOrder) {
  sprite("red", {0, 0, 0}, {20, 20});
  // Passes take part just by being alive while the frame is drawn. `late` is built first, so blue
  // over green at the top left shows that the number sets the order and not the construction.
  OverlayPass late(20, [](World&, Renderer& r) { r.fillRect({0, 0, 160, 90}, {0, 0, 1, 1}); });
  OverlayPass early(10, [](World&, Renderer& r) { r.fillRect({0, 0, 320, 90}, {0, 1, 0, 1}); });
  EXPECT_EQ(probe({{-4, 4}, {4, 4}, {0, -4}}), (std::vector<Rgba8>{kBlue, kGreen, kRed}));
}

TEST_F(Frame, WithoutACameraTheFrameIsBlack) {
  sprite("red", {0, 0, 0});
  camera->gameObject().setActive(false);
  // Drawn directly because probe() would still map points through the switched-off camera; the
  // pixel is the middle of the sprite.
  drawWorld(tw.world(), target.renderer());
  EXPECT_EQ(target.image().at(160, 90), (Rgba8{0, 0, 0, 255}));
}

TEST_F(Frame, RasterCacheKeepsRecentlyUsedSizesWithinItsBudget) {
  // A raster costs 4 bytes a pixel, so the budget of 20480 holds exactly the 64 and the 32 raster.
  RasterCache cache(target.renderer().sdl(), assets.path(), 64 * 64 * 4 + 32 * 32 * 4);
  const auto big = cache.sprite("test/red", 64, 64);
  cache.sprite("test/red", 32, 32);
  EXPECT_EQ(cache.textureCount(), 2u);
  EXPECT_EQ(cache.sprite("test/red", 64, 64).texture, big.texture);  // reused, and now the most recent
  EXPECT_EQ(cache.textureCount(), 2u);
  // 1024 more bytes would make 21504. The 64 raster was just asked for again, so the 32 one is the
  // oldest and goes, leaving 17408.
  cache.sprite("test/blue", 16, 16);  // over budget: the least recently used size goes
  EXPECT_EQ(cache.textureCount(), 2u);
  EXPECT_EQ(cache.bytes(), 64u * 64 * 4 + 16 * 16 * 4);
  EXPECT_EQ(cache.sprite("test/red", 64, 64).texture, big.texture);

  const auto capped = cache.sprite("test/red", 5000, 100);
  EXPECT_EQ(capped.width, RasterCache::kMaxSide);
  // Both sides shrink by the same factor, so 100 becomes 82 as 5000 comes down to the limit.
  EXPECT_EQ(capped.height, 82);
  EXPECT_EQ(cache.textureCount(), 1u);  // the capped raster alone exceeds the budget: it stays, the rest go
}

// Scene A leaves rasters behind; with a left-behind budget of one 64x64 raster, the first new raster
// of scene B drops A's least recently used ones until no more than that is left, while what B uses
// (a raster of A's used again, its own new ones) stays. The next scene leaves B's behind in turn.
TEST_F(Frame, RasterCacheDropsTheArtOfAScenesLeftBehind) {
  constexpr std::size_t kBig = 64 * 64 * 4, kTiny = 16 * 16 * 4, kMid = 48 * 48 * 4;
  // The total budget of four big rasters is never reached here, so what goes is dropped by the
  // left-behind budget alone.
  RasterCache cache(target.renderer().sdl(), assets.path(), 4 * kBig, kBig);
  const auto reused = cache.sprite("test/red", 16, 16);
  cache.sprite("test/red", 64, 64);
  cache.sprite("test/blue", 32, 32);
  cache.sprite("test/blue", 64, 64);
  EXPECT_EQ(cache.sceneBytes(), kTiny + 32 * 32 * 4 + 2 * kBig);

  cache.sceneChanged();
  EXPECT_EQ(cache.sprite("test/red", 16, 16).texture, reused.texture) << "used again: not left behind";
  EXPECT_EQ(cache.textureCount(), 4u) << "nothing goes before a new raster is made";
  // Left behind are red 64, blue 32 and blue 64, 36864 bytes in all. Dropping red 64 leaves 20480,
  // still over 16384; dropping blue 32 leaves exactly 16384, which is allowed.
  cache.sprite("test/blue", 48, 48);
  EXPECT_EQ(cache.bytes(), kTiny + kMid + kBig) << "red 64 and blue 32 went, blue 64 fits the budget";
  EXPECT_EQ(cache.sceneBytes(), kTiny + kMid);

  cache.sceneChanged();
  // Now blue 64, red 16 and blue 48 are left behind, 26624 bytes. Blue 64 was used longest ago,
  // and without it 10240 remain, within the budget.
  cache.sprite("test/red", 40, 40);
  EXPECT_EQ(cache.bytes(), kTiny + kMid + 40 * 40 * 4) << "the oldest, blue 64, went";
  EXPECT_EQ(cache.sceneBytes(), 40u * 40 * 4);
  EXPECT_LE(cache.bytes() - cache.sceneBytes(), kBig);
}
