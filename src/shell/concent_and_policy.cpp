#include "shell/concent_and_policy.h"

#include "ads/mob_ads_network.h"
#include "ads/quillo_ads_manager.h"
#include "platform/world.h"
#include "shell/main_menu_manager.h"
#include "shell/object_switches.h"
#include "ui/parental_gate.h"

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
  // Personalised ads are a grown-up's choice; "No" is safe for anyone to tap.
  ParentalGate::Guard(world(), [self = platform::Ref<ConcentAndPolicy>(this)] {
    if (self) self->Answer(1);
  });
}

void ConcentAndPolicy::Decline() {
  Answer(0);
}

void ConcentAndPolicy::Answer(int consent) {
  world().settings().setInt(MainMenuManager::kConsentKey, consent);
  object_switches::setActive(consentPanel, false);
  initializeAds();
  if (consent == 0) {
    // Whatever was asked for with personalisation before the answer is asked for again without.
    if (auto* ads = MobAdsNetwork::instance.get()) ads->RequestAgainWithoutPersonalisation();
    if (auto* ads = QuilloAdsManager::instance.get()) ads->RequestAgainWithoutPersonalisation();
  }
}

void ConcentAndPolicy::ShowPrivacy() {
  object_switches::setActive(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  object_switches::setActive(privacyPanel, false);
}
