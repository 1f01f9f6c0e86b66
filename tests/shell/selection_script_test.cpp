/*
 * Builds a selection screen by hand and checks its demonstration scroll and the choice of a place.
 * On a first visit the script moves the scroll bar to the end and back before it frees the waiting
 * buttons, then stores the "Scroll" key so that later visits skip this. A chosen place locks the
 * buttons, starts the fade and later hands its number to LoadingScene. The fixture records the
 * bar's value changes, which lets the tests count the steps of the scroll.
 */
#include "shell/selection_script.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "shell/loading_scene.h"
#include "shell/screen_fader.h"
#include "shell/ui_tap.h"

using testing_support::TestWorld;

namespace {

// A selection screen: a scroll view whose second child is its bar, a settings button, one place
// button that waits for the demonstration scroll and one that does not.
struct SelectionFixture {
  explicit SelectionFixture(bool scrolledBefore, float barStart = 0) {
    // Stored before any object is made, so the script already finds the key when it starts.
    if (scrolledBefore) tw->settings().setInt("Scroll", 1);
    platform::World::ActivationBatch batch(tw.world());
    tw->createObject("GameManager").addComponent<GameManager>();
    fader = tw->createObject("Fader").addComponent<ScreenFader>();
    platform::GameObject& canvas = tw->createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    auto element = [&](const char* name, platform::Transform& parent,
                       platform::Vec2 at) -> platform::GameObject& {
      platform::GameObject& o = tw->createObject(name, &parent);
      o.addComponent<platform::RectTransform>().anchoredPosition = at;
      o.addComponent<platform::Image>();
      return o;
    };
    platform::GameObject& view = element("Scroll View", canvas.transform(), {0, 0});
    // The viewport has to be created before the bar, because the script looks for the bar on the
    // second child.
    element("Viewport", view.transform(), {0, 0});
    bar = element("Scrollbar", view.transform(), {0, -300}).addComponent<platform::Scrollbar>();
    // Set before the listener is added, so the starting value does not appear among the recorded
    // values.
    bar->setValue(barStart);
    bar->onValueChanged.push_back([this](float v) { values.push_back(v); });
    settings = element("SettingsButton", canvas.transform(), {800, 400});
    auto placeButton = [&](const char* name, platform::Vec2 at, int scene) -> platform::GameObject& {
      platform::GameObject& o = element(name, canvas.transform(), at);
      auto& button = o.addComponent<platform::Button>();
      // The press reads selection through this, so it may be added before the script exists;
      // selection is filled in at the end of the constructor.
      button.onClick.push_back([this, scene] { selection->LevelSelection(scene); });
      return o;
    };
    waiting = placeButton("Kitchen", {-300, 0}, 2);
    // Starts out not pressable, so a test that finds it pressable knows that the script has freed
    // it.
    waiting->getComponent<platform::Button>()->interactable = false;
    free = placeButton("Lobby", {300, 0}, 11);
    auto& s = canvas.addComponent<Selection_Script>();
    s.scroll = view;
    s.settingBtn = settings;
    s.levelHandler = {waiting, free};
    // Only the waiting button is listed here and freed by the scroll, while levelHandler holds
    // both, because a choice locks both.
    s.interactableObj = {waiting};
    selection = s;
  }
  bool waitingPressable() const { return waiting->getComponent<platform::Button>()->interactable; }

  TestWorld tw{testing_support::AdPacing::Off};
  platform::Ref<ScreenFader> fader;
  platform::Ref<platform::Scrollbar> bar;
  platform::Ref<platform::GameObject> settings, waiting, free;
  platform::Ref<Selection_Script> selection;
  std::vector<float> values;
};

}  // namespace

TEST(Selection_Script, FirstVisitScrollsToTheEndOnceBeforeTheButtonsWork) {
  SelectionFixture f(false, 0.5f);
  // After 40 of the 50 steps the scroll is still running, so neither the button nor the key may
  // have changed.
  f.tw.frames(40);
  EXPECT_FALSE(f.waitingPressable());
  EXPECT_EQ(f.tw->settings().getInt("Scroll"), 0);
  f.tw.frames(20);
  ASSERT_EQ(f.values.size(), 51u);  // 50 steps from 0.5 to the end, then back to the start
  EXPECT_NEAR(f.values[0], 0.51f, 1e-5f);
  // Each step adds 0.01, so the fiftieth value is 0.5 + 50 x 0.01 = 1. The wider tolerance allows
  // for rounding over the repeated additions.
  EXPECT_NEAR(f.values[49], 1, 1e-4f);
  EXPECT_FLOAT_EQ(f.bar->value(), 0);
  EXPECT_TRUE(f.waitingPressable());
  EXPECT_EQ(f.tw->settings().getInt("Scroll"), 1);
  f.tw.frames(60);
  EXPECT_EQ(f.values.size(), 51u);  // it runs once
}

TEST(Selection_Script, LaterVisitsLeaveTheListAloneAndTheButtonsWorkAtOnce) {
  SelectionFixture f(true);
  f.tw.frames(1);
  EXPECT_TRUE(f.waitingPressable());
  f.tw.frames(30);
  // Not one value change was reported, so the bar was never moved, not even to where it already
  // stood.
  EXPECT_TRUE(f.values.empty());
}

TEST(Selection_Script, ChosenPlaceLocksTheScreenAndLeavesThroughTheLoadingScreen) {
  SelectionFixture f(false);
  f.tw.frames(5);  // the demonstration scroll still runs: only the free button takes a press
  testing_support::tapUi(f.tw, "Kitchen");
  // The settings button goes when a place is chosen, so its presence shows that the tap on the
  // waiting button did nothing.
  EXPECT_TRUE(f.settings->activeSelf());
  testing_support::tapUi(f.tw, "Lobby");
  EXPECT_FALSE(f.settings->activeSelf());
  EXPECT_EQ(f.fader->FadingDirection, 1);
  EXPECT_TRUE(GameManager::showAds);  // online: the loading screen will show an interstitial
  // The lock also covers the button that was still waiting for the scroll, so its later release
  // cannot start a second change.
  for (auto* o : {f.waiting.get(), f.free.get()})
    EXPECT_FALSE(o->getComponent<platform::Button>()->enabled());
  // The number is handed over between 1.5 s and 1.7 s after the tap; until then it keeps its
  // earlier value.
  f.tw.seconds(1.5);
  EXPECT_EQ(LoadingScene::SceneNumber, 0);
  f.tw.seconds(0.2);
  EXPECT_EQ(LoadingScene::SceneNumber, 11);
}

TEST(Selection_Script, ScrollViewWithoutItsBarIsReportedAndDoesNotLockTheScreen) {
  SelectionFixture f(false);
  // Removed before the first frame, so the script starts without a bar.
  f.tw->destroy(f.bar->gameObject());
  f.tw.frames(3);
  EXPECT_TRUE(f.tw.logged("error: Selection_Script: the scroll view has no scroll bar on its second child"));
  // With no scroll to wait for, the waiting button is freed, or the player could never choose that
  // place.
  EXPECT_TRUE(f.waitingPressable());
}
