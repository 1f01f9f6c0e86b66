// The kitchen's recipe book: its panel is a bowl to fill with four ingredients. Each one picked
// drops into the bowl and gets its tick; with all four in, the OK button shows, and OK empties the
// bowl for the next recipe.
#include <array>
#include <string>

#include "activities/book_open.h"
#include "activities/pop_up_pickers.h"
#include "platform/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "scenes/panels_builder.h"
#include "ui/shell_ui.h"

namespace rooms {

namespace {
// Builds the book and its pop-up from one table of ingredients, then leaves the playing to
// BowlHandler. A loop over the table makes a button, a tick and a bowl picture for each row and
// appends them to three lists in the handler, so one index stands for the same ingredient in all
// three. The buttons' callbacks reach the handler through a Ref and pass that index on.
struct Ingredient {
  const char* name;
  const char* sprite;
  // Offset from kBowlAt, not a panel position: the apple's {-90, 40} puts it at {210, 20}.
  platform::Vec2 inTheBowl;
};
constexpr std::array<Ingredient, 4> kIngredients{{
    {"Apple", "kitchen/apple", {-90, 40}},
    {"Banana", "kitchen/banana", {-30, 70}},
    {"Strawberry", "kitchen/strawberry", {30, 40}},
    {"Grapes", "kitchen/grapes", {90, 70}},
}};
constexpr platform::Vec2 kBowlAt{300, -20};
}  // namespace

void AddKitchenPanels(RoomBuilder& room) {
  platform::World& world = room.world();
  platform::GameObject& book = PanelProp(room, {.name = "RecipeBook",
                                                .sprite = "panels/recipe_book",
                                                .position = {11, -4.3f, 0},
                                                .size = {1.2f, 1.2f},
                                                .order = 3});
  PopUp popUp = AddPopUp(room, {.name = "BowlPanel", .size = {1300, 760}});
  auto& opener = book.addComponent<book_open>();
  opener.book_panel = popUp.canvas;
  opener.clickSound = world.audio().clip("rustle");

  // The handler sits on the same canvas that the book is given as its book_panel.
  auto& bowl = popUp.canvas.addComponent<BowlHandler>();
  const platform::Ref<BowlHandler> h(bowl);
  bowl.popUp = popUp.canvas;
  // The bowl first: what is picked drops in over it.
  shell_ui::image(world, popUp.panel, "Bowl", "kitchen/bowl", {.at = kBowlAt, .size = {420, 300}});
  for (int i = 0; i < static_cast<int>(kIngredients.size()); ++i) {
    const Ingredient& ing = kIngredients[i];
    // Rows step down by 150 for buttons 130 high, leaving gaps of 20: y is 240, 90, -60 and -210.
    // A fifth ingredient would land at -360.
    const platform::Vec2 at{-420, 240.0f - 150 * i};
    // The callback copies i, since the loop variable changes and is gone by the time of a tap, and
    // does nothing if the Ref yields null.
    platform::Button& pick = shell_ui::button(world, popUp.panel, std::string("Pick") + ing.name, ing.sprite,
                                              {.at = at, .size = {130, 130}}, [h, i] {
                                                if (auto* b = h.get()) b->ButtonPressed(i);
                                              });
    bowl.selected_btns.emplace_back(pick.gameObject());
    platform::GameObject& tick = shell_ui::label(world, popUp.panel, std::string("Tick") + ing.name, "\u2713",
                                                 {.at = at + platform::Vec2{130, 0}, .size = {100, 100}}, 90)
                                     .gameObject();
    tick.setActive(false);
    bowl.ticks.emplace_back(tick);
    platform::GameObject& in =
        shell_ui::image(world, popUp.panel, std::string("InTheBowl") + ing.name, ing.sprite,
                        {.at = kBowlAt + ing.inTheBowl, .size = {130, 130}})
            .gameObject();
    // Hidden at the start like the tick, but still listed, so the indices stay in step.
    in.setActive(false);
    bowl.selected_images.emplace_back(in);
  }
  platform::Button& ok = shell_ui::button(
      world, popUp.panel, "BowlTick", "shell/pill_green",
      {.anchor = {0.5f, 0}, .at = {300, 90}, .size = {300, 120}},
      [h] {
        if (auto* b = h.get()) b->TickPressed();
      },
      "OK");
  // Starts hidden, as the bowl is empty when the panel is built.
  ok.gameObject().setActive(false);
  bowl.tick_btn = ok.gameObject();
}

}  // namespace rooms
