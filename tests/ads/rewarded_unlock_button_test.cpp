// The living room's lock buttons end to end: the grown-up check (switchable in the families
// configuration), the rewarded ad, and the friendly "not now" when there is no ad.
#include "ads/rewarded_unlock_button.h"

#include <gtest/gtest.h>

#include "ads/ad_fixture.h"
#include "ads/ads_setup.h"
#include "core/families_config.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "ui/parental_gate.h"

using platform::ads::NetworkKind;
using testing_support::AdFixture;

namespace {

// Each flow is a fresh run of the living room with a one-second main-network ad that may be closed
// after half a second. The arguments pick the three things that decide a tap's outcome: the
// grown-up check, the connection, and whether the network has an ad to give.
struct LockFlow : AdFixture {
  explicit LockFlow(bool grownUpCheck, bool online = true, bool fill = true) {
    Families().grownUpBeforeRewardedUnlock = grownUpCheck;
    set(NetworkKind::Main, "length", "1");
    set(NetworkKind::Main, "close-after", "0.5");
    if (!fill) set(NetworkKind::Main, "fill", "no");
    setOnline(online);
    EXPECT_TRUE(tw->loadSceneNow("7-Living Room"));
    CreateAdObjects(tw.world());
    tw.seconds(8);  // the camera's tour and the ads' start-up
    MobAdsNetwork::instance->HideBanner();
    tw.frames(1);
  }
  // The press and the release get a frame each, so the button sees a full tap. A missing object
  // fails the test but only leaves this method, and the caller goes on.
  void tap(const std::string& name) {
    platform::GameObject* o = tw->find(name);
    ASSERT_TRUE(o) << name;
    tw->input().touchDown(0, tw->eventSystem().rectCenter(*o));
    tw.frames(1);
    tw->input().touchUp(0);
    tw.frames(1);
  }
  // Answers the open check right (or with a digit it did not ask for first).
  void answer(bool right) {
    ParentalGate* gate = ParentalGate::instance.get();
    ASSERT_TRUE(gate);
    // This is the flow's own copy of the digits, so the loop below does not depend on the gate
    // while the taps change it.
    const std::vector<int> digits = gate->sequence();
    if (!right) {
      // Picks the lowest digit from 1 that is not the first one asked: 2 when the sequence begins
      // with 1, otherwise 1.
      int wrong = 1;
      while (wrong == digits[0]) ++wrong;
      tap("GateKey" + std::to_string(wrong));
      return;
    }
    for (int d : digits) tap("GateKey" + std::to_string(d));
  }
  bool lampUnlocked() { return tw->settings().getInt("LivingRoomLampLock") == 1; }
  // Looks through every start recorded so far, so a clip that has already ended still counts.
  bool soundPlayed(const std::string& clip) {
    for (const auto& s : tw->audio().recording()->starts())
      if (s.clip == clip) return true;
    return false;
  }
};

TEST(RewardedUnlockButton, AGrownUpsRightAnswerAndAWatchedAdUnlockTheLamp) {
  for (bool check : {true, false}) {
    SCOPED_TRACE(check);
    LockFlow f(check);
    f.tap("LivingRoomLampLock");
    EXPECT_EQ(bool(ParentalGate::instance), check);
    EXPECT_EQ(f.calls(NetworkKind::Main, "show"), check ? 0 : 1) << "no ad before the check";
    if (check) f.answer(true);
    f.tw.frames(2);
    EXPECT_TRUE(f.ads.presenter().showing());
    // Long enough for the one-second ad to run out and its reward to arrive.
    f.tw.seconds(1.5);
    EXPECT_TRUE(f.lampUnlocked());
    EXPECT_TRUE(f.soundPlayed("cheer"));
    f.tw.seconds(2);  // the burst ends, the padlock goes
    EXPECT_FALSE(f.tw->find("LivingRoomLampLock"));
    auto* lamp = f.tw->find("LampButton")->getComponent<platform::Button>();
    EXPECT_TRUE(lamp->enabled() && lamp->interactable);
    // Only the tapped lock may open; the music lock in the same room keeps its state.
    EXPECT_NE(f.tw->settings().getInt("LivingRoomMusicLock"), 1);
  }
}

TEST(RewardedUnlockButton, AWrongAnswerOrNoAdUnlocksNothing) {
  struct Case {
    const char* name;
    bool online, fill, rightAnswer;
    bool notNow;  // the padlock shakes with its soft sound
  };
  // Each case breaks one link of the chain. A wrong answer ends it quietly at the gate, while a
  // right answer with no ad to show gets the padlock's refusal.
  for (const Case& c : {Case{"wrong answer", true, true, false, false},
                        Case{"offline", false, true, true, true}, Case{"no fill", true, false, true, true}}) {
    SCOPED_TRACE(c.name);
    LockFlow f(true, c.online, c.fill);
    f.tap("LivingRoomLampLock");
    f.answer(c.rightAnswer);
    f.tw.seconds(3);
    EXPECT_FALSE(f.lampUnlocked());
    // Zero also when offline or without fill: the missing ad is noticed before the network is
    // asked to show one.
    EXPECT_EQ(f.calls(NetworkKind::Main, "show"), 0);
    EXPECT_TRUE(f.tw->find("LivingRoomLampLock"));
    EXPECT_EQ(f.soundPlayed("thud"), c.notNow);
    EXPECT_EQ(f.tw.logged("Lock LivingRoomLampLock: no ad to unlock it now"), c.notNow);
  }
}

}  // namespace
