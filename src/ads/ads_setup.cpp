/*
 * Builds the ad mediator, the native ad's panel and the secondary manager in code and fills in
 * their settings. The panel is a small tree of named objects, and the mediator's references are
 * found by walking those names, whether the tree is new or kept from an earlier call.
 */
#include "ads/ads_setup.h"

#include "ads/na_script.h"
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
  // Anchor and pivot are one point, so position is the offset between matching points of child and
  // parent, and sizeDelta is the real size. The icon, with {0, 0.5} and {25, 0}, has its left edge
  // 25 units inside the panel's and is centred vertically.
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
  // The text takes no touches, so a tap on the button's caption is left to the image behind it.
  text.raycastTarget = false;
  return text;
}

// A cream card along the bottom of the screen, filled from the native ad's parts when one arrives.
// Its carrier (NAScript) keeps it across scene loads, as the mediator is kept.
platform::GameObject& buildNativeCarrier(platform::World& world) {
  platform::GameObject& carrier = world.createObject("NativeAdCarrier");
  carrier.addComponent<NAScript>();
  platform::GameObject& canvasObject = world.createObject("NativeAdCanvas", &carrier.transform());
  auto& canvas = canvasObject.addComponent<platform::Canvas>();
  canvas.sortingOrder = 50;
  canvas.setEnabled(false);

  // Anchored at the bottom centre and raised by 40, the card covers heights 40 to 270 of the
  // canvas.
  platform::GameObject& panel =
      element(world, "AdNativePanel", canvasObject.transform(), {0.5f, 0}, {0, 40}, {960, 230});
  panel.addComponent<platform::Image>().color = kCream;
  platform::Transform& p = panel.transform();

  // These names are also the lookup paths in wireNativePanel. Renaming or moving an element here
  // without changing its path there leaves the mediator's reference empty.
  element(world, "AdIcon", p, {0, 0.5f}, {25, 0}, {180, 180}).addComponent<platform::RawImage>();
  element(world, "AdChoices", p, {1, 1}, {-10, -10}, {48, 48}).addComponent<platform::RawImage>();
  // The icon ends at 25 + 180 = 205, so text starting at 230 leaves a gap of 25. The headline ends
  // at 670, before the button's left edge at 960 - 40 - 220 = 700.
  label(world, "AdHeadline", p, {0, 1}, {230, -30}, {440, 80}, 40, true);
  label(world, "AdAdvertiser", p, {0, 0}, {230, 30}, {480, 60}, 32, false);
  platform::GameObject& button = element(world, "AdCallToActionButton", p, {1, 0.5f}, {-40, -10}, {220, 110});
  button.addComponent<platform::Image>().color = kLeafGreen;
  auto& callToAction =
      label(world, "AdCallToAction", button.transform(), {0.5f, 0.5f}, {0, 0}, {220, 110}, 44, true);
  callToAction.color = kWhite;
  callToAction.alignment = platform::TextAnchor::MiddleCenter;
  return carrier;
}

template <class T>
T* part(platform::Transform& carrier, std::string_view path) {
  platform::Transform* t = carrier.find(path);
  // Null stands for both a path that leads nowhere and an object without a T.
  return t ? t->gameObject().getComponent<T>() : nullptr;
}

// The mediator fills the carried panel: the one kept from an earlier call (a mediator made again
// after its predecessor went finds the panel still there), else a new one.
void wireNativePanel(platform::World& world, MobAdsNetwork& mediator) {
  NAScript* kept = NAScript::instance.get();
  platform::Transform& c = kept ? kept->transform() : buildNativeCarrier(world).transform();
  mediator.nativeAdCanvas = part<platform::Canvas>(c, "NativeAdCanvas");
  // The mediator wants the panel's object rather than a component, so part cannot fetch it.
  if (platform::Transform* panel = c.find("NativeAdCanvas/AdNativePanel"))
    mediator.adNativePanel = &panel->gameObject();
  mediator.adIcon = part<platform::RawImage>(c, "NativeAdCanvas/AdNativePanel/AdIcon");
  mediator.adChoices = part<platform::RawImage>(c, "NativeAdCanvas/AdNativePanel/AdChoices");
  mediator.adHeadline = part<platform::Text>(c, "NativeAdCanvas/AdNativePanel/AdHeadline");
  mediator.adCallToAction =
      part<platform::Text>(c, "NativeAdCanvas/AdNativePanel/AdCallToActionButton/AdCallToAction");
  mediator.adAdvertiser = part<platform::Text>(c, "NativeAdCanvas/AdNativePanel/AdAdvertiser");
}

}  // namespace

AdObjects CreateAdObjects(platform::World& world) {
  // Opened before the first object is created and held until the return, so the settings and panel
  // references are all filled in within the batch.
  platform::World::ActivationBatch batch(world);
  auto& mediator = world.createObject("MobAdsNetwork").addComponent<MobAdsNetwork>();
  mediator.PackageName = "com.playhouse.pretendplay";
  mediator.InterstitialIds = {"ca-app-pub-3940256099942544/1033173712",
                              "ca-app-pub-3940256099942544/8691691433"};
  mediator.customBannerUsed = false;
  // Both switches come from the families configuration, so a change of policy belongs there and
  // not here.
  mediator.appOpenAdUsed = Families().appOpenAds;
  mediator.nativeAdUsed = Families().nativeAds;
  wireNativePanel(world, mediator);

  auto& secondary = world.createObject("QuilloAdsManager").addComponent<QuilloAdsManager>();
  secondary._androidGameId = "5512345";
  secondary._iOSGameId = "5512344";
  return {&mediator, &secondary};
}
