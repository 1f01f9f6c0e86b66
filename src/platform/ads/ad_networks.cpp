/*
 * Connects the two simulated networks with the world's time, reachability and input. A load goes
 * through answerLoad, which posts its answer to the dispatcher, and a later update delivers it.
 * Taps go the other way: takeInput lets takeTap find the ad under the pointer, then cancels the
 * input that the game must not see.
 */
#include "platform/ads/ad_networks.h"

#include <algorithm>

#include "platform/ads/ad_layout.h"
#include "platform/ads/main_network.h"
#include "platform/ads/secondary_network.h"
#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform::ads {

// The networks are built last, since they receive this object and the dispatcher and presenter
// must exist by then.
AdNetworks::AdNetworks(World& world)
    : world_(world),
      dispatcher_(world.time()),
      presenter_(world.time()),
      main_(std::make_unique<MainNetwork>(*this)),
      secondary_(std::make_unique<SecondaryNetwork>(*this)) {}

// Defined here, where both network types are complete, because the unique_ptr members need that to
// delete them.
AdNetworks::~AdNetworks() = default;

const Time& AdNetworks::time() const {
  return world_.time();
}

bool AdNetworks::reachable() const {
  return world_.app().reachability() != Reachability::NotReachable;
}

int AdNetworks::countCalls(NetworkKind network, std::string_view operation, std::string_view unit) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) {
    // An empty unit matches the calls of every unit.
    return c.network == network && c.operation == operation && (unit.empty() || c.unit == unit);
  }));
}

std::optional<std::string> AdNetworks::refusal(NetworkKind network, std::string_view operation,
                                               std::string_view unit, const Audience& audience) const {
  if (audience.isForChildren()) return std::nullopt;
  std::string message =
      "refused: the audience is not declared child-directed, under the age of consent "
      "and rated G";
  std::string line = network == NetworkKind::Main ? "Main ad network: " : "Secondary ad network: ";
  line += std::string(operation);
  if (!unit.empty()) line += " of " + std::string(unit);
  log::error(line + " " + message);
  return message;
}

void AdNetworks::keepBannersOffWhile(GameObject& popUp) {
  bannerFreePopUps_.emplace_back(popUp);
}

bool AdNetworks::bannersKeptOff() const {
  // Pop-ups destroyed since the last query are removed first, because the check below dereferences
  // each remaining reference.
  std::erase_if(bannerFreePopUps_, [](const Ref<GameObject>& p) { return !p; });
  return std::any_of(bannerFreePopUps_.begin(), bannerFreePopUps_.end(),
                     [](const Ref<GameObject>& p) { return p->activeInHierarchy(); });
}

void AdNetworks::answerLoad(NetworkKind network, Object& target, const std::string& unit,
                            std::function<void(const LoadAnswer&)> done) {
  // The behaviour is copied at the request, so changing the configuration while a load waits does
  // not alter its answer.
  const UnitBehaviour b = config_.network(network).unit(unit);
  // Being offline at the request or at the answer fails the load; a gap that opens and ends
  // between the two goes unnoticed.
  const bool onlineAtRequest = reachable();
  // The order decides when several settings apply: offline comes before a configured error, and an
  // error before no fill. If the target dies during the latency, done is not called.
  dispatcher_.post(target, b.latency, [this, b, onlineAtRequest, done = std::move(done)] {
    if (!onlineAtRequest || !reachable())
      done({LoadAnswer::Kind::Offline, {}});
    else if (!b.loadError.empty())
      done({LoadAnswer::Kind::Failed, b.loadError});
    else if (!b.fill)
      done({LoadAnswer::Kind::NoFill, {}});
    else
      done({LoadAnswer::Kind::Filled, {}});
  });
}

void AdNetworks::takeInput() {
  Input& input = world_.input();
  // Read before takeTap, which may close the ad and so change the view.
  const bool covered = presenter_.view().has_value();  // the tap that closes the ad is the ad's too
  const bool onAd = input.mouseButtonDown(0) && takeTap({input.mousePosition().x, input.mousePosition().y});
  if (covered)
    input.cancelAll();
  else if (onAd)
    if (auto finger = input.pointerFinger()) input.cancel(*finger);
}

void AdNetworks::update() {
  dispatcher_.deliverDue();
  presenter_.update();
}

bool AdNetworks::takeTap(Vec2 at) {
  const Screen& screen = world_.screen();
  const AdLayout layout(screen.width, screen.height);
  // A full-screen ad takes every tap, so banners beneath are not tested. Until the close button is
  // visible, a tap on its place counts as a click on the ad.
  if (auto view = presenter_.view()) {
    if (view->closeVisible && layout.closeButton().containsScreenPoint(at, screen.height))
      presenter_.closePressed();
    else
      presenter_.clicked();
    return true;
  }
  // The first banner hit takes the tap, so where banners overlap only one is clicked, and the main
  // network's come before the secondary's.
  for (BannerView* banner : main_->visibleBanners())
    if (layout.banner(banner->size(), banner->position()).containsScreenPoint(at, screen.height)) {
      banner->click();
      return true;
    }
  if (secondary_->bannerOnScreen() && layout.secondaryBanner().containsScreenPoint(at, screen.height)) {
    secondary_->bannerClick();
    return true;
  }
  return false;
}

}  // namespace platform::ads
