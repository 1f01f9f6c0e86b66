/*
 * Checks which UI element lies under a screen point, whether a touch is over the UI, and how
 * selection and element centres behave. The tests place elements on the fixture's canvas by offset
 * from its centre and size, then probe with raycastTop. The order probed is canvas sorting order
 * first, then scene order, with children above their parents. Several tests change the scene
 * between probes, so a hit list that was not brought up to date would give the old element.
 */
#include "platform/event_system.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "ui/ui_screen.h"

using platform::Canvas;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vec2;

// The fixture takes the name EventSystem for the test suite, which is why the tests spell out
// platform::EventSystem for the class under test.
class EventSystem : public UiScreen {};

TEST_F(EventSystem, RaycastFindsTheTopMostTarget) {
  platform::EventSystem& es = tw->eventSystem();
  Canvas& over = tw->createObject("Overlay").addComponent<Canvas>();  // later root, same order
  GameObject& back = element("back", {0, 0}, {400, 400});
  GameObject& badge = element("badge", {0, 0}, {50, 50}, &back.transform());
  // `front` spans x from 100 to 500 off the centre and `back` from -200 to 200, so +150 lies on
  // both and -150 on `back` alone.
  GameObject& front = element("front", {300, 0}, {400, 400});
  EXPECT_EQ(es.raycastTop(centre), &badge) << "children over their parent";
  EXPECT_EQ(es.raycastTop(centre + Vec2{150, 0}), &front) << "later siblings over earlier ones";
  EXPECT_EQ(es.raycastTop(centre + Vec2{-150, 0}), &back);
  EXPECT_EQ(es.raycastTop({10, 10}), nullptr);

  front.getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(es.raycastTop(centre + Vec2{150, 0}), &back) << "not a raycast target";
  front.getComponent<Image>()->raycastTarget = true;
  front.setActive(false);
  EXPECT_EQ(es.raycastTop(centre + Vec2{150, 0}), &back) << "inactive";

  GameObject& cover = tw->createObject("cover", &over.transform());
  cover.addComponent<RectTransform>().sizeDelta = {100, 100};
  cover.addComponent<Text>().text = "label";  // texts catch presses too
  EXPECT_EQ(es.raycastTop(centre), &cover) << "same order: later canvas on top";
  over.sortingOrder = -1;
  EXPECT_EQ(es.raycastTop(centre), &badge) << "lower sorting order below";
  over.sortingOrder = 0;
  // Both canvases are at 0 before this, where the later one wins; 5 against 0 overrides scene
  // order.
  canvas->sortingOrder = 5;
  EXPECT_EQ(es.raycastTop(centre), &badge) << "higher sorting order on top";
  canvas->setEnabled(false);
  EXPECT_EQ(es.raycastTop(centre), &cover) << "a disabled canvas draws and catches nothing";
}

TEST_F(EventSystem, PointerOverUiPerFingerAndForThePointer) {
  platform::EventSystem& es = tw->eventSystem();
  element("panel", {0, 0}, {200, 200});
  tw->input().touchDown(0, centre);
  tw->input().touchDown(1, {10, 10});
  // The touches are fed in before the frame that takes them up; finger 0 is on the panel and
  // finger 1 beside it.
  tw.frames(1);
  EXPECT_TRUE(es.isPointerOverGameObject(0));
  EXPECT_FALSE(es.isPointerOverGameObject(1));
  EXPECT_FALSE(es.isPointerOverGameObject(2)) << "no such touch";
  EXPECT_TRUE(es.isPointerOverGameObject());
  release(0);
  EXPECT_TRUE(es.isPointerOverGameObject()) << "in the frame it is released";
  tw.frames(1);
  EXPECT_FALSE(es.isPointerOverGameObject()) << "pointer up";
}

TEST_F(EventSystem, SelectionAndElementCentres) {
  platform::EventSystem& es = tw->eventSystem();
  GameObject& o = element("button", {100, -40}, {200, 100});
  // The centre is (960, 540), so an offset of (100, -40) lands on (1060, 500).
  EXPECT_EQ(es.rectCenter(o), Vec2(1060, 500));
  EXPECT_EQ(es.rectCenter(canvas->gameObject()), centre);
  GameObject& plain = tw->createObject("plain");
  // An object without a canvas has no place on screen: the call answers (-1, -1) and logs an
  // error.
  EXPECT_EQ(es.rectCenter(plain), Vec2(-1, -1));
  EXPECT_TRUE(tw.logged("error: UI: 'plain' is not laid out on a canvas"));

  es.setSelectedGameObject(&o);
  EXPECT_EQ(es.currentSelectedGameObject(), &o);
  tw->destroy(o);
  // After the destroyed object's frame has run, the selection reads as null, not as a dangling
  // pointer.
  tw.frames(1);
  EXPECT_EQ(es.currentSelectedGameObject(), nullptr);
}

// The hit list is kept as elements come and go: one added over another, disabled (the image, then
// its canvas), re-parented to the back, moved among its siblings and destroyed, each seen at once.
TEST_F(EventSystem, HitListFollowsElementsAddedDisabledMovedAndRemoved) {
  platform::EventSystem& es = tw->eventSystem();
  GameObject& back = element("back", {0, 0}, {400, 400});
  EXPECT_EQ(es.raycastTop(centre), &back);

  GameObject& group = tw->createObject("group", &canvas->transform());
  group.addComponent<RectTransform>();
  GameObject& added = element("added", {0, 0}, {100, 100}, &group.transform());
  EXPECT_EQ(es.raycastTop(centre), &added) << "added after the list was built";
  added.getComponent<Image>()->setEnabled(false);
  EXPECT_EQ(es.raycastTop(centre), &back) << "image disabled";
  added.getComponent<Image>()->setEnabled(true);
  Canvas& inner = group.addComponent<Canvas>();
  EXPECT_EQ(es.raycastTop(centre), &added) << "a nested canvas groups";
  inner.setEnabled(false);
  EXPECT_EQ(es.raycastTop(centre), &back) << "its nested canvas disabled";
  inner.setEnabled(true);

  // The whole group now comes before `back` in scene order, so `back` covers `added` although
  // nothing was resized.
  group.transform().setSiblingIndex(0);
  EXPECT_EQ(es.raycastTop(centre), &back) << "moved before its sibling";
  added.transform().setParent(&back.transform());
  EXPECT_EQ(es.raycastTop(centre), &added) << "re-parented under the back";
  // The draw order runs from back to front, the reverse of how hits are picked: the last graphic
  // is the one on top.
  EXPECT_EQ(Canvas::drawOrder(tw.world()),
            (std::vector<platform::Graphic*>{back.getComponent<Image>(), added.getComponent<Image>()}));

  tw->destroy(added);
  tw.frames(1);
  EXPECT_EQ(es.raycastTop(centre), &back) << "destroyed";
  EXPECT_EQ(Canvas::drawOrder(tw.world()).size(), 1u);
}
