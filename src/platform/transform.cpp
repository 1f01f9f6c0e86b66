/*
 * Keeps each object's pose relative to its parent and derives world values by walking up the
 * parent chain. World setters convert to local space and go through the local setters. The world
 * matrix is cached against a change stamp, and sibling lists hold the hierarchy's order, so
 * reparenting must update both.
 */
#include "platform/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics2d.h"
#include "platform/render_system.h"
#include "platform/world.h"

namespace platform {

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// A watcher whose listedBy_ flag is already set is not told again.
void Transform::tellWatchers() {
  World& world = gameObject().world();
  if (!listedBy_[static_cast<size_t>(Watcher::Physics2D)]) world.physics2d().transformChanged(*this);
  if (!listedBy_[static_cast<size_t>(Watcher::Render)]) world.render().transformChanged(*this);
}

Mat4 Transform::localToWorld() const {
  // Only this object's own stamp is compared, so a change in an ancestor must also alter the
  // stamps of its descendants.
  if (worldCacheStamp_ == changeStamp_) return worldCache_;
  // Applied right to left: scale, rotation, translation. With scale 2 and x position 5, local x =
  // 1 lands at 7.
  Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1), localScale_);
  worldCache_ = parent_ ? parent_->localToWorld() * local : local;
  worldCacheStamp_ = changeStamp_;
  return worldCache_;
}

Mat4 Transform::worldToLocal() const {
  return glm::inverse(localToWorld());
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  return Vec3(localToWorld() * Vec4(local, 1));
}
Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocal() * Vec4(world, 1));
}

Vec3 Transform::position() const {
  // localPosition_ is already in the parent's space, so this object's own rotation and scale play
  // no part.
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& world) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotation: (2, 1, 1) over (1, 3, 1) gives (2, 3, 1) however
  // the child is turned.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

std::vector<Transform*>& Transform::siblings() const {
  return parent_ ? parent_->children_ : gameObject().world().rootList();
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  GameObject& self = gameObject();
  // A cycle would make the recursive world getters and root() run forever.
  if (parent && (parent == this || parent->isChildOf(*this))) {
    log::error("Cannot parent '" + self.name + "' under its own descendant '" + parent->gameObject().name +
               "'");
    return;
  }
  // A null parent counts as the scene, so a template's child cannot be detached to the root.
  if (self.isTemplate() != (parent ? parent->gameObject().isTemplate() : false)) {
    log::error("Cannot mix an object template and a scene object in one hierarchy: '" + self.name + "'");
    return;
  }
  // Read before parent_ changes, since these getters go through the old parent.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  if (!self.isTemplate() || parent_) {
    // siblings() follows parent_, so the removal must precede the assignment and the insertion
    // must follow it.
    auto& from = siblings();
    from.erase(std::find(from.begin(), from.end(), this));
  }
  parent_ = parent;
  // The cached world matrix was built with the old parent and must be invalidated even if the
  // local pose stays the same.
  changed();
  GameObject::hierarchyChanged();
  if (!self.isTemplate() || parent_) siblings().push_back(this);
  if (keepWorld) {
    setPosition(pos);
    setRotation(rot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // World scale 6 under a parent of 2 becomes local 3. An axis where the parent is 0 takes the
    // world value undivided.
    setLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z));
  }
  self.world().refreshActivation(self);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::child(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Descends one name per step, taking the first matching child. "a/" finds the same object as "a";
// an empty path or a missing part gives null.
Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject().name == part) {
        next = c;
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t == this ? nullptr : t);
}

int Transform::siblingIndex() const {
  if (gameObject().isTemplate() && !parent_) return 0;
  auto& s = siblings();
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (gameObject().isTemplate() && !parent_) return;
  auto& s = siblings();
  s.erase(std::find(s.begin(), s.end(), this));
  // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Out-of-range
  // values go to the nearest end.
  const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
  GameObject::hierarchyChanged();
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 to = worldPoint - position();
  const float length = glm::length(to);
  // The negated comparison also rejects NaN, so a target at this position or a non-finite one
  // leaves the rotation unchanged.
  if (!(length > 0) || !std::isfinite(length)) return;
  const Vec3 f = to / length;
  Vec3 r = glm::cross(worldUp, f);
  // An up vector parallel to the view direction gives no right axis, so z and then y stand in; f
  // cannot be parallel to both.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(0, 0, 1), f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(0, 1, 0), f);
  r = glm::normalize(r);
  // The columns are the right, up and forward axes: facing +z with +y up gives the identity.
  setRotation(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

}  // namespace platform
