/*
 * Drives the rating prompt by starting a small registered room again and again and watching for
 * the pop-up. A countdown in RateUsScript::iterationCounter outlives the scene loads, so the
 * starts of one test add up until the prompt is due. Tests that need the prompt on screen first
 * run silentStartsBeforePrompt, then leave it by a button, a grown-up check or a scene load. They
 * check the state the prompt shares with the rest of the game: the time scale, the pause flag, the
 * hold on the room's items and the stored rated key. The last test takes the ways out of a real
 * lobby just before a prompt is due.
 */
#include "shell/rate_us_script.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/store_link.h"
#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "platform/app_services.h"
#include "platform/camera.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/scene_registry.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "scenes/settings_panel_builder.h"
#include "shell/screen_fader.h"
#include "shell/ui_tap.h"
#include "support/test_world.h"
#include "ui/parental_gate.h"
#include "world/character_bar_controller.h"

using testing_support::passGate;
using testing_support::tapUi;
using testing_support::TestWorld;

namespace {

// A room that counts towards the prompt, with an item freezer for the pop-up to use.
const platform::SceneRegistration countingRoom("RateUs Counting Room", [](platform::World& world) {
  // The callback runs at each load of the scene, so a start gets its own freezer and prompt
  // objects while static fields keep their values.
  world.createObject("Items").addComponent<EnableDisableItems>().hasCameraController = false;
  scenes::SettingsPanelBuilder::addRateUsPrompt(world);
});

class RateUsTest : public ::testing::Test {
 protected:
  // One start of the counting room, and the 1.55 s it may wait before prompting.
  void startRoom() {
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(tw->loadSceneNow("RateUs Counting Room"));
    tw.seconds(2.2);
  }
  // True only when the pop-up is found, time is stopped and the game is marked paused. A false
  // result does not say which of the three failed, so tests that need running time check it
  // separately.
  bool promptShowing() {
    platform::GameObject* popUp = tw->find("RateUsPopUp");
    return popUp && tw->time().timeScale == 0 && GameManager::gamePaused;
  }
  // Starts that pass without a prompt before the one that shows it.
  int silentStartsBeforePrompt(int limit = 10) {
    // The start that prompts is not counted: a prompt on the fourth start returns 3, a prompt on
    // the very first returns 0. After limit starts without one the result is -1.
    for (int n = 0; n < limit; ++n) {
      startRoom();
      if (promptShowing()) return n;
    }
    return -1;
  }
  void goOffline() { tw->app().setReachability(platform::Reachability::NotReachable); }

  TestWorld tw;
};

}  // namespace

TEST_F(RateUsTest, TheFourthStartPromptsBehindADimmedFrozenRoom) {
  EXPECT_EQ(silentStartsBeforePrompt(), 3);
  // The countdown has run out here and is not refilled by showing the prompt. Only an answer such
  // as Later sets it back.
  EXPECT_EQ(RateUsScript::iterationCounter, 0);
  EXPECT_TRUE(EnableDisableItems::instance->isSuspended());
  platform::Image& dim = *RateUsScript::instance->blackTexture;
  EXPECT_EQ(dim.color, (platform::Color{1, 1, 1, 0.5f}));
  // As a raycast target the half-clear image catches the taps aimed at what lies behind it.
  EXPECT_TRUE(dim.raycastTarget);
}

TEST_F(RateUsTest, OfflineNothingShowsAndTheNextCountingStartTriesAgain) {
  // Three silent starts use up the countdown, so the offline start that follows is the one that is
  // due.
  for (int i = 0; i < 3; ++i) startRoom();
  goOffline();
  startRoom();
  EXPECT_FALSE(promptShowing());
  EXPECT_EQ(tw->time().timeScale, 1);
  EXPECT_FALSE(GameManager::gamePaused);
  // The counter stays at 0 instead of starting over, which keeps the prompt due for the next start
  // with a connection.
  EXPECT_EQ(RateUsScript::iterationCounter, 0);
  tw->app().setReachability(platform::Reachability::ViaCarrierData);
  startRoom();
  EXPECT_TRUE(promptShowing());
}

TEST_F(RateUsTest, LaterRestartsTheCountdownAndUnpauses) {
  ASSERT_EQ(silentStartsBeforePrompt(), 3);
  tapUi(tw, "LaterButton");
  EXPECT_EQ(tw->time().timeScale, 1);
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(tw->find("RateUsPopUp"), nullptr);
  EXPECT_FALSE(EnableDisableItems::instance->isSuspended());
  // The overlay stops catching taps at once, before it has faded, so the room can be touched
  // during the fade checked next.
  EXPECT_FALSE(RateUsScript::instance->blackTexture->raycastTarget);
  tw.seconds(0.6);
  EXPECT_EQ(RateUsScript::instance->blackTexture->color.a, 0);
  // The countdown is full again: three silent starts take it from 3 to 0 and the one after them
  // prompts.
  EXPECT_EQ(RateUsScript::iterationCounter, 3);
  // Later stores nothing; a stored key would end the prompts.
  EXPECT_FALSE(tw->settings().hasKey(RateUsScript::kRatedKey));
  EXPECT_EQ(silentStartsBeforePrompt(), 3);
}

TEST_F(RateUsTest, RatingPastTheGrownUpCheckOpensTheStoreAndEndsThePromptsForGood) {
  ASSERT_EQ(silentStartsBeforePrompt(), 3);
  tapUi(tw, "RateButton");
  EXPECT_TRUE(promptShowing()) << "nothing happens before a grown-up answers";
  passGate(tw);
  EXPECT_EQ(tw->settings().getInt(RateUsScript::kRatedKey), 1);
  EXPECT_EQ(tw->app().openedUrls(),
            std::vector<std::string>{"market://details?id=com.playhouse.pretendplay"});
  EXPECT_EQ(tw->time().timeScale, 1);
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(tw->find("RateUsPopUp"), nullptr);

  // A result of -1 means ten starts in a row stayed silent, well past a countdown of three.
  EXPECT_EQ(silentStartsBeforePrompt(), -1);
  platform::globals::resetAll();  // a later launch: the countdown starts afresh, the store remembers
  EXPECT_EQ(silentStartsBeforePrompt(), -1);
}

TEST_F(RateUsTest, AFailedOrClosedGrownUpCheckLeavesThePromptAsItWas) {
  ASSERT_EQ(silentStartsBeforePrompt(), 3);
  // Both rounds use the same prompt without reloading, so the second also shows that the prompt
  // survived the first.
  for (const char* step : {"fail", "close"}) {
    SCOPED_TRACE(step);
    tapUi(tw, "RateButton");
    ASSERT_TRUE(ParentalGate::instance);
    if (std::string(step) == "close") {
      tapUi(tw, "GateClose");
    } else {
      // Gives a key from 1 to 9 that differs from the first expected digit: 4 gives 5, and 9 wraps
      // round to 1.
      const int wrong = ParentalGate::instance->sequence()[0] % 9 + 1;
      tapUi(tw, "GateKey" + std::to_string(wrong));
    }
    // A single wrong key is enough to close the check.
    EXPECT_EQ(tw->find("ParentalGate"), nullptr);
    EXPECT_TRUE(promptShowing());
    EXPECT_FALSE(tw->settings().hasKey(RateUsScript::kRatedKey));
    EXPECT_TRUE(tw->app().openedUrls().empty());
  }
  tapUi(tw, "LaterButton");
  EXPECT_EQ(tw->time().timeScale, 1);
}

TEST_F(RateUsTest, AStorePageThatCannotOpenIsNotCountedAsRated) {
  ASSERT_EQ(silentStartsBeforePrompt(), 3);
  // A desktop without a program to open store links.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", "/nonexistent", 1);
  // With recording off, openUrl really tries to start a program, which the changed PATH keeps it
  // from finding.
  tw->app().setRecording(false);
  tw->app().setReplayRun(true);  // the key switches the check off in replay runs only
  // With the check switched off, the tap on the rate button goes straight to the store link.
  tw->settings().setInt(ParentalGate::kOffKey, 1);
  tapUi(tw, "RateButton");
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(
      tw.countLogged("error: openUrl: could not start xdg-open for \"" +
                     StoreDetailsLink(tw->app().applicationIdentifier()) + "\" (No such file or directory)"),
      1);
  EXPECT_FALSE(tw->settings().hasKey(RateUsScript::kRatedKey));
  // The prompt closes and time runs again even though the store page did not open.
  EXPECT_EQ(tw->time().timeScale, 1);
  // Zero silent starts means the countdown was left at 0, unlike Later, which would give 3 here.
  EXPECT_EQ(silentStartsBeforePrompt(), 0) << "the prompt comes back at the next counting start";
}

TEST_F(RateUsTest, ClosingWhitensTheCharacterBarsPanelButtonWhereTheSceneHasOne) {
  ASSERT_EQ(silentStartsBeforePrompt(), 3);
  platform::GameObject& panelButton = tw->createObject("CharacterPanel");
  auto& image = panelButton.addComponent<platform::Image>();
  tw->createObject("CharacterBar").addComponent<CharacterBarController>().characterPanelTransform =
      panelButton.transform();
  // One frame lets the added components start before the prompt is closed.
  tw.frames(1);
  for (const bool hasCharacterButton : {false, true}) {
    SCOPED_TRACE(hasCharacterButton);
    // Grey is set again in each round, so a white button can only come from that round's closing.
    image.color = {0.5f, 0.5f, 0.5f, 1};
    RateUsScript::instance->hasCharacterButton = hasCharacterButton;
    RateUsScript::instance->ShowRateUsPopUp();
    tw.seconds(0.6);
    tapUi(tw, "LaterButton");
    // The button must turn white when the flag is set and keep its grey when it is not.
    EXPECT_EQ(image.color == platform::Color::white(), hasCharacterButton);
  }
}

TEST_F(RateUsTest, ThePromptHoldsTheRoomOnceAndLeavesItToTheOtherHolders) {
  ASSERT_EQ(silentStartsBeforePrompt(), 3);
  EnableDisableItems& items = *EnableDisableItems::instance;
  // A second hold taken here would outlast the single release by Later and leave the items
  // suspended.
  RateUsScript::instance->ShowRateUsPopUp();  // asked again while up
  tw.seconds(0.6);
  tapUi(tw, "LaterButton");
  EXPECT_FALSE(items.isSuspended()) << "one hold however often it was asked to show";
  RateUsScript::instance->WillRateUsLaterButton();  // gone already: nothing to let go of

  // Holds from different callers add up. This one and the prompt's make two, Later gives back one,
  // and the room comes free only when EnableInteractiveItems gives back the other.
  items.DisableInteractiveItems();  // a pop-up under the prompt, an emoji panel
  RateUsScript::instance->ShowRateUsPopUp();
  tw.seconds(0.6);
  ASSERT_TRUE(promptShowing());
  tapUi(tw, "LaterButton");
  EXPECT_TRUE(items.isSuspended()) << "the room under the lower pop-up stays frozen";
  items.EnableInteractiveItems();
  EXPECT_FALSE(items.isSuspended());
}

TEST_F(RateUsTest, AScenePromptingWhenItGoesGivesTheTimeBack) {
  ASSERT_EQ(silentStartsBeforePrompt(), 3);
  ASSERT_EQ(tw->time().timeScale, 0);
  // Time scale and pause flag are not part of the scene, so a prompt that goes with its scene has
  // to restore them. They are checked right after the load, before the new room has had time to
  // prompt.
  ASSERT_TRUE(tw->loadSceneNow("RateUs Counting Room"));
  EXPECT_EQ(tw->time().timeScale, 1);
  EXPECT_FALSE(GameManager::gamePaused);
}

// A way out taken just before the prompt of a counting room would show: the prompt stays shut,
// and every way out reaches its room with time running and the fader clear.
TEST(RateUsWaysOut, AWayOutJustBeforeThePromptEndsInTheTargetRoomWithTimeRunning) {
  enum class Way { Map, Door, Home };
  struct Case {
    Way way;
    double at;  // seconds after the room started
    const char* target;
  };
  // The moments lie close before the point where the prompt may show, so the prompt comes due
  // while the change of scene is already under way.
  const Case cases[] = {
      {Way::Map, 0.4, "1-Selection"},  {Way::Map, 0.8, "1-Selection"},  {Way::Map, 1.2, "1-Selection"},
      {Way::Door, 1.2, "2-Kitchen"},   {Way::Door, 1.4, "2-Kitchen"},   {Way::Door, 1.55, "2-Kitchen"},
      {Way::Home, 0.9, "0-Main Menu"}, {Way::Home, 1.0, "0-Main Menu"}, {Way::Home, 1.2, "0-Main Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " at " + std::to_string(c.at));
    // A new world for each case keeps the log and the scene of one way out from reaching the next.
    TestWorld tw;
    // Must come before the load, since a start that finds the counter at 0 is one that prompts.
    RateUsScript::iterationCounter = 0;  // this start of the hall prompts
    ASSERT_TRUE(tw->loadSceneNow("1-Lobby"));
    switch (c.way) {
      case Way::Map:
        tw.seconds(c.at);
        tapUi(tw, "ExitButton");
        break;
      case Way::Door: {
        platform::GameObject* door = tw->find("DoorToKitchen");
        ASSERT_NE(door, nullptr);
        platform::Camera& camera = *platform::Camera::main();
        const platform::Vec3 at = door->transform().position();
        // Brings the camera in front of the door, so that the door's position maps to a pixel on
        // the screen.
        camera.transform().setPosition({at.x, at.y, -10});
        tw.seconds(c.at);
        const platform::Vec3 pixel = camera.worldToScreenPoint(at);
        tw->input().touchDown(0, {pixel.x, pixel.y});
        // The frame between down and up lets the game see the touch before it ends.
        tw.frames(1);
        tw->input().touchUp(0);
        break;
      }
      case Way::Home:
        // The panel opens 0.3 s before the chosen moment, so Home is tapped at the moment itself:
        // for 0.9 the panel opens at 0.6.
        tw.seconds(c.at - 0.3);
        tapUi(tw, "SettingsButton");
        tw.seconds(0.3);
        tapUi(tw, "HomeButton");
        break;
    }
    // Stops at the first frame in which the target is active, so the wait below is counted from
    // the arrival. The limit of 600 frames keeps a change that never happens from looping for
    // ever.
    for (int frame = 0; frame < 600 && tw->activeSceneName() != c.target; ++frame) tw.frames(1);
    ASSERT_EQ(tw->activeSceneName(), c.target);
    // Long enough for the fade-in, short of a counting room's own prompt.
    tw.seconds(1.4);
    EXPECT_EQ(tw->time().timeScale, 1);
    ASSERT_TRUE(ScreenFader::instance);
    EXPECT_EQ(ScreenFader::instance->level(), 0);
    // The log line proves that the prompt did come due and was held back, not that its moment was
    // never reached.
    EXPECT_TRUE(tw.logged("RateUsScript: the scene is being left, no prompt"));
  }
}
