// A living room wider and taller than the screen. On entering, the camera tours
// the whole room (an animation event on the camera starts CameraController1's tour half a second
// in); after it the room pans on both axes. Toys can be carried to the sofa, the toy box, the
// high shelf or the floor; the family waits in the character bar and can sit on the sofa, and a
// yo-yo hangs on its string from under the high shelf. Two UI buttons (music, lamp) are locked by
// default: each carries a padlock whose name is its unlock key in the settings store; a grown-up
// opens it with a watched rewarded ad (ItemUnlockingScript, RewardedUnlockButton).
//
// Layout (world units): the room spans x -14..14 and y -8..8, and the tour ends with the camera at
// the origin, so everything to play with stands within y -5..5. The floor's top edge is at y -2.7;
// things dropped above the room settle at the floor's y (-4).
#include <memory>

#include "ads/rewarded_unlock_button.h"
#include "core/enable_disable_items.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "scenes/panels_builder.h"
#include "scenes/room.h"
#include "scenes/room_locks.h"
#include "scenes/room_registration.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"
#include "world/camera_controller1.h"

namespace {

using platform::Vec2;
using rooms::AreaDef;
using rooms::ItemDef;
using rooms::SpriteDef;

const std::vector<SpriteDef> kFurniture{
    {.name = "Rug", .sprite = "living_room/rug", .position = {3, -4.1f, 0}, .size = {8, 1.6f}, .order = 0},
    {.name = "FloorLamp",
     .sprite = "living_room/floor_lamp",
     .position = {-11, -2.9f, 0},
     .size = {1.6f, 4},
     .order = 1},
    {.name = "LampGlow",
     .sprite = "living_room/lamp_glow",
     .position = {-11, -1.5f, 0},
     .size = {4, 4},
     .order = 3},
    {.name = "Sofa",
     .sprite = "living_room/sofa",
     .position = {-4.5f, -3.1f, 0},
     .size = {7, 3.5f},
     .order = 2},
    {.name = "ToyChest",
     .sprite = "living_room/toy_box",
     .position = {8.5f, -3.9f, 0},
     .size = {3, 2.2f},
     .order = 2},
    {.name = "Plant",
     .sprite = "living_room/plant",
     .position = {12.3f, -3.7f, 0},
     .size = {1.6f, 2.4f},
     .order = 1},
    {.name = "HighShelf", .sprite = "kitchen/shelf", .position = {2.8f, 3, 0}, .size = {4.5f, 1}, .order = 2},
};

const std::vector<AreaDef> kAreas{
    {.name = "SofaSeat",
     .furniture = "Sofa",
     .position = {-4.5f, -2.3f, 0},
     .size = {5.6f, 2},
     .points = {{-1.6f, -0.55f}, {0, -0.55f}, {1.6f, -0.55f}},
     .sounds = {"place_soft"}},
    // Toys in the chest draw behind its front and peek out over the lid.
    {.name = "ToyBox",
     .furniture = "ToyChest",
     .position = {8.5f, -2.9f, 0},
     .size = {3, 2},
     .points = {{-0.8f, -0.2f}, {0, -0.1f}, {0.8f, -0.2f}},
     .sounds = {"place"},
     .manualOrder = 1},
    {.name = "ShelfTop", .furniture = "HighShelf", .position = {2.8f, 3.95f, 0}, .size = {4.4f, 1.2f}},
};

const std::vector<const char*> kToys{"SofaSeat", "ToyBox", "ShelfTop"};

const std::vector<ItemDef> kItems{
    {.name = "Duck",
     .sprite = "living_room/duck",
     .size = {1.2f, 1.2f},
     .areas = kToys,
     .in = "SofaSeat",
     .point = 0,
     .sounds = {"balloon_squeak"}},
    {.name = "Rocket",
     .sprite = "living_room/rocket",
     .size = {1.3f, 1.3f},
     .areas = kToys,
     .in = "ShelfTop",
     .at = {0.8f, 0, 0},
     .sounds = {"whoosh"}},
    {.name = "BlockYellow",
     .sprite = "living_room/block_yellow",
     .size = {1, 1},
     .areas = kToys,
     .in = "ToyBox",
     .point = 1},
    {.name = "Robot",
     .sprite = "living_room/robot",
     .size = {1.4f, 1.4f},
     .areas = kToys,
     .at = {1, -3.9f, 0}},
    {.name = "BlockRed",
     .sprite = "living_room/block_red",
     .size = {1, 1},
     .areas = kToys,
     .at = {3.2f, -4.3f, 0}},
    {.name = "BlockBlue",
     .sprite = "living_room/block_blue",
     .size = {1, 1},
     .areas = kToys,
     .at = {4.6f, -4, 0}},
};

// A round button in the top right corner of the screen (reference 1920 x 1080), with its padlock:
// button / holder / lock. The lock's name is the settings key that unlocks the button.
struct LockedButtonDef {
  const char* name;
  const char* sprite;
  const char* lock;
  float right;  // distance of the button's right edge from the screen's, reference pixels
};

// Left of the map button in the top right corner.
const std::vector<LockedButtonDef> kButtons{
    {.name = "MusicButton",
     .sprite = "living_room/button_music",
     .lock = "LivingRoomMusicLock",
     .right = 260},
    {.name = "LampButton", .sprite = "living_room/button_lamp", .lock = "LivingRoomLampLock", .right = 480},
};

platform::RectTransform& rect(platform::GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& r = o.addComponent<platform::RectTransform>();
  r.anchorMin = r.anchorMax = r.pivot = anchor;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

platform::GameObject& lockedButton(platform::World& world, platform::Transform& canvas,
                                   const LockedButtonDef& def) {
  platform::GameObject& b = world.createObject(def.name, &canvas);
  rect(b, {1, 1}, {-def.right, -40}, {180, 180});
  b.addComponent<platform::Image>().sprite = platform::Sprite{.name = def.sprite};
  b.addComponent<platform::Button>();
  b.addComponent<platform::Animator>();
  platform::GameObject& holder = world.createObject(std::string(def.name) + "Lock", &b.transform());
  rect(holder, {0.5f, 0.5f}, {0, 0}, {180, 180});
  platform::GameObject& lock = world.createObject(def.lock, &holder.transform());
  lock.tag = tags::lock;
  rect(lock, {1, 0}, {20, -20}, {96, 96});
  lock.addComponent<platform::Image>().sprite = platform::Sprite{.name = "living_room/padlock"};
  auto& unlock = lock.addComponent<RewardedUnlockButton>();
  platform::Ref<RewardedUnlockButton> pressed = unlock;
  lock.addComponent<platform::Button>().onClick.push_back([pressed] {
    if (RewardedUnlockButton* u = pressed.get()) u->Pressed();
  });
  return b;
}

// Half a second after the room appears the camera's animator calls CameraAnimation.
std::shared_ptr<const platform::AnimatorController> openingTourTrigger() {
  auto clip = std::make_shared<platform::AnimationClip>(platform::AnimationClip{
      .name = "OpeningTour", .length = 0.5f, .events = {{.time = 0.5f, .operation = "CameraAnimation"}}});
  return std::make_shared<platform::AnimatorController>(
      platform::AnimatorController{.name = "LivingRoomCamera", .clips = {clip}});
}

// The locked buttons, and the camera's opening tour and pan (CameraController1).
void addTourAndButtons(rooms::RoomBuilder& room) {
  platform::World& world = room.world();

  platform::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<platform::Canvas>();

  platform::GameObject& camera = room.camera();
  auto& controller = camera.addComponent<CameraController1>();
  controller.bg = room.named("Background")->transform();
  controller.myCanvas = canvas;
  ItemUnlockingScript& unlocking = rooms::Unlocking(room);
  for (const LockedButtonDef& def : kButtons) {
    platform::GameObject& button = lockedButton(world, canvas.transform(), def);
    controller.myButtons.push_back(button);
    room.suspension().buttons.push_back(button);
    platform::GameObject& lock = *world.find(def.lock);
    lock.getComponent<RewardedUnlockButton>()->unlocking = unlocking;
    room.suspension().buttons.push_back(lock);
    unlocking.lockButton.push_back(lock);
    unlocking.toUnlockItem.push_back(button);
  }
  auto& tour = camera.addComponent<platform::Animator>();
  tour.controller = openingTourTrigger();
  tour.playOnEnable = "OpeningTour";

  // What the buttons do once they are unlocked.
  platform::Ref<platform::GameObject> glow = room.named("LampGlow");
  glow->setActive(false);
  auto& lamp = *world.find("LampButton")->getComponent<platform::Button>();
  shell_ui::addClick(lamp);  // the music button has its bell
  lamp.onClick.push_back([glow] {
    if (platform::GameObject* g = glow.get()) g->setActive(!g->activeSelf());
  });
  platform::AudioClipRef bell = world.audio().clip("bell");
  world.find("MusicButton")->getComponent<platform::Button>()->onClick.push_back([bell] {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(bell);
  });
}

// The family on the sofa with the toys, a visiting friend, and the yo-yo on its string.
const characters::CastDef kCast{
    .seats = {"SofaSeat"},
    .holdables = {"Duck", "Rocket", "BlockYellow", "Robot", "BlockRed", "BlockBlue"},
    .props =
        characters::familyProps({-1.2f, -4.2f, 0}, {6, -4.4f, 0}, {-8, -4.3f, 0}, {"ShelfTop", "ToyBox"}),
    // The peg under the high shelf, the hook on the right wall; the carried yo-yo stays in the box.
    .toyOnAThread = characters::ThreadToyDef{.pegAt = {1.2f, 2.35f, 0},
                                             .toyAt = {1.2f, 0.2f, 0},
                                             .hookAt = {7, 1.2f, 0},
                                             .minX = -3,
                                             .maxX = 8,
                                             .minY = -2,
                                             .maxY = 2.2f},
    // A friend visits in front of the sofa, padlocked until a grown-up opens the lock with a watched ad.
    .guests = {{.name = "Nora", .at = {-4.6f, -4.6f, 0}, .lock = "LivingRoomGuestLock"}},
};

const rooms::RoomDef kRoom{
    .background = {.sprite = "living_room/background", .size = {28, 16}},
    .camera = rooms::CameraDef::Still,
    .floorPosition = {0, -4, 0},
    .floorSize = {28, 5.3f},
    .floorOffset = {0, -1.35f},
    .furniture = kFurniture,
    .areas = kAreas,
    .items = kItems,
    .cast = kCast,
    .doors = {{.name = "DoorToLobby", .position = {1.2f, -1, 0}, .order = 1}},
    .extras =
        [](rooms::RoomBuilder& room) {
          addTourAndButtons(room);
          rooms::AddLivingRoomPanels(room);
        },
};

const rooms::RoomRegistration registration{{.number = SceneTable::kLivingRoom,
                                            .scene = "7-Living Room",
                                            .caption = "Living Room",
                                            .icon = "shell/icon_living_room",
                                            .card = 3,
                                            .room = &kRoom}};

}  // namespace
