#pragma once
// FullScreenPresenter: the one full-screen ad on screen (interstitial, rewarded, app-open, from
// either network). It plays for the unit's length, shows its close button after the unit's delay,
// and ends as the unit's player outcome says, or when the close button is pressed in the window.
// An ad object that dies while it plays leaves the screen without any callback.
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/ad_config.h"
#include "platform/object.h"
#include "platform/time.h"

namespace platform::ads {

struct Presentation {
  std::string unit;
  UnitBehaviour behaviour;
  std::function<void(PlayerOutcome)> ended;
  std::function<void()> clicked;  // the player tapped the ad (not its close button); may be empty
};

class FullScreenPresenter {
 public:
  explicit FullScreenPresenter(const Time& time) : time_(time) {}

  bool showing() const;
  // Puts the ad on screen at once; the caller checks showing() first.
  void present(Object& ad, Presentation presentation);
  // Ends the ad when the player's outcome comes due (called once a frame).
  void update();
  // The player pressed the close button; ignored while it is not shown.
  void closePressed();
  void clicked();

  struct View {
    std::string unit;
    double secondsLeft;  // of the ad's length, 0 once it has played through
    bool closeVisible;
  };
  std::optional<View> view() const;

 private:
  void end(PlayerOutcome outcome);
  double elapsed() const;

  const Time& time_;
  Ref<Object> ad_;
  Presentation current_;
  double startedAt_ = 0;
};

}  // namespace platform::ads
