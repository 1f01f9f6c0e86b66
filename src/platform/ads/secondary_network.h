#pragma once
// SecondaryNetwork: the simulator of the secondary ad network. Units are loaded and shown by
// their placement names with listeners; one banner unit is loaded, shown (bottom centre, the
// network's default place) and hidden. Every listener call comes on a later frame through the
// world's ad dispatcher and only while the listener's owner object lives.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/ads/ad_networks.h"
#include "platform/object.h"

namespace platform::ads {

enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError,
  Unknown
};
enum class ShowCompletionState { Skipped, Completed, Unknown };

// The network's names of its error kinds, as they appear in log lines ("NO_FILL").
std::string_view nameOf(InitializationError error);
std::string_view nameOf(LoadError error);
std::string_view nameOf(ShowError error);

struct InitializationListener {
  std::function<void()> complete;
  std::function<void(InitializationError, const std::string&)> failed;
};
struct LoadListener {
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, LoadError, const std::string&)> failed;
};
struct ShowListener {
  std::function<void(const std::string& unit)> start;
  std::function<void(const std::string& unit)> click;
  std::function<void(const std::string& unit, ShowCompletionState)> complete;
  std::function<void(const std::string& unit, ShowError, const std::string&)> failure;
};
struct BannerLoadOptions {
  std::function<void()> loaded;
  std::function<void(const std::string&)> error;
};
struct BannerOptions {
  std::function<void()> clicked;
  std::function<void()> hidden;
  std::function<void()> shown;
};

class SecondaryNetwork {
 public:
  explicit SecondaryNetwork(AdNetworks& hub) : hub_(hub) {}

  bool isInitialized() const { return initialized_; }
  bool isSupported() const;
  // Completes or fails after the init latency as configured; offline it never answers. Without the
  // child audience, initialisations and loads fail (INVALID_ARGUMENT) on the next frame.
  void initialize(const std::string& gameId, bool testMode, const Audience& audience, Object& owner,
                  InitializationListener listener);
  void load(const std::string& unit, const Audience& audience, Object& owner, LoadListener listener);
  // Shows a loaded unit (which is then used up) on the full-screen presenter.
  void show(const std::string& unit, Object& owner, ShowListener listener);

  void bannerLoad(const std::string& unit, const Audience& audience, Object& owner,
                  BannerLoadOptions options);
  void bannerShow(const std::string& unit, Object& owner, BannerOptions options);
  void bannerHide();
  // The player taps the banner.
  void bannerClick();
  bool bannerVisible() const { return bannerVisible_; }
  // Shown and not kept off by a pop-up of the game.
  bool bannerOnScreen() const;

  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

 private:
  void record(std::string operation, std::string unit, const Audience& audience = {});
  UnitBehaviour behaviour(std::string_view unit) const;

  AdNetworks& hub_;
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
  std::set<std::string, std::less<>> loadedUnits_;
  std::string bannerUnit_;
  bool bannerLoaded_ = false;
  bool bannerVisible_ = false;
  Ref<Object> bannerOwner_;
  BannerOptions bannerOptions_;
};

}  // namespace platform::ads
