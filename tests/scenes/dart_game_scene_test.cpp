// The shipped darts scene: its win pop-up makes no offer of double coins for a rewarded video.
#include <gtest/gtest.h>

#include "ads/ad_fixture.h"
#include "minigames/darts/dart_game_script.h"
#include "platform/ads/main_network.h"

using platform::ads::NetworkKind;

namespace {

TEST(DartGameScene, TheWinPopUpOffersNoVideoForDoubleCoins) {
  testing_support::AdFixture f;
  f.addMediator();
  ASSERT_TRUE(f.tw->loadSceneNow(DartGameScript::kScene));
  f.tw.seconds(1);
  auto games = f.tw->findObjectsOfType<DartGameScript>(true);
  ASSERT_EQ(games.size(), 1u);
  DartGameScript& game = *games[0];
  EXPECT_FALSE(game.DoubleCoinPopup);
  EXPECT_FALSE(f.tw->find("DoubleCoinPopup"));
  // The offer's operations, should a button still call them, show nothing and play no ad.
  game.CollectX2ButtonPressed();
  game.YessBtnPressed();
  f.tw.seconds(1);
  EXPECT_EQ(f.calls(NetworkKind::Main, "show"), 0);
}

}  // namespace
