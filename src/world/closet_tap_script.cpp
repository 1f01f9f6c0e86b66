/*
 * Tells the camera to stop, then toggles the closet found on parentObject; with none there, the
 * tap still holds the camera and is only logged.
 */
#include "world/closet_tap_script.h"

#include "platform/log.h"
#include "world/camera_hold.h"
#include "world/closet_script.h"

namespace {
TapActivityRegistration<ClosetTapScript> row("ClosetTapScript");
}

void ClosetTapScript::StartActivity() {
  CameraHold::stop = true;
  auto* wardrobe = parentObject.get();
  if (auto* closet = wardrobe ? wardrobe->getComponent<ClosetScript>() : nullptr)
    closet->ClosetState();
  else
    platform::log::info("ClosetTapScript on '" + gameObject().name + "' has no wardrobe to open");
}
