#pragma once
// 2D physics world on Box2D. (Skeleton: the physics work fills this in.)
namespace platform {
class World;
class Physics2D {
 public:
  explicit Physics2D(World& world) : world_(world) {}
  void step(float dt) { (void)dt; }
  void deliverContacts() {}

 private:
  [[maybe_unused]] World& world_;
};
}  // namespace platform
