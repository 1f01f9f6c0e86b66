// The claw machine: a red cabinet with a glass case full of toys (a duck, a robot, a rocket, a
// block); the shelf beside it shows each toy dim until it is caught. Hold the blue arrows to move
// the claw, tap the green Play button to drop it. The way back is top left (the back key too); when
// every toy is caught a big Next button leads to the gaming room.
//
// Layout (world units): the view spans about x -8.9..8.9 and y -5..5; the glass case spans x
// -6.8..2.4, the claw travels x -6..1.6 at the top (y 2.4) and drops to y 0.1, its grabber reaching
// the toys lying at y -0.7; the shelf stands at the right.
#include "minigames/claw/toys_catching_manager.h"
#include "minigames/frame/back_key_leave.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/minigame_parts.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

struct Toy {
  const char* name;
  const char* art;
  float x;
};

// In the order the shelf shows them, top to bottom.
const Toy kToys[] = {
    {.name = "Duck", .art = "living_room/duck", .x = -5.6f},
    {.name = "Robot", .art = "living_room/robot", .x = -3.6f},
    {.name = "Rocket", .art = "living_room/rocket", .x = -1.6f},
    {.name = "Block", .art = "living_room/block_red", .x = 0.6f},
};
constexpr float kToyY = -0.7f;
constexpr platform::Vec2 kToySize{1.5f, 1.5f};
constexpr float kShelfX = 6.9f;
constexpr platform::Color kNotCaught{0.3f, 0.3f, 0.36f, 1};

platform::GameObject& sprite(platform::World& world, const std::string& name, const platform::Sprite& art,
                             platform::Vec3 at, int order) {
  platform::GameObject& o = world.createObject(name);
  o.transform().setPosition(at);
  o.addComponent<platform::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

// The claw: its head on the cable, then the left arm, the right arm and the grabber as its first three
// children. The arms hang from their tops so they swing open.
platform::GameObject& clawObject(platform::World& world) {
  platform::GameObject& claw = sprite(
      world, "Claw", {.name = "claw/head", .size = {2.2f, 2.2f}, .pivot = {0.5f, 0.1f}}, {-2.6f, 2.4f, 0}, 6);
  const platform::Sprite arm{.name = "claw/arm", .size = {0.8f, 1.6f}, .pivot = {0.5f, 1}};
  platform::GameObject& left = sprite(world, "LeftArm", arm, {0, 0, 0}, 5);
  left.transform().setParent(&claw.transform(), false);
  left.transform().setLocalPosition({-0.45f, 0.1f, 0});
  left.transform().setLocalScale({-1, 1, 1});
  platform::GameObject& right = sprite(world, "RightArm", arm, {0, 0, 0}, 5);
  right.transform().setParent(&claw.transform(), false);
  right.transform().setLocalPosition({0.45f, 0.1f, 0});
  platform::GameObject& grabber = world.createObject("Grabber");
  grabber.transform().setParent(&claw.transform(), false);
  grabber.transform().setLocalPosition({0, -1.1f, 0});
  auto& box = grabber.addComponent<platform::BoxCollider2D>();
  box.setSize({0.6f, 0.5f});
  box.setTrigger(true);
  return claw;
}

void build(platform::World& world) {
  minigame_parts::addManagersAndCamera(world);
  sprite(world, "Background", {.name = "gaming_room/background", .size = {17.8f, 10}}, {0, 0, 0}, -10);
  sprite(world, "Machine", {.name = "claw/machine", .size = {11, 8.6f}}, {-2.2f, 0.5f, 0}, -5);
  sprite(world, "Shelf", {.name = "claw/shelf", .size = {2.6f, 7.2f}}, {kShelfX, 1.2f, 0}, -5);

  auto& game = world.createObject("ToysCatchingManager").addComponent<ToysCatchingManager>();
  float shelfY = 3.73f;
  for (const Toy& t : kToys) {
    platform::GameObject& toy = sprite(world, t.name, {.name = t.art, .size = kToySize}, {t.x, kToyY, 0}, 2);
    toy.addComponent<platform::BoxCollider2D>().setSize({1.2f, 1.2f});
    game.toyToPick.push_back(toy);
    platform::GameObject& picture = sprite(world, std::string(t.name) + "Picture",
                                           {.name = t.art, .size = {1.3f, 1.3f}}, {kShelfX, shelfY, 0}, 1);
    picture.getComponent<platform::SpriteRenderer>()->color = kNotCaught;
    game.toylist.push_back(picture);
    shelfY -= 1.69f;
  }
  game.claw = clawObject(world);
  game.minX = -6;
  game.maxX = 1.6f;
  game.minY = 0.1f;
  game.maxY = 2.4f;
  game.clawSpeed = 3;
  game.completePartcile = minigame_parts::burst(
      world, "CompleteParticle",
      {.at = {kShelfX, 0, 0}, .color = {1, 0.824f, 0.247f, 1}, .count = 40, .lifetime = 0.9f, .order = 20});
  game.taskComplete = world.audio().clip("cheer");
  game.tosCatching = game.gameObject().addComponent<platform::AudioSource>(platform::AudioSourceSettings{
      .clip = world.audio().clip("claw_motor"), .loop = true, .playOnAwake = false});

  platform::Ref<ToysCatchingManager> ref = game;
  auto call = [ref](auto op) {
    return [ref, op] {
      if (auto* g = ref.get()) op(*g);
    };
  };
  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();
  // The arrows act while held: down starts the claw, lifting the finger anywhere stops it.
  auto arrow = [&](const char* name, float x, const char* input) -> platform::GameObject& {
    platform::Image& image = shell_ui::image(world, ui, name, std::string("claw/button_") + input,
                                             {.anchor = {0, 0}, .at = {x, 170}, .size = {250, 250}});
    auto& held = image.gameObject().addComponent<platform::EventTrigger>();
    const std::string which = input;
    held.onPointerDownActions.push_back(call([which](ToysCatchingManager& g) { g.BtnInput(which); }));
    held.onPointerUpActions.push_back(call([](ToysCatchingManager& g) { g.BtnUp(); }));
    return image.gameObject();
  };
  game.leftBtn = arrow("LeftButton", 190, "left");
  game.rightBtn = arrow("RightButton", 470, "right");
  game.play =
      shell_ui::button(world, ui, "PlayButton", "shell/button_play",
                       {.anchor = {1, 0}, .at = {-190, 170}, .size = {270, 270}},
                       call([](ToysCatchingManager& g) { g.PlayBtn(); }), "", shell_ui::ButtonSound::Own)
          .gameObject();
  game.setBtn = shell_ui::button(world, ui, "BackButton", "shell/button_close",
                                 {.anchor = {0, 1}, .at = {120, -120}, .size = {180, 180}},
                                 call([](ToysCatchingManager& g) { g.Leave(); }))
                    .gameObject();
  platform::GameObject& next =
      shell_ui::button(world, ui, "NextButton", "shell/button_play", {.at = {-150, 0}, .size = {420, 420}},
                       call([](ToysCatchingManager& g) { g.Next(); }))
          .gameObject();
  next.setActive(false);
  game.nextBtn = next;

  world.createObject("BackKey").addComponent<MiniGameBackKey>().leaveBy =
      call([](ToysCatchingManager& g) { g.Leave(); });
}

const NumberedScene numbered(ToysCatchingManager::kSceneNumber, ToysCatchingManager::kScene, build);

}  // namespace
