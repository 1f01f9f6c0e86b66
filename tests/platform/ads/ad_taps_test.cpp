/*
 * Drives touches through a test world to check who receives them: a banner, a full-screen ad or
 * the game. The fixture turns layout rectangles into finger presses, and the ads answer through
 * subscribed events, handler structs and counted network calls. TouchWatcher sits on a game object
 * and records what is left for the game. Loads and initialisations answer after a delay, so time
 * has to pass between asking for an ad and showing or tapping it.
 */
#include <gtest/gtest.h>

#include "platform/ads/ad_layout.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/secondary_network.h"
#include "platform/input.h"
#include "support/test_world.h"

using namespace platform;
using namespace platform::ads;

namespace {

// The audience every request of the game declares; the networks refuse any other.
const AdRequest kChildren{childAudience(false)};

// Taps as the window makes them: finger 0 down and up over a point given in layout pixels.
struct AdsTapsTest : ::testing::Test {
  // Stays the first member: the references and the layout below are initialised from it in
  // declaration order.
  testing_support::TestWorld tw;
  AdNetworks& ads = tw->ads();
  GameObject& owner = tw->createObject("Owner");
  std::vector<std::string> events;
  AdLayout layout{tw->screen().width, tw->screen().height};

  // Layout rectangles measure y downwards from the top, while touches measure it upwards from the
  // bottom, hence the subtraction. For {100, 100, 10, 10} the finger lands at x = 105 and 105
  // pixels below the top edge. The frame between down and up lets the press be seen before the
  // release.
  void tap(const AdRect& r) {
    const Vec2 centre{r.x + r.w / 2, float(tw->screen().height) - (r.y + r.h / 2)};
    tw->input().touchDown(0, centre);
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(2);
  }
  // The main network's top banner and the secondary network's banner, loaded and on screen.
  void showBothBanners(BannerView& top) {
    // The secondary network is initialised before its banner is loaded, and one second then lets
    // both loads answer. The main banner appears by itself once loaded; the secondary one needs
    // bannerShow.
    initialiseSecondary();
    top.loadAd(kChildren);
    ads.secondary().bannerLoad("banner", kChildren.audience, owner, {});
    tw.seconds(1);
    ads.secondary().bannerShow("banner", owner, {});
  }
  void initialiseSecondary() {
    ads.secondary().initialize("1", true, kChildren.audience, owner, {});
    tw.seconds(1);
  }
};

TEST_F(AdsTapsTest, ATappedBannerOpensAndClosesItsPage) {
  BannerView banner(ads.main(), "b", AdSize::MediumRectangle, AdPosition::BottomLeft);
  banner.onAdOpening.subscribe(owner, [&] { events.push_back("opening"); });
  banner.onAdClosed.subscribe(owner, [&] { events.push_back("closed"); });
  banner.loadAd(kChildren);
  tw.seconds(1);
  tap(layout.banner(AdSize::Banner, AdPosition::Top));  // where no banner is
  EXPECT_TRUE(events.empty());
  tap(layout.banner(AdSize::MediumRectangle, AdPosition::BottomLeft));
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdsTapsTest, OnAFullScreenAdATapClicksAndTheCloseButtonCloses) {
  // With 30 seconds to run, the ad cannot end by itself during the few seconds of this test, so
  // its end must come from the close button.
  ASSERT_FALSE(ads.config().set(NetworkKind::Secondary, std::nullopt, "length", "30"));
  initialiseSecondary();
  ads.secondary().load("u", kChildren.audience, owner, {});
  tw.seconds(1);
  ads.secondary().show("u", owner,
                       {.click = [&](const std::string&) { events.push_back("click"); },
                        .complete =
                            [&](const std::string&, ShowCompletionState s) {
                              // Closing by the button is reported through the complete handler
                              // with the Unknown state.
                              events.push_back(s == ShowCompletionState::Unknown ? "closed early" : "other");
                            }});
  tw.frames(1);
  tap(layout.closeButton());  // not shown yet: a click on the ad
  tap(layout.fullScreen());
  // Long enough for the close button to appear, after which the same spot closes the ad instead of
  // clicking it.
  tw.seconds(3);
  tap(layout.closeButton());
  EXPECT_EQ(events, (std::vector<std::string>{"click", "click", "closed early"}));
  EXPECT_FALSE(ads.presenter().showing());
}

// What the game sees of the touches, frame by frame.
struct TouchWatcher : Behaviour {
  PLATFORM_COMPONENT(TouchWatcher)
  std::vector<TouchPhase> phases;
  int pointerDowns = 0;
  // Adds one phase per touch per frame, so a held finger adds several entries and the last one is
  // its latest state. Presses are counted apart, through mouse button 0, which a touch also
  // drives.
  void Update() override {
    Input& input = world().input();
    for (int i = 0; i < input.touchCount(); ++i) phases.push_back(input.touch(i).phase);
    if (input.mouseButtonDown(0)) ++pointerDowns;
  }
};

TEST_F(AdsTapsTest, AFullScreenAdTakesEveryTouchFromTheGame) {
  auto& watcher = owner.addComponent<TouchWatcher>();
  ASSERT_FALSE(ads.config().set(NetworkKind::Secondary, std::nullopt, "length", "30"));
  initialiseSecondary();
  ads.secondary().load("u", kChildren.audience, owner, {});
  tw.seconds(1);
  // A finger already down on the game when the ad opens is cancelled for the game.
  tw->input().touchDown(0, {600, 300});
  tw.frames(1);
  ads.secondary().show("u", owner, {});
  tw.frames(2);
  ASSERT_TRUE(ads.presenter().showing());
  // The finger is still physically down, but the game must see its touch end, or it would go on
  // treating it as held.
  EXPECT_EQ(watcher.phases.back(), TouchPhase::Canceled);
  tw->input().touchUp(0);
  tw.frames(2);
  // Forgets the cancelled touch, so that whatever is recorded from here on leaked through the ad.
  watcher.phases.clear();
  watcher.pointerDowns = 0;

  tap(layout.fullScreen());
  tw.seconds(6);
  tap(layout.closeButton());  // the tap that closes the ad is the ad's too
  EXPECT_FALSE(ads.presenter().showing());
  EXPECT_TRUE(watcher.phases.empty());
  EXPECT_EQ(watcher.pointerDowns, 0);

  tap({100, 100, 10, 10});  // with the ad gone the game has its touches back
  EXPECT_EQ(watcher.pointerDowns, 1);
}

TEST_F(AdsTapsTest, TheSecondaryBannerShowsHidesAndTakesTaps) {
  initialiseSecondary();
  std::vector<std::string> seen;
  ads.secondary().bannerLoad("banner", kChildren.audience, owner,
                             {.loaded = [&] { seen.push_back("loaded"); }});
  tw.seconds(1);
  ads.secondary().bannerShow("banner", owner,
                             {.clicked = [&] { seen.push_back("clicked"); },
                              .hidden = [&] { seen.push_back("hidden"); },
                              .shown = [&] { seen.push_back("shown"); }});
  tw.frames(1);
  tap(layout.secondaryBanner());
  ads.secondary().bannerHide();
  tw.frames(1);
  // The place is tapped again after hiding; a second "clicked" in the list would mean that the
  // hidden banner still took taps.
  tap(layout.secondaryBanner());
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "shown", "clicked", "hidden"}));
}

TEST_F(AdsTapsTest, ABannerTapIsTheBannersAloneAndGameTouchesElsewhereStayTheGames) {
  auto& watcher = owner.addComponent<TouchWatcher>();
  BannerView banner(ads.main(), "b", AdSize::Banner, AdPosition::Top);
  showBothBanners(banner);
  tw.frames(1);
  for (const AdRect& onBanner : {layout.banner(AdSize::Banner, AdPosition::Top), layout.secondaryBanner()}) {
    watcher.phases.clear();
    watcher.pointerDowns = 0;
    tap(onBanner);
    EXPECT_TRUE(watcher.phases.empty());
    EXPECT_EQ(watcher.pointerDowns, 0);
  }
  // One click per network shows that the taps reached the banners and were not merely swallowed.
  EXPECT_EQ(ads.countCalls(NetworkKind::Main, "banner.click"), 1);
  EXPECT_EQ(ads.countCalls(NetworkKind::Secondary, "banner.click"), 1);
  tap({600, 300, 10, 10});
  EXPECT_EQ(watcher.pointerDowns, 1);
}

TEST_F(AdsTapsTest, WhileAPopUpKeepsThemOffBannersAreNeitherOnScreenNorTapped) {
  auto& watcher = owner.addComponent<TouchWatcher>();
  BannerView banner(ads.main(), "b", AdSize::Banner, AdPosition::Top);
  showBothBanners(banner);
  GameObject& popUp = tw->createObject("PopUp");
  ads.keepBannersOffWhile(popUp);
  tw.frames(1);
  EXPECT_TRUE(ads.main().visibleBanners().empty());
  EXPECT_FALSE(ads.secondary().bannerOnScreen());
  tap(layout.banner(AdSize::Banner, AdPosition::Top));  // the pop-up's, not the banner's
  EXPECT_EQ(ads.countCalls(NetworkKind::Main, "banner.click"), 0);
  EXPECT_EQ(watcher.pointerDowns, 1);

  // Deactivating the pop-up brings the banners back at once, with no frame in between.
  popUp.setActive(false);
  EXPECT_EQ(ads.main().visibleBanners().size(), 1u);
  EXPECT_TRUE(ads.secondary().bannerOnScreen());
  // Made active again first, so that the banner's return below is owed to the destruction and not
  // to the pop-up being inactive.
  popUp.setActive(true);
  tw->destroy(popUp);
  tw.frames(1);
  EXPECT_EQ(ads.main().visibleBanners().size(), 1u);
}

}  // namespace
