#pragma once
// LayerMask: which physics layers (GameObject::layer, by name) a query looks at; both worlds use it.
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

// Default: every layer.
class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(std::initializer_list<std::string> layers) : all_(false), layers_(layers) {}
  static LayerMask all() { return {}; }

  bool includes(const std::string& layer) const;

 private:
  bool all_ = true;
  std::vector<std::string> layers_;
};

}  // namespace platform
