/*
 * Exercises the UI layer as a whole: canvas scaling, rectangle layout, raycasts, buttons, sliders,
 * scrolling, on-screen controls, event triggers, tweens and selection. The Ui fixture sets up a
 * 1920x1080 screen with a root canvas, and its helpers feed touches to the input and run a frame,
 * after which a test reads the state of the components. UiScroll adds a ready-made list on top.
 * Most expected numbers are screen pixels measured from the bottom left, with the screen centre at
 * 960, 540.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/virtual_controls.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A 1920x1080 screen (one reference unit is one pixel) with one root canvas.
class Ui : public ::testing::Test {
 protected:
  Ui() {
    tw->screen() = {1920, 1080};
    canvas = &tw->createObject("Canvas").addComponent<Canvas>();
  }

  // A centred element of the given size, at an offset from its container's centre.
  GameObject& element(const std::string& name, Vec2 offset, Vec2 size, Transform* parent = nullptr,
                      bool image = true) {
    // Without a parent the element goes directly under the root canvas, so the order of calls sets
    // the sibling order that raycasts depend on.
    GameObject& o = tw->createObject(name, parent ? parent : &canvas->transform());
    auto& rt = o.addComponent<RectTransform>();
    rt.anchoredPosition = offset;
    rt.sizeDelta = size;
    if (image) o.addComponent<Image>();
    return o;
  }

  void press(Vec2 p, int finger = 0) {
    // The frame lets the UI react to the event, so a test can assert straight after the call;
    // moveTo and release work the same way.
    tw->input().touchDown(finger, p);
    tw.frames(1);
  }
  void moveTo(Vec2 p, int finger = 0) {
    tw->input().touchMove(finger, p);
    tw.frames(1);
  }
  void release(int finger = 0) {
    tw->input().touchUp(finger);
    tw.frames(1);
  }
  void tap(Vec2 p) {
    press(p);
    release();
  }

  TestWorld tw;
  Canvas* canvas;
  const Vec2 centre{960, 540};
};

void expectRect(const ScreenRect& r, Vec2 min, Vec2 size, const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 0.01) << what;
  EXPECT_NEAR(r.min.y, min.y, 0.01) << what;
  EXPECT_NEAR(r.size.x, size.x, 0.01) << what;
  EXPECT_NEAR(r.size.y, size.y, 0.01) << what;
}

}  // namespace

TEST_F(Ui, CanvasScalesWithScreenSize) {
  GameObject& full = element("full", {0, 0}, {0, 0});
  auto& rt = *full.getComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  struct Case {
    int width, height;
    // match weighs width against height: 0 follows the width alone, 1 the height alone, and 0.5
    // gives the geometric mean. For 1024x768 the ratios are 0.5333 and 0.7111, and the square root
    // of their product is 0.6158.
    float match, scale;
  } cases[] = {
      {1920, 1080, 0.5f, 1},          {1280, 720, 0.5f, 2.0f / 3},
      {1024, 768, 0.5f, 0.6158f},  // 2^((log2(1024/1920) + log2(768/1080)) / 2)
      {1024, 768, 0, 1024.0f / 1920}, {1024, 768, 1, 768.0f / 1080},
  };
  for (const Case& c : cases) {
    // No frame runs between this change and the checks, so scale and rectangles must follow the
    // current screen size at once.
    tw->screen() = {c.width, c.height};
    canvas->matchWidthOrHeight = c.match;
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << what;
    // A stretched element covers the screen whatever the scale.
    expectRect(rt.screenRect(), {0, 0}, {static_cast<float>(c.width), static_cast<float>(c.height)}, what);
  }
  // An empty screen offers no usable ratio, and the logarithm of 0 is not finite, so the scale has
  // to fall back to 1.
  tw->screen() = {0, 0};
  EXPECT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(Ui, RectTransformAnchorsPivotAndParents) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // Expected lower-left corner and size. Top-right corner: the pivot sits at 1920 - 10 = 1910
    // and 1080 - 10 = 1070, and taking off 100 each way gives 1810, 970. Stretched with margins:
    // the width is the container's 1920 plus the delta of -40, so 1880, and centring leaves 20 at
    // the side.
    Vec2 min, size;
  } cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {860, 490}, {200, 100}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1810, 970}, {100, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {20, 10}, {1880, 1060}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 100}, {0, 0}, {1920, 100}},
  };
  for (const Case& c : cases) {
    auto& rt = *element(c.name, {0, 0}, {0, 0}).getComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.sizeDelta;
    expectRect(rt.screenRect(), c.min, c.size, c.name);
  }

  // A child pinned to the top-right corner of a parent scaled 2: the parent's scale applies to it.
  GameObject& parent = element("parent", {0, 0}, {400, 200});
  parent.transform().setLocalScale({2, 2, 1});
  // The scale acts about the centred pivot: 400x200 becomes 800x400, starting at 960 - 400 = 560
  // and 540 - 200 = 340.
  expectRect(parent.getComponent<RectTransform>()->screenRect(), {560, 340}, {800, 400}, "scaled parent");
  GameObject& holder = tw->createObject("no rect", &parent.transform());  // transparent in between
  auto& child = *element("child", {0, 0}, {50, 50}, &holder.transform()).getComponent<RectTransform>();
  child.anchorMin = child.anchorMax = child.pivot = {1, 1};
  // The parent's top-right corner is at 1360, 740 and the 50 unit child doubles to 100 px, so it
  // starts at 1260, 640. The object without a rectangle must pass on both the container and the
  // scale.
  expectRect(child.screenRect(), {1260, 640}, {100, 100}, "child of scaled parent");
  // The Transform's local position is an extra offset in the container's units.
  child.transform().setLocalPosition({-10, 0, 0});
  expectRect(child.screenRect(), {1240, 640}, {100, 100}, "offset child");

  // At 1280x720 the same layout is two thirds the size.
  tw->screen() = {1280, 720};
  auto& small = *element("small", {30, 0}, {200, 100}).getComponent<RectTransform>();
  // The scale is 2/3: the offset of 30 becomes 20 px, and half the width, 100 units, becomes 200 /
  // 3 px.
  expectRect(small.screenRect(), {640 + 20 - 200.0f / 3, 360 - 100.0f / 3}, {400.0f / 3, 200.0f / 3}, "720p");
  // Under no canvas there is no rectangle.
  GameObject& loose = tw->createObject("loose");
  EXPECT_TRUE(loose.addComponent<RectTransform>().screenRect().empty());
}

TEST_F(Ui, RaycastFindsTheTopMostTarget) {
  EventSystem& es = tw->eventSystem();
  Canvas& over = tw->createObject("Overlay").addComponent<Canvas>();  // later root, same order
  GameObject& back = element("back", {0, 0}, {400, 400});
  GameObject& badge = element("badge", {0, 0}, {50, 50}, &back.transform());
  GameObject& front = element("front", {300, 0}, {400, 400});
  // Along x, back spans 760 to 1160, badge 935 to 985 and front 1060 to 1460. So the probe at 1110
  // hits both back and front, and the one at 810 hits back alone.
  EXPECT_EQ(es.raycastTop(centre), &badge) << "children over their parent";
  EXPECT_EQ(es.raycastTop(centre + Vec2{150, 0}), &front) << "later siblings over earlier ones";
  EXPECT_EQ(es.raycastTop(centre + Vec2{-150, 0}), &back);
  EXPECT_EQ(es.raycastTop({10, 10}), nullptr);

  front.getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(es.raycastTop(centre + Vec2{150, 0}), &back) << "not a raycast target";
  // Restored first, so that being inactive is the only reason left for the miss.
  front.getComponent<Image>()->raycastTarget = true;
  front.setActive(false);
  EXPECT_EQ(es.raycastTop(centre + Vec2{150, 0}), &back) << "inactive";

  GameObject& cover = tw->createObject("cover", &over.transform());
  cover.addComponent<RectTransform>().sizeDelta = {100, 100};
  cover.addComponent<Text>().text = "label";  // texts catch presses too
  EXPECT_EQ(es.raycastTop(centre), &cover) << "same order: later canvas on top";
  over.sortingOrder = -1;
  EXPECT_EQ(es.raycastTop(centre), &badge) << "lower sorting order below";
  // Equal orders would put cover on top again, so the next result comes from the raised order of
  // the first canvas alone.
  over.sortingOrder = 0;
  canvas->sortingOrder = 5;
  EXPECT_EQ(es.raycastTop(centre), &badge) << "higher sorting order on top";
  canvas->setEnabled(false);
  EXPECT_EQ(es.raycastTop(centre), &cover) << "a disabled canvas draws and catches nothing";
}

TEST_F(Ui, PointerOverUiPerFingerAndForThePointer) {
  EventSystem& es = tw->eventSystem();
  element("panel", {0, 0}, {200, 200});
  // Both touches go down before a frame runs: finger 0 on the panel, which covers 860 to 1060 by
  // 440 to 640, and finger 1 well outside it.
  tw->input().touchDown(0, centre);
  tw->input().touchDown(1, {10, 10});
  tw.frames(1);
  EXPECT_TRUE(es.isPointerOverGameObject(0));
  EXPECT_FALSE(es.isPointerOverGameObject(1));
  EXPECT_FALSE(es.isPointerOverGameObject(2)) << "no such touch";
  EXPECT_TRUE(es.isPointerOverGameObject());
  release(0);
  // Keeping the answer true for the release frame lets code that acts on a release still tell that
  // the touch was on the UI.
  EXPECT_TRUE(es.isPointerOverGameObject()) << "in the frame it is released";
  tw.frames(1);
  EXPECT_FALSE(es.isPointerOverGameObject()) << "pointer up";
}

TEST_F(Ui, ButtonClicksOnReleaseOverItWhileInteractable) {
  GameObject& o = element("button", {0, 0}, {200, 100});
  Button& button = o.addComponent<Button>();
  int clicks = 0;
  button.onClick.push_back([&] { ++clicks; });
  GameObject& label = element("label", {0, 0}, {100, 40}, &o.transform(), false);
  // The label's text catches the press at the centre, so the click has to find its way up to the
  // button. The inside point, x 1040, is past the label's 910 to 1010 and hits the button itself.
  label.addComponent<Text>();
  const Vec2 inside = centre + Vec2{80, 0}, outside = centre + Vec2{300, 0};
  struct Case {
    const char* name;
    Vec2 down;
    // A click needs both press and release over the button: leaving and coming back still counts,
    // while a press begun outside does not.
    std::vector<Vec2> moves;
    bool interactable = true, enabled = true, cancel = false;
    int clicks;
  } cases[] = {
      {"tap", inside, {}, true, true, false, 1},
      {"tap on its label", centre, {}, true, true, false, 1},
      {"slide out and back", inside, {outside, inside}, true, true, false, 1},
      {"released outside", inside, {outside}, true, true, false, 0},
      {"pressed outside", outside, {inside}, true, true, false, 0},
      {"not interactable", inside, {}, false, true, false, 0},
      {"component disabled", inside, {}, true, false, false, 0},
      {"touch cancelled", inside, {}, true, true, true, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    button.interactable = c.interactable;
    button.setEnabled(c.enabled);
    press(c.down);
    for (Vec2 m : c.moves) moveTo(m);
    if (c.cancel) {
      // Ends the touch in place of a release, so no click may follow even though the finger was
      // over the button.
      tw->input().touchCancel(0);
      tw.frames(1);
    } else {
      release();
    }
    EXPECT_EQ(clicks, c.clicks) << c.name;
    EXPECT_EQ(tw->eventSystem().currentSelectedGameObject(), nullptr) << c.name << ": clicks select nothing";
  }

  // Pressed look while held over it; disabled look while not interactable.
  button.interactable = true;
  button.setEnabled(true);
  Image& image = *o.getComponent<Image>();
  image.color = {1, 0, 0, 1};
  press(inside);
  EXPECT_TRUE(button.isPressed());
  // Held, red 1 shows as 0.784 while alpha stays 1; the disabled look below also lowers alpha to
  // 0.502. The outer parentheses stop the macro from splitting the braces at their commas.
  EXPECT_EQ(image.displayColor(), (Color{0.784f, 0, 0, 1}));
  moveTo(outside);
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(image.displayColor(), image.color);
  release();
  button.interactable = false;
  EXPECT_EQ(image.displayColor(), (Color{0.784f, 0, 0, 0.502f}));
}

TEST_F(Ui, SliderFollowsTheFingerAlongItsTrack) {
  GameObject& o = element("slider", {0, 0}, {1000, 20});  // track x 460..1460
  Slider& slider = o.addComponent<Slider>();
  std::vector<float> changes;
  slider.onValueChanged.push_back([&](float v) { changes.push_back(v); });
  struct Case {
    const char* name;
    float min, max;
    bool whole;
    AxisDirection direction;
    // Whole numbers: 830 is 370 px into the 1000 px track, so 3.7 rounds to 4, and 500 gives 0.4,
    // so 0. Right to left measures from the far end: 710 gives 1 - 0.25 = 0.75.
    float pressX, dragX, afterPress, afterDrag;
  } cases[] = {
      {"0..1", 0, 1, false, AxisDirection::LeftToRight, 710, 1600, 0.25f, 1},
      {"whole numbers", 0, 10, true, AxisDirection::LeftToRight, 830, 500, 4, 0},
      {"right to left", 0, 1, false, AxisDirection::RightToLeft, 710, 1210, 0.75f, 0.25f},
      {"range", -1, 1, false, AxisDirection::LeftToRight, 960, 1460, 0, 1},
  };
  for (const Case& c : cases) {
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.whole;
    slider.direction = c.direction;
    // Starting from the minimum makes both the press and the drag change the value in these cases.
    slider.setValueWithoutNotify(c.min);
    press({c.pressX, 540});
    EXPECT_NEAR(slider.value(), c.afterPress, 1e-5) << c.name;
    moveTo({c.dragX, 700});  // leaving the slider vertically does not matter
    EXPECT_NEAR(slider.value(), c.afterDrag, 1e-5) << c.name;
    release();
  }
  // Four cases with one change on the press and one on the drag; the silent resets and the
  // releases add none.
  EXPECT_EQ(changes.size(), 8u);
  EXPECT_FLOAT_EQ(changes.front(), 0.25f);

  // Not interactable: no change.
  slider.interactable = false;
  changes.clear();
  // The value is 1 by now and x 1000 would map to 0.08 in the range -1 to 1, so an accepted tap
  // would show up as a change.
  tap({1000, 540});
  EXPECT_TRUE(changes.empty());
}

TEST_F(Ui, SliderHandleKeepsItsGripAndLaysOutTheFill) {
  GameObject& o = element("slider", {0, 0}, {1000, 20});
  Slider& slider = o.addComponent<Slider>();
  // Stretched over the slider but without an image, it gives the handle a container as wide as the
  // track.
  GameObject& area = element("handle area", {0, 0}, {0, 0}, &o.transform(), false);
  auto& areaRt = *area.getComponent<RectTransform>();
  areaRt.anchorMin = {0, 0};
  areaRt.anchorMax = {1, 1};
  slider.handleRect = element("handle", {0, 0}, {40, 40}, &area.transform()).getComponent<RectTransform>();
  slider.fillRect = element("fill", {0, 0}, {0, 0}, &o.transform()).getComponent<RectTransform>();
  slider.setValue(0.5f);
  EXPECT_EQ(slider.fillRect->anchorMax.x, 0.5f);
  EXPECT_EQ(slider.handleRect->screenRect().center().x, 960);
  press({970, 540});  // on the handle, 10 px right of its centre
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  // The finger moves 100 px, a tenth of the track, and the handle centre stays 10 px behind it at
  // 1060.
  moveTo({1070, 540});
  EXPECT_FLOAT_EQ(slider.value(), 0.6f);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.6f);
  EXPECT_FLOAT_EQ(slider.handleRect->screenRect().center().x, 1060);
  release();
}

namespace {
// A horizontal list: a 1000x400 view with a 3000 wide content starting at its left edge, and a
// button at the content's left end.
struct ScrollList {
  ScrollRect* scroll;
  RectTransform* content;
  Button* button;
  int clicks = 0;
};
}  // namespace

class UiScroll : public Ui {
 protected:
  UiScroll() {
    GameObject& view = element("view", {0, 0}, {1000, 400});
    list.scroll = &view.addComponent<ScrollRect>();
    list.scroll->vertical = false;
    GameObject& content = element("content", {0, 0}, {3000, 400}, &view.transform(), false);
    list.content = content.getComponent<RectTransform>();
    // The left edge is the reference for position, so scrolling forward makes the content's
    // anchored x negative.
    list.content->anchorMin = list.content->anchorMax = list.content->pivot = {0, 0.5f};
    list.scroll->content = list.content;
    GameObject& b = element("place", {100, 0}, {150, 150}, &content.transform());
    b.getComponent<RectTransform>()->anchorMin = b.getComponent<RectTransform>()->anchorMax = {0, 0.5f};
    list.button = &b.addComponent<Button>();
    list.button->onClick.push_back([this] { ++list.clicks; });
    tw.frames(1);
  }
  float contentLeft() const { return list.content->screenRect().min.x; }
  ScrollList list;
};

TEST_F(UiScroll, DraggingMovesTheContentWithinBoundsAndGlides) {
  // The finger must travel the drag threshold first; from there the content follows it.
  press({960, 540});
  moveTo({955, 540});
  moveTo({940, 540});
  moveTo({740, 540});
  EXPECT_EQ(contentLeft(), 460 - 200);
  EXPECT_NEAR(list.scroll->horizontalNormalizedPosition(), 0.1f, 1e-5);
  EXPECT_TRUE(list.scroll->dragging());
  release();
  // Scrolling forward moves the content left, so the velocity is negative while the normalized
  // position grows.
  EXPECT_LT(list.scroll->velocity.x, 0);
  tw.frames(10);
  const float glided = list.scroll->horizontalNormalizedPosition();
  EXPECT_GT(glided, 0.1f) << "glides on after release";
  tw.seconds(5);
  EXPECT_EQ(list.scroll->velocity.x, 0) << "and comes to rest";
  EXPECT_LE(list.scroll->horizontalNormalizedPosition(), 1);

  // Dragging right beyond the start leaves no gap.
  list.scroll->setHorizontalNormalizedPosition(0.05f);
  press({500, 540});
  moveTo({520, 540});
  moveTo({1400, 540});
  EXPECT_EQ(contentLeft(), 460);
  EXPECT_EQ(list.scroll->horizontalNormalizedPosition(), 0);
  EXPECT_EQ(list.content->anchoredPosition.y, 0) << "vertical is off";
  release();
  EXPECT_EQ(list.clicks, 0);
}

TEST_F(UiScroll, ButtonsInTheListTapButDoNotClickWhenDragged) {
  const Vec2 onButton{460 + 100, 540};
  tap(onButton);
  EXPECT_EQ(list.clicks, 1);
  press(onButton);
  moveTo(onButton + Vec2{-30, 0});
  moveTo(onButton + Vec2{-60, 0});  // the list moved along: the finger is over the button again
  // The first step spends the threshold and the second moves the content 30 px, so the button now
  // covers x 455 to 605 with the finger at 500. The release is therefore over the button, and only
  // the drag can hold back the click.
  EXPECT_EQ(tw->eventSystem().raycastTop(onButton + Vec2{-60, 0}), &list.button->gameObject());
  release();
  EXPECT_EQ(list.clicks, 1);
  EXPECT_LT(contentLeft(), 460);
}

TEST_F(UiScroll, ScrollbarAndListStayInStep) {
  GameObject& barObject = element("bar", {0, -300}, {1000, 20});
  Scrollbar& bar = barObject.addComponent<Scrollbar>();
  bar.handleRect = element("handle", {0, 0}, {0, 0}, &barObject.transform()).getComponent<RectTransform>();
  list.scroll->horizontalScrollbar = bar;
  std::vector<Vec2> changes;
  list.scroll->onValueChanged.push_back([&](Vec2 n) { changes.push_back(n); });
  bar.setValue(0.5f);
  // The list picks up the bar's value during this frame and must report it just once, although the
  // two keep each other up to date.
  tw.frames(1);
  EXPECT_NEAR(list.scroll->horizontalNormalizedPosition(), 0.5f, 1e-5);
  EXPECT_NEAR(contentLeft(), 460 - 1000, 1e-3);
  EXPECT_NEAR(bar.size(), 1.0f / 3, 1e-5);
  EXPECT_NEAR(bar.handleRect->anchorMin.x, 0.5f * (2.0f / 3), 1e-5);
  ASSERT_EQ(changes.size(), 1u);
  // Stepping the bar by code moves the list every frame, exactly.
  for (int i = 0; i < 50; ++i) {
    bar.setValue(bar.value() + 0.01f);
    tw.frames(1);
  }
  EXPECT_NEAR(bar.value(), 1, 1e-4);
  EXPECT_NEAR(list.scroll->horizontalNormalizedPosition(), 1, 1e-4);
  // Dragging the list moves the bar.
  list.scroll->setHorizontalNormalizedPosition(0);
  // The bar is read after a frame, as the link between the two is exercised frame by frame in this
  // test.
  tw.frames(1);
  EXPECT_NEAR(bar.value(), 0, 1e-5);
}

TEST_F(Ui, JoystickSetsAxesFromTheKnobAndSpringsBack) {
  GameObject& o = element("joystick", {0, 0}, {300, 300});
  VirtualJoystick& stick = o.addComponent<VirtualJoystick>();
  stick.handle = element("knob", {0, 0}, {80, 80}, &o.transform()).getComponent<RectTransform>();
  Input& in = tw->input();
  struct Case {
    // Finger offset from the stick's centre and the resulting axes. Full deflection is 100 units,
    // so 50 gives 0.5 and 300 is held at 1. The limit is a circle: 100, 100 is about 141 long and
    // is cut to length 1, which leaves 0.707 on each axis.
    Vec2 finger, axes;
  } cases[] = {
      {{50, 0}, {0.5f, 0}},       {{300, 0}, {1, 0}},
      {{0, -100}, {0, -1}},       {{100, 100}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
      {{-20, 10}, {-0.2f, 0.1f}},
  };
  press(centre);
  EXPECT_TRUE(stick.isPressed());
  for (const Case& c : cases) {
    moveTo(centre + c.finger);
    EXPECT_NEAR(in.axis("Horizontal"), c.axes.x, 1e-5) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(in.axis("Vertical"), c.axes.y, 1e-5) << c.finger.x << "," << c.finger.y;
    EXPECT_EQ(stick.handle->anchoredPosition, stick.knobOffset());
  }
  release();
  EXPECT_EQ(in.axis("Horizontal"), 0);
  EXPECT_EQ(stick.knobOffset(), Vec2(0, 0));

  // Switched off, drags leave knob and axes alone.
  press(centre + Vec2{50, 0});
  // The press alone has already set the axis to 0.5, and with the stick on, the next move would
  // take it to 1. A fresh press while it is off leaves the axis at 0.
  stick.useJoyStick = false;
  moveTo(centre + Vec2{100, 0});
  EXPECT_NEAR(in.axis("Horizontal"), 0.5f, 1e-5);
  release();
  press(centre + Vec2{100, 0});
  EXPECT_EQ(in.axis("Horizontal"), 0);
  release();
}

TEST_F(Ui, JoystickAndShootButtonWorkTogether) {
  GameObject& stickObject = element("joystick", {-600, 0}, {300, 300});
  stickObject.addComponent<VirtualJoystick>();
  GameObject& shootObject = element("shoot", {600, 0}, {200, 200});
  VirtualButton& shoot = shootObject.addComponent<VirtualButton>();
  shoot.buttonName = "Shoot";
  Input& in = tw->input();
  // Sent directly, as press() would run a frame between the two touches; this way both go down in
  // the same frame.
  in.touchDown(0, centre + Vec2{-600, 0});
  in.touchDown(1, centre + Vec2{600, 0});
  tw.frames(1);
  EXPECT_TRUE(in.buttonDown("Shoot")) << "in the frame of the touch";
  moveTo(centre + Vec2{-500, 0}, 0);
  EXPECT_FALSE(in.buttonDown("Shoot"));
  EXPECT_TRUE(in.button("Shoot"));
  EXPECT_NEAR(in.axis("Horizontal"), 1, 1e-5);
  release(1);
  EXPECT_TRUE(in.buttonUp("Shoot"));
  EXPECT_NEAR(in.axis("Horizontal"), 1, 1e-5) << "the other finger still holds the stick";
  // A control switched off while held lets go.
  press(centre + Vec2{600, 0}, 1);
  // The control drops its own pressed state at once, while the named button is read after the next
  // frame. Both touches are still down in the input, so they are lifted at the end.
  shootObject.setActive(false);
  EXPECT_FALSE(shoot.isPressed());
  tw.frames(1);
  EXPECT_FALSE(in.button("Shoot"));
  release(1);
  release(0);
}

TEST_F(Ui, EventTriggerRunsOnPressAndOnReleaseAnywhere) {
  GameObject& o = element("right", {0, 0}, {200, 200});
  EventTrigger& trigger = o.addComponent<EventTrigger>();
  std::string journal;
  trigger.onPointerDownActions.push_back([&] { journal += "down "; });
  trigger.onPointerUpActions.push_back([&] { journal += "up "; });
  press(centre);
  EXPECT_EQ(journal, "down ");
  // The finger leaves the element before lifting; the up action still runs because the press began
  // there.
  moveTo({10, 10});
  release();
  EXPECT_EQ(journal, "down up ");
  // Only while its image is a raycast target.
  o.getComponent<Image>()->raycastTarget = false;
  tap(centre);
  EXPECT_EQ(journal, "down up ");
}

TEST_F(Ui, TweensDriveGraphicsAndSlidersAndDieWithTheirTarget) {
  Image& image = *element("image", {0, 0}, {10, 10}).getComponent<Image>();
  image.color = {1, 0, 0, 1};
  tweens::fadeTo(image, 0, 1);
  tweens::fillAmountTo(image, 0.25f, 1);
  Text& text = element("label", {0, 0}, {10, 10}, nullptr, false).addComponent<Text>();
  text.color = {1, 1, 1, 1};
  tweens::colorTo(text, {0, 0, 1, 1}, 1);
  Slider& slider = element("slider", {0, 0}, {10, 10}).addComponent<Slider>();
  std::vector<float> values;
  slider.onValueChanged.push_back([&](float v) { values.push_back(v); });
  tweens::valueTo(slider, 1, 1);
  // Halfway through the one-second tweens only bounds are checked, so no easing curve is pinned
  // down. The later 0.6 s goes past the end, where the targets must be hit exactly.
  tw.seconds(0.5);
  EXPECT_GT(image.color.a, 0);
  EXPECT_LT(image.color.a, 1);
  EXPECT_GT(image.fillAmount, 0.25f);
  EXPECT_LT(image.fillAmount, 1);
  EXPECT_GT(text.color.b, 0);
  EXPECT_LT(text.color.r, 1);
  EXPECT_GT(slider.value(), 0);
  EXPECT_FALSE(values.empty());
  tw.seconds(0.6);
  EXPECT_EQ(image.color, (Color{1, 0, 0, 0}));
  EXPECT_EQ(image.fillAmount, 0.25f);
  EXPECT_EQ(text.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(slider.value(), 1);
  EXPECT_EQ(values.back(), 1);
  // The component is the target.
  tweens::fadeTo(image, 1, 1);
  // A count of 1 shows that the finished fade and fill tweens on this image are no longer held.
  EXPECT_EQ(tw->tweens().killAll(image), 1);

  // A target destroyed mid-tween takes its tween with it (AddressSanitizer watches this).
  GameObject& doomed = element("doomed", {0, 0}, {10, 10});
  tweens::colorTo(*doomed.getComponent<Image>(), Color::clear(), 1);
  tw.frames(5);
  tw->destroy(doomed);
  // Runs past the tween's one-second length, so a tween left behind would have frames in which to
  // touch the destroyed image.
  tw.seconds(1.5);
  EXPECT_TRUE(tw.logLines().empty());
}

TEST_F(Ui, SelectionAndElementCentres) {
  EventSystem& es = tw->eventSystem();
  GameObject& o = element("button", {100, -40}, {200, 100});
  EXPECT_EQ(es.rectCenter(o), Vec2(1060, 500));
  EXPECT_EQ(es.rectCenter(canvas->gameObject()), centre);
  GameObject& plain = tw->createObject("plain");
  // With no rectangle to measure, the result is -1, -1, and the error log names the object.
  EXPECT_EQ(es.rectCenter(plain), Vec2(-1, -1));
  EXPECT_TRUE(tw.logged("error: UI: 'plain' is not laid out on a canvas"));

  es.setSelectedGameObject(&o);
  EXPECT_EQ(es.currentSelectedGameObject(), &o);
  tw->destroy(o);
  // The test does not clear the selection itself: destroying the selected object has to do so by
  // the end of this frame.
  tw.frames(1);
  EXPECT_EQ(es.currentSelectedGameObject(), nullptr);
}
