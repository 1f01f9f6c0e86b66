// The living room's camera and photo album. The album's panel chooses what the camera sees (the
// picture on its screen); a tap on the camera flashes and hangs that photo on the wall over the
// sofa, in place of the one before.
#include <array>
#include <string>

#include "activities/book_open.h"
#include "activities/photo_frames.h"
#include "activities/pop_up_pickers.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "scenes/panels_builder.h"
#include "scenes/particle_effect.h"
#include "ui/shell_ui.h"

namespace rooms {

namespace {

// Builds the camera, the album and the picker pop-up, then makes a screen sprite, a framed wall
// picture and a choice button for each subject in one table. Position alone ties these sets
// together: entry i of shutter.pics, picker.selected_btns and picker.selected_images comes from
// kSubjects[i], and button i passes the same i to ButtonPressed. The closing ButtonPressed(0)
// comes after the loop, when all three lists are full.
struct Subject {
  const char* name;
  const char* sprite;
};
constexpr std::array<Subject, 3> kSubjects{{
    {"Duck", "living_room/duck"},
    {"Robot", "living_room/robot"},
    {"Plant", "living_room/plant"},
}};
// The camera, its flash and its screen pictures are all placed from this point, so changing it
// moves them together.
constexpr platform::Vec3 kCameraAt{10.9f, -2.3f, 0};
// All the photos share this one spot, so no more than one should be active at a time.
constexpr platform::Vec3 kWallPhotoAt{-4.5f, 1.6f, 0};

// The system stays quiet until it is played: it neither starts on awake nor emits over time, and
// its 24 particles come in one burst. Sorting order 10 puts them over the camera (3) and its
// screen picture (4).
platform::ParticleSystem& flashAt(platform::World& world, platform::Vec3 at) {
  return particle_effect::make(world, "CameraFlash", {.at = at},
                               {.playOnAwake = false,
                                .loop = false,
                                .duration = 0.15f,
                                .emissionRate = 0,
                                .burstCount = 24,
                                .startSpeed = 3,
                                .startLifetime = 0.35f,
                                .startSize = 0.35f,
                                .coneAngle = 180,
                                .startColor = {1, 1, 1, 0.9f},
                                .rendering = {.sortingOrder = 10}});
}

}  // namespace

void AddLivingRoomPanels(RoomBuilder& room) {
  platform::World& world = room.world();
  platform::GameObject& camera = PanelProp(
      room,
      {.name = "PhotoCamera", .sprite = "panels/camera", .position = kCameraAt, .size = {2, 2}, .order = 3});
  auto& shutter = camera.addComponent<Photo_Click>();
  shutter.clickSound = world.audio().clip("click");
  // The flash sits up and to the left of the camera's centre, at (10.4, -1.95).
  shutter.flash = flashAt(world, kCameraAt + platform::Vec3{-0.5f, 0.35f, 0});

  platform::GameObject& album = PanelProp(room, {.name = "PhotoAlbum",
                                                 .sprite = "panels/album",
                                                 .position = {1.9f, -4.5f, 0},
                                                 .size = {1.2f, 1.2f},
                                                 .order = 3});
  PopUp popUp = AddPopUp(room, {.name = "PhotoPickerPanel", .size = {1200, 600}});
  auto& opener = album.addComponent<book_open>();
  // The album opens the same canvas that carries the picker and that picker.popUp points to; all
  // three must stay the same object.
  opener.book_panel = popUp.canvas;
  opener.clickSound = world.audio().clip("rustle");
  auto& picker = popUp.canvas.addComponent<PopUp_Handler>();
  // The click handlers outlive this function, so they copy h and test get() before each call.
  const platform::Ref<PopUp_Handler> h(picker);
  picker.popUp = popUp.canvas;

  for (int i = 0; i < static_cast<int>(kSubjects.size()); ++i) {
    const Subject& s = kSubjects[i];
    // On the camera's screen: what it sees.
    const std::string seen = std::string("CameraSees") + s.name;
    platform::GameObject& onScreen = room.sprite({.name = seen.c_str(),
                                                  .sprite = s.sprite,
                                                  .position = kCameraAt + platform::Vec3{0.3f, 0.3f, 0},
                                                  .size = {0.5f, 0.5f},
                                                  .order = 4});
    // As a child of the camera, the picture goes wherever the camera goes.
    onScreen.transform().setParent(&camera.transform());
    // On the wall: the photo it took.
    const std::string taken = std::string("WallPhoto") + s.name;
    platform::GameObject& photo = room.sprite({.name = taken.c_str(),
                                               .sprite = "panels/photo_frame",
                                               .position = kWallPhotoAt,
                                               .size = {2, 1.7f},
                                               .order = 1});
    const std::string inside = taken + "Picture";
    // The picture is drawn over its frame (2 against 1) and leaves a border of 0.45 at the sides
    // and 0.3 above and below. Being a child of the frame, it is shown and hidden with it.
    room.sprite({.name = inside.c_str(),
                 .sprite = s.sprite,
                 .position = kWallPhotoAt,
                 .size = {1.1f, 1.1f},
                 .order = 2})
        .transform()
        .setParent(&photo.transform());
    photo.setActive(false);
    shutter.pics.emplace_back(photo);

    // The x positions come out as -340, 0 and 340. A fourth subject would land at 680, outside a
    // panel 1200 wide.
    platform::Button& choice = shell_ui::button(world, popUp.panel, std::string("Choose") + s.name, s.sprite,
                                                {.at = {-340.0f + 340 * i, 30}, .size = {260, 260}}, [h, i] {
                                                  if (auto* p = h.get()) p->ButtonPressed(i);
                                                });
    picker.selected_btns.emplace_back(choice.gameObject());
    picker.selected_images.emplace_back(onScreen);
  }
  shell_ui::button(
      world, popUp.panel, "PhotoPickerTick", "shell/pill_green",
      {.anchor = {0.5f, 0}, .at = {0, 90}, .size = {300, 120}},
      [h] {
        if (auto* p = h.get()) p->TickPressed();
      },
      "OK");
  // Starts the picker on the first subject, Duck.
  picker.ButtonPressed(0);
}

}  // namespace rooms
