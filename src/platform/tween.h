#pragma once
namespace platform {
class World;
class TweenSystem {
 public:
  explicit TweenSystem(World& world) : world_(world) {}
  void advance(float gameDelta) { (void)gameDelta; }

 private:
  [[maybe_unused]] World& world_;
};
}  // namespace platform
