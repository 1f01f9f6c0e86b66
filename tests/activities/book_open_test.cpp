/*
 * Checks that opening a book's panel freezes the room and that closing or destroying the panel
 * wakes it again. A tap on the book activates the panel, and the suspension then turns off the
 * colliders of the things it lists. The fixture wires book, panel, lamp and suspension once per
 * test, and a frame is run before the first touch.
 */
#include "activities/book_open.h"

#include <gtest/gtest.h>

#include "activities/pop_up_panel.h"
#include "activities/pop_up_pickers.h"
#include "core/enable_disable_items.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// A book that opens a panel (PopUpPanel, PopUp_Handler), and a lamp of the room, both frozen by the
// room's suspension while the panel is shown.
struct Book : ::testing::Test {
  Book() {
    auto batch = room.batch();
    book = &room.pickable("Book", {0, 0}, 3);
    auto& opener = book->addComponent<book_open>();
    opener.clickSound = silentClip(tw.world(), "page");
    panel = &tw->createObject("BookPanel");
    panel->addComponent<PopUpPanel>().closeSound = silentClip(tw.world(), "close");
    handler = &panel->addComponent<PopUp_Handler>();
    handler->popUp = *panel;
    // Starts hidden, so a later activeSelf() of true can come only from the tap.
    panel->setActive(false);
    opener.book_panel = *panel;
    lamp = &room.pickable("Lamp", {4, 0});
    suspension = &tw->createObject("Items").addComponent<EnableDisableItems>();
    suspension->tapObject = {*book, *lamp};
    suspension->hasCameraController = false;
  }
  bool colliderOn(GameObject& o) { return o.getComponent<Collider2D>()->enabled(); }
  // The key is down for one frame and up for the next, so a later call counts as a new press.
  void pressBack() {
    tw->input().keyDown(Key::Back);
    tw.frames(1);
    tw->input().keyUp(Key::Back);
    tw.frames(1);
  }

  // Must stay declared before room, which is built from it and has to be destroyed first.
  TestWorld tw;
  RoomFixture room{tw};
  GameObject* book = nullptr;
  GameObject* panel = nullptr;
  GameObject* lamp = nullptr;
  PopUp_Handler* handler = nullptr;
  EnableDisableItems* suspension = nullptr;
};

}  // namespace

TEST_F(Book, ATapOpensThePanelWithASoundHoldingTheCameraUntilTheFingerLifts) {
  tw.frames(1);
  room.touchDown({0, 0});
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(soundsStarted(tw.world()), std::vector<std::string>{"page@SoundManager"});
  room.release();
  tw.seconds(0.1);
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Book, TheRoomStaysFrozenWhileThePanelIsShownAndWakesAtEveryWayOut) {
  struct WayOut {
    const char* what;
    std::function<void()> close;
  };
  const WayOut ways[] = {{"the tick", [this] { handler->TickPressed(); }},
                         {"the back key", [this] { pressBack(); }}};
  tw.frames(1);
  lamp->getComponent<Collider2D>()->setEnabled(false);  // off before: stays off
  // Both ways run on the same fixture, so the second pass also shows that the book can be opened
  // again after a close.
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.what);
    room.tap({0, 0});
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(suspension->isSuspended());
    EXPECT_FALSE(colliderOn(*book));  // a second tap cannot open it again
    // Drops the page sound of the tap and whatever the previous way played, so the check after the
    // loop hears just the last close.
    tw->audio().recording()->clear();
    way.close();
    tw.frames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(suspension->isSuspended());
    EXPECT_TRUE(colliderOn(*book));
    EXPECT_FALSE(colliderOn(*lamp));
  }
  EXPECT_EQ(soundsStarted(tw.world()), std::vector<std::string>{"close@SoundManager"});  // the back key's
}

TEST_F(Book, ThePanelGivesBackItsHoldWhenTheSceneGoesWithItOpen) {
  tw.frames(1);
  room.tap({0, 0});
  ASSERT_TRUE(suspension->isSuspended());
  // The panel goes without being closed. The suspension sits on another object that lives on, so a
  // hold not given back here would leave the room frozen.
  tw->destroy(*panel);
  tw.frames(1);
  EXPECT_FALSE(suspension->isSuspended());
}
