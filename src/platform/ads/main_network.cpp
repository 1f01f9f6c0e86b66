/*
 * Turns requests to the main network into records, refusals and delayed answers. Each request is
 * recorded first, so refused ones are logged too, and then goes to the hub for its answer or to
 * the shared presenter for showing. Callbacks are posted for an owner object, apart from ended,
 * which the presenter holds and calls itself.
 */
#include "platform/ads/main_network.h"

#include <optional>

#include "platform/ads/banner_view.h"

namespace platform::ads {

void MainNetwork::initialize(Object& owner, const Audience& audience,
                             std::function<void(const InitializationStatus&)> onComplete) {
  record("initialize", {}, audience);
  // Refused or offline, nothing is posted: onComplete is not called and the network stays
  // uninitialised.
  if (hub_.refusal(NetworkKind::Main, "initialize", {}, audience) || !hub_.reachable()) return;
  hub_.dispatcher().post(owner, hub_.config().network(NetworkKind::Main).initLatency,
                         [this, onComplete = std::move(onComplete)] {
                           // The connection may have dropped during the latency, so it is checked
                           // again.
                           if (!hub_.reachable()) return;
                           initialized_ = true;
                           if (onComplete) onComplete(InitializationStatus{});
                         });
}

void MainNetwork::record(std::string operation, std::string unit, const Audience& audience) {
  hub_.record({NetworkKind::Main, std::move(operation), std::move(unit), audience});
}

void MainNetwork::load(Object& ad, const std::string& format, const std::string& unit,
                       const AdRequest& request, std::function<void()> filled,
                       std::function<void(const LoadAdError&)> failed) {
  hub_.record({NetworkKind::Main, format + ".load", unit, request.audience, request.keywords});
  if (auto refused = hub_.refusal(NetworkKind::Main, format + ".load", unit, request.audience)) {
    // Posted even with no delay, so that failed does not run inside the caller's own load call.
    hub_.dispatcher().post(ad, 0, [failed = std::move(failed), e = *refused] { failed({e}); });
    return;
  }
  hub_.answerLoad(NetworkKind::Main, ad, unit,
                  [filled = std::move(filled), failed = std::move(failed)](const LoadAnswer& answer) {
                    switch (answer.kind) {
                      case LoadAnswer::Kind::Filled:
                        return filled();
                      case LoadAnswer::Kind::NoFill:
                        return failed({"No fill."});
                      case LoadAnswer::Kind::Offline:
                        return failed({"Network error: the device is offline."});
                      case LoadAnswer::Kind::Failed:
                        return failed({answer.message});
                    }
                  });
}

void MainNetwork::present(Object& ad, const std::string& unit, std::function<void(const AdError&)> failed,
                          std::function<void()> presented, std::function<void(PlayerOutcome)> ended) {
  record("show", unit);
  const UnitBehaviour behaviour = hub_.config().network(NetworkKind::Main).unit(unit);
  std::optional<std::string> error;
  // A busy screen is tested first, so it hides the unit's own showError when both apply.
  if (hub_.presenter().showing())
    error = "Another ad is on screen.";
  else if (!behaviour.showError.empty())
    error = behaviour.showError;
  if (error) {
    if (failed) hub_.dispatcher().post(ad, 0, [failed = std::move(failed), e = *error] { failed({e}); });
    return;
  }
  // The screen is taken at once while presented waits for the dispatcher, so a second present in
  // the same frame is already refused.
  hub_.presenter().present(ad, {unit, behaviour, std::move(ended)});
  hub_.dispatcher().post(ad, 0, std::move(presented));
}

void MainNetwork::addBanner(BannerView& banner) {
  // References to dead banners are dropped here to keep the list from growing; visibleBanners() is
  // const and merely skips them.
  std::erase_if(banners_, [](const Ref<BannerView>& b) { return !b; });
  banners_.emplace_back(banner);
}

std::vector<BannerView*> MainNetwork::visibleBanners() const {
  std::vector<BannerView*> out;
  if (hub_.bannersKeptOff()) return out;
  for (const auto& b : banners_)
    if (b && b->visible()) out.push_back(b.get());
  return out;
}

}  // namespace platform::ads
