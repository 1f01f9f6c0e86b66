#pragma once
// AdDispatcher: the ad networks' answers, delivered on the main thread once per frame after a delay
// of real time (ad networks do not stop when the game's time scale does). An answer is never run
// inside the call that posted it, and an answer whose target object has died is dropped unseen.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/object.h"
#include "platform/time.h"

namespace platform::ads {

class AdDispatcher {
 public:
  explicit AdDispatcher(const Time& time) : time_(time) {}

  void post(Object& target, double delaySeconds, std::function<void()> call);
  // Runs the answers that are due, earliest first (ties in posting order). Answers posted while
  // this runs wait for the next frame.
  void deliverDue();
  // Answers still waiting whose target is alive.
  int pending() const;
  // Answers dropped so far because their target died first.
  long long dropped() const { return dropped_; }

 private:
  struct Item {
    double due;
    std::uint64_t serial;
    Ref<Object> target;
    std::function<void()> call;
  };
  const Time& time_;
  std::vector<Item> items_;
  std::uint64_t nextSerial_ = 0;
  long long dropped_ = 0;
};

}  // namespace platform::ads
