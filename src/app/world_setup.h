#pragma once
// The world a run plays in, made from the command line: process-wide game state reset to its
// defaults, the seed, the settings file in the data folder, reachability, the ad networks'
// behaviour and the frame size. The
// caller loads the start scene.
#include <memory>

#include "app/options.h"
#include "platform/world.h"

namespace app {

std::unique_ptr<platform::World> makeWorld(const Options& options);

}  // namespace app
