#pragma once
// The shipped ad objects: the ad mediator (with its native-ad panel) and the secondary network's
// manager, with the values this game ships. Scenes that start the ads (the main menu) call
// CreateAdObjects; both objects survive scene loads, and a later call adds copies that remove
// themselves at creation, so calling it on every visit is safe.
//
// The shipped values follow the app stores' rules for apps for children: no app-open ad, never two
// ad placements on one screen (no custom banner; the native panel's canvas starts switched off and
// no native ad is requested), both as the families configuration says. No interstitial is shown at
// launch: the mediator only shows one when asked at a scene change. The native panel has a carrier of
// its own (NativeAdCarrier, NAScript) that survives scene loads like the mediator.
#include "ads/mob_ads_network.h"
#include "ads/quillo_ads_manager.h"
#include "platform/world.h"

// The components just made (a copy made by a later call is gone by the end of its frame).
struct AdObjects {
  platform::Ref<MobAdsNetwork> mediator;
  platform::Ref<QuilloAdsManager> secondary;
};

AdObjects CreateAdObjects(platform::World& world);
