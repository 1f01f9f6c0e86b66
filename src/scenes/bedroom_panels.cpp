// The bedroom's story book and photo frame. The story book opens on its cover; a tap on the cover
// opens it, and the tabs of its left page choose the picture of the right page. The photo frame
// over the bed shows the family's duck; a tap shows that photo big.
#include <array>
#include <string>

#include "activities/book_open.h"
#include "activities/photo_frames.h"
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

struct Picture {
  const char* name;
  const char* sprite;
};
// The order matters to both panels: an entry's index links its tab to its page, and entry 0 is
// both the page picked at build time and the picture visible in the frame.
constexpr std::array<Picture, 3> kPictures{{
    {"Duck", "bedroom/duck"},
    {"Rocket", "bedroom/rocket"},
    {"Clock", "bedroom/alarm_clock"},
}};

// The prop's book_open points at the pop-up's canvas, and the PopUp_Handler on that canvas points
// at the two views sharing the panel: the cover in `open` and the pages in `close`. The buttons
// reach the handler through a Ref.
void addStoryBook(RoomBuilder& room) {
  platform::World& world = room.world();
  platform::GameObject& book = PanelProp(room, {.name = "StoryBook",
                                                .sprite = "panels/story_book",
                                                .position = {-4.6f, -4.5f, 0},
                                                .size = {1.4f, 1.05f},
                                                .order = 3});
  PopUp popUp = AddPopUp(room, {.name = "StoryBookPanel", .size = {1400, 860}});
  auto& opener = book.addComponent<book_open>();
  opener.book_panel = popUp.canvas;
  opener.clickSound = world.audio().clip("rustle");

  auto& handler = popUp.canvas.addComponent<PopUp_Handler>();
  // The button callbacks outlive this function, so each copies this Ref and does nothing when
  // get() returns null.
  const platform::Ref<PopUp_Handler> h(handler);
  handler.popUp = popUp.canvas;
  handler.open =
      shell_ui::button(world, popUp.panel, "BookCover", "panels/story_book", {.size = {700, 520}}, [h] {
        if (auto* p = h.get()) p->OpenBook();
      }).gameObject();
  platform::GameObject& pages = shell_ui::element(world, popUp.panel, "BookPages", {.size = {1400, 860}});
  handler.close = pages;
  for (int i = 0; i < static_cast<int>(kPictures.size()); ++i) {
    const Picture& p = kPictures[i];
    // Tabs run down the left at y 220, 0 and -220; being 180 high, they leave gaps of 40. The
    // callback copies i, so each tab keeps its own index after the loop moves on.
    platform::Button& tab = shell_ui::button(world, pages.transform(), std::string("Tab") + p.name, p.sprite,
                                             {.at = {-420, 220.0f - 220 * i}, .size = {180, 180}}, [h, i] {
                                               if (auto* handler = h.get()) handler->ButtonPressed(i);
                                             });
    // Each pass adds one tab here and one page below, so both lists share the index that the tab
    // hands to ButtonPressed.
    handler.selected_btns.emplace_back(tab.gameObject());
    platform::GameObject& page = shell_ui::image(world, pages.transform(), std::string("Page") + p.name,
                                                 p.sprite, {.at = {260, 0}, .size = {520, 520}})
                                     .gameObject();
    handler.selected_images.emplace_back(page);
  }
  shell_ui::button(
      world, pages.transform(), "BookTick", "shell/pill_green",
      {.anchor = {0.5f, 0}, .at = {0, 90}, .size = {300, 120}},
      [h] {
        if (auto* p = h.get()) p->TickPressed();
      },
      "OK");
  // Has to come after the loop, when both lists hold an entry 0 to select.
  handler.ButtonPressed(0);
  // Tabs, pages and the tick button are children of this object, so they all start hidden with it
  // and the cover shows alone.
  pages.setActive(false);
}

// Each picture gets a small sprite in the frame and a separate pop-up with the big view. The small
// ones lie on the same spot as the frame, with order 2 against its 1.
void addPhotoFrame(RoomBuilder& room) {
  platform::World& world = room.world();
  platform::GameObject& frame = PanelProp(room, {.name = "PhotoFrame",
                                                 .sprite = "panels/photo_frame",
                                                 .position = {-5.2f, 2.4f, 0},
                                                 .size = {2, 1.7f},
                                                 .order = 1});
  auto& photos = frame.addComponent<PhotoPickerBtn>();
  photos.clickSound = world.audio().clip("pop");
  for (int i = 0; i < static_cast<int>(kPictures.size()); ++i) {
    const Picture& p = kPictures[i];
    const std::string framed = std::string("Framed") + p.name;
    platform::GameObject& small = room.sprite({.name = framed.c_str(),
                                               .sprite = p.sprite,
                                               .position = {-5.2f, 2.4f, 0},
                                               .size = {1.1f, 1.1f},
                                               .order = 2});
    small.transform().setParent(&frame.transform());
    // The duck, at index 0, starts visible; the rocket and the clock are built inactive, since all
    // three would otherwise overlap.
    small.setActive(i == 0);
    PopUp view = AddPopUp(room, {.name = std::string("Photo") + p.name + "View", .size = {900, 900}});
    shell_ui::image(world, view.panel, std::string("Photo") + p.name, p.sprite, {.size = {640, 640}});
    // Canvases go in by kPictures order, the same order in which the small sprites became children
    // of the frame, so index 1 is the rocket in both.
    photos.pics.emplace_back(view.canvas);
  }
}

}  // namespace

// The two panels share just the picture table; neither needs the other to be built first.
void AddBedroomPanels(RoomBuilder& room) {
  addStoryBook(room);
  addPhotoFrame(room);
}

}  // namespace rooms
