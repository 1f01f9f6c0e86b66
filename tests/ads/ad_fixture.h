#pragma once
// A test world with the two ad managers built as a scene would build them: the test sets their
// fields before they awake. The simulators answer fast (0.1 s) unless a test configures them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/mob_ads_network.h"
#include "ads/quillo_ads_manager.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "support/test_world.h"

namespace testing_support {

class AdFixture {
 public:
  AdFixture();

  TestWorld tw{AdPacing::Off};
  platform::ads::AdNetworks& ads = tw->ads();

  MobAdsNetwork& addMediator(const std::function<void(MobAdsNetwork&)>& configure = {});
  QuilloAdsManager& addQuillo(const std::function<void(QuilloAdsManager&)>& configure = {});
  // Sets a key of the main or secondary network, or of one of its units (docs/ads.md).
  void set(platform::ads::NetworkKind network, const std::string& key, const std::string& value,
           const std::optional<std::string>& unit = std::nullopt);
  void setOnline(bool online);
  // Units of the main network's interstitial loads so far, in order.
  std::vector<std::string> interstitialLoads() const;
  int calls(platform::ads::NetworkKind network, const std::string& operation,
            const std::string& unit = {}) const {
    return ads.countCalls(network, operation, unit);
  }
};

}  // namespace testing_support
