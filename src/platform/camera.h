#pragma once
// Camera: an orthographic view. A side camera (the 2D rooms) looks along +z from its object's
// position (its rotation is ignored). A top-down camera (`topDown`, the 3D table) looks straight
// down (-y) from its position, turned by its yaw (the y angle of its world rotation; pitch and roll
// are ignored): at yaw 0 world +x is screen right and +z screen up, and in general screen right is
// (cos yaw, 0, -sin yaw) and screen up (sin yaw, 0, cos yaw). orthographicSize is half the
// visible height in world units and the visible width follows the aspect. Screen points are pixels of
// World::screen() with the origin at the bottom left; viewport points run 0..1 over the screen.
//
// Depth (z) in conversions: screenToWorldPoint / viewportToWorldPoint take z as the distance in
// front of the camera, so world z = camera z + point z (top-down: world y = camera y - point z);
// worldToScreenPoint / worldToViewportPoint give back that distance. A screen point with z 0 lands
// on the camera's plane.
//
// Only the main camera is drawn; `depth` orders several cameras for a later compositing pass.
#include <optional>

#include "platform/component.h"
#include "platform/sprite.h"

namespace platform {

class World;

class Camera final : public Component {
  PLATFORM_COMPONENT(Camera)
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = -1;
  bool topDown = false;

  // Screen width / height, unless set by setAspect (until resetAspect).
  float aspect() const;
  void setAspect(float aspect) { aspect_ = aspect; }
  void resetAspect() { aspect_.reset(); }
  bool hasAspectOverride() const { return aspect_.has_value(); }

  // The world rectangle the camera shows at the given aspect (default: aspect()).
  Bounds viewBounds() const { return viewBounds(aspect()); }
  Bounds viewBounds(float aspect) const;

  Vec3 screenToWorldPoint(const Vec3& pixel) const;
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  // As worldToViewportPoint, at a given aspect (a frame of another shape than the screen).
  Vec3 worldToViewportPoint(const Vec3& world, float aspect) const;

  // Top-down: the pointer's point on the horizontal plane y = planeY. Side: on the plane z = planeY.
  Vec3 screenToPlanePoint(const Vec3& pixel, float planeY) const;
  // The ray from the camera's plane through a screen point, along the view direction (unit length).
  Ray screenPointToRay(const Vec3& pixel) const;
  // Top-down: the yaw in degrees the view is turned by; side cameras: 0.
  float yawDegrees() const;

  // The first active, enabled camera tagged "MainCamera" in scene order, else the first active,
  // enabled camera; nullptr without one. The static form looks in World::current(). The world's
  // cameras are kept in scene order as they come and go, so this walks only them.
  static Camera* main();
  static Camera* main(const World& world);

 protected:
  void onAttached() override;
  void onDetached() override;

 private:
  Vec2 screenSize() const;
  std::optional<float> aspect_;
};

}  // namespace platform
