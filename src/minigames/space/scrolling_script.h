#pragma once
// ScrollingScript: a scrolling background layer of the space shooter. Every frame the layer moves
// by speed x direction (and the main camera with it when isLinkedToCamera). A looping layer wraps
// its sprite children around: the sprite furthest along the way it travels, once it has passed the
// view's edge and is out of sight, moves behind the last one, so the layer never runs out. A
// looping layer without sprite children says "Nothing to scroll!" and only moves.
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/sprite_renderer.h"

class ScrollingScript : public platform::Behaviour {
  PLATFORM_COMPONENT(ScrollingScript)
 public:
  platform::Vec2 speed{10, 10};
  platform::Vec2 direction{-1, 0};
  bool isLinkedToCamera = false;
  bool isLooping = false;

  void Start() override;
  void Update() override;

  // Read by tests: the sprites in wrap order (the next to wrap first).
  std::vector<platform::SpriteRenderer*> Parts() const;

 private:
  void Wrap();

  std::vector<platform::Ref<platform::SpriteRenderer>> backgroundPart;
  platform::Vec2 repeatableSize{0, 0};
};
