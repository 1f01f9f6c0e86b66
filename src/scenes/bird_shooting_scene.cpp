// Bird shooting: big bright birds (a yellow duck among them) fly to and fro across a sunny sky. The
// joystick, bottom left, steers the red aim (a finger held on the sky pulls it there too); the red
// Shoot button, bottom right, fires. The clock is at the top, the score at the top right, the way
// back to the games hub top left (the back key too).
//
// Layout (world units): the view spans about x -8.9..8.9 and y -5..5; the birds fly in lanes
// between y -1.6 and 3, wrapping round beyond the screen's edges, and the aim stays inside the sky.
#include "minigames/birds/game_console_script.h"
#include "minigames/frame/back_key_leave.h"
#include "minigames/frame/pop_up.h"
#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/virtual_controls.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/minigame_parts.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

constexpr platform::Vec2 kBirdSize{2.4f, 2};
constexpr float kWrapX = 11;  // beyond the screen's edge on either side

struct Flight {
  const char* name;
  const char* art;
  float y;
  float seconds;  // one crossing
  float startX;
  bool leftwards;
};

const Flight kFlights[] = {
    {.name = "Duck", .art = "birds/duck", .y = 0.4f, .seconds = 11, .startX = -4, .leftwards = false},
    {.name = "RedBird", .art = "birds/bird_red", .y = 3, .seconds = 9, .startX = 3, .leftwards = true},
    {.name = "BlueBird", .art = "birds/bird_blue", .y = 1.7f, .seconds = 10, .startX = 5, .leftwards = false},
    {.name = "PurpleBird",
     .art = "birds/bird_purple",
     .y = -1.6f,
     .seconds = 12,
     .startX = -2,
     .leftwards = true},
    {.name = "BigRedBird",
     .art = "birds/bird_red",
     .y = -0.6f,
     .seconds = 13,
     .startX = 7,
     .leftwards = true},
};

// Across the sky and round again, from where the bird starts, with a gentle bob.
std::shared_ptr<const platform::AnimatorController> flight(const Flight& f) {
  const float from = f.leftwards ? kWrapX : -kWrapX;
  const float to = -from;
  const float untilEdge = f.seconds * std::abs(to - f.startX) / (2 * kWrapX);
  std::vector<platform::Keyframe> x{
      {0, f.startX}, {untilEdge, to}, {untilEdge + 0.001f, from}, {f.seconds, f.startX}};
  std::vector<platform::Keyframe> y;
  for (int i = 0; i <= 4; ++i) y.push_back({f.seconds * float(i) / 4, f.y + (i % 2 ? 0.3f : -0.3f)});
  auto clip = std::make_shared<const platform::AnimationClip>(platform::AnimationClip{
      .name = "Fly",
      .length = f.seconds,
      .loop = true,
      .tracks = {{.property = "localPosition.x", .keys = x}, {.property = "localPosition.y", .keys = y}}});
  return std::make_shared<const platform::AnimatorController>(
      platform::AnimatorController{.name = f.name, .clips = {clip}});
}

platform::GameObject& sprite(platform::World& world, const std::string& name, const std::string& art,
                             platform::Vec3 at, platform::Vec2 size, int order) {
  platform::GameObject& o = world.createObject(name);
  o.transform().setPosition(at);
  o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = art, .size = size}).sortingOrder = order;
  return o;
}

// A pop-up of the frame's layout: the root, a shade, and the panel with the picture first and the
// replay and home buttons as children 1 and 2.
platform::GameObject& popUp(platform::World& world, platform::Transform& ui, const std::string& name,
                            const std::string& picture, std::function<void()> again,
                            std::function<void()> home) {
  platform::GameObject& root = shell_ui::fill(world, ui, name);
  shell_ui::dimmer(world, root.transform(), name + "Shade");
  platform::Image& panel =
      shell_ui::image(world, root.transform(), name + "Panel", "shell/panel", {.size = {1400, 860}});
  shell_ui::image(world, panel.transform(), name + "Picture", picture, {.at = {0, 170}, .size = {420, 350}});
  shell_ui::button(world, panel.transform(), name + "Again", "shell/button_play",
                   {.at = {-280, -230}, .size = {280, 280}}, std::move(again), "",
                   shell_ui::ButtonSound::Own);
  shell_ui::button(world, panel.transform(), name + "Home", "shell/button_home",
                   {.at = {280, -230}, .size = {280, 280}}, std::move(home), "", shell_ui::ButtonSound::Own);
  root.setActive(false);
  return root;
}

void build(platform::World& world) {
  minigame_parts::addManagersAndCamera(world);
  sprite(world, "Background", "birds/background", {0, 0, 0}, {17.8f, 10}, -10);

  auto& game = world.createObject("GameConsole").addComponent<GameConsoleScript>();
  for (const Flight& f : kFlights) {
    platform::GameObject& bird = sprite(world, f.name, f.art, {f.startX, f.y, 0}, kBirdSize, 2);
    if (f.leftwards) bird.transform().setLocalScale({-1, 1, 1});
    bird.addComponent<platform::BoxCollider2D>().setSize({2.2f, 1.8f});
    auto& animator = bird.addComponent<platform::Animator>();
    animator.controller = flight(f);
    animator.playOnEnable = "Fly";
    game.clouds.push_back(bird);
  }
  platform::GameObject& aim = sprite(world, "Aim", "birds/aim", {0, 0.5f, 0}, {1.4f, 1.4f}, 5);
  auto& body = aim.addComponent<platform::Rigidbody2D>();
  body.setBodyType(platform::RigidbodyType2D::Kinematic);
  aim.setActive(false);
  game.aimObject = body;
  game.minAimX = -8.2f;
  game.maxAimX = 8.2f;
  game.minAimY = -2.6f;
  game.maxAimY = 4.2f;
  game.moveSpeed = 6;
  game.delayTimeForNextShoot = 0.5f;
  game.maxMinute = 1;
  game.maxScore = GameConsoleScript::kPointsPerBird * int(std::size(kFlights));
  game.timerSpeed = 1;

  game.hitPS = minigame_parts::burst(world, "FeatherBurst", {.count = 24});
  game.endPS = minigame_parts::burst(world, "EndBurst", {.color = {1, 0.824f, 0.247f, 1}, .count = 40});
  game.pigeonSound = world.audio().clip("quack");
  game.gunSound = world.audio().clip("shot");
  game.uIClickSound = world.audio().clip("click");
  game.clickSound = world.audio().clip("click");
  game.gameoverSound = world.audio().clip("time_up");
  game.endSound = world.audio().clip("cheer");
  game.textToShow = {"Aim at the birds!", "Ready? Go!"};

  platform::Ref<GameConsoleScript> ref = game;
  auto call = [ref](auto op) {
    return [ref, op] {
      if (auto* g = ref.get()) op(*g);
    };
  };
  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();

  platform::GameObject& sticks = shell_ui::element(world, ui, "JoystickParent",
                                                   {.anchor = {0, 0}, .at = {260, 260}, .size = {360, 360}});
  platform::Image& base = shell_ui::image(world, sticks.transform(), "Joystick", "", {.size = {360, 360}});
  platform::Image& knob = shell_ui::image(world, base.transform(), "Knob", "", {.size = {160, 160}});
  knob.raycastTarget = false;
  auto& stick = base.gameObject().addComponent<platform::VirtualJoystick>();
  stick.handle = knob.gameObject().getComponent<platform::RectTransform>();
  stick.movementRange = 110;
  game.joystickParent = sticks;
  game.joyStick = base.gameObject();

  platform::Image& shoot = shell_ui::image(world, ui, "ShootButton", "birds/button_shoot",
                                           {.anchor = {1, 0}, .at = {-250, 250}, .size = {320, 320}});
  shoot.gameObject().addComponent<platform::VirtualButton>().buttonName = "Shoot";
  game.shootButton = shoot.gameObject();

  platform::Button& back = shell_ui::button(world, ui, "BackButton", "shell/button_close",
                                            {.anchor = {0, 1}, .at = {120, -120}, .size = {180, 180}},
                                            call([](GameConsoleScript& g) { g.BackButtonPressed(); }), "",
                                            shell_ui::ButtonSound::Own);
  game.backButton = back.gameObject();
  game.timer =
      shell_ui::label(world, ui, "Timer", "", {.anchor = {0.5f, 1}, .at = {0, -90}, .size = {400, 130}}, 96)
          .gameObject();
  game.scoreText =
      shell_ui::label(world, ui, "Score", "", {.anchor = {1, 1}, .at = {-230, -90}, .size = {380, 130}}, 96)
          .gameObject();
  platform::Text& intro = shell_ui::label(world, ui, "IntroText", "", {.size = {1600, 220}}, 130);
  intro.alignment = platform::TextAnchor::MiddleCenter;
  intro.color.a = 0;
  game.text = intro.gameObject();

  game.gameoverPopUp = popUp(world, ui, "GameoverPopUp", "darts/sad",
                             call([](GameConsoleScript& g) { g.GameoverPopUpButtonPressed(true); }),
                             call([](GameConsoleScript& g) { g.GameoverPopUpButtonPressed(false); }));
  // Hidden at scale 0 with its buttons dead until it has grown.
  game.gameoverPopUp->transform().setLocalScale({0, 0, 0});
  pop_up::SetButtons(*pop_up::Panel(*game.gameoverPopUp), {1, 2}, false);
  // The win pop-up shows at once, without growing, and its buttons are live from the start: the game
  // only switches it on, and a child must be able to play again or go home from it.
  game.winPopUp = popUp(world, ui, "WinPopUp", "darts/star",
                        call([](GameConsoleScript& g) { g.GameoverPopUpButtonPressed(true); }),
                        call([](GameConsoleScript& g) { g.GameoverPopUpButtonPressed(false); }));

  world.createObject("BackKey").addComponent<MiniGameBackKey>().leaveBy =
      call([](GameConsoleScript& g) { g.BackButtonPressed(); });
}

const NumberedScene numbered(GameConsoleScript::kSceneNumber, GameConsoleScript::kNumberedScene, build);
const NamedShippedScene byName(GameConsoleScript::kScene, build);

}  // namespace
