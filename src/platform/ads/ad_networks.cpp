#include "platform/ads/ad_networks.h"

#include <algorithm>

#include "platform/ads/ad_layout.h"
#include "platform/ads/main_network.h"
#include "platform/ads/secondary_network.h"
#include "platform/app_services.h"
#include "platform/input.h"
#include "platform/world.h"

namespace platform::ads {

AdNetworks::AdNetworks(World& world)
    : world_(world),
      dispatcher_(world.time()),
      presenter_(world.time()),
      main_(std::make_unique<MainNetwork>(*this)),
      secondary_(std::make_unique<SecondaryNetwork>(*this)) {}

AdNetworks::~AdNetworks() = default;

const Time& AdNetworks::time() const {
  return world_.time();
}

bool AdNetworks::reachable() const {
  return world_.app().reachability() != Reachability::NotReachable;
}

int AdNetworks::countCalls(NetworkKind network, std::string_view operation, std::string_view unit) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) {
    return c.network == network && c.operation == operation && (unit.empty() || c.unit == unit);
  }));
}

void AdNetworks::answerLoad(NetworkKind network, Object& target, const std::string& unit,
                            std::function<void(const LoadAnswer&)> done) {
  const UnitBehaviour b = config_.network(network).unit(unit);
  const bool onlineAtRequest = reachable();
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
  const bool covered = presenter_.view().has_value();  // the tap that closes the ad is the ad's too
  if (input.mouseButtonDown(0)) takeTap({input.mousePosition().x, input.mousePosition().y});
  if (covered) input.cancelAll();
}

void AdNetworks::update() {
  dispatcher_.deliverDue();
  presenter_.update();
}

void AdNetworks::takeTap(Vec2 at) {
  const Screen& screen = world_.screen();
  const AdLayout layout(screen.width, screen.height);
  if (auto view = presenter_.view()) {
    if (view->closeVisible && layout.closeButton().containsScreenPoint(at, screen.height))
      presenter_.closePressed();
    else
      presenter_.clicked();
    return;
  }
  for (BannerView* banner : main_->visibleBanners())
    if (layout.banner(banner->size(), banner->position()).containsScreenPoint(at, screen.height))
      return banner->click();
  if (secondary_->bannerVisible() && layout.secondaryBanner().containsScreenPoint(at, screen.height))
    secondary_->bannerClick();
}

}  // namespace platform::ads
