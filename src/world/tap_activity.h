#pragma once
// Tap activities: components that the item picker starts on finger-down (StartActivity) and releases
// on finger-up (StopActivity). Each such component registers one row of the dispatch table with a
// TapActivityRegistration in its own .cpp, so the picker never names them.
#include <functional>
#include <string>
#include <vector>

#include "platform/game_object.h"

class TapActivity {
 public:
  virtual ~TapActivity() = default;
  virtual void StartActivity() = 0;
  virtual void StopActivity() {}
};

struct TapActivityRow {
  std::string name;
  int startPriority;    // lower starts first; 0: released only, never started
  int releasePriority;  // lower is released first; 0: never released
  bool remembered;      // the picker remembers the object to release it when the finger lifts
  std::function<TapActivity*(platform::GameObject&)> find;
};

namespace tap_activities {
void add(TapActivityRow row);
// Rows in start order (only those with a start priority).
const std::vector<TapActivityRow>& startOrder();
// Rows in release order (only those with a release priority).
const std::vector<TapActivityRow>& releaseOrder();
}  // namespace tap_activities

template <class T>
struct TapActivityRegistration {
  TapActivityRegistration(std::string name, int startPriority, int releasePriority, bool remembered) {
    tap_activities::add({std::move(name), startPriority, releasePriority, remembered,
                         [](platform::GameObject& o) -> TapActivity* { return o.getComponent<T>(); }});
  }
};
