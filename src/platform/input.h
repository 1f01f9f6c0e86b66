#pragma once
namespace platform {
class World;
class Input {
 public:
  explicit Input(World& world) : world_(world) {}
  void beginFrame() {}

 private:
  [[maybe_unused]] World& world_;
};
}  // namespace platform
