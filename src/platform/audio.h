#pragma once
namespace platform {
class World;
class AudioSystem {
 public:
  explicit AudioSystem(World& world) : world_(world) {}
  void update() {}

 private:
  [[maybe_unused]] World& world_;
};
}  // namespace platform
