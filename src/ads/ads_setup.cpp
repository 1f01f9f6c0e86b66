#include "ads/ads_setup.h"

#include "core/families_config.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Vec2;

constexpr platform::Color kCream{1.0f, 0.957f, 0.863f, 1};
constexpr platform::Color kOutline{0.169f, 0.169f, 0.227f, 1};
constexpr platform::Color kLeafGreen{0.247f, 0.682f, 0.353f, 1};
constexpr platform::Color kWhite{1, 1, 1, 1};

platform::GameObject& element(platform::World& world, const char* name, platform::Transform& parent,
                              Vec2 anchor, Vec2 position, Vec2 size) {
  platform::GameObject& o = world.createObject(name, &parent);
  auto& r = o.addComponent<platform::RectTransform>();
  r.anchorMin = r.anchorMax = r.pivot = anchor;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return o;
}

platform::Text& label(platform::World& world, const char* name, platform::Transform& parent, Vec2 anchor,
                      Vec2 position, Vec2 size, int fontSize, bool bold) {
  auto& text = element(world, name, parent, anchor, position, size).addComponent<platform::Text>();
  text.fontSize = fontSize;
  text.bold = bold;
  text.color = kOutline;
  text.alignment = platform::TextAnchor::MiddleLeft;
  text.raycastTarget = false;
  return text;
}

// A cream card along the bottom of the screen, filled from the native ad's parts when one arrives.
void buildNativePanel(platform::World& world, MobAdsNetwork& mediator) {
  platform::GameObject& canvasObject = world.createObject("NativeAdCanvas", &mediator.transform());
  auto& canvas = canvasObject.addComponent<platform::Canvas>();
  canvas.sortingOrder = 50;
  canvas.setEnabled(false);

  platform::GameObject& panel =
      element(world, "AdNativePanel", canvasObject.transform(), {0.5f, 0}, {0, 40}, {960, 230});
  panel.addComponent<platform::Image>().color = kCream;
  platform::Transform& p = panel.transform();

  auto& icon = element(world, "AdIcon", p, {0, 0.5f}, {25, 0}, {180, 180}).addComponent<platform::RawImage>();
  auto& choices =
      element(world, "AdChoices", p, {1, 1}, {-10, -10}, {48, 48}).addComponent<platform::RawImage>();
  auto& headline = label(world, "AdHeadline", p, {0, 1}, {230, -30}, {440, 80}, 40, true);
  auto& advertiser = label(world, "AdAdvertiser", p, {0, 0}, {230, 30}, {480, 60}, 32, false);
  platform::GameObject& button = element(world, "AdCallToActionButton", p, {1, 0.5f}, {-40, -10}, {220, 110});
  button.addComponent<platform::Image>().color = kLeafGreen;
  auto& callToAction =
      label(world, "AdCallToAction", button.transform(), {0.5f, 0.5f}, {0, 0}, {220, 110}, 44, true);
  callToAction.color = kWhite;
  callToAction.alignment = platform::TextAnchor::MiddleCenter;

  mediator.nativeAdCanvas = &canvas;
  mediator.adNativePanel = &panel;
  mediator.adIcon = &icon;
  mediator.adChoices = &choices;
  mediator.adHeadline = &headline;
  mediator.adCallToAction = &callToAction;
  mediator.adAdvertiser = &advertiser;
}

}  // namespace

AdObjects CreateAdObjects(platform::World& world) {
  platform::World::ActivationBatch batch(world);
  auto& mediator = world.createObject("MobAdsNetwork").addComponent<MobAdsNetwork>();
  mediator.PackageName = "com.playhouse.pretendplay";
  mediator.InterstitialIds = {"ca-app-pub-3940256099942544/1033173712",
                              "ca-app-pub-3940256099942544/8691691433"};
  mediator.customBannerUsed = false;
  mediator.appOpenAdUsed = Families().appOpenAds;
  // No screen of this build shows the native panel (it is for screens without a banner), so no
  // native ad is fetched only to sit unseen.
  mediator.nativeAdUsed = false;
  buildNativePanel(world, mediator);

  auto& secondary = world.createObject("QuilloAdsManager").addComponent<QuilloAdsManager>();
  secondary._androidGameId = "5512345";
  secondary._iOSGameId = "5512344";
  return {&mediator, &secondary};
}
