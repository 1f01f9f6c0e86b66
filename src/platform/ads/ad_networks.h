#pragma once
// AdNetworks: the world's ad subsystem. It holds the simulators of the main and the secondary ad
// network, their configuration for this run, the queue on which they answer (real time, main
// thread, once a frame after the scheduled calls) and the full-screen ad on screen. The simulators
// obey the device's reachability: offline, initialisation never completes and loads fail.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_config.h"
#include "platform/ads/ad_request.h"
#include "platform/ads/internal/ad_dispatcher.h"
#include "platform/ads/internal/full_screen_presenter.h"
#include "platform/math.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace platform::ads {

class MainNetwork;
class SecondaryNetwork;

struct LoadAnswer {
  enum class Kind { Filled, NoFill, Failed, Offline };
  Kind kind;
  std::string message;  // the configured error text for Failed
};

class AdNetworks {
 public:
  explicit AdNetworks(World& world);
  ~AdNetworks();
  AdNetworks(const AdNetworks&) = delete;
  AdNetworks& operator=(const AdNetworks&) = delete;

  AdConfig& config() { return config_; }
  MainNetwork& main() { return *main_; }
  SecondaryNetwork& secondary() { return *secondary_; }
  AdDispatcher& dispatcher() { return dispatcher_; }
  FullScreenPresenter& presenter() { return presenter_; }
  const Time& time() const;
  bool reachable() const;

  void record(AdCall call) { calls_.push_back(std::move(call)); }
  const std::vector<AdCall>& calls() const { return calls_; }
  // Calls of this operation (on this unit, when given).
  int countCalls(NetworkKind network, std::string_view operation, std::string_view unit = {}) const;

  // Every initialisation and request must declare the child audience (Audience::isForChildren).
  // One that does not is refused: an error line, and the refusal's message for the caller's failure
  // answer. Nothing when it may go ahead.
  std::optional<std::string> refusal(NetworkKind network, std::string_view operation, std::string_view unit,
                                     const Audience& audience) const;

  // A pop-up of the game is on screen: while popUp is active in the hierarchy no banner is drawn
  // or takes a tap, so nothing of an ad sits over the pop-up's buttons.
  void keepBannersOffWhile(GameObject& popUp);
  bool bannersKeptOff() const;

  // Answers a load of unit after its latency, as its configuration and the reachability say.
  void answerLoad(NetworkKind network, Object& target, const std::string& unit,
                  std::function<void(const LoadAnswer&)> done);

  // Takes the player's tap on an ad; while a full-screen ad covers the screen the game gets no
  // touches, and a finger that went down on a banner is the banner's alone until it lifts (the
  // world calls it right after sampling input).
  void takeInput();
  // Delivers due answers, then moves the full-screen ad on (the world calls it once a frame).
  void update();

 private:
  // A tap on the full-screen ad's close button (once shown) closes it, elsewhere on the ad it is a
  // click; a tap on a banner clicks that banner. True when the tap was on an ad.
  bool takeTap(Vec2 at);

  World& world_;
  AdConfig config_;
  AdDispatcher dispatcher_;
  FullScreenPresenter presenter_;
  std::vector<AdCall> calls_;
  mutable std::vector<Ref<GameObject>> bannerFreePopUps_;
  std::unique_ptr<MainNetwork> main_;
  std::unique_ptr<SecondaryNetwork> secondary_;
};

}  // namespace platform::ads
