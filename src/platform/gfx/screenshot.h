#pragma once
// Screenshots: the world's current frame drawn headless, with the same code as the window, and
// saved as a PNG.
#include <filesystem>

namespace platform {
class World;
}

namespace platform::gfx {

// Draws the frame at width x height pixels and writes it to png. On failure logs one line
// ("screenshot: cannot write <file>: <reason>") and returns false.
bool writeScreenshot(World& world, const std::filesystem::path& png, int width, int height);

}  // namespace platform::gfx
