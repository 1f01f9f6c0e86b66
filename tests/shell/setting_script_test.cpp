/*
 * Builds a room around the settings panel and checks what opening, closing and its switches do to
 * the rest of the game. Opening stops time, silences the room's sources, holds the items and shows
 * the banner; closing undoes this according to the sound state and the active scene. Music follows
 * its own switch or slider at once, while the room's sounds wait for the close. The settings live
 * in GameManager's static fields and are applied when the panel starts, so a test sets them after
 * making the TestWorld and before making the Room.
 */
#include "shell/setting_script.h"

#include <gtest/gtest.h>

#include <optional>

#include "ads/mob_ads_network.h"
#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/audio_source.h"
#include "platform/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "scenes/settings_panel_builder.h"
#include "shell/loading_scene.h"
#include "shell/loading_screen.h"
#include "shell/scene_table.h"
#include "shell/screen_fader.h"
#include "shell/ui_tap.h"
#include "support/test_world.h"

using scenes::SettingsLook;
using testing_support::tapUi;
using testing_support::TestWorld;

namespace {

// A room with what the panel talks to: the sound manager's two sources, the music that survives
// scene loads, a sound of the room's own, the item freezer with the character bar's button, the
// ad mediator, and the panel itself.
struct Room {
  explicit Room(TestWorld& tw, SettingsLook look = SettingsLook::Sprites) : tw(tw) {
    platform::World& world = tw.world();
    platform::GameObject& sound = world.createObject("SoundManager");
    // This source has no clip and does not play by itself; it is there for the manager to play
    // effects through.
    effects = sound.addComponent<platform::AudioSource>(platform::AudioSourceSettings{.playOnAwake = false});
    loop = sound.addComponent<platform::AudioSource>(
        platform::AudioSourceSettings{.clip = world.audio().clip("drum"), .loop = true});
    auto& manager = sound.addComponent<SoundManager>();
    manager.effectSource = effects;
    manager.loopSource = loop;
    music = world.createObject("BGMusic").addComponent<platform::AudioSource>(
        platform::AudioSourceSettings{.clip = world.audio().clip("music_loop"), .loop = true});
    fountain = world.createObject("Fountain")
                   .addComponent<platform::AudioSource>(
                       platform::AudioSourceSettings{.clip = world.audio().clip("splash"), .loop = true});

    auto& freezer = world.createObject("Items").addComponent<EnableDisableItems>();
    freezer.hasCameraController = false;
    platform::GameObject& characterButton = world.createObject("CharacterButton");
    characterButton.addComponent<platform::Button>();
    // Red, so that the white found after closing must have been set by the close.
    characterButton.addComponent<platform::Image>().color = {1, 0, 0, 1};
    freezer.buttons.push_back(characterButton);
    world.createObject("Ads").addComponent<MobAdsNetwork>();

    panel = scenes::SettingsPanelBuilder::addSettingsPanel(world, {.look = look});
    // The first frame lets the components start, after which volumes, pictures and knobs already
    // match the stored settings.
    tw.frames(1);
  }

  // The panel's parts are found while it is hidden too.
  platform::GameObject& part(const std::string& name) const {
    platform::GameObject* found = nullptr;
    // The assignment inside the condition keeps the match, and its non-null result ends the search
    // at the first object of that name.
    tw->forEachObjectUntil([&](platform::GameObject& o) { return o.name == name && (found = &o); });
    EXPECT_NE(found, nullptr) << name;
    // The panel stands in after a failed search, so the reference stays valid while the recorded
    // failure fails the test.
    return found ? *found : panel->gameObject();
  }
  std::string spriteOf(const char* name) const {
    auto* image = part(name).getComponent<platform::Image>();
    return image ? image->sprite.name : "(no image)";
  }
  // Only for names that carry a slider, as in the Sliders look; with another look there would be
  // nothing to dereference.
  platform::Slider& sliderOf(const char* name) const { return *part(name).getComponent<platform::Slider>(); }

  // Held by reference, so the TestWorld has to be made before the Room and outlive it.
  TestWorld& tw;
  platform::Ref<platform::AudioSource> effects, loop, music, fountain;
  platform::Ref<SettingScript> panel;
};

// Makes `name` the active scene without its content: the scene is loaded, then emptied. Where this
// build has no such scene, an empty one of that name stands in.
void enterEmptyScene(TestWorld& tw, const std::string& name) {
  // Looked up first so that an existing scene is not registered a second time.
  if (!platform::scenes::find(name)) platform::scenes::add(name, [](platform::World&) {});
  ASSERT_TRUE(tw->loadSceneNow(name));
  // Walks a copy of the list, because destroying objects may change the world's own list of roots.
  for (platform::Transform* root : std::vector<platform::Transform*>(tw->roots()))
    tw->destroy(root->gameObject());
  // One frame lets the destruction take effect before the list is checked.
  tw.frames(1);
  ASSERT_TRUE(tw->roots().empty());
}

}  // namespace

TEST(SettingScript, ButtonOpensAPausedSilentFrozenPanelAndTheCloseButtonBringsTheRoomBack) {
  TestWorld tw;
  Room room(tw);
  EXPECT_EQ(tw->find("SettingsPanel"), nullptr) << "hidden until opened";

  tapUi(tw, "SettingsButton");
  ASSERT_TRUE(room.panel->isOpen());
  EXPECT_NE(tw->find("SettingsPanel"), nullptr);
  EXPECT_EQ(tw->time().timeScale, 0);
  EXPECT_TRUE(GameManager::gamePaused);
  // The sources are turned down, not stopped, so closing only has to set their volume again.
  EXPECT_EQ(room.fountain->volume(), 0);
  EXPECT_EQ(room.loop->volume(), 0);
  EXPECT_EQ(room.music->volume(), 1) << "the music is not the room's to silence";
  EXPECT_TRUE(EnableDisableItems::instance->isSuspended());
  // The banner is shown for as long as the panel is open, whatever the scene.
  EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
  // The game clock must read the same after a second of frames, which shows that the panel really
  // stops time.
  const double pausedAt = tw->time().time;
  tw.seconds(1);
  EXPECT_EQ(tw->time().time, pausedAt);

  tapUi(tw, "CloseButton");
  EXPECT_FALSE(room.panel->isOpen());
  EXPECT_EQ(tw->find("SettingsPanel"), nullptr);
  EXPECT_EQ(tw->time().timeScale, 1);
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_FALSE(EnableDisableItems::instance->isSuspended());
  EXPECT_EQ(room.fountain->volume(), 1);
  EXPECT_EQ(room.loop->volume(), 1);
  EXPECT_EQ(tw->find("CharacterButton")->getComponent<platform::Image>()->color, platform::Color::white());
}

TEST(SettingScript, OpeningAndClosingBringsTheRoomsSoundsBackOnlyWhenSoundIsOn) {
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    TestWorld tw;
    // Set before the Room is built, so the panel starts with this state and picks its picture from
    // it.
    GameManager::soundState = soundOn;
    Room room(tw);
    const float expected = soundOn ? 1 : 0;
    EXPECT_EQ(room.spriteOf("SoundButton"), soundOn ? "settings/sound_on" : "settings/sound_off");
    // The same method opens and closes: the first call opens the panel, the second closes it.
    room.panel->SettingButtonPressed();
    room.panel->SettingButtonPressed();
    EXPECT_EQ(tw->time().timeScale, 1);
    // With sound off, closing must not bring the volumes back to 1, though opening and closing
    // always pass through silence.
    for (const auto* source : {&room.fountain, &room.effects, &room.loop})
      EXPECT_EQ((*source)->volume(), expected);
  }
}

TEST(SettingScript, SoundSwitchedOnInsideThePanelPlaysItsClipWhileTheRoomWaitsForTheClose) {
  TestWorld tw;
  GameManager::soundState = false;
  Room room(tw);
  room.panel->soundOnPlay = tw->audio().clip("pop");
  tapUi(tw, "SettingsButton");
  // Forgets the clips started while the room was built, so that the list below holds only what the
  // switch plays.
  tw->audio().recording()->clear();

  tapUi(tw, "SoundButton");
  EXPECT_TRUE(GameManager::soundState);
  EXPECT_EQ(room.spriteOf("SoundButton"), "settings/sound_on");
  const auto starts = tw->audio().recording()->starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].clip, "pop");
  EXPECT_EQ(starts[0].source, "SoundManager");
  // The sound manager is audible at once, although the panel is still open and the fountain stays
  // silent until the close.
  EXPECT_EQ(starts[0].volume, 1);
  EXPECT_EQ(room.fountain->volume(), 0);

  tapUi(tw, "CloseButton");
  EXPECT_EQ(room.fountain->volume(), 1);

  // Off again: everything but the music falls silent at once, the sound manager included.
  tapUi(tw, "SettingsButton");
  tapUi(tw, "SoundButton");
  EXPECT_FALSE(GameManager::soundState);
  for (const auto* source : {&room.fountain, &room.effects, &room.loop}) EXPECT_EQ((*source)->volume(), 0);
  EXPECT_EQ(room.music->volume(), 1);
}

TEST(SettingScript, TheBannerStaysAfterClosingOnlyInTheMenuAndTheSelectionScreen) {
  struct Case {
    const char* scene;
    BannerStatus afterClose;
  };
  for (const Case& c : {Case{"0-Main Menu", BannerStatus::Show}, Case{"1-Selection", BannerStatus::Show},
                        Case{"2-Kitchen", BannerStatus::Hide}, Case{"Sandbox", BannerStatus::Hide}}) {
    SCOPED_TRACE(c.scene);
    TestWorld tw;
    // Done before the Room is made, so the active scene has the right name and the Room's objects
    // are not emptied out with it.
    enterEmptyScene(tw, c.scene);
    Room room(tw);
    room.panel->SettingButtonPressed();
    // Every scene shows the banner while the panel is open; the scene name matters only at the
    // close.
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
    room.panel->SettingButtonPressed();
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, c.afterClose);
  }
}

TEST(SettingScript, MusicAndVibrationSwitchesFlipTheirStateAndPicture) {
  TestWorld tw;
  // A value other than 1 shows that switching the music back on restores the chosen volume and not
  // full volume.
  GameManager::bgMusicVolume = 0.7f;
  Room room(tw);
  EXPECT_FLOAT_EQ(room.music->volume(), 0.7f);
  tapUi(tw, "SettingsButton");

  tapUi(tw, "MusicButton");
  EXPECT_FALSE(GameManager::musicState);
  EXPECT_EQ(room.music->volume(), 0);
  EXPECT_EQ(room.spriteOf("MusicButton"), "settings/music_off");
  tapUi(tw, "MusicButton");
  EXPECT_TRUE(GameManager::musicState);
  EXPECT_FLOAT_EQ(room.music->volume(), 0.7f);
  EXPECT_EQ(room.spriteOf("MusicButton"), "settings/music_on");

  tapUi(tw, "VibrateButton");
  // The flag is reversed: true means that vibration is off.
  EXPECT_TRUE(GameManager::disableVibration);
  EXPECT_EQ(tw->app().vibrationCount(), 0);
  EXPECT_EQ(room.spriteOf("VibrateButton"), "settings/vibrate_off");
  tapUi(tw, "VibrateButton");
  EXPECT_FALSE(GameManager::disableVibration);
  EXPECT_EQ(tw->app().vibrationCount(), 1) << "switching vibration on buzzes once";
  EXPECT_EQ(room.spriteOf("VibrateButton"), "settings/vibrate_on");
}

TEST(SettingScript, SlidersSetTheMusicAtOnceAndTheRoomsSoundsOnClose) {
  TestWorld tw;
  GameManager::soundValue = 0.4f;
  GameManager::musicValue = 0.6f;
  Room room(tw, SettingsLook::Sliders);
  // The slider values already apply after the start, before the panel has ever been opened.
  EXPECT_FLOAT_EQ(room.fountain->volume(), 0.4f);
  EXPECT_FLOAT_EQ(room.effects->volume(), 0.4f);
  EXPECT_FLOAT_EQ(room.music->volume(), 0.6f);

  tapUi(tw, "SettingsButton");
  EXPECT_FLOAT_EQ(room.sliderOf("SoundButton").value(), 0.4f);
  EXPECT_FLOAT_EQ(room.sliderOf("MusicButton").value(), 0.6f);
  // Moving the slider changes both the playing music and the stored value, without waiting for the
  // panel to close.
  room.sliderOf("MusicButton").setValue(0.2f);
  EXPECT_FLOAT_EQ(room.music->volume(), 0.2f);
  EXPECT_FLOAT_EQ(GameManager::musicValue, 0.2f);
  room.sliderOf("SoundButton").setValue(0.9f);
  EXPECT_FLOAT_EQ(GameManager::soundValue, 0.9f);
  // The new value is stored but not yet heard: the room stays silent until the close, which then
  // applies 0.9 and not the old 0.4.
  EXPECT_EQ(room.fountain->volume(), 0);

  tapUi(tw, "CloseButton");
  EXPECT_FLOAT_EQ(room.fountain->volume(), 0.9f);
  EXPECT_FLOAT_EQ(room.effects->volume(), 0.9f);
  EXPECT_FLOAT_EQ(room.music->volume(), 0.2f);
}

TEST(SettingScript, BarKnobsSlideBetweenTheirTwoPlaces) {
  TestWorld tw;
  // Music starts off and sound on, so the two knobs begin at opposite ends and a swapped position
  // would show.
  GameManager::musicState = false;
  Room room(tw, SettingsLook::Bars);
  // Reads the place relative to the bar, which can be done while the panel is hidden.
  auto knob = [&](const char* name) { return room.part(name).transform().localPosition(); };
  EXPECT_EQ(knob("SoundButton"), SettingScript::kKnobOn);
  EXPECT_EQ(knob("MusicButton"), SettingScript::kKnobOff);

  tapUi(tw, "SettingsButton");
  tapUi(tw, "SoundButton");
  EXPECT_TRUE(tw.logged("here"));
  EXPECT_EQ(knob("SoundButton"), SettingScript::kKnobOff);
  EXPECT_EQ(room.spriteOf("SoundButton"), "settings/sound_off");
  tapUi(tw, "MusicButtonBar");  // the bar around the knob switches too
  EXPECT_EQ(knob("MusicButton"), SettingScript::kKnobOn);
  EXPECT_TRUE(GameManager::musicState);
}

TEST(SettingScript, HomeGoesToTheMenuThroughTheLoadingScreenWithAnAdOnlyWhenOnline) {
  struct Case {
    bool online;
    bool showAdsOnHome;
    const char* loadingText;
  };
  for (const Case& c :
       {Case{true, true, " LOADING AD\nPLEASE WAIT..."}, Case{false, false, " LOADING\nPLEASE WAIT..."}}) {
    SCOPED_TRACE(c.online ? "online" : "offline");
    TestWorld tw{testing_support::AdPacing::Off};
    if (!c.online) tw->app().setReachability(platform::Reachability::NotReachable);
    auto& fader = tw->createObject("Fader").addComponent<ScreenFader>();
    Room room(tw);
    // A known number other than the menu's, so the moment of the handover can be seen.
    LoadingScene::SceneNumber = SceneTable::kKitchen;
    tapUi(tw, "SettingsButton");
    tapUi(tw, "HomeButton");
    EXPECT_EQ(GameManager::showAdsOnHome, c.showAdsOnHome);
    // Time runs again for the change of scene, while the items stay held so that nothing in the
    // room can be touched.
    EXPECT_EQ(tw->time().timeScale, 1);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_TRUE(EnableDisableItems::instance->isSuspended());

    // Every control is locked until the scene goes.
    tapUi(tw, "CloseButton");
    tapUi(tw, "SoundButton");
    EXPECT_TRUE(room.panel->isOpen());
    // Sound was on and the tap on its switch came too late to change that.
    EXPECT_TRUE(GameManager::soundState);

    // After 0.8 s the fade is running but the number is still the kitchen's; the menu's number
    // follows within the next 0.8 s.
    tw.seconds(0.8);
    EXPECT_EQ(fader.FadingDirection, 1);
    EXPECT_EQ(LoadingScene::SceneNumber, SceneTable::kKitchen);
    tw.seconds(0.8);
    EXPECT_EQ(LoadingScene::SceneNumber, SceneTable::kMainMenu);

    // The loading screen is built by hand after the handover and chooses its text from what Home
    // left behind.
    testing_support::LoadingScreen screen(tw);
    // The longer text has 26 characters, so at 0.01 s each the pauses add up to 0.26 s, well
    // within the second that follows.
    screen.loading().letterPause = 0.01f;
    tw.seconds(1);
    EXPECT_EQ(screen.typed(), c.loadingText);
  }
}

TEST(SettingScript, TheExitQuestionComesBackAfterThePanelOnlyIfItWasShowing) {
  for (const bool showing : {true, false}) {
    SCOPED_TRACE(showing ? "showing" : "hidden");
    TestWorld tw;
    Room room(tw);
    platform::GameObject& question = tw->createObject("ExitQuestion");
    question.setActive(showing);
    // Given to the panel after its start, which works because it is looked at when the panel
    // opens.
    room.panel->exitPopUp = question;
    room.panel->SettingButtonPressed();
    EXPECT_FALSE(question.activeSelf());
    room.panel->SettingButtonPressed();
    // The panel has to remember whether the question was showing, since it is hidden in both cases
    // while the panel is open.
    EXPECT_EQ(question.activeSelf(), showing);
  }
}

TEST(SettingScript, TheSettingsButtonIsFrozenWithTheRoomDuringASceneChange) {
  TestWorld tw;
  Room room(tw);
  EnableDisableItems::instance->DisableInteractiveItems();  // as a door does when it is tapped
  // With the room held, the tap must neither open the panel nor stop time, which would stall the
  // change of scene.
  tapUi(tw, "SettingsButton");
  EXPECT_FALSE(room.panel->isOpen());
  EXPECT_EQ(tw->time().timeScale, 1);
  // Once the hold is given back the same tap works, so it was the hold that blocked it.
  EnableDisableItems::instance->EnableInteractiveItems();
  tapUi(tw, "SettingsButton");
  EXPECT_TRUE(room.panel->isOpen());
}

TEST(SettingScript, APanelMissingItsControlsSaysWhichAndStillPauses) {
  TestWorld tw;
  auto& bare = tw->createObject("BarePanel").addComponent<SettingScript>();
  tw.frames(1);
  // One line names the four absent controls together, and it is logged at the start, before the
  // panel is used.
  EXPECT_TRUE(tw.logged(
      "error: SettingScript on 'BarePanel' has no soundButton, musicButton, crossButton, homeButton"));
  bare.SettingButtonPressed();
  EXPECT_EQ(tw->time().timeScale, 0);
  // The switch still flips the stored state when there is no button whose picture could change.
  bare.SoundButtonPressed();
  EXPECT_FALSE(GameManager::soundState);
  bare.SettingButtonPressed();
  EXPECT_EQ(tw->time().timeScale, 1);
}
