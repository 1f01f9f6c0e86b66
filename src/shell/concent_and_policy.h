#pragma once
// ConcentAndPolicy: the consent panel. Until the player has answered once it shows with accept and
// decline; either answer is stored ("ConsentSet" 1 or 0) and starts the ads (the ad requests are
// the same either way). A stored answer skips the panel and starts the ads at once.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"

class ConcentAndPolicy : public platform::Behaviour {
  PLATFORM_COMPONENT(ConcentAndPolicy)
 public:
  platform::Ref<platform::GameObject> consentPanel;
  platform::Ref<platform::GameObject> privacyPanel;

  void Start() override;

  void Accept();
  void Decline();
  void ShowPrivacy();
  void PrivacyOkay();

 private:
  void Answer(int consent);
};
