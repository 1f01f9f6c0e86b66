/*
 * Runs an emoji panel through opening, choosing and closing, and checks that the room is held only
 * while the choices move. Opener and closer share the static GameManager::isEmojo and touch_count,
 * which read true and 1 once the panel is open and false and 0 once it is closed. Both also hold
 * the room through the one EnableDisableItems, whose list the fixture fills. The tests step time
 * in slices matched to the animation, so changing its pace means changing the waits.
 */
#include "activities/emoji_panel.h"

#include <gtest/gtest.h>

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "support/room_fixture.h"
#include "world/character_manager.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// A character with an emoji button (five folded choices) and a close button, a door-like tap
// object of the room, and the room's suspension listing them.
struct EmojiPanel : ::testing::Test {
  EmojiPanel() {
    auto batch = room.batch();
    GameObject& c = tw->createObject("Mia");
    character = &c.addComponent<CharacterManager>();
    button = &room.pickable("EmojiButton", {2, 2}, 5, &c.transform());
    close = &room.pickable("CloseButton", {-2, 2}, 5, &c.transform());
    close->getComponent<Collider2D>()->setEnabled(false);
    opener = &button->addComponent<Emoji_Handler>();
    opener->clickSound = silentClip(tw.world(), "pop");
    opener->other_btn = *close;
    closer = &close->addComponent<emoji_close>();
    closer->clickSound = silentClip(tw.world(), "pop");
    closer->other_obj = *button;
    // The faces come before the choices because each choice is handed the complete list: a pick
    // has to show its own face and keep the other four at scale 0.
    for (int i = 0; i < 5; ++i) {
      GameObject& face = tw->createObject("Face" + std::to_string(i), &c.transform());
      face.transform().setLocalScale({0, 0, 1});
      faces.emplace_back(face);
    }
    defaultFace = &tw->createObject("Smile", &c.transform());
    for (int i = 0; i < 5; ++i) {
      // Choice i sits at x -1 + i, so the choices run from x -1 to 3 at y 3.5, clear of the emoji
      // button's centre at (2, 2). They start at scale 0, which is what folded means in these
      // tests.
      GameObject& choice =
          room.pickable("Choice" + std::to_string(i), {-1.0f + i, 3.5f}, 6, &button->transform());
      choice.getComponent<SpriteRenderer>()->sprite.name = "emoji_" + std::to_string(i);
      choice.transform().setLocalScale({0, 0, 1});
      auto& pick = choice.addComponent<Emoji_Selected>();
      pick.index = i;
      pick.emojis = faces;
      pick.default_emoji = *defaultFace;
      pick.sprite_btn = *button;
      // Added in index order, so choiceScale(i) reads the choice whose pick.index is i, and
      // folding runs from the back of this list.
      closer->buttons.emplace_back(choice);
    }
    other = &room.pickable("Lamp", {6, 0});
    auto& items = tw->createObject("Items").addComponent<EnableDisableItems>();
    // The choices are not listed, only the two panel buttons and the lamp, so the lamp's collider
    // shows whether the room is held.
    items.tapObject = {*button, *close, *other};
    items.hasCameraController = false;
    suspension = &items;
  }
  float choiceScale(int i) { return closer->buttons[i]->transform().localScale().x; }
  bool colliderOn(GameObject& o) { return o.getComponent<Collider2D>()->enabled(); }

  TestWorld tw;
  RoomFixture room{tw};
  CharacterManager* character = nullptr;
  GameObject* button = nullptr;
  GameObject* close = nullptr;
  GameObject* other = nullptr;
  GameObject* defaultFace = nullptr;
  std::vector<Ref<GameObject>> faces;
  Emoji_Handler* opener = nullptr;
  emoji_close* closer = nullptr;
  EnableDisableItems* suspension = nullptr;
};

}  // namespace

TEST_F(EmojiPanel, OpensChoiceByChoiceHoldingTheRoomAndFoldsBackInTheOtherOrder) {
  tw.frames(1);
  room.tap({2, 2});
  std::vector<int> shownAt;  // frame-by-frame: how many choices are fully out
  for (int step = 0; step < 5; ++step) {
    // Checked before time moves on, so the hold is seen at 0, 0.1, 0.2, 0.3 and 0.4 s. By the end
    // of each slice one more choice has passed 0.99 of full size.
    EXPECT_TRUE(suspension->isSuspended()) << step;
    EXPECT_FALSE(colliderOn(*other));
    tw.seconds(0.1);
    int out = 0;
    for (int i = 0; i < 5; ++i) out += choiceScale(i) > 0.99f;
    shownAt.push_back(out);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{1, 2, 3, 4, 5}));
  // The fifth choice is out at about 0.5 s; these frames let the opener finish, set the flags and
  // release the room.
  tw.frames(2);
  EXPECT_TRUE(GameManager::isEmojo);
  EXPECT_EQ(GameManager::touch_count, 1);
  EXPECT_TRUE(character->is_check);
  EXPECT_FALSE(suspension->isSuspended());
  EXPECT_TRUE(colliderOn(*close));
  EXPECT_TRUE(colliderOn(*other));
  // One pop for each choice, and none besides for the tap itself.
  EXPECT_EQ(soundsStarted(tw.world()), std::vector<std::string>(5, "pop@SoundManager"));

  room.tap({2.0f, 3.5f});  // choice 3
  tw.seconds(0.3);
  EXPECT_FALSE(defaultFace->activeSelf());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(faces[i]->transform().localScale().x, i == 3 ? 1 : 0) << i;
  EXPECT_EQ(button->getComponent<SpriteRenderer>()->sprite.name, "emoji_3");

  room.tap({-2, 2});
  std::vector<int> folded;
  for (int step = 0; step < 5; ++step) {
    EXPECT_TRUE(suspension->isSuspended());
    tw.seconds(0.2);
    // Notes an index the first time its scale is seen below 0.01. Looks are 0.2 s apart and go
    // from 4 down, so two that fold within one slice are noted in that order.
    for (int i = 4; i >= 0; --i)
      if (choiceScale(i) < 0.01f && std::find(folded.begin(), folded.end(), i) == folded.end())
        folded.push_back(i);
  }
  tw.frames(2);
  EXPECT_EQ(folded, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_FALSE(GameManager::isEmojo);
  EXPECT_EQ(GameManager::touch_count, 0);
  EXPECT_FALSE(character->is_check);
  EXPECT_FALSE(suspension->isSuspended());
  EXPECT_FALSE(colliderOn(*close));
  EXPECT_TRUE(colliderOn(*button));
}

TEST_F(EmojiPanel, ATapThatOpensOrClosesNothingLeavesTheRoomAsItWas) {
  tw.frames(1);
  struct Case {
    const char* what;
    bool isEmojo;
    int touchCount;
    bool opening;  // tap the emoji button (else the close button's StartActivity)
  };
  // Opening is refused if either the flag or the count says a panel is open; closing is refused
  // unless both do. So true with 0, or false with 1, starts nothing.
  for (const Case& c : {Case{"another panel open", true, 1, true}, Case{"count out of step", false, 1, true},
                        Case{"closing a closed panel", false, 0, false},
                        Case{"closing while the count is out of step", true, 0, false}}) {
    SCOPED_TRACE(c.what);
    GameManager::isEmojo = c.isEmojo;
    GameManager::touch_count = c.touchCount;
    if (c.opening)
      opener->StartActivity();
    else
      closer->StartActivity();
    // Longer than the half second of unfolding and the second of folding, so a movement started by
    // mistake would have shown.
    tw.seconds(1.5);
    EXPECT_FALSE(suspension->isSuspended());
    EXPECT_TRUE(colliderOn(*button));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(choiceScale(i), 0);
  }
}

TEST_F(EmojiPanel, APromptOverTheUnfoldingPanelKeepsTheRoomHeldUntilItCloses) {
  tw.frames(1);
  room.tap({2, 2});
  suspension->DisableInteractiveItems();  // the rate-us prompt comes up meanwhile
  // Unfolding ends within this second and the panel gives up its own hold, yet the prompt's hold
  // remains. The single EnableInteractiveItems below then frees the room, so overlapping holds
  // must not cancel each other.
  tw.seconds(1);
  EXPECT_TRUE(GameManager::isEmojo);
  EXPECT_TRUE(suspension->isSuspended());
  EXPECT_FALSE(colliderOn(*other));
  suspension->EnableInteractiveItems();
  EXPECT_FALSE(suspension->isSuspended());
  EXPECT_TRUE(colliderOn(*other));
}
