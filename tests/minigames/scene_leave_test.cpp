#include "minigames/frame/scene_leave.h"

#include <gtest/gtest.h>

#include <functional>

#include "ads/ads_calling_script.h"
#include "core/game_manager.h"
#include "core/named_scene.h"
#include "shell/loading_scene.h"
#include "shell/screen_fader.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

class Host : public platform::Behaviour {
  PLATFORM_COMPONENT(Host)
};

struct Leaving {
  Leaving() {
    platform::World::ActivationBatch batch(tw.world());
    tw->createObject("GameManager").addComponent<GameManager>();
    tw->createObject("Fader").addComponent<ScreenFader>();
    host = tw->createObject("Host").addComponent<Host>();
    LoadingScene::SceneNumber = -1;
    tw->addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
  }
  // Where the load went: a scene loaded at once, or the number handed to the loading screen.
  std::string where() const {
    if (LoadingScene::SceneNumber >= 0) return "#" + std::to_string(LoadingScene::SceneNumber);
    return started.empty() ? "" : started.back();
  }
  TestWorld tw{testing_support::AdPacing::Off};
  platform::Ref<Host> host;
  std::vector<std::string> started;
};

const std::string kUnknown = "error: no scene is named \"";

}  // namespace

// Each way out of the mini-games: 0.8 s waits, the fader's 0.8 s, then the target; the interstitial
// armed first, just before the load, or not at all. A name that no scene of this build has ends in
// the games hub with one error line.
TEST(SceneLeave, EachMiniGameLeaveWaitsArmsAndLoadsItsTarget) {
  namespace m = mini_game_leaves;
  struct Case {
    const char* routine;
    std::function<SceneLeave()> leave;
    int waits;
    bool armedAtOnce, armedAtLoad;
    std::string where;
    bool unknownName;
  };
  const Case cases[] = {
      {"bird GoBack (empty name)", [] { return m::bird_shooting::GoBack(); }, 1, false, false,
       NamedScene::kGamesHub, true},
      {"bird GoBackToSelectionScene", [] { return m::bird_shooting::GoBackToSelectionScene(); }, 1, false,
       false, "6-Play Ground", false},
      {"bird ReopenScene", [] { return m::bird_shooting::ReopenScene(); }, 1, false, false,
       "11. Bird Shooting Scene", false},
      {"bird NextScene", [] { return m::bird_shooting::NextScene(7); }, 1, false, false, "#7", false},
      {"darts GoBackMethod", [] { return m::darts::GoBackMethod(); }, 1, false, true, NamedScene::kGamesHub,
       false},
      {"darts GoBackToSelectionScene", [] { return m::darts::GoBackToSelectionScene(); }, 1, false, false,
       NamedScene::kGamesHub, false},
      {"fishing GoBack", [] { return m::fishing::GoBack(); }, 2, true, true, "#0", false},
      {"fishing ReopenScene", [] { return m::fishing::ReopenScene(); }, 2, false, false, "13. Fishing Scene",
       false},
      {"claw PLay", [] { return m::claw_machine::PLay(); }, 1, false, false, "#12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    Leaving f;
    f.host->startRoutine(SceneLeave::Run(c.leave()));
    EXPECT_EQ(GameManager::showAds, c.armedAtOnce);
    f.tw.seconds(0.8 * c.waits + 0.75);
    EXPECT_EQ(f.where(), "");
    EXPECT_EQ(GameManager::showAds, c.armedAtOnce);
    f.tw.seconds(0.1);
    EXPECT_EQ(f.where(), c.where);
    EXPECT_EQ(GameManager::showAds, c.armedAtLoad);
    int unknown = 0;
    for (const std::string& line : f.tw.logLines()) unknown += line.starts_with(kUnknown);
    EXPECT_EQ(unknown, c.unknownName ? 1 : 0);
  }
}

TEST(SceneLeave, AChangeByAnUnknownNameGoesToTheHubNotToABlackScreen) {
  for (const std::string name : {"", "No Such Scene"}) {
    Leaving f;
    f.host->gameObject().addComponent<AdsCallingScript>().ChangeScene(name);
    f.tw.frames();
    EXPECT_EQ(f.started, std::vector<std::string>{NamedScene::kGamesHub}) << name;
    EXPECT_TRUE(f.tw.logged(kUnknown + name + "\"; going to \"" + NamedScene::kGamesHub + "\"")) << name;
  }
}
