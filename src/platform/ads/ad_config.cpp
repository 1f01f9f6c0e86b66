/*
 * Parses ad settings given as text and works out how each ad unit behaves. AdConfig::set stores a
 * value in a network's defaults or as an override for one unit, and NetworkBehaviour::unit later
 * lays the overrides over a copy of the defaults. An override holds only the fields that were set,
 * so a later change of a default still reaches the other fields. Errors come back as text, with
 * nullopt for success, and a rejected value changes nothing.
 */
#include "platform/ads/ad_config.h"

#include <charconv>
#include <cmath>

namespace platform::ads {

std::optional<double> parseSeconds(std::string_view text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the whole text, so "5s" fails, as does an empty text. from_chars also
  // reads "inf" and "nan", which the isfinite test turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0)
    return std::nullopt;
  return v;
}

std::optional<bool> parseYesNo(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

std::string badValue(std::string_view key, std::string_view value, std::string_view expected) {
  return "'" + std::string(value) + "' is not a valid " + std::string(key) + " (expected " +
         std::string(expected) + ")";
}

namespace {

std::optional<PlayerOutcome> outcomeNamed(std::string_view text) {
  if (text == "complete") return PlayerOutcome::Complete;
  if (text == "skip") return PlayerOutcome::Skip;
  if (text == "close") return PlayerOutcome::CloseEarly;
  return std::nullopt;
}

// Unit keys, shared by the network defaults and the per-unit overrides.
std::optional<std::string> setUnitKey(UnitOverrides& o, std::string_view key, std::string_view value) {
  if (key == "latency" || key == "length" || key == "close-after") {
    auto v = parseSeconds(value);
    if (!v) return badValue(key, value, "seconds, 0 or more");
    // The limit itself is accepted. Defaults and overrides both pass through here, so neither can
    // exceed it.
    if (key == "close-after" && *v > kMaxCloseButtonDelay)
      return badValue(key, value, "at most 5 seconds: a close button must appear within 5 s");
    (key == "latency" ? o.latency : key == "length" ? o.length : o.closeButtonAfter) = *v;
  } else if (key == "fill") {
    auto v = parseYesNo(value);
    if (!v) return badValue(key, value, "yes or no");
    o.fill = *v;
  } else if (key == "load-error") {
    o.loadError = std::string(value);
  } else if (key == "show-error") {
    o.showError = std::string(value);
  } else if (key == "outcome") {
    auto v = outcomeNamed(value);
    if (!v) return badValue(key, value, "complete, skip or close");
    o.outcome = *v;
  } else {
    return "unknown key '" + std::string(key) + "'";
  }
  return std::nullopt;
}

// Each test asks whether the field was set, not what it holds, so an override of fill to no or
// latency to 0 still replaces the default.
void apply(UnitBehaviour& b, const UnitOverrides& o) {
  if (o.latency) b.latency = *o.latency;
  if (o.length) b.length = *o.length;
  if (o.closeButtonAfter) b.closeButtonAfter = *o.closeButtonAfter;
  if (o.fill) b.fill = *o.fill;
  if (o.loadError) b.loadError = *o.loadError;
  if (o.showError) b.showError = *o.showError;
  if (o.outcome) b.outcome = *o.outcome;
}

}  // namespace

UnitBehaviour NetworkBehaviour::unit(std::string_view id) const {
  // With a default latency of 2 and a unit that overrides only length with 10, the result has
  // latency 2 and length 10. An unknown id gets the plain defaults.
  UnitBehaviour b = defaults;
  if (auto it = units.find(id); it != units.end()) apply(b, it->second);
  return b;
}

std::optional<std::string> AdConfig::set(NetworkKind kind, const std::optional<std::string>& unit,
                                         std::string_view key, std::string_view value) {
  NetworkBehaviour& n = network(kind);
  if (unit) {
    auto it = n.units.find(*unit);
    // The key is set on a copy that starts from the unit's earlier overrides, so those are kept,
    // and a bad value neither alters them nor creates an entry for a new unit.
    UnitOverrides o = it != n.units.end() ? it->second : UnitOverrides{};
    if (auto error = setUnitKey(o, key, value)) return error;
    n.units[*unit] = o;
    return std::nullopt;
  }
  // The init keys and "supported" belong to the whole network; given with a unit they end in
  // setUnitKey as unknown keys.
  if (key == "init-latency") {
    auto v = parseSeconds(value);
    if (!v) return badValue(key, value, "seconds, 0 or more");
    n.initLatency = *v;
  } else if (key == "init-error") {
    n.initError = std::string(value);
  } else if (key == "supported") {
    auto v = parseYesNo(value);
    if (!v) return badValue(key, value, "yes or no");
    n.supported = *v;
  } else {
    // A default goes through a temporary set of overrides, so it is parsed by the same rules as a
    // unit's, and apply then changes just that one field.
    UnitOverrides o;
    if (auto error = setUnitKey(o, key, value)) return error;
    apply(n.defaults, o);
  }
  return std::nullopt;
}

std::optional<NetworkKind> networkNamed(std::string_view name) {
  if (name == "main") return NetworkKind::Main;
  if (name == "secondary") return NetworkKind::Secondary;
  return std::nullopt;
}

}  // namespace platform::ads
