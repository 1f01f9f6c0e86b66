/*
 * Keeps one process-wide table from a property name to its setter and getter, through which
 * animation writes floats into game objects. The table is filled with the built-in entries on
 * first use, so a registration that runs during static initialisation finds it ready. A later
 * registration under a known name assigns over the entry in place, so a pointer handed out earlier
 * reaches the new functions.
 */
#include "platform/animated_property.h"

#include <unordered_map>

#include "platform/game_object.h"

namespace platform {
namespace {
// Node-based map: element addresses survive later registrations, so animators may keep pointers.
using Registry = std::unordered_map<std::string, AnimatedProperty>;

Registry makeBuiltIns() {
  Registry r;
  const char* axes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    r[std::string("localPosition.") + axes[i]] = {
        [i](GameObject& o, float v) {
          // Reads the whole vector back and changes one component, so that separate x, y and z
          // tracks can drive one object without overwriting each other.
          Vec3 p = o.transform().localPosition();
          p[i] = v;
          o.transform().setLocalPosition(p);
        },
        [i](GameObject& o) { return o.transform().localPosition()[i]; }};
    r[std::string("localScale.") + axes[i]] = {[i](GameObject& o, float v) {
                                                 Vec3 s = o.transform().localScale();
                                                 s[i] = v;
                                                 o.transform().setLocalScale(s);
                                               },
                                               [i](GameObject& o) { return o.transform().localScale()[i]; }};
  }
  r["localEulerAngles.z"] = {[](GameObject& o, float v) {
                               Vec3 e = o.transform().localEulerAngles();
                               e.z = v;
                               o.transform().setLocalEulerAngles(e);
                             },
                             [](GameObject& o) { return o.transform().localEulerAngles().z; }};
  // The on/off state travels as a float: 0.5 still means inactive, 0.51 active. The getter's 1 or
  // 0 maps back to the same state when a default pose is restored.
  r["active"] = {[](GameObject& o, float v) { o.setActive(v > 0.5f); },
                 [](GameObject& o) { return o.activeSelf() ? 1.0f : 0.0f; }};
  return r;
}

Registry& properties() {
  static Registry r = makeBuiltIns();
  return r;
}
}  // namespace

void registerAnimatedProperty(std::string name, std::function<void(GameObject&, float)> setter,
                              std::function<float(GameObject&)> getter) {
  properties()[std::move(name)] = {std::move(setter), std::move(getter)};
}

const AnimatedProperty* findAnimatedProperty(const std::string& name) {
  const Registry& r = properties();
  const auto it = r.find(name);
  return it == r.end() ? nullptr : &it->second;
}

}  // namespace platform
