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

void AdNetworks::update() {
  dispatcher_.deliverDue();
  // In the window the player closes a full-screen ad with its close button.
  const Input& input = world_.input();
  const Screen& screen = world_.screen();
  if (presenter_.showing() && input.mouseButtonDown(0) &&
      AdLayout(screen.width, screen.height)
          .closeButton()
          .containsScreenPoint({input.mousePosition().x, input.mousePosition().y}, screen.height))
    presenter_.closePressed();
  presenter_.update();
}

}  // namespace platform::ads
