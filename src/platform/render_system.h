#pragma once
namespace platform {
class World;
class RenderSystem {
 public:
  explicit RenderSystem(World& world) : world_(world) {}
  void updateVisibility() {}

 private:
  [[maybe_unused]] World& world_;
};
}  // namespace platform
