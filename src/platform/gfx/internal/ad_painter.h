#pragma once
// Drawing of the simulated ads: the banners on screen above the UI canvases and below the screen
// fades (kBannerOverlayOrder), and the full-screen ad with its countdown and close button above
// everything (kFullScreenAdOverlayOrder). The places come from platform/ads/ad_layout.h.
namespace platform {
class World;
}

namespace platform::gfx {

class Renderer;

inline constexpr int kBannerOverlayOrder = 150;
inline constexpr int kFullScreenAdOverlayOrder = 300;

void drawBanners(World& world, Renderer& target);
void drawFullScreenAd(World& world, Renderer& target);

}  // namespace platform::gfx
