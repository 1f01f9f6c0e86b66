#pragma once
namespace platform {
class World;
class EventSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}
  void process() {}

 private:
  [[maybe_unused]] World& world_;
};
}  // namespace platform
