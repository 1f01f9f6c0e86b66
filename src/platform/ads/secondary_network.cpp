/*
 * Simulates the secondary network: initialisation, full-screen units loaded by name, and a single
 * banner slot. Requests are recorded first, then checked, and their answers are posted for the
 * owner object. A unit has to be requested after initialisation has completed, and must be filled
 * before show() accepts it. The complete and click callbacks of a show are the exception to
 * posting: the presenter calls them directly.
 */
#include "platform/ads/secondary_network.h"

namespace platform::ads {

// Unknown leaves the switch and shares the final return with any value outside the list.
std::string_view nameOf(InitializationError error) {
  switch (error) {
    case InitializationError::InternalError:
      return "INTERNAL_ERROR";
    case InitializationError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case InitializationError::AdBlockerDetected:
      return "AD_BLOCKER_DETECTED";
    case InitializationError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view nameOf(LoadError error) {
  switch (error) {
    case LoadError::InitializeFailed:
      return "INITIALIZE_FAILED";
    case LoadError::InternalError:
      return "INTERNAL_ERROR";
    case LoadError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case LoadError::NoFill:
      return "NO_FILL";
    case LoadError::Timeout:
      return "TIMEOUT";
    case LoadError::Unknown:
      break;
  }
  return "UNKNOWN";
}

std::string_view nameOf(ShowError error) {
  switch (error) {
    case ShowError::NotInitialized:
      return "NOT_INITIALIZED";
    case ShowError::NotReady:
      return "NOT_READY";
    case ShowError::VideoPlayerError:
      return "VIDEO_PLAYER_ERROR";
    case ShowError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case ShowError::NoConnection:
      return "NO_CONNECTION";
    case ShowError::AlreadyShowing:
      return "ALREADY_SHOWING";
    case ShowError::InternalError:
      return "INTERNAL_ERROR";
    case ShowError::Unknown:
      break;
  }
  return "UNKNOWN";
}

bool SecondaryNetwork::bannerOnScreen() const {
  // bannerVisible_ stays set while a pop-up keeps banners off, so the banner comes back without
  // another bannerShow().
  return bannerVisible_ && !hub_.bannersKeptOff();
}

bool SecondaryNetwork::isSupported() const {
  return hub_.config().network(NetworkKind::Secondary).supported;
}

void SecondaryNetwork::record(std::string operation, std::string unit, const Audience& audience) {
  hub_.record({NetworkKind::Secondary, std::move(operation), std::move(unit), audience});
}

UnitBehaviour SecondaryNetwork::behaviour(std::string_view unit) const {
  return hub_.config().network(NetworkKind::Secondary).unit(unit);
}

void SecondaryNetwork::initialize(const std::string& gameId, bool testMode, const Audience& audience,
                                  Object& owner, InitializationListener listener) {
  record("initialize", {}, audience);
  // A refusal returns before the game id and test mode are stored, so earlier values survive it.
  if (auto refused = hub_.refusal(NetworkKind::Secondary, "initialize", {}, audience)) {
    hub_.dispatcher().post(owner, 0, [failed = std::move(listener.failed), e = *refused] {
      if (failed) failed(InitializationError::InvalidArgument, e);
    });
    return;
  }
  gameId_ = gameId;
  testMode_ = testMode;
  // Offline, the id and mode are already stored but neither listener callback will run.
  if (!hub_.reachable()) return;
  const NetworkBehaviour& config = hub_.config().network(NetworkKind::Secondary);
  // Copied now, so the answer uses the error configured at the time of asking.
  const std::string initError = config.initError;
  hub_.dispatcher().post(owner, config.initLatency, [this, initError, listener = std::move(listener)] {
    // Losing the connection during the latency also ends in silence, with initialized_ left as it
    // was.
    if (!hub_.reachable()) return;
    if (!initError.empty()) {
      if (listener.failed) listener.failed(InitializationError::InternalError, initError);
      return;
    }
    initialized_ = true;
    if (listener.complete) listener.complete();
  });
}

void SecondaryNetwork::load(const std::string& unit, const Audience& audience, Object& owner,
                            LoadListener listener) {
  record("load", unit, audience);
  if (auto refused = hub_.refusal(NetworkKind::Secondary, "load", unit, audience)) {
    hub_.dispatcher().post(owner, 0, [unit, failed = std::move(listener.failed), e = *refused] {
      if (failed) failed(unit, LoadError::InvalidArgument, e);
    });
    return;
  }
  // Remembered at request time: a unit asked for too early fails even if initialisation completes
  // before the answer arrives.
  const bool initializedAtRequest = initialized_;
  hub_.answerLoad(
      NetworkKind::Secondary, owner, unit,
      [this, unit, initializedAtRequest, listener = std::move(listener)](const LoadAnswer& answer) {
        auto fail = [&](LoadError kind, const std::string& message) {
          if (listener.failed) listener.failed(unit, kind, message);
        };
        // This test outranks the answer itself, so a request made too early and answered as
        // offline reports InitializeFailed, not Timeout.
        if (!initializedAtRequest)
          fail(LoadError::InitializeFailed, "the network is not initialized");
        else if (answer.kind == LoadAnswer::Kind::Offline)
          fail(LoadError::Timeout, "no internet connection");
        else if (answer.kind == LoadAnswer::Kind::NoFill)
          fail(LoadError::NoFill, "no ad available for " + unit);
        else if (answer.kind == LoadAnswer::Kind::Failed)
          fail(LoadError::InternalError, answer.message);
        else {
          // The units form a set, so loading the same one twice still allows one show, not two.
          loadedUnits_.insert(unit);
          if (listener.loaded) listener.loaded(unit);
        }
      });
}

void SecondaryNetwork::show(const std::string& unit, Object& owner, ShowListener listener) {
  record("show", unit);
  FullScreenPresenter& screen = hub_.presenter();
  const UnitBehaviour b = behaviour(unit);
  // Copies the failure callback into the posted task, because the task runs after this call and
  // its listener are gone.
  auto failure = [&](ShowError kind, std::string message) {
    hub_.dispatcher().post(owner, 0, [unit, kind, message = std::move(message), f = listener.failure] {
      if (f) f(unit, kind, message);
    });
  };
  // The order of the checks decides which error is reported: with another ad on screen, a unit
  // that is not loaded gives AlreadyShowing, not NotReady.
  if (!initialized_) return failure(ShowError::NotInitialized, "the network is not initialized");
  if (screen.showing()) return failure(ShowError::AlreadyShowing, "another ad is on screen");
  if (!loadedUnits_.contains(unit)) return failure(ShowError::NotReady, unit + " is not loaded");
  if (!b.showError.empty()) return failure(ShowError::VideoPlayerError, b.showError);
  // Used up only after every check has passed, so a refused show leaves the unit loaded for
  // another try.
  loadedUnits_.erase(unit);
  // The owner stands in for the ad object here, so its death takes the ad off the screen without a
  // complete call.
  screen.present(owner, {unit, b,
                         [unit, complete = listener.complete](PlayerOutcome outcome) {
                           if (!complete) return;
                           // Only Complete and Skip have a state of their own; an early close is
                           // reported as Unknown.
                           complete(unit, outcome == PlayerOutcome::Complete ? ShowCompletionState::Completed
                                          : outcome == PlayerOutcome::Skip   ? ShowCompletionState::Skipped
                                                                             : ShowCompletionState::Unknown);
                         },
                         [unit, click = listener.click] {
                           if (click) click(unit);
                         }});
  hub_.dispatcher().post(owner, 0, [unit, start = std::move(listener.start)] {
    if (start) start(unit);
  });
}

void SecondaryNetwork::bannerLoad(const std::string& unit, const Audience& audience, Object& owner,
                                  BannerLoadOptions options) {
  record("banner.load", unit, audience);
  if (auto refused = hub_.refusal(NetworkKind::Secondary, "banner.load", unit, audience)) {
    hub_.dispatcher().post(owner, 0, [error = std::move(options.error), e = *refused] {
      if (error) error(e);
    });
    return;
  }
  // An accepted load takes over the slot at once and puts away a visible banner without calling
  // its hidden callback. A refused load has returned above and leaves the current banner alone.
  bannerUnit_ = unit;
  bannerLoaded_ = false;
  bannerVisible_ = false;
  const bool initializedAtRequest = initialized_;
  hub_.answerLoad(NetworkKind::Secondary, owner, unit,
                  [this, unit, initializedAtRequest, options = std::move(options)](const LoadAnswer& answer) {
                    // Another unit has taken the slot since, so this answer is dropped without a
                    // callback. The test is by name: two loads of the same unit both get through.
                    if (unit != bannerUnit_) return;
                    std::string error = !initializedAtRequest ? "the network is not initialized"
                                        : answer.kind == LoadAnswer::Kind::Offline ? "no internet connection"
                                        : answer.kind == LoadAnswer::Kind::NoFill
                                            ? "no banner available for " + unit
                                            : answer.message;
                    // A filled answer is not enough: the network must also have been initialised
                    // when the load was asked for.
                    if (answer.kind == LoadAnswer::Kind::Filled && initializedAtRequest) {
                      bannerLoaded_ = true;
                      if (options.loaded) options.loaded();
                    } else if (options.error) {
                      options.error(error);
                    }
                  });
}

void SecondaryNetwork::bannerShow(const std::string& unit, Object& owner, BannerOptions options) {
  record("banner.show", unit);
  // Showing a unit that is not the loaded one is recorded but has no other effect, and no callback
  // tells the caller.
  if (!bannerLoaded_ || unit != bannerUnit_) return;
  bannerVisible_ = true;
  // The owner and options are kept because bannerHide() and bannerClick() receive neither.
  bannerOwner_ = Ref<Object>(owner);
  bannerOptions_ = std::move(options);
  // The callback is copied, so replacing bannerOptions_ before the task runs does not change which
  // one is called.
  hub_.dispatcher().post(owner, 0, [shown = bannerOptions_.shown] {
    if (shown) shown();
  });
}

void SecondaryNetwork::bannerClick() {
  record("banner.click", bannerUnit_);
  // A click counts only while the banner is set visible and its owner lives; otherwise just the
  // record remains.
  if (Object* owner = bannerOwner_.get(); owner && bannerVisible_)
    hub_.dispatcher().post(*owner, 0, [clicked = bannerOptions_.clicked] {
      if (clicked) clicked();
    });
}

void SecondaryNetwork::bannerHide() {
  record("banner.hide", bannerUnit_);
  // A repeated hide stops here, so hidden is posted once per show. bannerLoaded_ is untouched,
  // which lets the same unit be shown again without a new load.
  if (!bannerVisible_) return;
  bannerVisible_ = false;
  if (Object* owner = bannerOwner_.get())
    hub_.dispatcher().post(*owner, 0, [hidden = bannerOptions_.hidden] {
      if (hidden) hidden();
    });
}

}  // namespace platform::ads
