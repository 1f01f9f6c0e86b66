// Billiards: a pool table seen from above, the rack of 15 balls at the left, the cue ball on its spot
// at the right. The players' names and points sit at the top (the player to play in blue), the power
// bar at the left edge; the house button, top left, goes back to the games hub (so does the back key).
//
// Layout (world units, y up, the cloth's top at y = -kRadius so a ball on the cloth has its centre at
// y = 0): the playing area runs x -10..10, z 5..15, with cushions round it, pockets at the corners and
// in the middle of the long sides, and a wooden frame behind the pockets.
#include <string>

#include "core/named_scene.h"
#include "core/names.h"
#include "minigames/billiards/ball_laser.h"
#include "minigames/billiards/ball_sound.h"
#include "minigames/billiards/balls_check.h"
#include "minigames/billiards/new_behaviour_script.h"
#include "minigames/billiards/respawnd.h"
#include "minigames/frame/back_key_leave.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/shape_renderer3d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/minigame_parts.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::PhysicsMaterial3D;
using platform::Vec3;
using platform::World;

// Balls, cushions, rack spacing and the height of the cloth all derive from this radius, while box
// positions such as 5.25 or 10.25 are fixed numbers that have to be checked by hand if it changes.
constexpr float kRadius = 0.35f;
constexpr float kCushionHeight = 2 * kRadius;
constexpr float kPocketGap = 0.9f;  // half the opening of a pocket along its cushion
// Point of the rack. The other rows run from here towards negative x, ending at -5 - 4 * 0.6125 =
// -7.45.
constexpr Vec3 kFootSpot{-5, 0, 10};

const PhysicsMaterial3D kCloth{.friction = 0.5f, .restitution = 0.1f, .rollingFriction = 0.01f};
const PhysicsMaterial3D kCushion{.friction = 0.2f, .restitution = 0.8f};
const PhysicsMaterial3D kIvory{.friction = 0.3f, .restitution = 0.9f, .rollingFriction = 0.01f};
constexpr Color kWood{0.55f, 0.33f, 0.16f, 1};
constexpr Color kRail{0.1f, 0.5f, 0.28f, 1};

// The collider and the drawn shape get the same size, so a ball bounces exactly where the player
// sees an edge. No rigid body is added, so these boxes stay where they are put.
GameObject& box(World& w, const std::string& name, Vec3 at, Vec3 size, Color look, const PhysicsMaterial3D& m,
                const char* tag = "Untagged") {
  GameObject& o = w.createObject(name);
  o.tag = tag;
  o.transform().setPosition(at);
  auto& c = o.addComponent<platform::BoxCollider3D>();
  c.setSize(size);
  c.setMaterial(m);
  auto& r = o.addComponent<platform::ShapeRenderer3D>();
  r.solid = platform::Solid3D::Box;
  r.size = size;
  r.color = look;
  return o;
}

// Each call adds another source to the object, which lets one object carry several clips.
// Play-on-awake is off so that nothing sounds as the scene starts.
platform::AudioSource& sound(World& w, GameObject& on, const char* clip) {
  auto& s = on.addComponent<platform::AudioSource>();
  s.setClip(w.audio().clip(clip));
  s.setPlayOnAwake(false);
  return s;
}

// Makes the cue ball as well as the racked ones, so both kinds carry the tag "ball" and code that
// must tell them apart needs something other than the tag.
GameObject& ball(World& w, const std::string& name, Vec3 at, Color look) {
  GameObject& o = w.createObject(name);
  o.tag = "ball";
  o.transform().setPosition(at);
  auto& c = o.addComponent<platform::SphereCollider3D>();
  c.setRadius(kRadius);
  c.setMaterial(kIvory);
  auto& rb = o.addComponent<platform::Rigidbody3D>();
  // Drag on movement and on spin works beside the rolling friction of kIvory, so that a struck
  // ball slows down and comes to rest.
  rb.setDrag(0.3f);
  rb.setAngularDrag(0.3f);
  auto& r = o.addComponent<platform::ShapeRenderer3D>();
  r.radius = kRadius;
  r.color = look;
  o.addComponent<ball_sound>().ball_hit = sound(w, o, "thud");
  return o;
}

void table(World& w) {
  // The centre lies at -0.35 - 0.25 = -0.6 and the slab is 0.5 thick, which puts its top at -0.35.
  // It reaches 0.5 past the playing area on every side, under the cushions.
  box(w, "Cloth", {0, -kRadius - 0.25f, 10}, {21, 0.5f, 11}, {0.12f, 0.55f, 0.3f, 1}, kCloth);
  // Cushions: two on each long side (the middle pockets between them), one on each short side.
  const float half = (10 - 2 * kPocketGap) / 2;
  // Here half is (10 - 1.8) / 2 = 4.1, so a long cushion is 8.2 long, centred at x = 5 or -5, and
  // covers 0.9 to 9.1. That leaves 1.8 open in the middle and 0.9 at each corner.
  for (float side : {-1.f, 1.f}) {
    // Cushions are 0.5 deep, so a centre at 10 - 5.25 = 4.75 puts the inner face exactly on the
    // playing area's edge at z = 5.
    const float z = 10 + side * 5.25f;
    // The number in the name, side * 2 + end, gives -3, -1, 1 and 3, so the four long cushions
    // have distinct names.
    for (float end : {-1.f, 1.f})
      box(w, "Cushion" + std::to_string(int(side * 2 + end)), {end * (kPocketGap + half), 0, z},
          {2 * half, kCushionHeight, 0.5f}, kRail, kCushion, ball_sound::kCushionTag);
    box(w, "CushionEnd" + std::to_string(int(side)), {side * 10.25f, 0, 10},
        {0.5f, kCushionHeight, 10 - 2 * kPocketGap}, kRail, kCushion, ball_sound::kCushionTag);
    // The long frame pieces begin where the cushions end, at z 4.5 and 15.5, and reach x = 11.8 to
    // cover the ends of the short pieces, which fit between them.
    box(w, "Frame" + std::to_string(int(side)), {0, 0, 10 + side * 5.9f}, {23.6f, kCushionHeight, 0.8f},
        kWood, kCushion, ball_sound::kCushionTag);
    box(w, "FrameEnd" + std::to_string(int(side)), {side * 11.4f, 0, 10}, {0.8f, kCushionHeight, 11}, kWood,
        kCushion, ball_sound::kCushionTag);
  }
}

// The rack: a triangle of 15 balls, its point on the foot spot, children of the object that watches
// for the last one.
GameObject& rack(World& w) {
  // Indexed with n % 8, so ball 9 repeats the colour of ball 1. The black at index 7 is used once,
  // for Ball8, because n stops at 14.
  const Color colours[8] = {{0.98f, 0.8f, 0.1f, 1},  {0.15f, 0.3f, 0.85f, 1}, {0.9f, 0.15f, 0.12f, 1},
                            {0.45f, 0.2f, 0.6f, 1},  {1, 0.5f, 0.1f, 1},      {0.1f, 0.6f, 0.3f, 1},
                            {0.55f, 0.15f, 0.1f, 1}, {0.08f, 0.08f, 0.08f, 1}};
  GameObject& balls = w.createObject("Balls");
  int n = 0;
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i <= row; ++i, ++n) {
      // Neighbours in a row are 0.707 apart and rows 0.6125, which makes the diagonal distance
      // about 0.707 too. Both are just over the diameter of 0.7, so the balls start close together
      // without overlapping, which would make the physics push them apart.
      const Vec3 at = kFootSpot + Vec3(-float(row) * kRadius * 1.75f, 0,
                                       (float(i) - float(row) * 0.5f) * kRadius * 2.02f);
      ball(w, "Ball" + std::to_string(n + 1), at, colours[n % 8]).transform().setParent(&balls.transform());
    }
  return balls;
}

platform::Slider& powerBar(World& w, platform::Transform& ui) {
  GameObject& track =
      shell_ui::image(w, ui, "PowerBar", "", {.anchor = {0, 0.5f}, .at = {90, -60}, .size = {70, 600}})
          .gameObject();
  track.getComponent<platform::Image>()->color = shell_ui::colors::kDim;
  GameObject& fill = shell_ui::fill(w, track.transform(), "Fill");
  auto& fillImage = fill.addComponent<platform::Image>();
  fillImage.color = {1, 0.8f, 0.1f, 1};
  fillImage.raycastTarget = false;
  auto& slider = track.addComponent<platform::Slider>();
  slider.direction = platform::AxisDirection::BottomToTop;
  slider.minValue = 0;
  slider.maxValue = 100;
  slider.interactable = false;  // filled by the drag on the table only
  slider.fillRect = *fill.getComponent<platform::RectTransform>();
  // Set after the range and the fill rectangle, so that the empty bar is what gets shown.
  slider.setValue(0);
  return slider;
}

void build(World& world) {
  shell_ui::addManagers(world);
  GameObject& camera = world.createObject("Main Camera");
  camera.tag = tags::MainCamera;
  // The camera looks straight down and is centred on z = 10.6 rather than the table's 10. With a
  // half height of 7.2 it sees z 3.4 to 17.8, leaving 0.3 beyond the frame on one side and 1.5 on
  // the other for the names and points.
  camera.transform().setPosition({0, 20, 10.6f});
  camera.transform().setEulerAngles({90, 0, 0});
  auto& cam = camera.addComponent<platform::Camera>();
  cam.topDown = true;
  cam.orthographicSize = 7.2f;
  cam.backgroundColor = {0.96f, 0.87f, 0.7f, 1};

  table(world);
  GameObject& balls = rack(world);

  // Kept out of the Balls object, whose children are just the 15 racked balls. Its place comes
  // from the constant the pocket script owns.
  GameObject& cue = ball(world, "ball", respawnd::kCueSpot, {0.97f, 0.96f, 0.9f, 1});
  auto& line = cue.addComponent<platform::LineRenderer>();
  line.sortingOrder = 5;
  cue.addComponent<Ball_Laser>();
  auto& shot = cue.addComponent<NewBehaviourScript>();
  shot.power = 2.5f;

  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();
  shot.slider = powerBar(world, ui);
  // The return type is deduced, and plain deduction would drop the reference and return a copy of
  // the label. std::ref keeps it, so the variables below name the real texts on the canvas.
  auto name = [&](const char* id, const char* text, float x) {
    return std::ref(
        shell_ui::label(world, ui, id, text, {.anchor = {0.5f, 1}, .at = {x, -60}, .size = {420, 90}}, 64));
  };
  platform::Text& player1 = name("Player1", "Player 1", -560);
  platform::Text& score1 = name("Score1", "0", -260);
  platform::Text& player2 = name("Player2", "Player 2", 560);
  platform::Text& score2 = name("Score2", "0", 260);
  for (platform::Text* t : {&player1, &player2, &score1, &score2}) t->color = respawnd::kWaiting;

  // One object carries both sounds for the six pockets; each pocket is given the same two sources
  // instead of its own.
  GameObject& pots = world.createObject("Pockets");
  auto& potSound = sound(world, pots, "plop");
  auto& foulSound = sound(world, pots, "time_up");
  int n = 0;
  for (float z : {4.6f, 15.4f})
    for (float x : {-10.f, 0.f, 10.f}) {
      // A middle pocket fills the 1.8 gap between the cushions and is only 0.7 deep, so it covers
      // z 4.25 to 4.95 and stops just short of the playing area. The corner ones are 1.6 square
      // and reach into it. Exact comparison is fine because x comes from the literals in the loop.
      const bool middle = x == 0;
      GameObject& pocket = box(world, "Pocket" + std::to_string(++n), {x, 0, z},
                               {middle ? 2 * kPocketGap : 1.6f, 2 * kCushionHeight, middle ? 0.7f : 1.6f},
                               {0.08f, 0.08f, 0.08f, 1}, kCushion);
      // box() makes a solid collider. As a trigger it lets a ball pass in and reports it, instead
      // of bouncing it off.
      pocket.getComponent<platform::BoxCollider3D>()->setTrigger(true);
      // Every pocket has its own script, but all refer to the same shot, texts and sounds, so
      // these must be built before this loop.
      auto& p = pocket.addComponent<respawnd>();
      p.sc = shot;
      p.score_1 = score1;
      p.score_2 = score2;
      p.player_1 = player1;
      p.player_2 = player2;
      p.pot_sound = potSound;
      p.foul_sound = foulSound;
    }

  platform::Image& done = shell_ui::image(world, ui, "CompletePopUp", "shell/panel",
                                          {.anchor = {0.5f, 0.5f}, .at = {0, -40}, .size = {900, 560}});
  shell_ui::image(world, done.transform(), "CompleteStar", "darts/star",
                  {.at = {0, 100}, .size = {260, 260}});
  // Playing again goes to this same scene by name, so the rack and the points start afresh from
  // build().
  minigame_parts::leaveButton(world, done.transform(), "PlayAgainButton", "shell/button_play",
                              {.at = {-170, -150}, .size = {220, 220}}, NewBehaviourScript::kScene);
  minigame_parts::leaveButton(world, done.transform(), "HomeButton", "shell/button_home",
                              {.at = {170, -150}, .size = {220, 220}}, NamedScene::kGamesHub);
  // Switched off only after its children are in place; the reference handed to Balls_check below
  // is what can bring it back.
  done.gameObject().setActive(false);
  auto& check = balls.addComponent<Balls_check>();
  check.complete_popUp = done.gameObject();

  minigame_parts::leaveButton(world, ui, "HouseButton", "shell/button_home",
                              {.anchor = {0, 1}, .at = {120, -120}, .size = {180, 180}},
                              NamedScene::kGamesHub);
  world.createObject("BackKey").addComponent<MiniGameBackKey>().leave = {
      .target = std::string(NamedScene::kGamesHub)};
}

// The constructor of this constant runs during static initialisation and enters build() in the
// scene table under its number and name; nothing else here calls build().
const NumberedScene registration(NewBehaviourScript::kSceneNumber, NewBehaviourScript::kScene, build);

}  // namespace
