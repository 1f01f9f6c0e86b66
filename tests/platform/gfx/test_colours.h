#pragma once
// Pixel colours the frame tests paint and look for.
#include "platform/gfx/image.h"

constexpr platform::gfx::Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
constexpr platform::gfx::Rgba8 kBackground{51, 102, 153, 255};
