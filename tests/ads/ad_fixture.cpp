/*
 * Prepares the world the ad tests run in, adds the ad managers to it and reads back what the
 * networks were asked. Both networks are given 0.1 s answers on construction, and later settings
 * go through the same set. The add functions return references to components that live in the test
 * world.
 */
#include "ads/ad_fixture.h"

#include <gtest/gtest.h>

namespace testing_support {

using platform::ads::NetworkKind;

AdFixture::AdFixture() {
  for (NetworkKind n : {NetworkKind::Main, NetworkKind::Secondary}) {
    set(n, "init-latency", "0.1");
    set(n, "latency", "0.1");
  }
}

MobAdsNetwork& AdFixture::addMediator(const std::function<void(MobAdsNetwork&)>& configure) {
  // Has to outlive the configure call below: the manager wakes when the batch ends, and by then
  // its fields must be set.
  platform::World::ActivationBatch batch(tw.world());
  auto& mediator = tw->createObject("MobAdsNetwork").addComponent<MobAdsNetwork>();
  mediator.PackageName = "com.playhouse.pretendplay";
  mediator.InterstitialIds = {"inter-a"};
  // An empty std::function throws when called, and empty is the default here.
  if (configure) configure(mediator);
  return mediator;
}

QuilloAdsManager& AdFixture::addQuillo(const std::function<void(QuilloAdsManager&)>& configure) {
  platform::World::ActivationBatch batch(tw.world());
  auto& manager = tw->createObject("QuilloAdsManager").addComponent<QuilloAdsManager>();
  manager._androidGameId = "1234567";
  if (configure) configure(manager);
  return manager;
}

void AdFixture::set(NetworkKind network, const std::string& key, const std::string& value,
                    const std::optional<std::string>& unit) {
  auto error = ads.config().set(network, unit, key, value);
  // Ends only this function when a key is refused; the test is marked failed but goes on.
  ASSERT_FALSE(error) << *error;
}

void AdFixture::setOnline(bool online) {
  tw->app().setReachability(online ? platform::Reachability::ViaLocalAreaNetwork
                                   : platform::Reachability::NotReachable);
}

std::vector<std::string> AdFixture::interstitialLoads() const {
  std::vector<std::string> units;
  for (const auto& c : ads.calls())
    if (c.network == NetworkKind::Main && c.operation == "interstitial.load") units.push_back(c.unit);
  return units;
}

}  // namespace testing_support
