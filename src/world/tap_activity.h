#pragma once
// Tap activities: components that the item picker starts on finger-down (StartActivity) and releases
// on finger-up (StopActivity). The dispatch priorities of every tap activity the house knows are one
// list below; each component registers its row by name with a TapActivityRegistration in its own
// .cpp (a name missing from the list does not compile), so the picker never names them.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"

class TapActivity {
 public:
  virtual ~TapActivity() = default;
  virtual void StartActivity() = 0;
  virtual void StopActivity() {}
};

namespace tap_activities {
struct Priority {
  std::string_view name;
  int start;        // lower starts first; 0: released only, never started
  int release;      // lower is released first; 0: never released
  bool remembered;  // the picker remembers the object to release it when the finger lifts
};

// Start order: the first of these that a touched object carries is started; the release order
// differs. A component without StopActivity has no release priority.
inline constexpr std::array<Priority, 21> kPriorities{{
    {"StateChangerObject", 1, 1, true},     {"SwitcherObject", 2, 2, true},
    {"LockerObject", 3, 3, true},           {"Emoji_Handler", 4, 8, true},
    {"Emoji_Selected", 5, 9, true},         {"emoji_close", 6, 10, true},
    {"SingleAnimationScript", 7, 5, false}, {"book_open", 8, 11, false},
    {"LidHandler", 9, 13, false},           {"PlayDrumSoundScript", 10, 12, true},
    {"ClockScript", 11, 7, true},           {"ObjectGenerator", 12, 6, true},
    {"PhotoPickerBtn", 13, 14, true},       {"MaleClothesChangingScript", 14, 4, true},
    {"Stop_wheel", 15, 15, true},           {"JuiceHandler", 16, 16, true},
    {"Photo_Click", 17, 17, true},          {"DoorScript", 18, 18, true},
    {"GoToNewSceneScript", 19, 0, true},    {"ClosetTapScript", 20, 19, true},
    {"chicken_burn", 0, 20, false},
}};

// A name of the list; anything else fails to compile.
struct Listed {
  consteval Listed(const char* name) : row(indexOf(name)) {}  // NOLINT: implicit from a literal
  std::size_t row;

 private:
  static consteval std::size_t indexOf(std::string_view name) {
    for (std::size_t i = 0; i < kPriorities.size(); ++i)
      if (kPriorities[i].name == name) return i;
    throw "not a tap activity of the priority list";
  }
};
}  // namespace tap_activities

struct TapActivityRow {
  std::string name;
  int startPriority;
  int releasePriority;
  bool remembered;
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
  // The game's components: their row of the list.
  explicit TapActivityRegistration(tap_activities::Listed listed) {
    const auto& p = tap_activities::kPriorities[listed.row];
    add(std::string(p.name), p.start, p.release, p.remembered);
  }
  // Stand-ins that tests slot in between the listed rows.
  TapActivityRegistration(std::string name, int start, int release, bool remembered) {
    add(std::move(name), start, release, remembered);
  }

 private:
  static void add(std::string name, int start, int release, bool remembered) {
    tap_activities::add({std::move(name), start, release, remembered,
                         [](platform::GameObject& o) -> TapActivity* { return o.getComponent<T>(); }});
  }
};
