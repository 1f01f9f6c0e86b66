#include "ads/child_audience.h"

platform::ads::Audience ChildAudience(platform::World& world) {
  // Only a grown-up's "Yes" (1) allows personalised ads; unanswered (absent) and "No" (0) do not.
  return platform::ads::childAudience(world.settings().getInt("ConsentSet") != 1);
}
