#pragma once
// What every initialisation and ad request tells a network about its audience, and the record of
// the operations the game asked of the networks (tests and replay runs read it).
#include <string>
#include <vector>

#include "platform/ads/ad_config.h"

namespace platform::ads {

struct Audience {
  bool childDirected = false;
  bool underAgeOfConsent = false;
  std::string maxAdContentRating;  // "G": general audiences
  bool nonPersonalizedAds = false;
  friend bool operator==(const Audience&, const Audience&) = default;
  // Child-directed, under the age of consent and rated G: the only audience the networks serve.
  bool isForChildren() const { return childDirected && underAgeOfConsent && maxAdContentRating == "G"; }
};

// The audience of a game for young children.
inline Audience childAudience(bool nonPersonalized) {
  return {.childDirected = true,
          .underAgeOfConsent = true,
          .maxAdContentRating = "G",
          .nonPersonalizedAds = nonPersonalized};
}

// A main-network ad request.
struct AdRequest {
  Audience audience;
  std::vector<std::string> keywords;  // what the ad should be about; empty for a plain request
};

struct AdCall {
  NetworkKind network;
  std::string operation;              // e.g. "initialize", "banner.create", "interstitial.load", "show"
  std::string unit;                   // empty for network-wide operations
  Audience audience;                  // for initialisations and loads
  std::vector<std::string> keywords;  // of a load's request
};

}  // namespace platform::ads
