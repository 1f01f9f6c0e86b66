// The three small starters of a scene change: a room door, a room's exit button and a mini-game
// button.
#include <gtest/gtest.h>

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/exit_button_handler.h"
#include "shell/go_to_new_scene_script.h"
#include "shell/loading_scene.h"
#include "shell/scene_switch.h"
#include "shell/screen_fader.h"
#include "support/room_fixture.h"

using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {

// A room with a door at (3, 0), a toy the freeze switches off, a GameManager and a fader.
struct DoorRoom {
  DoorRoom() : room(tw) {
    // The batch lives until the constructor returns, so the door, toy and freezer have their
    // fields set before it ends.
    auto batch = room.batch();
    tw->createObject("GameManager").addComponent<GameManager>();
    fader = tw->createObject("Fader").addComponent<ScreenFader>();
    toy = room.item("Toy", {-3, 0});
    tw->createObject("Items").addComponent<EnableDisableItems>().dragObject = {toy->gameObject()};
    platform::GameObject& doorObject = room.pickable("Door", {3, 0});
    auto& d = doorObject.addComponent<GoToNewSceneScript>();
    d.sceneNumber = 11;
    d.sceneChangeSound = tw->audio().clip("door_creak");
    door = d;
    room.sounds.buttonClick = tw->audio().clip("click");
    // No scene has the number -1, so any other value later shows that a scene change was handed
    // over. The field is static and could otherwise still hold a number from an earlier test.
    LoadingScene::SceneNumber = -1;
  }
  // Lists the clip names in the order in which they were started, so a test can check the sequence
  // as well as the set.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const auto& s : tw->audio().recording()->starts()) out.push_back(s.clip);
    return out;
  }

  // Must stay declared before room: members are built in the order of declaration, and room is
  // constructed from this world.
  TestWorld tw{testing_support::AdPacing::Off};
  RoomFixture room;
  platform::Ref<ScreenFader> fader;
  platform::Ref<Interactable> toy;
  platform::Ref<GoToNewSceneScript> door;
};

}  // namespace

TEST(GoToNewSceneScript, TappedDoorFreezesTheRoomAndGoesThroughTheLoadingScreen) {
  DoorRoom r;
  r.tw.frames(1);
  // The touch count and the emoji flag start out set, so the checks after the touch can see the
  // door clear them.
  GameManager::touch_count = 1;
  GameManager::isEmojo = true;
  r.room.touchDown({3, 0});
  EXPECT_TRUE(r.tw.logged("touch  count 1"));
  EXPECT_EQ(GameManager::touch_count, 0);
  EXPECT_FALSE(GameManager::isEmojo);
  // The finger is still down here: the press alone freezes the room, and the release below is not
  // needed for it.
  EXPECT_FALSE(r.toy->isAllowToDrag);
  EXPECT_TRUE(GameManager::showAds);
  r.room.release();
  r.tw.frames(1);
  EXPECT_EQ(r.sounds(), (std::vector<std::string>{"click", "door_creak"}));
  EXPECT_EQ(r.fader->FadingDirection, 1);
  r.tw->time().timeScale = 0;  // only the fade's real-time wait is left
  r.tw.seconds(0.75);
  // The two checks bracket the handover: the number is still unset after 0.75 s of the fade and
  // set by 0.85 s.
  EXPECT_EQ(LoadingScene::SceneNumber, -1);
  r.tw.seconds(0.1);
  EXPECT_EQ(LoadingScene::SceneNumber, 11);
}

TEST(ExitButtonHandler, LeadsToTheRoomSelectionAfterTheUsualWaits) {
  DoorRoom r;
  auto& exit = r.tw->createObject("Exit").addComponent<ExitButtonHandler>();
  r.tw.frames(1);
  GameManager::touch_count = 1;
  exit.GotoSelection();
  EXPECT_EQ(GameManager::touch_count, 0);
  EXPECT_FALSE(r.toy->isAllowToDrag);
  EXPECT_TRUE(GameManager::showAds);
  // The exit button needs between 1.55 s and 1.65 s in all before it hands over number 1, the
  // selection screen.
  r.tw.seconds(1.55);
  EXPECT_EQ(LoadingScene::SceneNumber, -1);
  r.tw.seconds(0.1);
  EXPECT_EQ(LoadingScene::SceneNumber, 1);
}

TEST(SceneSwitch, PressedButtonFlashesGreyAndBackThenLeaves) {
  TestWorld tw{testing_support::AdPacing::Off};
  platform::Ref<platform::Image> image;
  platform::Ref<platform::GameObject> popUp, notice;
  platform::Ref<SceneSwitch> sw;
  {
    // The inner block ends the batch before the first time step, once the button has its pop-up
    // and its notice.
    platform::World::ActivationBatch batch(tw.world());
    tw->createObject("GameManager").addComponent<GameManager>();
    tw->createObject("Fader").addComponent<ScreenFader>();
    platform::GameObject& canvas = tw->createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    platform::GameObject& button = tw->createObject("Billiards", &canvas.transform());
    button.addComponent<platform::RectTransform>();
    image = button.addComponent<platform::Image>();
    popUp = tw->createObject("SnookerNotice");
    notice = tw->createObject("SpaceShooterText");
    sw = button.addComponent<SceneSwitch>();
    sw->close_popUp = popUp;
    sw->text = notice;
  }
  // The steps of 2.9 s and 0.2 s bracket the life of the notice, which disappears about 3 s after
  // the start.
  tw.seconds(2.9);
  EXPECT_TRUE(notice->activeSelf());
  tw.seconds(0.2);
  EXPECT_FALSE(notice->activeSelf());
  sw->okSnookerPopUp();
  EXPECT_FALSE(popUp->activeSelf());

  sw->SceneChanger(6);
  EXPECT_TRUE(GameManager::showAds);
  // At 0.15 s the button is at its darkest, with red near 0.8 and alpha near 0.5; by 0.35 s it
  // must be fully white and opaque again.
  tw.seconds(0.15);
  EXPECT_NEAR(image->color.r, 0.8f, 0.02f);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
  tw.seconds(0.2);
  EXPECT_FLOAT_EQ(image->color.r, 1);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  // Together with the steps above this makes 1.65 s since the press, by when the scene number has
  // been handed over.
  tw.seconds(1.3);
  EXPECT_EQ(LoadingScene::SceneNumber, 6);
}
