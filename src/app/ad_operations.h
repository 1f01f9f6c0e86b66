#pragma once
// The ad managers' public operations by name ("MobAdsNetwork.ShowInterstitial"), for replay scripts
// (`ads call NAME`) and the ad workload.
#include <span>
#include <string_view>

namespace app {

struct AdOperation {
  std::string_view name;
  // False when the manager is not in the world.
  bool (*call)();
  bool asksTheNetwork;  // an ad request or show (RateUs opens the store instead)
};

std::span<const AdOperation> adOperations();
const AdOperation* findAdOperation(std::string_view name);

}  // namespace app
