/*
 * Draws small worlds into a frame held in memory and checks the pixels of UI elements, of text and
 * of the screen fade. The fixture sets up a camera, a canvas and a red sprite file; a test adds
 * elements, calls draw(), then reads the saved frame through at() and drawnIn(). Those two look at
 * the last drawing, so a change to the world shows after another draw(). Touches go in through the
 * world's Input, and a frame has to run before a drawing reflects them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/camera.h"
#include "platform/gfx/image.h"
#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/gfx/test_colours.h"
#include "platform/input.h"
#include "platform/scoped_temp_dir.h"
#include "platform/screen_fade.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/virtual_controls.h"
#include "support/test_world.h"

using namespace platform;
using platform::gfx::drawWorld;
using platform::gfx::HeadlessTarget;
using platform::gfx::Rgba8;
using testing_support::ScopedTempDir;
using testing_support::TestWorld;

namespace {

// Blending rounds either way.
bool near(Rgba8 a, Rgba8 b) {
  // Alpha is left out of the comparison.
  return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

// A 320 x 180 frame whose canvas has that as its reference size, so one UI unit is one pixel:
// screen point (x, y) from the bottom left is image pixel (x, 180 - y).
class UiDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets.path() / "sprites" / "test");
    std::ofstream(assets.path() / "sprites" / "test" / "red.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        << R"(<rect width="64" height="64" fill="#ff0000"/></svg>)";
    tw->screen() = {320, 180};
    GameObject& cam = tw->createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 0, -10});
    auto& camera = cam.addComponent<Camera>();
    // The view is 2 * 5 = 10 world units high over 180 pixels, so one unit is 18 pixels. The
    // background below comes out as kBackground: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153.
    camera.orthographicSize = 5;
    camera.backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    canvas = &tw->createObject("Canvas").addComponent<Canvas>();
    canvas->referenceResolution = {320, 180};
  }

  // An element centred at screen point `at` (its container is the whole screen unless given).
  GameObject& element(const std::string& name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
    GameObject& o = tw->createObject(name, parent ? parent : &canvas->transform());
    auto& rt = o.addComponent<RectTransform>();
    // With both anchors on the container's lower left corner, the position counts from that corner
    // and sizeDelta is the full size instead of a difference from the container's.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
  }
  Image& image(const std::string& name, Vec2 at, Vec2 size, Color color = {1, 1, 1, 1},
               const std::string& art = "test/red") {
    Image& img = element(name, at, size).addComponent<Image>();
    img.sprite = {art, {1, 1}};
    img.color = color;
    return img;
  }

  const gfx::Image& draw() {
    drawWorld(tw.world(), target.renderer());
    frame = target.image();
    return frame;
  }
  // Rows count down from the top, so y must be 1 to 180: y 1 is the bottom row, 179, and y 180 the
  // top row, 0.
  Rgba8 at(Vec2 screenPoint) const { return frame.at(int(screenPoint.x), 180 - int(screenPoint.y)); }
  // Pixels in the screen rectangle [x0, x1) x [y0, y1) that differ from the background.
  int drawnIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = 180 - y1; y < 180 - y0; ++y)
      for (int x = x0; x < x1; ++x) n += frame.at(x, y) != kBackground;
    return n;
  }

  // Must stay above `target`: members are initialised in declaration order, and the target's
  // initialiser takes assets.path(). Destruction runs the other way, so the target goes first.
  ScopedTempDir assets;
  TestWorld tw;
  Canvas* canvas = nullptr;
  HeadlessTarget target{320, 180, assets.path()};
  gfx::Image frame;
};

}  // namespace

TEST_F(UiDrawing, ImagesDrawTheirSpriteOrColourAtTheirRectangle) {
  image("sprite", {60, 90}, {40, 40});
  image("plain", {200, 90}, {40, 40}, {0, 0, 1, 1}, "");
  element("raw", {280, 30}, {20, 20}).addComponent<RawImage>().color = {0, 1, 0, 1};
  draw();
  EXPECT_EQ(at({41, 71}), kRed);
  EXPECT_EQ(at({79, 109}), kRed);
  EXPECT_EQ(at({39, 90}), kBackground);
  EXPECT_EQ(at({81, 90}), kBackground);
  EXPECT_EQ(at({200, 90}), kBlue);
  EXPECT_EQ(at({280, 30}), kGreen);
  // 1600 + 1600 + 400 = 3600. The count would be higher if an edge bled into neighbouring pixels
  // or something drew elsewhere.
  EXPECT_EQ(drawnIn(0, 0, 320, 180), 40 * 40 * 2 + 20 * 20);
}

// Runs one table of fills twice, with a sprite and with a plain colour, because both ways of
// painting must cut the image at the same places.
TEST_F(UiDrawing, FilledImagesShowTheirFillAmount) {
  // A 100 x 100 image centred at (160, 90): x 110..210, y 40..140.
  Image& img = image("fill", {160, 90}, {100, 100});
  img.type = ImageType::Filled;
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    float amount;
    // Probes: the centres of the quadrants lower left, lower right, upper left, upper right; then
    // two points of the lower left quadrant, near its bottom edge and near its left edge.
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {"horizontal half from the left", FillMethod::Horizontal, 0, 0.5f, {1, 0, 1, 0, 1, 1}},
      {"horizontal half from the right", FillMethod::Horizontal, 1, 0.5f, {0, 1, 0, 1, 0, 0}},
      {"vertical half from the bottom", FillMethod::Vertical, 0, 0.5f, {1, 1, 0, 0, 1, 1}},
      {"vertical half from the top", FillMethod::Vertical, 1, 0.5f, {0, 0, 1, 1, 0, 0}},
      // Radial from the bottom, clockwise: an eighth reaches the lower left corner, a quarter the
      // left edge.
      {"radial eighth", FillMethod::Radial360, 0, 0.125f, {0, 0, 0, 0, 1, 0}},
      {"radial quarter", FillMethod::Radial360, 0, 0.25f, {1, 0, 0, 0, 1, 1}},
      {"radial three quarters", FillMethod::Radial360, 0, 0.75f, {1, 0, 1, 1, 1, 1}},
      {"radial full", FillMethod::Radial360, 0, 1, {1, 1, 1, 1, 1, 1}},
      {"nothing", FillMethod::Horizontal, 0, 0, {0, 0, 0, 0, 0, 0}},
  };
  // Measured clockwise from straight down around the centre (160, 90), the probes lie at about 56,
  // 304, 124, 236, 13 and 77 degrees. An eighth (45 degrees) reaches the fifth alone, a quarter
  // (90) adds the first and the last, and three quarters (270) miss just the second.
  const Vec2 probes[] = {{130, 70}, {190, 70}, {130, 110}, {190, 110}, {150, 45}, {115, 80}};
  for (bool sprite : {true, false}) {
    img.sprite.name = sprite ? "test/red" : "";
    img.color = sprite ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (sprite ? " (sprite)" : " (colour)"));
      img.fillMethod = c.method;
      img.fillOrigin = c.origin;
      img.fillAmount = c.amount;
      draw();
      for (size_t i = 0; i < c.shown.size(); ++i)
        EXPECT_EQ(at(probes[i]), c.shown[i] ? kRed : kBackground) << "probe " << i;
    }
  }
  // A horizontal half covers exactly half the rectangle.
  img.fillMethod = FillMethod::Horizontal;
  // fillOrigin is still 0 and the sprite name still empty from the last case, so a plain colour
  // fills from the left: x 110..160, which is 50 * 100 = 5000 pixels.
  img.fillAmount = 0.5f;
  draw();
  EXPECT_EQ(drawnIn(110, 40, 160, 140), 50 * 100);
  EXPECT_EQ(drawnIn(160, 40, 210, 140), 0);
}

TEST_F(UiDrawing, TextDrawsInsideItsRectangle) {
  Text& text = element("label", {160, 90}, {200, 60}).addComponent<Text>();
  text.text = "Hello";
  text.fontSize = 24;
  text.alignment = TextAnchor::MiddleCenter;
  draw();
  const int inside = drawnIn(60, 60, 260, 120);
  EXPECT_GT(inside, 100);
  EXPECT_EQ(drawnIn(0, 0, 320, 180), inside);
  // Centred: as much ink left of the middle as right of it, roughly.
  const int left = drawnIn(60, 60, 160, 120);
  EXPECT_NEAR(double(left) / inside, 0.5, 0.15);

  // Left aligned, a second line below: the ink moves left and down.
  text.text = "Hi\nthere";
  text.alignment = TextAnchor::UpperLeft;
  draw();
  EXPECT_GT(drawnIn(60, 60, 110, 120), 50);
  EXPECT_EQ(drawnIn(160, 60, 260, 120), 0);
  EXPECT_GT(drawnIn(60, 60, 260, 90), 20) << "second line";
}

TEST_F(UiDrawing, AMissingFontIsLoggedOnceAndTextIsSkipped) {
  ScopedTempDir noFonts;
  // Hides the fixture's `tw`, so the log checked below belongs to this world alone. There is no
  // camera here, and the frame is expected to be opaque black.
  TestWorld tw;
  tw->screen() = {100, 50};
  GameObject& c = tw->createObject("Canvas");
  c.addComponent<Canvas>().referenceResolution = {100, 50};
  GameObject& label = tw->createObject("label", &c.transform());
  label.addComponent<RectTransform>().sizeDelta = {100, 50};
  label.addComponent<Text>().text = "Hello";
  // Each round draws with a new target, so the message must be held back across targets, not just
  // within one.
  for (int i = 0; i < 2; ++i) {
    HeadlessTarget target(100, 50, platform::assetRoot(), noFonts.path());
    drawWorld(tw.world(), target.renderer());
    const gfx::Image img = target.image();
    EXPECT_TRUE(std::all_of(img.pixels.begin(), img.pixels.end(), [](Rgba8 p) {
      return p == Rgba8{0, 0, 0, 255};
    }));
  }
  const std::string line = "error: text: cannot load font " + (noFonts.path() / "DejaVuSans.ttf").string() +
                           ": no such readable file; texts are not drawn";
  EXPECT_EQ(tw.countLogged(line), 1) << ::testing::PrintToString(tw.logLines());
}

TEST_F(UiDrawing, ButtonsDrawTheirTintWhilePressedOrDisabled) {
  Image& img = image("button", {160, 90}, {60, 60}, {1, 0, 0, 1}, "");
  Button& button = img.gameObject().addComponent<Button>();
  // The tint multiplies the image's colour channel by channel. Pressed, red becomes 255 * 0.5 =
  // 127.5, rounded to 128. Disabled, a blue tint on red leaves nothing in any channel, hence
  // black.
  button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  button.disabledColor = {0, 0, 1, 1};
  draw();
  EXPECT_EQ(at({160, 90}), kRed);
  tw->input().touchDown(0, {160, 90});
  tw.frames(1);
  draw();
  EXPECT_EQ(at({160, 90}), (Rgba8{128, 0, 0, 255}));
  tw->input().touchUp(0);
  tw.frames(1);
  button.interactable = false;
  draw();
  EXPECT_EQ(at({160, 90}), (Rgba8{0, 0, 0, 255}));
}

TEST_F(UiDrawing, CanvasesDrawAboveSpritesAndTheFadeAboveAll) {
  // A red sprite 36 pixels wide in the front-most layer, under a green UI square.
  auto& sprite = tw->createObject("sprite").addComponent<SpriteRenderer>(Sprite{"test/red", {2, 2}});
  sprite.sortingLayerName = "Drag_Layer";
  sprite.sortingOrder = 1000;
  image("ui", {160, 90}, {20, 20}, {0, 1, 0, 1}, "");
  draw();
  EXPECT_EQ(at({160, 90}), kGreen);
  // The sprite covers x 142..178 and the UI square x 150..170, so x 175 is on the sprite alone.
  EXPECT_EQ(at({160 + 15, 90}), kRed) << "the sprite around the UI";

  ScreenFade& fade = tw->createObject("Fader").addComponent<ScreenFade>();
  // The level scales the picture towards black. At 0.5, green 255 becomes 127.5 and the background
  // (51, 102, 153) becomes (25.5, 51, 76.5); such halves may round up or down, hence the
  // comparison through near().
  struct Case {
    float level;
    Rgba8 centre, corner;
  } cases[] = {
      {0, kGreen, kBackground},
      {1, {0, 0, 0, 255}, {0, 0, 0, 255}},
      {0.5f, {0, 128, 0, 255}, {26, 51, 77, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    fade.level = c.level;
    draw();
    EXPECT_PRED2(near, at({160, 90}), c.centre);
    EXPECT_PRED2(near, at({1, 1}), c.corner);
  }
  fade.level = 1;
  draw();
  EXPECT_EQ(drawnIn(0, 0, 320, 180), 320 * 180) << "nothing of the background shows";
  EXPECT_TRUE(std::all_of(frame.pixels.begin(), frame.pixels.end(), [](Rgba8 p) {
    return p == Rgba8{0, 0, 0, 255};
  })) << "opaque black over world and UI alike";
  fade.level = 1;
  // The level stays at 1, so the green can return only because the object is inactive.
  fade.gameObject().setActive(false);
  draw();
  EXPECT_EQ(at({160, 90}), kGreen) << "an inactive fade draws nothing";
}

TEST_F(UiDrawing, SliderPartsDrawWhereTheModelPutsThem) {
  // Track x 60..260 at y 90; the fill stretches from the left, the handle sits at the value.
  GameObject& o = element("slider", {160, 90}, {200, 20});
  Slider& slider = o.addComponent<Slider>();
  GameObject& fill = tw->createObject("fill", &o.transform());
  auto& fillRt = fill.addComponent<RectTransform>();
  fillRt.anchorMin.y = 0;  // the slider lays out the anchors along its axis only
  fillRt.anchorMax.y = 1;
  fillRt.sizeDelta = {0, 0};
  fill.addComponent<Image>().color = {1, 0, 0, 1};
  GameObject& handle = tw->createObject("handle", &o.transform());
  handle.addComponent<RectTransform>().sizeDelta = {10, 30};
  handle.addComponent<Image>().color = {0, 0, 1, 1};
  slider.fillRect = &fillRt;
  slider.handleRect = handle.getComponent<RectTransform>();
  // The value sits at x 60 + 0.25 * 200 = 110, so the fill covers 60..110 and the 10 wide handle
  // 105..115.
  slider.setValue(0.25f);
  draw();
  EXPECT_EQ(at({70, 90}), kRed);
  EXPECT_EQ(at({120, 90}), kBackground) << "beyond the fill";
  // The track ends at y 100 and the 30 high handle at y 105, so at y 102 there is nothing but the
  // handle.
  EXPECT_EQ(at({110, 102}), kBlue) << "the handle at a quarter";
  slider.setValue(0.75f);
  draw();
  EXPECT_EQ(at({150, 90}), kRed);
  EXPECT_EQ(at({210, 102}), kBlue);
}

TEST_F(UiDrawing, OnScreenControlsWithoutArtAreDiscs) {
  // A joystick at (80, 90), 80 across, movement range 20; a button at (240, 90), 60 across.
  Image& base = image("stick", {80, 90}, {80, 80}, {1, 0, 0, 1}, "");
  VirtualJoystick& stick = base.gameObject().addComponent<VirtualJoystick>();
  stick.movementRange = 20;
  Image& shoot = image("shoot", {240, 90}, {60, 60}, {0, 1, 0, 1}, "");
  shoot.gameObject().addComponent<VirtualButton>().buttonName = "Fire";
  draw();
  EXPECT_EQ(at({80, 90}), kRed) << "knob at the centre";
  EXPECT_NE(at({80 + 36, 90}), kRed) << "the base is lighter than the knob";
  EXPECT_NE(at({80 + 36, 90}), kBackground);
  // This point is inside the 80 x 80 square but about 52 pixels from its centre, beyond the disc's
  // radius of 40.
  EXPECT_EQ(at({80 + 37, 90 + 37}), kBackground) << "a disc leaves the corners";
  EXPECT_EQ(at({240, 90}), kGreen);

  tw->input().touchDown(0, {80, 90});
  tw->input().touchDown(1, {240, 90});
  tw.frames(1);
  // The finger goes 60 pixels to the right, but the knob stops at its range of 20, with its centre
  // at x 100. A point 15 further right is then on the knob, while the old centre is not.
  tw->input().touchMove(0, {140, 90});
  tw.frames(1);
  draw();
  EXPECT_EQ(at({80 + 20 + 15, 90}), kRed) << "the knob followed the finger";
  EXPECT_NE(at({80, 90}), kRed);
  EXPECT_EQ(at({240, 90}), (Rgba8{0, 179, 0, 255})) << "darker while pressed";
}

TEST_F(UiDrawing, ScrollContentIsClippedToItsViewport) {
  GameObject& view = element("view", {160, 90}, {100, 40});
  ScrollRect& scroll = view.addComponent<ScrollRect>();
  GameObject& content = element("content", {0, 0}, {300, 40}, &view.transform());
  auto& rt = *content.getComponent<RectTransform>();
  // Replaces the corner anchors set by element(): the content now starts at the middle of the
  // view's left edge and spans x 110..410, three times the view's width.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0.5f};
  content.addComponent<Image>().color = {1, 0, 0, 1};
  scroll.content = &rt;
  draw();
  // The view covers x 110..210, so 100 * 40 pixels may be painted. x 250 belongs to the content
  // but lies outside the view.
  EXPECT_EQ(drawnIn(0, 0, 320, 180), 100 * 40);
  EXPECT_EQ(at({115, 90}), kRed);
  EXPECT_EQ(at({250, 90}), kBackground);
}
