// The family in the real rooms: wired as the play world expects, playable with a finger, and never
// lost, whatever a stream of random touches does to it.
#include "scenes/character_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/enable_disable_items.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/random.h"
#include "platform/sorting_layer.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "scenes/room.h"
#include "scenes/room_play.h"
#include "scenes/room_registration.h"
#include "world/camera_controller1.h"
#include "world/character_bar_controller.h"
#include "world/character_manager.h"
#include "world/item_mover.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"

using namespace platform;
using namespace testing_support;

namespace {

// The rooms where the family lives.
std::vector<std::string> roomsWithACast() {
  std::vector<std::string> out;
  for (const rooms::RoomEntry& room : rooms::registered())
    if (room.room->cast) out.push_back(room.scene);
  return out;
}

// The family of the room: every character but the friends visiting it (their own tests are in
// living_room_guest_test.cpp).
std::vector<CharacterManager*> castOf(TestWorld& tw) {
  // Inactive characters are included. Guests are recognised by name against the guest lists of
  // every room with a cast, so a name on one room's list is left out in the other rooms too.
  std::vector<CharacterManager*> family;
  for (CharacterManager* c : tw->findObjectsOfType<CharacterManager>(true)) {
    bool guest = false;
    for (const rooms::RoomEntry& room : rooms::registered())
      if (room.room->cast)
        for (const characters::GuestDef& g : room.room->cast->guests) guest |= c->gameObject().name == g.name;
    if (!guest) family.push_back(c);
  }
  return family;
}

// Expects the bar to be closed: the same button also closes it, so a second call would undo the
// first. The waits before and after leave time for the scene to settle and the bar to finish
// moving.
void openBar(TestWorld& tw) {
  tw.seconds(0.9);
  CharacterBarController::instance->characterPanelTransform->gameObject().getComponent<Button>()->click();
  tw.seconds(1.1);
}

}  // namespace

TEST(CharacterContent, EveryRoomHasTheFamilyWaitingInItsBar) {
  for (const std::string& scene : roomsWithACast()) {
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(1);
    for (const std::string& line : tw.logLines())
      ADD_FAILURE() << scene << " logged while starting: " << line;
    const auto cast = castOf(tw);
    ASSERT_GE(cast.size(), 6u) << scene;
    int male = 0, female = 0;
    for (CharacterManager* c : cast) {
      const std::string who = std::string(scene) + " " + c->gameObject().name;
      EXPECT_EQ(characterPlace(tw, *c), "bar") << who;
      // The order of the children matters, as other tests here reach them by index: 0 is the body,
      // 1 the head, 2 the emoji button and 3 the close button.
      EXPECT_EQ(c->transform().childCount(), 4) << who;
      EXPECT_EQ(c->transform().child(2)->gameObject().name, "EmojiButton") << who;
      EXPECT_EQ(c->transform().child(3)->gameObject().name, "CloseButton") << who;
      ASSERT_TRUE(c->arrayOfHands[0] && c->arrayOfHands[1]) << who;
      EXPECT_EQ(c->arrayOfHands[0]->gameObject().tag, "handObject") << who;
      EXPECT_TRUE(c->eye && c->head) << who;
      EXPECT_GE(c->arrayOfDress.size(), 2u) << who;
      EXPECT_GE(c->arrayOfPants.size(), 2u) << who;
      EXPECT_FALSE(c->arrayOfAreasToCollideWith.empty()) << who << " can sit nowhere";
      // The flags are added as 0 or 1, which makes these sums head counts.
      male += c->isMale;
      female += c->isFemale;
    }
    EXPECT_GE(male, 2) << scene;
    EXPECT_GE(female, 2) << scene;
  }
}

TEST(CharacterContent, AChildCanSitSomeoneDownHandSomeoneACupAndDressSomeone) {
  TestWorld tw;
  ASSERT_TRUE(tw->loadSceneNow("3-Bedroom"));
  tw.frames(1);
  openBar(tw);
  auto* zoe = tw->find("Zoe")->getComponent<CharacterManager>();
  auto* bed = tw->find("BedTop")->getComponent<PlacingObjectData>();
  // Both ends are raised by the same 0.8, so the finger takes hold above Zoe's origin and her
  // origin still travels to the seat point.
  dragPixels(tw, pixelOf(tw, zoe->transform().position() + Vec3{0, 0.8f, 0}),
             pixelOf(tw, bed->arrayOfPoints[3]->position() + Vec3{0, 0.8f, 0}));
  EXPECT_EQ(characterPlace(tw, *zoe), "area");
  // Being in some area is not enough; she must sit on the very point she was dropped at.
  EXPECT_EQ(zoe->transform().parent(), bed->arrayOfPoints[3].get());

  auto* leo = tw->find("Leo")->getComponent<CharacterManager>();
  dragPixels(tw, pixelOf(tw, leo->transform().position() + Vec3{0, 0.8f, 0}), pixelOf(tw, {2, -3, 0}));
  EXPECT_EQ(characterPlace(tw, *leo), "ground");
  auto& cup = tw->find("GreenCup")->transform();
  dragPixels(tw, pixelOf(tw, cup.position()), pixelOf(tw, leo->arrayOfHands[1]->position()));
  // Held things hang from a child of the hand, so the hand is two steps up.
  EXPECT_EQ(cup.parent()->parent(), leo->arrayOfHands[1].get());

  // The rack is at the far left: pan there by dragging the room to the right.
  dragPixels(tw, {100, 600}, {1200, 600}, 20, 0.5);
  auto& dress = tw->find("RackDress0")->transform();
  // Read after the pan and before the drag. The dress is not used up by wearing: it has to be back
  // on this exact spot afterwards, while Zoe's dress number and the saved setting record the
  // change.
  const Vec3 onRack = dress.position();
  dragPixels(tw, pixelOf(tw, onRack), pixelOf(tw, zoe->transform().position() + Vec3{0, 1, 0}), 20);
  EXPECT_EQ(zoe->currentDressNumber, 0);
  EXPECT_EQ(tw->settings().getInt("ZoeDressChanged"), 1);
  EXPECT_EQ(dress.position(), onRack);
}

TEST(CharacterContent, RandomTouchesNeverLoseACharacterOrWhatTheyHold) {
  // Counts characters that began in the bar and ended elsewhere, over all rooms. Without it the
  // test could pass with touches that never moved anyone.
  int outOfTheBar = 0;
  for (const std::string& scene : roomsWithACast()) {
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(1);
    keepInTheRoom(tw);
    const auto starts = startPlaces(tw);
    // Everyone, visiting friends too; one still padlocked cannot be carried and stays put.
    const auto cast = tw->findObjectsOfType<CharacterManager>(true);
    // Holds only those who cannot be dragged at the start, so the later lookup also tells who was
    // locked.
    std::map<CharacterManager*, Vec3> lockedAt;
    std::map<CharacterManager*, bool> startedInBar;
    for (CharacterManager* c : cast) {
      if (!c->isAllowToDrag) lockedAt[c] = c->transform().position();
      startedInBar[c] = c->isInCharacterBar;
    }
    // The fixed seed is set anew for each room, so a failure comes back with the same touches.
    Random random(7);
    const Screen screen = tw->screen();
    for (int touch = 0; touch < 120; ++touch) {
      // Every so often the bar opens or closes, so characters come and go.
      if (touch % 20 == 0) {
        // The click falls on touches 0, 20, 40 and so on up to 100, six in all, so the bar
        // alternates between its two states during the run.
        CharacterBarController::instance->characterPanelTransform->gameObject()
            .getComponent<Button>()
            ->click();
        tw.seconds(0.9);
      }
      Vec2 finger{random.range(0.0f, float(screen.width)), random.range(0.0f, float(screen.height))};
      tw->input().touchDown(0, finger);
      tw.frames(random.range(1, 3));
      for (int moves = random.range(0, 5); moves > 0; --moves) {
        // The finger is not kept within the screen: five moves of up to 250 pixels may carry it
        // past the edge, and a drag ending there must lose nobody either.
        finger += Vec2{random.range(-250.0f, 250.0f), random.range(-250.0f, 250.0f)};
        tw->input().touchMove(0, finger);
        tw.frames(random.range(1, 3));
      }
      tw->input().touchUp(0);
      tw.frames(random.range(1, 8));
    }
    // Gives falls and returns still under way time to finish, so the places read below are final.
    tw.seconds(2);
    for (CharacterManager* c : cast) {
      const std::string place = characterPlace(tw, *c);
      outOfTheBar += startedInBar[c] && place != "bar";
      EXPECT_TRUE(place == "bar" || place == "ground" || place == "area")
          << scene << " " << c->gameObject().name << ": " << place;
      // Someone unlocked during the run may have been carried off, so only those still locked are
      // held to their starting position.
      if (lockedAt.count(c) && !c->isAllowToDrag) {
        EXPECT_EQ(c->transform().position(), lockedAt[c]) << scene << " " << c->gameObject().name;
      }
    }
    for (const StartPlace& s : starts)
      EXPECT_TRUE(accountedFor(restingPlace(tw, s))) << scene << " " << s.name << ": " << restingPlace(tw, s);
  }
  EXPECT_GT(outOfTheBar, 0) << "the touches never took a character out of the bar";
}

namespace {
// Whether sprite a draws in front of sprite b.
bool inFront(const SpriteRenderer& a, const SpriteRenderer& b) {
  // The layer decides first and the order counts only within one layer: order 0 on a later layer
  // is in front of order 100 on an earlier one. Sprites equal in both are not in front of each
  // other.
  const int la = sortingLayerIndex(a.sortingLayerName), lb = sortingLayerIndex(b.sortingLayerName);
  return la != lb ? la > lb : a.sortingOrder > b.sortingOrder;
}

// Returns a point on the vertical middle line of the collider, at a share of its height from the
// bottom. With bounds 2 high starting at y = -3, a share of 0.25 gives y = -2.5.
Vec2 grip(const CharacterManager& c, float heightShare = 0.5f) {
  const Bounds b = c.gameObject().getComponent<Collider2D>()->bounds();
  return {b.center.x, b.min().y + b.size.y * heightShare};
}

// A frame runs between touch and lift so that the press is seen on its own before the release
// arrives.
void tapPixels(TestWorld& tw, Vec2 at) {
  tw->input().touchDown(0, at);
  tw.frames(1);
  tw->input().touchUp(0);
  tw.frames(1);
}

void carry(TestWorld& tw, const CharacterManager& c, Vec3 to) {
  const Vec2 from = grip(c);
  dragPixels(tw, pixelOf(tw, {from, 0}), pixelOf(tw, to + (Vec3{from, 0} - c.transform().position())));
}
}  // namespace

TEST(CharacterContent, AfterAnyNumberOfCarriesEveryHeadRestsWhereItBeganOnItsBody) {
  TestWorld tw;
  ASSERT_TRUE(tw->loadSceneNow("3-Bedroom"));
  tw.frames(1);
  openBar(tw);
  for (CharacterManager* c : castOf(tw)) {
    const std::string who = c->gameObject().name;
    const Transform& body = *c->transform().child(0);
    const Transform& head = *c->transform().child(1);
    // Measured relative to the body, so a shift common to both does not count. It is taken before
    // the first carry, and the comparisons are exact, so even a tiny drift left by one hop would
    // show.
    const Vec3 rest = head.localPosition() - body.localPosition();
    // Out onto the floor, across it, and back into the bar: every pick-up hops.
    for (const Vec3 to : {Vec3{2, -3, 0}, Vec3{-1, -3.2f, 0}}) {
      carry(tw, *c, to);
      EXPECT_EQ(head.localPosition() - body.localPosition(), rest) << who << " at " << to.x;
    }
    carry(tw, *c, CharacterBarController::instance->arrayOfStandingPoints[7]->position());
    EXPECT_EQ(characterPlace(tw, *c), "bar") << who;
    EXPECT_EQ(head.localPosition() - body.localPosition(), rest) << who << " back in the bar";
  }
}

TEST(CharacterContent, OnEveryScreenTheBarSpansTheViewAndAFingerReachesEveryoneInItAtEveryHeight) {
  struct Case {
    int width, height;
    bool scrolls;
  } cases[] = {{2340, 1080, false}, {1280, 720, false}, {2560, 1600, true}, {1024, 768, true}};
  for (const Case& size : cases) {
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height);
    TestWorld tw;
    // The size is set before the scene loads, so that whatever the scene lays out at its start
    // sees the right screen.
    tw->screen() = {size.width, size.height};
    ASSERT_TRUE(tw->loadSceneNow("2-Kitchen"));
    tw.frames(1);
    openBar(tw);
    auto& bar = *CharacterBarController::instance;
    const Camera& camera = *Camera::main(tw.world());
    // The orthographic size is half the height of the view, so multiplying by width over height
    // gives half its width.
    const float halfView = camera.orthographicSize * size.width / size.height;
    const float viewX = camera.transform().position().x;
    const Bounds spans = bar.myBarRenderer->bounds();
    EXPECT_LE(spans.min().x, viewX - halfView + 1e-3f) << screen;
    EXPECT_GE(spans.max().x, viewX + halfView - 1e-3f) << screen;
    // The arrows appear only where the bar does not fit: at 1280 x 720, about 1.78 wide to 1 high,
    // it fits; at 2560 x 1600, which is 1.6 to 1, it has to scroll.
    EXPECT_EQ(bar.leftButton->activeSelf(), size.scrolls) << screen;
    EXPECT_EQ(bar.rightButton->activeSelf(), size.scrolls) << screen;

    // A finger sliding along a bar that fits does not move it.
    const float startX = bar.transform().localPosition().x;
    // Slightly above a standing point, so the finger starts on the bar; the drag then runs left by
    // a quarter of the screen, 320 pixels on a 1280 wide one.
    const Vec2 onBar = pixelOf(tw, bar.arrayOfStandingPoints[7]->position() + Vec3{0, 0.3f, 0});
    dragPixels(tw, onBar, onBar - Vec2{size.width / 4.0f, 0}, 12, 0.2);
    if (!size.scrolls) {
      EXPECT_EQ(bar.transform().localPosition().x, startX) << screen;
    }

    // Everyone can be taken at nine heights, at the bar's start or scrolled to either end.
    std::map<std::string, int> reached;
    // Touches each character at the middle of nine equal bands, from about 0.06 to 0.94 of the
    // collider's height, and counts how often that very character is picked up. The pause after
    // each lift lets them settle before the next touch.
    auto probe = [&] {
      for (CharacterManager* c : castOf(tw)) {
        int hits = 0;
        for (int k = 0; k < 9; ++k) {
          tw->input().touchDown(0, pixelOf(tw, {grip(*c, (k + 0.5f) / 9), 0}));
          tw.frames(1);
          hits += ItemMover::selectedItem.get() == &c->gameObject();
          tw->input().touchUp(0);
          tw.seconds(0.15);
        }
        // Keeps the best single probe instead of a sum, so someone off screen at one scroll
        // position is not failed for it, yet all nine heights must work at one and the same
        // position.
        int& best = reached[c->gameObject().name];
        best = std::max(best, hits);
      }
    };
    probe();
    // The second direction starts where the first left the bar, not from its opening position.
    for (int direction : {-1, 1}) {
      for (int i = 0; i < 8; ++i) bar.ScrollByOnePoint(direction);
      tw.frames(1);
      probe();
    }
    for (const auto& [name, hits] : reached) EXPECT_EQ(hits, 9) << screen << " " << name;
  }
}

TEST(CharacterContent, InTheLivingRoomTheOpenBarStaysUnderTheFloorWhileTheRoomIsPanned) {
  TestWorld tw;
  ASSERT_TRUE(tw->loadSceneNow("7-Living Room"));
  tw.frames(1);
  keepInTheRoom(tw);
  tw.seconds(8);  // the opening tour of the room
  openBar(tw);
  const Transform& bar = CharacterBarController::instance->transform();
  const Transform& camera = Camera::main(tw.world())->transform();
  // These heights are read once the bar is open and serve as the reference for all three drags.
  const float barY = bar.position().y, cameraY = camera.position().y;
  const float cameraX = camera.position().x;
  // The first two drags are purely vertical, 400 pixels up and 550 down. Only the third also goes
  // sideways, so it alone can cause the change in x checked after the loop.
  for (const auto& [from, to] :
       {std::pair{Vec2{450, 250}, Vec2{450, 650}}, std::pair{Vec2{450, 650}, Vec2{450, 100}},
        std::pair{Vec2{450, 300}, Vec2{900, 450}}}) {
    dragPixels(tw, from, to, 20, 0.3);
    EXPECT_EQ(bar.position().y, barY) << to.y;
    EXPECT_EQ(camera.position().y, cameraY) << to.y;
  }
  EXPECT_NE(camera.position().x, cameraX);  // sideways the room still pans
  // Closed, the bar is out of the way and the room pans up and down again.
  CharacterBarController::instance->characterPanelTransform->gameObject().getComponent<Button>()->click();
  tw.seconds(1);
  // Taken afresh after the bar has closed, so the check depends on this last drag alone.
  const float closedY = camera.position().y;
  dragPixels(tw, {450, 250}, {450, 650}, 20, 0.3);
  EXPECT_NE(camera.position().y, closedY);
}

TEST(CharacterContent, WornAndHeldThingsDrawInFrontOfTheirWearerOnTheFloorAndOnTheBed) {
  TestWorld tw;
  ASSERT_TRUE(tw->loadSceneNow("3-Bedroom"));
  tw.frames(1);
  openBar(tw);
  auto* leo = tw->find("Leo")->getComponent<CharacterManager>();
  auto* zoe = tw->find("Zoe")->getComponent<CharacterManager>();
  auto* bed = tw->find("BedTop")->getComponent<PlacingObjectData>();
  carry(tw, *leo, {2, -3, 0});
  ASSERT_EQ(characterPlace(tw, *leo), "ground");
  carry(tw, *zoe, bed->arrayOfPoints[3]->position());
  ASSERT_EQ(characterPlace(tw, *zoe), "area");

  // Zoe wears the glasses on the bed while Leo has his things on the floor, so both kinds of place
  // are covered in the first round.
  struct Case {
    const char* thing;
    CharacterManager* wearer;
    const Transform* area;
    const char* part;  // the wearer's sprite it rests over
  } cases[] = {{"PartyHat", leo, leo->head.get(), "Hair"},
               {"Glasses", zoe, zoe->eye.get(), "EyeLids"},
               {"GreenCup", leo, leo->arrayOfHands[1].get(), "RightArm_3"}};
  for (const Case& c : cases) {
    const Transform& area = *c.area;
    auto& thing = tw->find(c.thing)->transform();
    dragPixels(tw, pixelOf(tw, thing.position()), pixelOf(tw, area.position()));
    // Fails early if a thing did not land where it was dragged, since its drawing order would then
    // mean nothing.
    ASSERT_EQ(thing.parent()->parent(), &area) << c.thing;
  }
  // Leo walks off with his hat and cup: still in front wherever he is put down.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      const auto* thing = tw->find(c.thing)->getComponent<SpriteRenderer>();
      // The part is searched by name through the whole figure, because it sits somewhere below the
      // character and not directly under the area.
      for (const Transform* t : c.wearer->gameObject().getComponentsInChildren<Transform>())
        if (t->gameObject().name == c.part) {
          EXPECT_TRUE(inFront(*thing, *t->gameObject().getComponent<SpriteRenderer>()))
              << c.thing << " on " << thing->sortingLayerName << " " << thing->sortingOrder << ", round "
              << round;
        }
    }
    carry(tw, *leo, {-2, -3.1f, 0});
    ASSERT_EQ(characterPlace(tw, *leo), "ground");
  }
}

TEST(CharacterContent, OutInTheRoomEveryoneShowsAFaceFromTheirEmojiPanelAndFoldsItAway) {
  for (const std::string& scene : roomsWithACast()) {
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(1);
    keepInTheRoom(tw);
    openBar(tw);
    // Waits at most 60 * 0.5 = 30 seconds, and stops as soon as the tour of the room is over;
    // panning would make the pixels worked out below wrong.
    for (int wait = 0; wait < 60 && CameraController1::TourUnderWay(); ++wait) tw.seconds(0.5);
    int expression = 0, shown = 0;
    for (CharacterManager* c : castOf(tw)) {
      const std::string who = scene + " " + c->gameObject().name;
      const Vec2 at = pixelOf(tw, {grip(*c), 0});
      // Skipped before either counter moves on, so those out of sight use up no expression and do
      // not count as shown.
      if (at.x < 0 || at.x > float(tw->screen().width)) continue;  // beyond the edge of a wide bar
      ++shown;
      dragPixels(tw, at, at + Vec2{120, 330});
      const std::string out = characterPlace(tw, *c);
      ASSERT_TRUE(out == "ground" || out == "area") << who << ": " << out;
      tw.seconds(0.3);  // the emoji controls grow back in
      // Fetched by position among the children, an order that the first test of this suite checks
      // by name.
      Transform& button = *c->transform().child(2);
      Transform& close = *c->transform().child(3);
      ASSERT_EQ(button.childCount(), 5) << who;
      tapPixels(tw, pixelOf(tw, button.position()));
      tw.seconds(0.6);
      // Full scale means the panel has finished unfolding; a choice still growing might be missed
      // by the tap that follows.
      for (Transform* choice : button.children())
        EXPECT_EQ(choice->localScale().x, 1) << who << " " << choice->gameObject().name;
      EXPECT_TRUE(c->is_check) << who;

      // Goes through the five choices in turn, so the sixth character takes the first one again.
      // Between them, five or more characters try every expression.
      const int pick = expression++ % 5;
      Transform& choice = *button.child(pick);
      tapPixels(tw, pixelOf(tw, choice.position()));
      tw.seconds(0.4);
      EXPECT_EQ(button.gameObject().getComponent<SpriteRenderer>()->sprite.name,
                choice.gameObject().getComponent<SpriteRenderer>()->sprite.name)
          << who;
      const Transform& head = *c->transform().child(1);
      for (const Transform* part : head.children()) {
        const std::string& name = part->gameObject().name;
        // The ordinary smile must give way, or it would show together with the chosen face.
        if (name == "FaceSmile") {
          EXPECT_FALSE(part->gameObject().activeSelf()) << who;
        } else if (name.rfind("Face_", 0) == 0) {
          // The first six characters of the choice's name are cut off and the rest is matched
          // after "Face_". That one face has to be at scale 1 and each other at 0, so two can
          // never show at once.
          EXPECT_EQ(part->localScale().x, name == "Face_" + choice.gameObject().name.substr(6) ? 1 : 0)
              << who << " " << name;
        }
      }

      {
        // Asks what a finger would hit at the middle of the close button. If something covered it,
        // the next tap would go to that instead and the panel would stay open.
        GameObject* top = ItemMover::instance->TopmostAt({close.position().x, close.position().y});
        EXPECT_EQ(top, &close.gameObject()) << who << " " << (top ? top->name : "-");
      }
      tapPixels(tw, pixelOf(tw, close.position()));
      tw.seconds(1.2);
      for (Transform* folded : button.children()) EXPECT_EQ(folded->localScale().x, 0) << who;
      EXPECT_FALSE(c->is_check) << who;
      // The folded button is still a child of the character, so its collider has to be off or it
      // would catch touches unseen.
      EXPECT_FALSE(close.gameObject().getComponent<Collider2D>()->enabled()) << who;
      // Back into the bar, which clears the floor for the next character's turn.
      carry(tw, *c, CharacterBarController::instance->arrayOfStandingPoints[7]->position());
      ASSERT_EQ(characterPlace(tw, *c), "bar") << who;
    }
    // Guards against a loop that skipped nearly everyone as out of sight and so checked little.
    EXPECT_GE(shown, 5) << scene;
    // After all the opening and closing of panels, no suspension of taps and drags may be left
    // behind.
    EXPECT_FALSE(EnableDisableItems::instance->isSuspended()) << scene;
  }
}
