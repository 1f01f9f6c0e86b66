// Nora, the friend visiting the living room: padlocked at first (grey, still, cannot be carried, her
// padlock in its colours), freed whole by a grown-up's right answer and a watched ad, and still free
// in the next run on the same settings file. A wrong answer frees nothing and plays no ad.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/ads_setup.h"
#include "ads/mob_ads_network.h"
#include "platform/animator.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/scoped_temp_dir.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "scenes/room_play.h"
#include "shell/ui_tap.h"
#include "ui/parental_gate.h"
#include "world/character_bar_controller.h"
#include "world/character_manager.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kLock = "LivingRoomGuestLock";

struct GuestVisit {
  explicit GuestVisit(std::unique_ptr<SettingsStore> settings = nullptr)
      : tw(AdPacing::Off, std::move(settings)) {
    EXPECT_TRUE(tw->loadSceneNow("7-Living Room"));
    CreateAdObjects(tw.world());
    tw.seconds(8);  // the camera's tour and the ads' start-up
    MobAdsNetwork::instance->HideBanner();
    tw.frames(1);
    GameObject* o = tw->find("Nora");
    nora = o ? o->getComponent<CharacterManager>() : nullptr;
  }

  void tapAt(Vec2 pixel) {
    tw->input().touchDown(0, pixel);
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(1);
  }
  void tapPadlock() { tapAt(pixelOf(tw, tw->find(kLock)->transform().position())); }
  // Answers the open check right, or with a digit it did not ask for first.
  void answer(bool right) {
    if (right) return passGate(tw);
    const std::vector<int> digits = gateDigitsFromPrompt(tw);
    ASSERT_FALSE(digits.empty());
    tapUi(tw, "GateKey" + std::to_string(digits[0] == 1 ? 2 : 1));
  }
  int adsShown() { return tw->ads().countCalls(ads::NetworkKind::Main, "show", {}); }

  // Whether Nora is locked, as a child sees it: grey and still, her padlock in its colours, nothing
  // in her hands' or face's reach, no emoji panel; and as a finger finds it: she stays put.
  void expectLocked(bool locked) {
    EXPECT_EQ(nora->isAllowToDrag, !locked);
    EXPECT_EQ(nora->gameObject().getComponent<Animator>()->enabled(), !locked);
    for (auto* s : nora->gameObject().getComponentsInChildren<SpriteRenderer>())
      if (s->gameObject().name != kLock && s->color.a > 0) {
        EXPECT_EQ(s->color == kGrey, locked) << s->gameObject().name;
      }
    if (GameObject* padlock = tw->find(kLock)) {
      EXPECT_NE(padlock->getComponent<SpriteRenderer>()->color, kGrey);
    }
    EXPECT_EQ(nora->arrayOfHands[0]->gameObject().activeSelf(), !locked);
    EXPECT_EQ(nora->mouth->gameObject().activeSelf(), !locked);
    EXPECT_EQ(nora->transform().child(2)->gameObject().getComponent<Collider2D>()->enabled(), !locked);

    const Vec3 before = nora->transform().position();
    const Vec3 grip = before + Vec3{0, 0.3f, 0};
    dragPixels(tw, pixelOf(tw, grip), pixelOf(tw, grip + Vec3{3, 0, 0}));
    tw.seconds(1);
    EXPECT_EQ(nora->transform().position() == before, locked) << "carried " << (locked ? "" : "not ");
    EXPECT_EQ(characterPlace(tw, *nora), "ground");
  }

  TestWorld tw;
  CharacterManager* nora = nullptr;
};

}  // namespace

TEST(LivingRoomGuest, StandsInTheRoomLockedUntilAGrownUpWatchesAnAdAndStaysFreeInTheNextRun) {
  const ScopedTempDir dir;
  const std::filesystem::path file = dir.path() / "settings.sqlite";
  {
    GuestVisit visit(SettingsStore::open(file));
    ASSERT_TRUE(visit.nora);
    EXPECT_FALSE(visit.nora->isInCharacterBar);
    visit.expectLocked(true);

    visit.tapPadlock();
    ASSERT_TRUE(ParentalGate::instance) << "the grown-up check comes first";
    EXPECT_EQ(visit.adsShown(), 0);
    visit.answer(true);
    visit.tw.seconds(7);  // the ad plays to its end, then the burst
    EXPECT_EQ(visit.adsShown(), 1);
    EXPECT_EQ(visit.tw->settings().getInt(kLock), 1);
    EXPECT_FALSE(visit.tw->find(kLock)) << "the padlock goes once the burst has ended";
    visit.expectLocked(false);

    // Freed, she may wait in the bar beside the family, on the point it keeps free.
    CharacterBarController::instance->characterPanelTransform->gameObject().getComponent<Button>()->click();
    visit.tw.seconds(1.1);
    const Vec3 grip = visit.nora->transform().position() + Vec3{0, 0.3f, 0};
    dragPixels(visit.tw, pixelOf(visit.tw, grip),
               pixelOf(visit.tw, CharacterBarController::instance->arrayOfStandingPoints.back()->position() +
                                     Vec3{0, 0.3f, 0}));
    EXPECT_EQ(characterPlace(visit.tw, *visit.nora), "bar");
    // ...and come out again; the room keeps her where she was left, for the next run below.
    dragPixels(visit.tw, pixelOf(visit.tw, visit.nora->transform().position() + Vec3{0, 0.3f, 0}),
               pixelOf(visit.tw, Vec3{-4.6f, -4.3f, 0}));
    visit.tw.seconds(1);
    EXPECT_EQ(characterPlace(visit.tw, *visit.nora), "ground");
  }
  GuestVisit nextRun(SettingsStore::open(file));
  ASSERT_TRUE(nextRun.nora) << "she is where she was left, on the floor";
  EXPECT_FALSE(nextRun.tw->find(kLock));
  nextRun.expectLocked(false);
}

TEST(LivingRoomGuest, AWrongAnswerAtTheCheckFreesNothingAndPlaysNoAd) {
  GuestVisit visit;
  visit.tapPadlock();
  visit.answer(false);
  visit.tw.seconds(7);
  EXPECT_EQ(visit.adsShown(), 0);
  EXPECT_NE(visit.tw->settings().getInt(kLock), 1);
  EXPECT_TRUE(visit.tw->find(kLock));
  visit.expectLocked(true);
}
