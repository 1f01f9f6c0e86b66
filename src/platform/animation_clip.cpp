/*
 * Interpolates a track's keyframes.
 */
#include "platform/animation_clip.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace platform {

float AnimationTrack::sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // Here a.time <= time < b.time, so the division below is never by zero, even with duplicate key
  // times; values 10 and 20 give 15 halfway.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  return glm::mix(a.value, b.value, (time - a.time) / (b.time - a.time));
}

}  // namespace platform
