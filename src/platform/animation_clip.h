#pragma once
// Animation assets: clips of keyframe tracks and timed events, and the controller that lists the
// clips an animator can play. Assets are immutable once made and shared between objects through
// std::shared_ptr<const ...>. Every member has an initialiser, so designated initialisers may leave
// any of them out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  float value = 0;
};

// One animated value: a property (see animated_property.h) of the object at `path` below the
// animator's object ("" is the animator's object itself, "arm/hand" a descendant).
struct AnimationTrack {
  std::string path{};
  std::string property{};
  std::vector<Keyframe> keys{};  // in time order

  // Linear between keys; before the first key its value, after the last key its value.
  float sample(float time) const;
};

// Called when playback crosses `time` (once per loop). `call` receives the animator's object; when
// it is empty, `operation` names a game operation of the animator object's behaviours instead
// (see animation_operations.h).
struct AnimationEvent {
  float time = 0;
  std::string operation{};
  std::function<void(GameObject& animatorObject)> call{};
};

struct AnimationClip {
  std::string name{};
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks{};
  std::vector<AnimationEvent> events{};
};

struct AnimatorController {
  std::string name{};
  std::vector<std::shared_ptr<const AnimationClip>> clips{};  // the game reads the first one
};

}  // namespace platform
