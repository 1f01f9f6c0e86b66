#pragma once
// ParentalGate: a grown-up check in front of anything that leaves the app (the store page). It is a
// pop-up over every other canvas that asks for three digits spelled out as words ("seven, two,
// five") on a keypad of 1 to 9. A child who cannot read yet passes it by chance once in 504 tries,
// and the question changes from one asking to the next, also across launches.
//
// Guard() shows it; the right three digits in order close it and run the guarded action exactly
// once. A wrong digit, the close button or the back key closes it and runs nothing. A new Guard() while one
// is showing replaces it (the earlier action is dropped). Nothing is paused: the dimmed layer catches every
// touch, and the gate needs no game time, so it also works while the time scale is 0. A scene load takes an
// open gate away with the scene, action unrun.
//
// The settings-store key "ParentalGateOff" set to 1 switches the gate off in headless replay runs
// only: Guard() then runs the action at once (test rigs that need the bare store-page behaviour).
// Anywhere else the key is ignored with a log line and the gate shows.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"

namespace platform {
class Image;
class World;
}  // namespace platform

class ParentalGate : public platform::Behaviour {
  PLATFORM_COMPONENT(ParentalGate)
 public:
  static constexpr std::string_view kOffKey = "ParentalGateOff";
  static constexpr int kDigits = 3;

  // The gate showing now, if any.
  static inline platform::Ref<ParentalGate> instance;

  static void Guard(platform::World& world, std::function<void()> onPassed);

  // Bound to the keypad's buttons and the close button.
  void KeyPressed(int digit);
  void Close();

  void Update() override;

  // The digits asked for, in order.
  const std::vector<int>& sequence() const { return sequence_; }
  // How many of them have been entered correctly so far.
  int entered() const { return entered_; }

 private:
  void dismiss();
  void markProgress();

  std::vector<int> sequence_;
  int entered_ = 0;
  bool open_ = true;
  std::function<void()> onPassed_;
  std::vector<platform::Ref<platform::Image>> dots_;  // progress, one per digit
};
