// Buttons of the shipped scenes answer a press with one sound: the button click, or the button's own
// sound where it has one (never both), and nothing while the sound switch is off.
#include "ui/shell_ui.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "shell/ui_tap.h"

using testing_support::tapUi;
using testing_support::TestWorld;

namespace {

// What the sound manager started, audibly, since the recording was last cleared.
std::vector<std::string> managerSounds(TestWorld& tw) {
  std::vector<std::string> out;
  for (const auto& s : tw->audio().recording()->starts())
    if (s.source == "SoundManager" && s.volume > 0) out.push_back(s.clip);
  return out;
}

}  // namespace

TEST(ShellUi, EveryButtonPressMakesOneSoundAndNoneWithTheSoundSwitchOff) {
  struct Case {
    const char* scene;
    std::vector<const char*> before;  // taps that bring the button on screen
    const char* button;
    std::vector<std::string> heard;
    std::vector<std::string> heardWithSoundOff = {};
  } cases[] = {
      {"0-Main Menu", {}, "PolicyButton", {"click"}},
      {"0-Main Menu", {}, "PlayButton", {"click"}},
      {"0-Main Menu", {"ExitButton"}, "ExitNo", {"click"}},  // the pop-up's own click, not a second
      // The selection's own sound only. Its settings panel is slider-based: the sound slider, not
      // the switch, sets its sounds.
      {"1-Selection", {}, "MenuButton", {"whoosh"}, {"whoosh"}},
      {"2-Kitchen", {}, "SettingsButton", {"click"}},
      {"2-Kitchen", {"SettingsButton"}, "MusicButton", {"click"}},
      {"2-Kitchen", {"SettingsButton"}, "HomeButton", {"click"}},
      {"2-Kitchen", {}, "ExitButton", {"click"}},
      {"2-Kitchen", {}, "CharacterPanelButton", {"click"}},
  };
  for (const bool soundOn : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.scene) + " " + c.button + (soundOn ? ", sound on" : ", sound off"));
      TestWorld tw;
      tw->settings().setInt("AdsPopUp", 1);  // a later launch: no first-launch panels in the way
      tw->settings().setInt("ConsentSet", 1);
      tw->settings().setInt("Scroll", 1);  // the selection's cards are ready
      GameManager::soundState = soundOn;
      ASSERT_TRUE(tw->loadSceneNow(c.scene));
      tw.seconds(1);
      for (const char* name : c.before) tapUi(tw, name);
      tw->audio().recording()->clear();
      tapUi(tw, c.button);
      EXPECT_EQ(managerSounds(tw), soundOn ? c.heard : c.heardWithSoundOff);
    }
  }
}

TEST(ShellUi, TheSoundSwitchFallsSilentGoingOffAndAnswersWithThePanelsClipAloneGoingOn) {
  TestWorld tw;
  ASSERT_TRUE(tw->loadSceneNow("2-Kitchen"));
  tw.seconds(1);
  tapUi(tw, "SettingsButton");
  for (const bool on : {false, true}) {
    tw->audio().recording()->clear();
    tapUi(tw, "SoundButton");
    EXPECT_EQ(GameManager::soundState, on);
    EXPECT_EQ(managerSounds(tw), on ? std::vector<std::string>{"pop"} : std::vector<std::string>{});
  }
}
