// The ad entry points the main menu places: the app-open keeper (OpenAppDemoScript) and the native
// ad's carrier (NAScript). With the families configuration's app-open and native switches on they do
// their work from the menu; as shipped they ask the networks for nothing.
#include <gtest/gtest.h>

#include "ads/app_open_ad_manager.h"
#include "ads/mob_ads_network.h"
#include "ads/na_script.h"
#include "core/families_config.h"
#include "platform/ads/ad_networks.h"
#include "platform/ui/canvas.h"
#include "support/test_world.h"

using platform::ads::NetworkKind;
using testing_support::TestWorld;

namespace {

struct MenuAds {
  explicit MenuAds(bool switchesOn) {
    Families().appOpenAds = switchesOn;
    Families().nativeAds = switchesOn;
    tw->settings().setInt("AdsPopUp", 1);  // a later launch, consent answered
    tw->settings().setInt("ConsentSet", 1);
    EXPECT_TRUE(tw->loadSceneNow("0-Main Menu"));
    tw.seconds(7);  // start-up, the loads, and an app-open ad played to its end
  }
  int calls(const std::string& operation, const std::string& unit = {}) {
    return tw->ads().countCalls(NetworkKind::Main, operation, unit);
  }
  TestWorld tw;
};

}  // namespace

TEST(MainMenuAds, WithTheSwitchesOnTheMenuShowsAnAppOpenAdOnceARunAndCarriesTheNativePanel) {
  MenuAds menu(true);
  // The keeper's ad, shown as the game opened, played and a new one held for a button.
  EXPECT_EQ(menu.calls("show", AppOpenAdManager::AD_UNIT_ID), 1);
  EXPECT_TRUE(menu.tw.logged("Displayed app open ad"));
  EXPECT_TRUE(menu.tw.logged("Closed app open ad"));
  EXPECT_TRUE(AppOpenAdManager::Instance(menu.tw.world()).IsAdAvailable());
  EXPECT_GE(menu.calls("native.load"), 1);
  MobAdsNetwork& mediator = *MobAdsNetwork::instance;
  ASSERT_TRUE(mediator.adNativePanel);
  EXPECT_TRUE(mediator.adNativePanel->activeSelf()) << "filled from the ad";
  platform::GameObject* carrier = NAScript::instance ? &NAScript::instance->gameObject() : nullptr;
  ASSERT_TRUE(carrier);
  EXPECT_TRUE(mediator.adNativePanel->transform().isChildOf(carrier->transform()));

  // Through a room and back: the one carrier and its filled panel stay, and the game's opening is
  // over, so no second app-open ad.
  for (const char* scene : {"2-Kitchen", "0-Main Menu"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(menu.tw->loadSceneNow(scene));
    menu.tw.seconds(6);
    EXPECT_EQ(&NAScript::instance->gameObject(), carrier);
    EXPECT_EQ(menu.tw->findObjectsOfType<NAScript>(true).size(), 1u);
    ASSERT_TRUE(MobAdsNetwork::instance->adNativePanel);
    EXPECT_TRUE(MobAdsNetwork::instance->adNativePanel->activeSelf());
    EXPECT_EQ(menu.calls("show", AppOpenAdManager::AD_UNIT_ID), 1);
  }
}

TEST(MainMenuAds, AsShippedTheMenuRequestsNoAppOpenOrNativeAdAndShowsNoFullScreenAd) {
  MenuAds menu(false);
  EXPECT_EQ(menu.calls("appOpen.portrait.load"), 0);
  EXPECT_EQ(menu.calls("native.load"), 0);
  EXPECT_EQ(menu.calls("show"), 0);
  EXPECT_FALSE(menu.tw.logged("Displayed app open ad"));
  ASSERT_TRUE(NAScript::instance) << "the carrier is placed all the same";
  EXPECT_FALSE(MobAdsNetwork::instance->nativeAdCanvas->enabled());
  EXPECT_FALSE(MobAdsNetwork::instance->adNativePanel->activeSelf());
}
