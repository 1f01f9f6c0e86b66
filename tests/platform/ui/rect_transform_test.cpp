#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_screen.h"

using platform::GameObject;
using platform::Transform;
using platform::Vec2;

class RectTransform : public UiScreen {};

TEST_F(RectTransform, RectTransformAnchorsPivotAndParents) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 min, size;
  } cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {860, 490}, {200, 100}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1810, 970}, {100, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {20, 10}, {1880, 1060}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 100}, {0, 0}, {1920, 100}},
  };
  for (const Case& c : cases) {
    auto& rt = *element(c.name, {0, 0}, {0, 0}).getComponent<platform::RectTransform>();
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
  expectRect(parent.getComponent<platform::RectTransform>()->screenRect(), {560, 340}, {800, 400},
             "scaled parent");
  GameObject& holder = tw->createObject("no rect", &parent.transform());  // transparent in between
  auto& child =
      *element("child", {0, 0}, {50, 50}, &holder.transform()).getComponent<platform::RectTransform>();
  child.anchorMin = child.anchorMax = child.pivot = {1, 1};
  expectRect(child.screenRect(), {1260, 640}, {100, 100}, "child of scaled parent");
  // The Transform's local position is an extra offset in the container's units.
  child.transform().setLocalPosition({-10, 0, 0});
  expectRect(child.screenRect(), {1240, 640}, {100, 100}, "offset child");

  // At 1280x720 the same layout is two thirds the size.
  tw->screen() = {1280, 720};
  auto& small = *element("small", {30, 0}, {200, 100}).getComponent<platform::RectTransform>();
  expectRect(small.screenRect(), {640 + 20 - 200.0f / 3, 360 - 100.0f / 3}, {400.0f / 3, 200.0f / 3}, "720p");
  // Under no canvas there is no rectangle.
  GameObject& loose = tw->createObject("loose");
  EXPECT_TRUE(loose.addComponent<platform::RectTransform>().screenRect().empty());
}
