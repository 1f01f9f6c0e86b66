#pragma once
// The largest frame the game draws off-screen (headless runs and screenshots). A frame costs 4 bytes a
// pixel, and saving it as a PNG needs about as much again, so 8K UHD's pixel count (7680x4320) keeps
// one screenshot near 260 MB; a side may reach 8192 for tall or wide test frames.
namespace platform::gfx {

inline constexpr int kMaxFrameSide = 8192;
inline constexpr long long kMaxFramePixels = 7680LL * 4320;

constexpr bool frameSizeAllowed(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxFrameSide && height <= kMaxFrameSide &&
         static_cast<long long>(width) * height <= kMaxFramePixels;
}

}  // namespace platform::gfx
