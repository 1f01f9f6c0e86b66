// The room selection screen. A row of big picture cards, one per room this build registers
// (scenes/room_registration.h), in a sideways scroll view with its bar below; the home button goes back to
// the main menu. The first visit ever scrolls the row once to show everything before the cards can be
// pressed.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/room_registration.h"
#include "scenes/settings_panel_builder.h"
#include "shell/scene_table.h"
#include "shell/selection_script.h"
#include "ui/shell_ui.h"

namespace {

// A card of 460 on a step of 540 leaves a gap of 80 between neighbours; the row's width and the
// cards' places below are both derived from these two.
constexpr platform::Vec2 kCardSize{460, 560};
constexpr float kCardStep = 540;
constexpr platform::Vec2 kViewSize{1760, 640};

void build(platform::World& world) {
  shell_ui::addManagers(world);
  platform::GameObject& canvas = shell_ui::canvas(world, "Canvas");
  platform::Transform& ui = canvas.transform();
  auto& selection = canvas.addComponent<Selection_Script>();
  platform::Ref<Selection_Script> ref = selection;
  // Makes the press action for a scene number, shared by the cards and the home button. It holds a
  // Ref and looks it up at the press, so a press after the script is gone does nothing.
  auto choose = [ref](int scene) {
    return [ref, scene] {
      if (auto* s = ref.get()) s->LevelSelection(scene);
    };
  };

  shell_ui::image(world, ui, "Background", "shell/menu_background", {.size = shell_ui::kFullScreenSize});
  platform::Image& ribbon = shell_ui::image(world, ui, "Title", "shell/title_ribbon",
                                            {.anchor = {0.5f, 1}, .at = {0, -130}, .size = {1200, 230}});
  shell_ui::label(world, ribbon.transform(), "TitleText", "Where shall we play?",
                  {.at = {0, 16}, .size = {1100, 160}}, 72, platform::Color::white());

  platform::GameObject& view =
      shell_ui::element(world, ui, "Scroll View", {.at = {0, -40}, .size = kViewSize});
  auto& scrollRect = view.addComponent<platform::ScrollRect>();
  scrollRect.vertical = false;
  platform::GameObject& viewport = shell_ui::fill(world, view.transform(), "Viewport");
  // Already in card order, so the index alone decides a card's place in the row.
  const std::vector<rooms::RoomEntry> places = rooms::registered();
  // One step for each card plus one more gap, which leaves 80 free at both ends. Three rooms give
  // 540 * 3 + 80 = 1700, which fits the view of 1760; four give 2240 and need scrolling.
  const float rowWidth = kCardStep * static_cast<float>(places.size()) + (kCardStep - kCardSize.x);
  platform::GameObject& content = shell_ui::element(world, viewport.transform(), "Content",
                                                    {.anchor = {0, 0.5f}, .size = {rowWidth, kViewSize.y}});
  // With anchor and pivot both on the left edge, the row starts at the viewport's left side and a
  // longer row grows to the right only.
  content.getComponent<platform::RectTransform>()->pivot = {0, 0.5f};

  platform::GameObject& bar = shell_ui::element(world, view.transform(), "Scrollbar Horizontal",
                                                {.anchor = {0.5f, 0}, .at = {0, -60}, .size = {1200, 44}});
  bar.addComponent<platform::Image>().sprite =
      platform::Sprite{.name = "shell/bar_back", .size = {12, 0.44f}};
  auto& scrollbar = bar.addComponent<platform::Scrollbar>();
  platform::GameObject& handle = shell_ui::fill(world, bar.transform(), "Handle");
  handle.addComponent<platform::Image>().sprite =
      platform::Sprite{.name = "shell/bar_fill", .size = {12, 0.44f}};
  // The scrollbar needs its handle, and the scroll view needs its content, viewport and bar, so
  // the wiring waits until all of them exist.
  scrollbar.handleRect = *handle.getComponent<platform::RectTransform>();
  scrollRect.content = *content.getComponent<platform::RectTransform>();
  scrollRect.viewport = *viewport.getComponent<platform::RectTransform>();
  scrollRect.horizontalScrollbar = scrollbar;

  for (size_t i = 0; i < places.size(); ++i) {
    const rooms::RoomEntry& p = places[i];
    // The centre of card i. With three rooms the first is at 540 * 0.5 + 40 = 310, so its left
    // edge is at 80; the last is at 1390 and its right edge at 1620, 80 short of the row's 1700.
    const float x = kCardStep * (static_cast<float>(i) + 0.5f) + (kCardStep - kCardSize.x) / 2;
    platform::Button& card =
        shell_ui::button(world, content.transform(), std::string(p.caption) + "Card", "shell/card",
                         {.anchor = {0, 0.5f}, .at = {x, 0}, .size = kCardSize}, choose(p.number), "",
                         shell_ui::ButtonSound::Own);  // the selection whoosh
    card.interactable = false;                         // until the first-time scroll has shown the whole row
    card.disabledColor = {0.85f, 0.85f, 0.85f, 1};     // locked cards stay solid, only a little greyer
    // The picture lies over the card and must let touches through, or a press on it would miss the
    // card's button.
    shell_ui::image(world, card.transform(), std::string(p.caption) + "Icon", p.icon,
                    {.at = {0, 60}, .size = {340, 340}})
        .raycastTarget = false;
    shell_ui::label(world, card.transform(), std::string(p.caption) + "Caption", p.caption,
                    {.anchor = {0.5f, 0}, .at = {0, 80}, .size = {440, 100}}, 60);
    // These lists run in parallel: entry i of each belongs to the same card, so they must be
    // filled together and in the same order.
    selection.levelHandler.push_back(card.gameObject());
    selection.interactableObj.push_back(card.gameObject());
    selection.levels.push_back(p.number);
  }

  platform::Button& home = shell_ui::button(world, ui, "MenuButton", "shell/button_home",
                                            {.anchor = {1, 1}, .at = {-120, -120}, .size = {180, 180}},
                                            choose(SceneTable::kMainMenu), "", shell_ui::ButtonSound::Own);
  // Added after the loop, so the cards keep the same indexes in levelHandler and levels; the home
  // button is the one extra entry at the end and has no level number.
  selection.levelHandler.push_back(home.gameObject());
  selection.scroll = view;
  selection.levelSelection = world.audio().clip("whoosh");
  // The panel has to be built before the next line, which looks up the button that
  // addSettingsPanel creates under this name and uses the result unchecked.
  scenes::SettingsPanelBuilder::addSettingsPanel(world, {.look = scenes::SettingsLook::Sliders});
  selection.settingBtn = *world.find("SettingsButton");
}

// Constructed during static initialisation, which is how the scene table learns of this screen
// without a call from elsewhere.
const NumberedScene registration(SceneTable::kSelection, "1-Selection", build);

}  // namespace
