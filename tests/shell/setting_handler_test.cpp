/*
 * Checks the small settings panel, whose handler stops time, mutes the game and changes the back
 * key flag while it is open. SettingPanel opens it, and either CrossBtn or HomeButton undoes the
 * pause and the mute. The state lies in statics, the clock and the global volume, not in the panel
 * object, so a handler without a panel can still pause.
 */
#include "shell/setting_handler.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

class SettingHandlerTest : public ::testing::Test {
 protected:
  SettingHandlerTest() {
    platform::GameObject& panel = tw->createObject("SmallSettings");
    // The world owns the component; this plain pointer is good for as long as the object lives.
    handler = &tw->createObject("SettingHandler").addComponent<SettingHandler>();
    handler->Setpanel = panel;
    panel.setActive(false);
    // Starts as true, so the tests can see opening set it to false and closing bring it back.
    GameManager::stopEscacpe = true;
    tw.frames(1);
  }

  TestWorld tw;
  SettingHandler* handler;
};

}  // namespace

TEST_F(SettingHandlerTest, OpenPausesAndMutesTheGameAndHoldsTheBackKeyUntilClosed) {
  handler->SettingPanel();
  EXPECT_TRUE(SettingHandler::isDrag);
  EXPECT_FALSE(GameManager::stopEscacpe);
  EXPECT_EQ(tw->time().timeScale, 0);
  EXPECT_EQ(tw->audio().globalVolume(), 0);
  EXPECT_TRUE(handler->Setpanel->activeSelf());
  const double gameTime = tw->time().time;
  // A second of frames passes while the game clock must stand still.
  tw.seconds(1);
  EXPECT_EQ(tw->time().time, gameTime);

  handler->CrossBtn();
  EXPECT_FALSE(SettingHandler::isDrag);
  EXPECT_TRUE(GameManager::stopEscacpe);
  EXPECT_EQ(tw->time().timeScale, 1);
  EXPECT_EQ(tw->audio().globalVolume(), 1);
  EXPECT_FALSE(handler->Setpanel->activeSelf());
}

TEST_F(SettingHandlerTest, HomeUnpausesAndMarksTheHomeButton) {
  handler->SettingPanel();
  // Home has to lift the pause and the mute itself, since CrossBtn is not called on this path.
  handler->HomeButton();
  EXPECT_TRUE(GameManager::homeBtn);
  EXPECT_FALSE(SettingHandler::isDrag);
  EXPECT_EQ(tw->time().timeScale, 1);
  EXPECT_EQ(tw->audio().globalVolume(), 1);
}

TEST_F(SettingHandlerTest, APanelWithoutItsObjectSaysSoAndStillPauses) {
  auto& bare = tw->createObject("Bare").addComponent<SettingHandler>();
  // The report comes when the handler starts, before anyone tries to open the panel.
  tw.frames(1);
  EXPECT_TRUE(tw.logged("error: SettingHandler on 'Bare' has no Setpanel to open"));
  bare.SettingPanel();
  EXPECT_EQ(tw->time().timeScale, 0);
  bare.CrossBtn();
  EXPECT_EQ(tw->time().timeScale, 1);
}
