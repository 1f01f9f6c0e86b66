/*
 * Counts broken-asset reports in one process-wide integer that a registered reset returns to zero.
 */
#include "platform/asset_problems.h"

#include "platform/global_reset.h"

namespace platform::assets {
namespace {

int broken = 0;
globals::ResetRegistration reset([] { broken = 0; });

}  // namespace

void reportBroken() {
  ++broken;
}

int brokenCount() {
  return broken;
}

}  // namespace platform::assets
