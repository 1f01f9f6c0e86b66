/*
 * Lets the first NAScript claim the shared instance, and empties that slot on reset.
 */
#include "ads/na_script.h"

#include "ads/persistent_singleton.h"
#include "platform/global_reset.h"

namespace {
platform::globals::ResetRegistration reset(&NAScript::ResetStatics);
}

void NAScript::ResetStatics() {
  instance.reset();
}

void NAScript::Awake() {
  claimPersistentInstance(*this, instance);
}
