/*
 * Queues calls with a due time and a serial number, then runs the due ones in a pass over a
 * separate list.
 */
#include "platform/ads/internal/ad_dispatcher.h"

#include <algorithm>

namespace platform::ads {

void AdDispatcher::post(Object& target, double delaySeconds, std::function<void()> call) {
  // A negative delay counts as 0.
  items_.push_back({time_.unscaledTime + std::max(0.0, delaySeconds), nextSerial_++, Ref<Object>(target),
                    std::move(call)});
}

void AdDispatcher::deliverDue() {
  const std::uint64_t passStart = nextSerial_;
  // The tiny tolerance keeps a rounding difference from holding an answer back another frame.
  const double now = time_.unscaledTime + 1e-9;
  // Due items leave the queue before any runs, so a call may post new ones without disturbing this
  // loop.
  std::vector<Item> due;
  std::erase_if(items_, [&](Item& item) {
    if (!item.target) {
      ++dropped_;
      return true;
    }
    if (item.serial >= passStart || item.due > now) return false;
    due.push_back(std::move(item));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.serial < b.serial;
  });
  // An earlier answer may destroy the target of a later one.
  for (Item& item : due) {
    if (item.target)
      item.call();
    else
      ++dropped_;
  }
}

int AdDispatcher::pending() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const Item& i) { return bool(i.target); }));
}

}  // namespace platform::ads
