#pragma once
// NativeAd and AdLoader: a main-network native ad is loaded through an ad loader for a unit and
// arrives as parts (icon and ad-choices textures, headline, call to action, advertiser) that the
// game places in a panel of its own. Registering the panel's objects lets the network follow taps
// and impressions on them.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/main_network.h"
#include "platform/event.h"
#include "platform/game_object.h"

namespace platform::ads {

class NativeAd : public Object {
 public:
  NativeAd(const NativeAd&) = delete;
  explicit NativeAd(std::string unit) : unit_(std::move(unit)) {}

  // Texture names are sprite assets (assets/sprites/NAME.svg).
  std::string iconTexture() const { return "ads/native_icon"; }
  std::string adChoicesLogoTexture() const { return "ads/ad_choices"; }
  std::string headlineText() const { return "Sunny Sticker Book"; }
  std::string callToActionText() const { return "Open"; }
  std::string advertiserText() const { return "Playful Studio"; }

  enum class Part { Icon, AdChoices, Headline, CallToAction, Advertiser };
  // False (nothing registered) when the object is missing.
  bool registerPart(Part part, GameObject* object);
  const std::vector<std::pair<Part, Ref<GameObject>>>& registeredParts() const { return registered_; }

  const std::string& unit() const { return unit_; }

 private:
  std::string unit_;
  std::vector<std::pair<Part, Ref<GameObject>>> registered_;
};

class AdLoader : public Object {
 public:
  AdLoader(MainNetwork& network, std::string unit) : network_(network), unit_(std::move(unit)) {}
  AdLoader(const AdLoader&) = delete;

  // Asks for native ads (the only kind this loader serves).
  AdLoader& forNativeAd() {
    native_ = true;
    return *this;
  }

  Event<std::shared_ptr<NativeAd>> onNativeAdLoaded;
  Event<const LoadAdError&> onAdFailedToLoad;

  void loadAd(const AdRequest& request);

 private:
  MainNetwork& network_;
  std::string unit_;
  bool native_ = false;
};

}  // namespace platform::ads
