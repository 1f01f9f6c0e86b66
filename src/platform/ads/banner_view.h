#pragma once
// BannerView: a main-network banner of one unit, size and screen position. Like the network it
// stands for, a banner appears when it loads unless it was hidden; show() and hide() switch it.
// After destroy() it neither loads nor shows. Events are raised on the main thread.
#include <cstdint>
#include <string>

#include "platform/ads/ad_request.h"
#include "platform/ads/main_network.h"
#include "platform/event.h"

namespace platform::ads {

enum class AdSize { Banner, MediumRectangle };  // 320x50 and 300x250 density-independent pixels
enum class AdPosition { Top, BottomLeft };

class BannerView : public Object {
 public:
  BannerView(MainNetwork& network, std::string unit, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;

  Event<> onAdLoaded;
  Event<const LoadAdError&> onAdFailedToLoad;
  Event<> onAdOpening;
  Event<> onAdClosed;

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();
  // The player taps the banner: its landing page opens and, as it is not simulated, closes again.
  void click();

  bool loaded() const { return loaded_; }
  bool visible() const { return loaded_ && !hidden_ && !destroyed_; }
  const std::string& unit() const { return unit_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  MainNetwork& network_;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
  std::uint64_t loadGeneration_ = 0;  // a newer load replaces the answer of an older one
};

}  // namespace platform::ads
