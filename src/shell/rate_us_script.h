#pragma once
// RateUsScript: asks the player to rate the game in the store. In scenes that count visits
// (`isCounterBased`) it prompts from the fourth start of such a scene in a run on: a run-wide
// countdown from 3, restarted by the later button. Once the player chose to rate ("IsWeRated"), or
// while the device is offline, it never shows. The pop-up pauses the game behind a dimmed layer.
//
// The rate button first asks for a grown-up (ParentalGate): only when that check is passed does it
// record the rating and open the store; failing or closing the check leaves the pop-up as it was.
//
// The prompt stops game time, which a way out of the scene waits on: it does not open while one
// is under way (LeaveScene::UnderWay), and if its scene goes while it is up it gives the time back
// and unpauses the game, so the next scene never starts frozen. It holds the room's freeze at most once,
// however often it is asked to show or hide.
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class RateUsScript : public platform::Behaviour {
  PLATFORM_COMPONENT(RateUsScript)
 public:
  static constexpr std::string_view kRatedKey = "IsWeRated";
  static constexpr int kDefaultCountdown = 3;

  static inline platform::Ref<RateUsScript> instance;
  // Starts of counting scenes left before the next prompt, for the whole run.
  static inline int iterationCounter = kDefaultCountdown;

  platform::Ref<platform::Image> blackTexture;  // full-screen dimming layer
  platform::Ref<platform::GameObject> rateUsPopUp;
  bool isCounterBased = false;
  std::string rateUsLink;  // the app identifier, the `id` of the store app's details link
  bool hasCharacterButton = true;
  bool waitForFewMoments = true;
  int afterHowMuchIteration = kDefaultCountdown;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowRateUsPopUp();
  void rateUsButton();
  void WillRateUsLaterButton();
  void HideRateUs();

 private:
  void rate();
  void stopTime();
  void startTime();

  bool showing = false;  // asked to show and not hidden since; the game is paused meanwhile
  bool holdsRoom = false;
  bool stoppedTime = false;
};
