/*
 * Holds the settings of 2D colliders and describes their shapes as a circle or convex pieces in
 * whatever frame the caller asks for. Setters that change something mark the shape dirty and tell
 * Physics2D, which keeps the bodies and fixtures. Queries that read those bodies ask for a sync
 * first, so that pending changes are seen. A serial of 0 means not registered, and then the
 * physics world is not called.
 */
#include "platform/physics/collider2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics2d.h"
#include "platform/world.h"

namespace platform {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), trigger_(other.trigger_) {}

void Collider2D::setOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  shapeChanged();
}

void Collider2D::setTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  shapeChanged();
}

void Collider2D::shapeChanged() {
  // Set even when unregistered, while Physics2D is told only about colliders it knows.
  shapeDirty_ = true;
  if (serial_) world().physics2d().colliderChanged(*this);
}

Bounds Collider2D::bounds() const {
  if (!serial_ || !isActiveAndEnabled()) return {};
  const Mat4 m = transform().localToWorld();
  Vec2 lo, hi;
  // A collider without a shape, such as a polygon with no pieces, gets a zero-size box at the
  // object's position, taken from the matrix's translation column.
  if (!shape2d::boundsOf(shapeIn(affineXY(m)), lo, hi)) lo = hi = Vec2(m[3]);
  return Bounds::fromMinMax(Vec3(lo, m[3][2]), Vec3(hi, m[3][2]));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!serial_ || !isActiveAndEnabled()) return nullptr;
  // The sync may choose a different body to ride on, so rigidbody_ is read only afterwards.
  world().physics2d().syncTransforms();
  return rigidbody_;
}

bool Collider2D::overlapPoint(Vec2 point) const {
  if (!serial_ || !isActiveAndEnabled()) return false;
  world().physics2d().syncTransforms();
  // Checked after the sync, since that is what brings body_ and the fixtures up to date.
  if (!body_ || !body_->IsEnabled()) return false;
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint({point.x, point.y})) return true;
  return false;
}

void Collider2D::onAttached() {
  // Templates are skipped and keep serial 0, which the activation and detach hooks test before
  // calling Physics2D.
  if (!gameObject().isTemplate()) world().physics2d().addCollider(*this);
}

void Collider2D::onActivationChanged() {
  if (serial_) world().physics2d().colliderActivationChanged(*this);
}

void Collider2D::onDetached() {
  if (serial_) world().physics2d().removeCollider(*this);
}

// --- shapes --------------------------------------------------------------------------------------

void BoxCollider2D::setSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  shapeChanged();
}

Shape2D BoxCollider2D::shapeIn(const Affine2& toFrame) const {
  const Vec2 h = size_ * 0.5f, o = offset();
  // Corners are transformed one by one, so rotation, mirroring and uneven scale carry over; the
  // result need not be a rectangle.
  Shape2D s;
  s.pieces.push_back({apply(toFrame, o + Vec2(-h.x, -h.y)), apply(toFrame, o + Vec2(h.x, -h.y)),
                      apply(toFrame, o + Vec2(h.x, h.y)), apply(toFrame, o + Vec2(-h.x, h.y))});
  return s;
}

void CircleCollider2D::setRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  shapeChanged();
}

Shape2D CircleCollider2D::shapeIn(const Affine2& toFrame) const {
  Shape2D s;
  s.isCircle = true;
  s.center = apply(toFrame, offset());
  // The lengths of the two matrix columns are the axis scales, whatever the rotation: scales 2 and
  // 3 turn radius 0.5 into 1.5.
  const float scale = std::max(glm::length(Vec2(toFrame[0])), glm::length(Vec2(toFrame[1])));
  s.radius = radius_ * scale;
  return s;
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  // Old pieces go first, so a rejected outline leaves no shape instead of the previous one. An
  // empty outline does the same without a log line.
  pieces_.clear();
  if (!points_.empty()) {
    std::string error;
    pieces_ = shape2d::convexPieces(points_, error);
    if (pieces_.empty())
      log::error(std::string("PolygonCollider2D on '") + gameObject().path() + "' has no shape: " + error);
  }
  shapeChanged();
}

Shape2D PolygonCollider2D::shapeIn(const Affine2& toFrame) const {
  Shape2D s;
  for (const auto& piece : pieces_) {
    std::vector<Vec2> out;
    out.reserve(piece.size());
    // The offset is added before the transform, so it turns and scales with the object.
    for (const Vec2& v : piece) out.push_back(apply(toFrame, offset() + v));
    s.pieces.push_back(std::move(out));
  }
  return s;
}

}  // namespace platform
