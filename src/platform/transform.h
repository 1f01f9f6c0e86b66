#pragma once
// Transform: local position / rotation / scale, a parent and ordered children. World values are
// derived from the chain of parents and cached until any transform changes, so they are always
// current and a frame that moves nothing computes each world matrix once.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class MovedTransforms;

class Transform final : public Component {
  PLATFORM_COMPONENT(Transform)
 public:
  Transform() = default;
  // Copies local values only; the hierarchy is rebuilt by whoever copies the object tree.
  Transform(const Transform& other);

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    changed();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) {
    localRotation_ = q;
    changed();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    changed();
  }
  Vec3 localEulerAngles() const { return eulerDegrees(localRotation_); }
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(quatFromEulerDegrees(e)); }

  Vec3 position() const;
  void setPosition(const Vec3& world);
  Quat rotation() const;
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return eulerDegrees(rotation()); }
  void setEulerAngles(const Vec3& e) { setRotation(quatFromEulerDegrees(e)); }
  // Turns the object so that its forward (local +z) points at the world point, its up as close to
  // worldUp as that allows. A point at the object's own position changes nothing; looking straight
  // along worldUp takes world +z as the up hint instead.
  void lookAt(const Vec3& worldPoint, const Vec3& worldUp = Vec3(0, 1, 0));
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  // Product of the scales up the chain (rotation skew ignored).
  Vec3 lossyScale() const;

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;

  // Grows with every change of any transform's local values or parent: caches of world poses (the
  // physics sync) skip their work while it stands still.
  static std::uint64_t changeStamp() { return changeStamp_; }
  // The systems that keep a list of moved transforms (MovedTransforms).
  enum class Watcher { Physics2D, Render, Count };

  Transform* parent() const { return parent_; }
  // keepWorld: the object keeps its world position, rotation and scale under its new parent.
  void setParent(Transform* parent, bool keepWorld = true);
  Transform& root();
  bool isChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a "/"-separated path of names below this transform.
  Transform* find(std::string_view path) const;

  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(1 << 30); }

 private:
  friend class World;
  friend class GameObject;
  friend class MovedTransforms;
  std::vector<Transform*>& siblings() const;
  // Every change of local values or parent: world caches go stale, and the 2D physics and the
  // render system hear of this transform once until they next look (their lists of moved
  // transforms, so they visit what moved rather than everything).
  void changed() {
    ++changeStamp_;
    for (bool listed : listedBy_)
      if (!listed) return tellWatchers();
  }
  void tellWatchers();

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  inline static std::uint64_t changeStamp_ = 0;
  mutable Mat4 worldCache_{1};
  mutable std::uint64_t worldCacheStamp_ = ~std::uint64_t{0};         // changeStamp_ the cache was made at
  std::array<bool, static_cast<size_t>(Watcher::Count)> listedBy_{};  // kept by MovedTransforms
  Transform* parent_ = nullptr;       // ownership of objects is the world's; links are kept in sync by it
  std::vector<Transform*> children_;  // in sibling order
};

}  // namespace platform
