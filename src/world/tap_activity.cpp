/*
 * Keeps two lists of tap activities, one sorted for starting and one for releasing, since the same
 * component can hold a different place in each. Rows arrive one at a time through add, which
 * inserts them in position, so readers never need to sort.
 */
#include "world/tap_activity.h"

#include <algorithm>

namespace tap_activities {
namespace {
struct Tables {
  std::vector<TapActivityRow> start;
  std::vector<TapActivityRow> release;
};
Tables& tables() {
  // Registrations run during static initialisation, in no fixed order across source files; a
  // function-local static is built on first use, so it exists for whichever comes first.
  static Tables t;
  return t;
}
}  // namespace

void add(TapActivityRow row) {
  Tables& t = tables();
  auto insertSorted = [](std::vector<TapActivityRow>& rows, TapActivityRow r, int TapActivityRow::*key) {
    // upper_bound places a row after those of equal priority, so ties keep their registration
    // order.
    auto at = std::upper_bound(rows.begin(), rows.end(), r.*key,
                               [key](int k, const TapActivityRow& x) { return k < x.*key; });
    rows.insert(at, std::move(r));
  };
  // A priority of 0 keeps a row out of that list: start 19 with release 0 is started but never
  // released.
  if (row.startPriority > 0) insertSorted(t.start, row, &TapActivityRow::startPriority);
  if (row.releasePriority > 0) insertSorted(t.release, row, &TapActivityRow::releasePriority);
}

const std::vector<TapActivityRow>& startOrder() {
  return tables().start;
}
const std::vector<TapActivityRow>& releaseOrder() {
  return tables().release;
}

}  // namespace tap_activities
