#include "shell/concent_and_policy.h"

#include "ads/mob_ads_network.h"
#include "platform/world.h"
#include "shell/main_menu_manager.h"
#include "shell/object_switches.h"

namespace {
void initializeAds() {
  if (auto* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
}
}  // namespace

void ConcentAndPolicy::Start() {
  if (world().settings().hasKey(MainMenuManager::kConsentKey)) {
    initializeAds();
    object_switches::setActive(consentPanel, false);
  } else {
    object_switches::setActive(consentPanel, true);
  }
}

void ConcentAndPolicy::Accept() {
  Answer(1);
}

void ConcentAndPolicy::Decline() {
  Answer(0);
}

void ConcentAndPolicy::Answer(int consent) {
  world().settings().setInt(MainMenuManager::kConsentKey, consent);
  object_switches::setActive(consentPanel, false);
  initializeAds();
}

void ConcentAndPolicy::ShowPrivacy() {
  object_switches::setActive(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  object_switches::setActive(privacyPanel, false);
}
