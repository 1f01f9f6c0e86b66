/*
 * Builds the loading screen the tests drive: a manager, a fader and a canvas whose children are
 * the two texts and the bars. The constructor wires them into the loading component and keeps
 * references, through which a test reads or sets them.
 */
#include "shell/loading_screen.h"

#include "core/game_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "shell/screen_fader.h"

namespace testing_support {

LoadingScreen::LoadingScreen(TestWorld& tw, int barCount) {
  platform::World& w = tw.world();
  // Lives until the constructor returns, so it also covers the bars and texts, which are handed
  // over only after the component was added.
  platform::World::ActivationBatch batch(w);
  w.createObject("GameManager").addComponent<GameManager>();
  w.createObject("Fader").addComponent<ScreenFader>();
  platform::GameObject& canvas = w.createObject("Canvas");
  canvas.addComponent<platform::Canvas>();
  auto ui = [&](const char* name) -> platform::GameObject& {
    platform::GameObject& o = w.createObject(name, &canvas.transform());
    o.addComponent<platform::RectTransform>();
    return o;
  };
  text = ui("Text").addComponent<platform::Text>();
  percent = ui("Percent").addComponent<platform::Text>();
  auto& loadingScene = canvas.addComponent<LoadingScene>();
  for (int i = 0; i < barCount; ++i) {
    auto& image = ui("Bar").addComponent<platform::Image>();
    image.type = platform::ImageType::Filled;
    bars.push_back(image);
    loadingScene.LoadingBar.push_back(image);
  }
  loadingScene.textComp = text;
  loadingScene.percentageText = percent;
  component = loadingScene;
  // The listener keeps `this`, so the screen must stay where it was built for as long as the world
  // starts scenes.
  w.addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
}

}  // namespace testing_support
