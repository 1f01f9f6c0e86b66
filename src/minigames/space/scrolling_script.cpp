/*
 * Moves a layer of sprites and reuses them so that a short row looks endless. Start collects the
 * sprite children, sorts them and measures the row once; Update moves the parent, which carries
 * the sprites along, and then has Wrap test the front one. backgroundPart works as a queue in wrap
 * order, which Start sets up and Wrap must keep.
 */
#include "minigames/space/scrolling_script.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/world.h"

void ScrollingScript::Start() {
  if (!isLooping) return;
  for (int i = 0; i < transform().childCount(); ++i)
    if (auto* part = transform().child(i)->gameObject().getComponent<platform::SpriteRenderer>())
      backgroundPart.emplace_back(*part);
  if (backgroundPart.empty()) {
    platform::log::error("Nothing to scroll!");
    return;
  }
  // The sprite furthest along the way the layer travels comes first.
  const platform::Vec2 d = direction;
  // The key is the negated position along the direction: for (-1, 0) it is x itself, so a sprite
  // at x = 0 comes before one at x = 10. The y key decides only when the x keys are equal, as they
  // are when direction.x is 0.
  std::stable_sort(backgroundPart.begin(), backgroundPart.end(), [d](const auto& a, const auto& b) {
    const platform::Vec3 pa = a->transform().position(), pb = b->transform().position();
    const float ka = -(d.x * pa.x), kb = -(d.x * pb.x);
    if (ka != kb) return ka < kb;
    return -(d.y * pa.y) < -(d.y * pb.y);
  });
  const platform::Vec3 first = backgroundPart.front()->transform().position();
  const platform::Vec3 last = backgroundPart.back()->transform().position();
  // This is measured between the positions of the end sprites, so it is one sprite short of the
  // full row; Wrap adds that size.
  repeatableSize = {std::abs(first.x - last.x), std::abs(first.y - last.y)};
}

void ScrollingScript::Update() {
  const float dt = world().time().deltaTime;
  const platform::Vec3 movement{speed.x * direction.x * dt, speed.y * direction.y * dt, 0};
  transform().setPosition(transform().position() + movement);
  if (isLinkedToCamera)
    if (auto* camera = platform::Camera::main(world()))
      camera->transform().setPosition(camera->transform().position() + movement);
  if (isLooping && !backgroundPart.empty()) Wrap();
}

void ScrollingScript::Wrap() {
  auto* camera = platform::Camera::main(world());
  platform::SpriteRenderer* first = backgroundPart.front().get();
  if (!camera || !first) return;
  // The view's edges are taken at the layer's own depth, since with a perspective camera they lie
  // elsewhere at other depths.
  const float depth = transform().position().z - camera->transform().position().z;
  const platform::Vec3 lowerLeft = camera->viewportToWorldPoint({0, 0, depth});
  const platform::Vec3 upperRight = camera->viewportToWorldPoint({1, 1, depth});
  const float edgeX = direction.x < 0 ? lowerLeft.x : direction.x > 0 ? upperRight.x : 0;
  const float edgeY = direction.y < 0 ? upperRight.y : direction.y > 0 ? lowerLeft.y : 0;
  const platform::Vec3 at = first->transform().position();
  const bool passed = (direction.x < 0 && at.x < edgeX) || (direction.x > 0 && at.x > edgeX) ||
                      (direction.y < 0 && at.y < edgeY) || (direction.y > 0 && at.y > edgeY);
  const platform::Bounds bounds = first->bounds();
  // A sprite's position can be past the edge while part of it still shows, so its bounds must have
  // left the view as well.
  if (!passed || bounds.intersects2D(camera->viewBounds())) return;
  // With direction (-1, 0) and sprites 10 wide at -12, -2 and 8, the front one moves to -12 + 20 +
  // 10 = 18, right behind the last. This relies on equal sprites without gaps and on direction
  // components of -1, 0 or 1.
  first->transform().setPosition({at.x - direction.x * (repeatableSize.x + bounds.size.x),
                                  at.y - direction.y * (repeatableSize.y + bounds.size.y), at.z});
  // The moved sprite becomes the last entry, so the next call tests the one that followed it.
  std::rotate(backgroundPart.begin(), backgroundPart.begin() + 1, backgroundPart.end());
}

std::vector<platform::SpriteRenderer*> ScrollingScript::Parts() const {
  std::vector<platform::SpriteRenderer*> out;
  for (const auto& part : backgroundPart) out.push_back(part.get());
  return out;
}
