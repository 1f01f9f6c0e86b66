/*
 * Paints the simulated ads with plain rectangles, discs and text. Both entry points build an
 * AdLayout from the target's size, take places and the scale unit from it, and read from the world
 * which ads are showing. They only read ad state, so what appears follows the ad networks and the
 * presenter. Shapes are painted back to front: outlines first, fills over them, text last.
 */
#include "platform/gfx/internal/ad_painter.h"

#include <cmath>
#include <string>

#include "platform/ads/ad_layout.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/main_network.h"
#include "platform/ads/secondary_network.h"
#include "platform/gfx/internal/renderer.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/world.h"

namespace platform::gfx {
namespace {

// Static objects tie each draw function to its overlay order at start-up; nothing else here calls
// the two functions.
const OverlayPass bannerPass(kBannerOverlayOrder, drawBanners);
const OverlayPass fullScreenPass(kFullScreenAdOverlayOrder, drawFullScreenAd);

// The shared palette (assets/sprites/palette.md).
constexpr Color kOutline{0.169f, 0.169f, 0.227f, 1};
constexpr Color kCream{1.0f, 0.957f, 0.863f, 1};
constexpr Color kSunshine{1.0f, 0.824f, 0.247f, 1};
constexpr Color kLeafGreen{0.247f, 0.682f, 0.353f, 1};
constexpr Color kOceanBlue{0.247f, 0.557f, 0.988f, 1};
constexpr Color kSky{0.561f, 0.827f, 1.0f, 1};
constexpr Color kTomato{1.0f, 0.353f, 0.306f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Rounds position and size separately to the nearest pixel, so a width of 10.6 becomes 11 whatever
// x is.
PixelRect pixels(const ads::AdRect& r) {
  return {int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.w)), int(std::lround(r.h))};
}

// Fills the whole rectangle with the outline colour, then covers all but the border. A 100 x 50
// box with border 2 keeps a 96 x 46 inside.
void outlinedRect(Renderer& target, const PixelRect& r, Color fill, int border) {
  target.fillRect(r, kOutline);
  target.fillRect({r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border}, fill);
}

void text(Renderer& target, std::string_view s, const PixelRect& r, float size, Color color, float alignX,
          bool bold = true) {
  target.drawText({.text = s,
                   .pixelSize = int(std::lround(size)),
                   .bold = bold,
                   .rect = r,
                   .alignX = alignX,
                   .alignY = 0.5f,
                   .color = color});
}

// A card with an "Ad" badge, a sun for an icon, a headline and an "Open" button; taller cards (the
// medium rectangle) put a picture above the headline.
void drawBanner(Renderer& target, const ads::AdRect& place, float unit, Color fill,
                std::string_view headline) {
  const PixelRect r = pixels(place);
  // At least 2 pixels, so the outline stays visible on small targets.
  const int border = std::max(2, int(std::lround(2 * unit)));
  outlinedRect(target, r, fill, border);
  const int row = int(std::lround(50 * unit));
  const PixelRect bottom{r.x, r.y + r.h - row, r.w, row};
  // The picture fills the space above the bottom strip. With unit 1, a 300 x 250 card has a 50
  // high strip and a margin of 10, so the picture is 280 x 190 and ends exactly where the strip
  // begins.
  if (r.h > row) {
    const int m = int(std::lround(10 * unit));
    outlinedRect(target, {r.x + m, r.y + m, r.w - 2 * m, r.h - row - m}, kSky, border);
    target.drawDisc({float(r.x + r.w / 2), float(r.y + (r.h - row) / 2)}, 90 * unit, kSunshine);
  }
  const float u = unit;
  const PixelRect badge{bottom.x + int(6 * u), bottom.y + int(13 * u), int(28 * u), int(24 * u)};
  outlinedRect(target, badge, kSunshine, border);
  text(target, "Ad", badge, 14 * u, kOutline, 0.5f);
  target.drawDisc({bottom.x + 54 * u, bottom.y + 25 * u}, 30 * u, kSunshine);
  // The headline starts 76 units in, right of the badge and sun, and gives up 160 in total. That
  // leaves 84 on the right: the button's 76 and a gap of 8.
  text(target, headline, {bottom.x + int(76 * u), bottom.y, bottom.w - int(160 * u), bottom.h}, 11 * u,
       kOutline, 0);
  const PixelRect button{bottom.x + bottom.w - int(76 * u), bottom.y + int(9 * u), int(68 * u), int(32 * u)};
  outlinedRect(target, button, kLeafGreen, border);
  text(target, "Open", button, 16 * u, kWhite, 0.5f);
}

}  // namespace

void drawBanners(World& world, Renderer& target) {
  const ads::AdLayout layout(target.width(), target.height());
  for (const ads::BannerView* banner : world.ads().main().visibleBanners())
    drawBanner(target, layout.banner(banner->size(), banner->position()), layout.unit(), kCream,
               "Sunny Sticker Book");
  // Drawn after the main network's banners, so it covers them wherever the two overlap.
  if (world.ads().secondary().bannerOnScreen())
    drawBanner(target, layout.secondaryBanner(), layout.unit(), kSky, "Sunny Sticker Book");
}

void drawFullScreenAd(World& world, Renderer& target) {
  const auto view = world.ads().presenter().view();
  // No view means no full-screen ad is up, and the frame below stays as it was.
  if (!view) return;
  const ads::AdLayout layout(target.width(), target.height());
  const float u = layout.unit();
  const PixelRect all = pixels(layout.fullScreen());
  target.fillRect(all, kOceanBlue);
  // A smiling sun.
  const Vec2 sun{all.w / 2.0f, all.h * 0.42f};
  // The larger dark disc under the yellow one leaves a ring that serves as the outline.
  target.drawDisc(sun, 156 * u, kOutline);
  target.drawDisc(sun, 150 * u, kSunshine);
  for (float side : {-1.0f, 1.0f}) target.drawDisc({sun.x + side * 26 * u, sun.y - 14 * u}, 16 * u, kOutline);
  target.drawDisc({sun.x, sun.y + 28 * u}, 44 * u, kOutline);
  // The same size as the dark disc before it but 8 units higher, so only a crescent at the bottom
  // stays dark: the smile.
  target.drawDisc({sun.x, sun.y + 20 * u}, 44 * u, kSunshine);
  text(target, "Sunny Sticker Book", {0, int(all.h * 0.68f), all.w, int(50 * u)}, 32 * u, kWhite, 0.5f);
  text(target, "Ad", {0, int(all.h * 0.68f + 50 * u), all.w, int(30 * u)}, 18 * u, kCream, 0.5f, false);

  // The countdown while the ad plays, in a pill at the top left.
  const PixelRect pill{int(12 * u), int(12 * u), int(84 * u), int(36 * u)};
  outlinedRect(target, pill, kCream, std::max(2, int(2 * u)));
  // Rounded up, so 4.2 seconds reads "Ad 5" and the last fraction still reads "Ad 1"; the number
  // goes away at zero.
  const std::string left =
      view->secondsLeft > 0 ? "Ad " + std::to_string(int(std::ceil(view->secondsLeft))) : "Ad";
  text(target, left, pill, 18 * u, kOutline, 0.5f);

  if (view->closeVisible) {
    // The button's place comes from the layout, and the disc is centred in that rectangle with its
    // width as the size.
    const ads::AdRect close = layout.closeButton();
    const Vec2 centre{close.x + close.w / 2, close.y + close.h / 2};
    target.drawDisc(centre, close.w, kOutline);
    target.drawDisc(centre, close.w - 6 * u, kTomato);
    text(target, "X", pixels(close), 26 * u, kWhite, 0.5f);
  }
}

}  // namespace platform::gfx
