#include "ads/child_audience.h"

platform::ads::Audience ChildAudience(platform::World& world) {
  return {.childDirected = true,
          .underAgeOfConsent = true,
          .maxAdContentRating = "G",
          .nonPersonalizedAds = world.settings().getInt("ConsentSet") == 0};
}
