/*
 * Clears the room camera's hold flag whenever the globals are reset.
 */
#include "world/camera_hold.h"

#include "platform/global_reset.h"

namespace {
platform::globals::ResetRegistration reset([] { CameraHold::stop = false; });
}
