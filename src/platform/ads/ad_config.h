#pragma once
// How the simulated ad networks behave in this run: per network, the initialisation and the
// defaults of its units; per unit, any of those defaults overridden. Set from an `--ads FILE`
// (docs/ads.md), from replay-script commands and from tests, all through set().
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ads {

// What the player does with a full-screen ad: watch it to the end, skip it with the close button
// as soon as that appears, or close it early (the rewarded formats then give no reward).
enum class PlayerOutcome { Complete, Skip, CloseEarly };

// The close button of a full-screen ad appears within this many seconds (family-app rules).
inline constexpr double kMaxCloseButtonDelay = 5;

struct UnitBehaviour {
  double latency = 0.5;         // real seconds until a load is answered
  bool fill = true;             // false: the load finds no ad (no fill)
  std::string loadError;        // non-empty: the load fails with this message
  std::string showError;        // non-empty: showing fails with this message
  double length = 5;            // real seconds a full-screen ad plays
  double closeButtonAfter = 3;  // real seconds until its close button appears
  PlayerOutcome outcome = PlayerOutcome::Complete;
};

// A unit's overrides of its network's defaults.
struct UnitOverrides {
  std::optional<double> latency, length, closeButtonAfter;
  std::optional<bool> fill;
  std::optional<std::string> loadError, showError;
  std::optional<PlayerOutcome> outcome;
};

struct NetworkBehaviour {
  double initLatency = 0.3;  // real seconds until initialisation completes
  std::string initError;     // non-empty: initialisation fails with this message (secondary network)
  bool supported = true;     // the secondary network runs on this device
  UnitBehaviour defaults;
  std::map<std::string, UnitOverrides, std::less<>> units;

  UnitBehaviour unit(std::string_view id) const;
};

enum class NetworkKind { Main, Secondary };

class AdConfig {
 public:
  NetworkBehaviour& network(NetworkKind kind) { return kind == NetworkKind::Main ? main_ : secondary_; }
  const NetworkBehaviour& network(NetworkKind kind) const {
    return kind == NetworkKind::Main ? main_ : secondary_;
  }

  // Sets one key (docs/ads.md) of a network, or of one of its units when unit is given. The error
  // text when the key or the value is not valid; nothing is changed then.
  std::optional<std::string> set(NetworkKind kind, const std::optional<std::string>& unit,
                                 std::string_view key, std::string_view value);

 private:
  NetworkBehaviour main_, secondary_;
};

std::optional<NetworkKind> networkNamed(std::string_view name);

// The value forms of the file, for every section that reads them: seconds (0 or more, finite) and
// yes / no; and the message for a value of the wrong form.
std::optional<double> parseSeconds(std::string_view text);
std::optional<bool> parseYesNo(std::string_view text);
std::string badValue(std::string_view key, std::string_view value, std::string_view expected);

}  // namespace platform::ads
