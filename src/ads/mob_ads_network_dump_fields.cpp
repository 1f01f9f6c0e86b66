// Replay dumps of the ad mediator's object: the interstitial unit it tries next and the state the
// game last asked of each banner (0 show, 1 hide).
#include <optional>

#include "ads/mob_ads_network.h"
#include "platform/game_object.h"
#include "platform/object_dump.h"

namespace {
template <auto Field>
std::optional<platform::JsonValue> fieldOf(platform::GameObject& o) {
  if (auto* mediator = o.getComponent<MobAdsNetwork>()) return static_cast<int>(mediator->*Field);
  return std::nullopt;
}

const platform::DumpFieldRegistration interstitialCounter("interstitialCounter",
                                                          &fieldOf<&MobAdsNetwork::interstitialCounter>);
const platform::DumpFieldRegistration statusOfBanner("statusOfBanner",
                                                     &fieldOf<&MobAdsNetwork::statusOfBanner>);
const platform::DumpFieldRegistration statusOfCustomBanner("statusOfCustomBanner",
                                                           &fieldOf<&MobAdsNetwork::statusOfCustomBanner>);
}  // namespace
