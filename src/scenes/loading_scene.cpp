// "LoadingScene": the screen between two scenes. A sky with the house, the typed message, a wide
// bar filling from the left and its percentage.
#include "shell/loading_scene.h"

#include "platform/scene_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "ui/shell_ui.h"

namespace {

// Lays out the canvas from back to front, then hands the message, the bar and the percentage to a
// LoadingScene component on that canvas. The message starts empty and the bar at zero, matching
// the "0%" label.
void build(platform::World& world) {
  shell_ui::addManagers(world);
  platform::GameObject& canvas = shell_ui::canvas(world, "Canvas");
  platform::Transform& ui = canvas.transform();
  shell_ui::image(world, ui, "Background", "shell/loading_background", {.size = shell_ui::kFullScreenSize});

  platform::Text& message =
      shell_ui::label(world, ui, "LoadingText", "", {.at = {-60, 60}, .size = {760, 260}}, 88);
  message.alignment = platform::TextAnchor::MiddleLeft;

  shell_ui::image(world, ui, "BarBack", "shell/bar_back", {.at = {0, -220}, .size = {1240, 120}});
  platform::Image& bar =
      shell_ui::image(world, ui, "Bar", "shell/bar_fill", {.at = {0, -220}, .size = {1240, 120}});
  // A filled image shows only the share given by fillAmount: 0 hides the bar, and 0.5 would show
  // the left or right half of its 1240 units.
  bar.type = platform::ImageType::Filled;
  bar.fillMethod = platform::FillMethod::Horizontal;
  bar.fillAmount = 0;
  platform::Text& percent =
      shell_ui::label(world, ui, "Percentage", "0%", {.at = {0, -220}, .size = {400, 110}}, 64);

  auto& loading = canvas.addComponent<LoadingScene>();
  loading.textComp = message;
  loading.LoadingBar = {bar};
  loading.percentageText = percent;
}

// Constructed during static initialisation, which ties the scene's name to build.
const platform::SceneRegistration registration(LoadingScene::kSceneName, build);

}  // namespace
