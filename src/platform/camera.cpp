/*
 * Converts between pixels, viewport fractions and world points for the side and top-down views,
 * and registers the camera with the render system while it is attached. Pixel conversions scale by
 * the screen size and go through the viewport ones, which hold the geometry of both views. The
 * main camera is looked up in the render system.
 */
#include "platform/camera.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render_system.h"
#include "platform/world.h"

namespace platform {

Vec2 Camera::screenSize() const {
  const Screen& s = world().screen();
  // At least one pixel each way, so the aspect and the pixel conversions never divide by 0.
  return Vec2(std::max(s.width, 1), std::max(s.height, 1));
}

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  const Vec2 s = screenSize();
  return s.x / s.y;
}

Bounds Camera::viewBounds(float aspect) const {
  const Vec3 p = transform().position();
  // Centre and full size: orthographicSize 5 at aspect 1.6 shows 16 by 10 units.
  return Bounds{Vec3(p.x, p.y, 0), Vec3(2 * orthographicSize * aspect, 2 * orthographicSize, 0)};
}

float Camera::yawDegrees() const {
  return topDown ? transform().eulerAngles().y : 0;
}

// Screen right and screen up on the table for the camera's yaw.
static void topDownAxes(float yawDegrees, Vec3& right, Vec3& up) {
  // At yaw 90, screen right becomes world -z and screen up world +x.
  const Quat turn = glm::angleAxis(glm::radians(yawDegrees), Vec3(0, 1, 0));
  right = turn * Vec3(1, 0, 0);
  up = turn * Vec3(0, 0, 1);
}

Vec3 Camera::viewportToWorldPoint(const Vec3& v) const {
  if (topDown) {
    Vec3 right, up;
    topDownAxes(yawDegrees(), right, up);
    const Vec3 p = transform().position();
    const float h = 2 * orthographicSize, w = h * aspect();
    // Offsets are measured from the view's centre: with size 5 and aspect 1.6, v.x = 1 lies 8
    // units to the right.
    const Vec3 onPlane = Vec3(p.x, 0, p.z) + right * ((v.x - 0.5f) * w) + up * ((v.y - 0.5f) * h);
    return Vec3(onPlane.x, p.y - v.z, onPlane.z);
  }
  const Bounds view = viewBounds();
  const Vec3 lo = view.min();
  return Vec3(lo.x + v.x * view.size.x, lo.y + v.y * view.size.y, transform().position().z + v.z);
}

Vec3 Camera::worldToViewportPoint(const Vec3& w) const {
  return worldToViewportPoint(w, aspect());
}

Vec3 Camera::worldToViewportPoint(const Vec3& w, float aspect) const {
  if (topDown) {
    Vec3 right, up;
    topDownAxes(yawDegrees(), right, up);
    const Vec3 p = transform().position();
    const Vec3 d(w.x - p.x, 0, w.z - p.z);
    const float h = 2 * orthographicSize, width = h * aspect;
    // Both axes are unit length and perpendicular, so the dot products undo the turn made in
    // viewportToWorldPoint.
    return Vec3(glm::dot(d, right) / width + 0.5f, glm::dot(d, up) / h + 0.5f, p.y - w.y);
  }
  const Bounds view = viewBounds(aspect);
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

Vec3 Camera::screenToPlanePoint(const Vec3& pixel, float planeY) const {
  const Vec3 p = transform().position();
  // Turns the plane into a distance from the camera: top-down at y 10 with planeY 2 gives 8, which
  // the conversion maps back to y = 2.
  return screenToWorldPoint(Vec3(pixel.x, pixel.y, topDown ? p.y - planeY : planeY - p.z));
}

Ray Camera::screenPointToRay(const Vec3& pixel) const {
  return {screenToWorldPoint(Vec3(pixel.x, pixel.y, 0)), topDown ? Vec3(0, -1, 0) : Vec3(0, 0, 1)};
}

Camera* Camera::main() {
  const World* w = World::current();
  return w ? main(*w) : nullptr;
}

Camera* Camera::main(const World& world) {
  return world.render().mainCamera();
}

void Camera::onAttached() {
  world().render().addCamera(*this);
}

void Camera::onDetached() {
  world().render().removeCamera(*this);
}

}  // namespace platform
