#pragma once
// ConcentAndPolicy: the consent panel. Until a grown-up has answered it shows at every launch with
// accept and decline; accept first asks for a grown-up (ParentalGate). An answer is stored
// ("ConsentSet" 1 or 0) and starts the ads; a stored answer skips the panel and starts them at once.
// Until the answer is yes every request is non-personalised, and a "No" asks again, without
// personalisation, for whatever was requested with it.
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
