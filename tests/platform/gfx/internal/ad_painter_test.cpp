/*
 * Checks that ads are painted into the frame where AdLayout puts them and for as long as they
 * should be seen. The tests load ads from the main network, let simulated time pass so that they
 * arrive, draw the world into an off-screen image and compare single pixels with known colours.
 */
#include <gtest/gtest.h>

#include "platform/ads/ad_layout.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "support/test_world.h"

using namespace platform;
using namespace platform::ads;

namespace {

// The audience every request of the game declares; the networks refuse any other.
const AdRequest kChildren{childAudience(false)};

constexpr gfx::Rgba8 kCream{255, 244, 220, 255}, kOceanBlue{63, 142, 252, 255}, kTomato{255, 90, 78, 255};

// Frames of 720 x 360 pixels: one pixel a density-independent unit.
struct AdsPainterTest : ::testing::Test {
  testing_support::TestWorld tw;
  AdNetworks& ads = tw->ads();
  // The layout, the screen set in the constructor and the target in frame() must share one size,
  // or the places worked out here would miss what is painted.
  AdLayout layout{720, 360};

  AdsPainterTest() { tw->screen() = {720, 360}; }
  gfx::Image frame() {
    gfx::HeadlessTarget target(720, 360);
    gfx::drawWorld(tw.world(), target.renderer());
    return target.image();
  }
  // A pixel inside r, `dx` and `dy` units from its top left.
  gfx::Rgba8 at(const gfx::Image& image, const AdRect& r, float dx, float dy) const {
    return image.at(int(r.x + dx * layout.unit()), int(r.y + dy * layout.unit()));
  }
};

TEST_F(AdsPainterTest, BannersAppearInTheirPlacesOnlyWhileVisible) {
  BannerView top(ads.main(), "t", AdSize::Banner, AdPosition::Top);
  BannerView rectangle(ads.main(), "m", AdSize::MediumRectangle, AdPosition::BottomLeft);
  top.loadAd(kChildren);
  rectangle.loadAd(kChildren);
  // A loaded banner shows without a call to show(), so `rectangle` has to be hidden by hand.
  tw.seconds(1);
  rectangle.hide();
  const AdRect topPlace = layout.banner(AdSize::Banner, AdPosition::Top);
  const AdRect rectanglePlace = layout.banner(AdSize::MediumRectangle, AdPosition::BottomLeft);
  gfx::Image shown = frame();
  EXPECT_EQ(at(shown, topPlace, 100, 4), kCream);
  EXPECT_NE(at(shown, rectanglePlace, 150, 246), kCream);
  rectangle.show();
  top.hide();
  gfx::Image swapped = frame();
  EXPECT_NE(at(swapped, topPlace, 100, 4), kCream);
  EXPECT_EQ(at(swapped, rectanglePlace, 150, 246), kCream);
}

TEST_F(AdsPainterTest, AFullScreenAdCoversTheScreenAndShowsItsCloseButtonInTime) {
  // A truthy result would mean the setting was refused, and the test stops there.
  ASSERT_FALSE(ads.config().set(NetworkKind::Main, std::nullopt, "close-after", "2"));
  InterstitialAd ad(ads.main(), "i");
  ad.loadAd(kChildren);
  tw.seconds(1);
  ad.show();
  tw.seconds(1);
  const AdRect close = layout.closeButton();
  gfx::Image playing = frame();
  EXPECT_EQ(playing.at(360, 330), kOceanBlue);
  // One second into the ad, before the 2 set above, the button's place still has the ad's colour;
  // the next wait brings it to 2.1 seconds.
  EXPECT_EQ(at(playing, close, 24, 24), kOceanBlue);
  tw.seconds(1.1);
  EXPECT_EQ(at(frame(), close, 24, 8), kTomato);
}

}  // namespace
