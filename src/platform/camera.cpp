#include "platform/camera.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {

Vec2 Camera::screenSize() const {
  const Screen& s = world().screen();
  return Vec2(std::max(s.width, 1), std::max(s.height, 1));
}

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  const Vec2 s = screenSize();
  return s.x / s.y;
}

Bounds Camera::viewBounds(float aspect) const {
  const Vec3 p = transform().position();
  return Bounds{Vec3(p.x, p.y, 0), Vec3(2 * orthographicSize * aspect, 2 * orthographicSize, 0)};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& v) const {
  const Bounds view = viewBounds();
  const Vec3 lo = view.min();
  return Vec3(lo.x + v.x * view.size.x, lo.y + v.y * view.size.y, transform().position().z + v.z);
}

Vec3 Camera::worldToViewportPoint(const Vec3& w) const {
  const Bounds view = viewBounds();
  const Vec3 lo = view.min();
  return Vec3((w.x - lo.x) / view.size.x, (w.y - lo.y) / view.size.y, w.z - transform().position().z);
}

Vec3 Camera::screenToWorldPoint(const Vec3& pixel) const {
  const Vec2 s = screenSize();
  return viewportToWorldPoint(Vec3(pixel.x / s.x, pixel.y / s.y, pixel.z));
}

Vec3 Camera::worldToScreenPoint(const Vec3& w) const {
  const Vec2 s = screenSize();
  const Vec3 v = worldToViewportPoint(w);
  return Vec3(v.x * s.x, v.y * s.y, v.z);
}

Camera* Camera::main() {
  const World* w = World::current();
  return w ? main(*w) : nullptr;
}

Camera* Camera::main(const World& world) {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  world.forEachObjectUntil(
      [&](GameObject& o) {
        for (Camera* c : o.getComponents<Camera>()) {
          if (!c->isActiveAndEnabled()) continue;
          if (!first) first = c;
          if (o.tag == "MainCamera") {
            tagged = c;
            return true;
          }
        }
        return false;
      },
      false);
  return tagged ? tagged : first;
}

}  // namespace platform
