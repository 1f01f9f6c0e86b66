// Fishing: a sunny pond seen from above, with big bright fish swimming their loops. The rod rests on
// the right bank; a child drags it over the water, and a fish that has jumped up (with a splash ring)
// is hooked when the hook touches it. It flies into the bucket at the bottom left, a bucket slot
// shows its kind and the bar at the top grows; five fish win. The way back is top left (the back key
// too).
//
// Layout (world units): the camera keeps a 4:3 view, about x -6.7..6.7 and y -5..5. The fish swim
// inside x -4.5..4.5, y -2.8..3.2, clear of the bucket and the rod's resting place.
#include "minigames/fishing/fish_movement.h"
#include "minigames/fishing/fish_script.h"
#include "minigames/frame/back_key_leave.h"
#include "minigames/frame/pop_up.h"
#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "scenes/minigame_parts.h"
#include "shell/scene_table.h"
#include "ui/shell_ui.h"

namespace {

constexpr platform::Vec3 kRodRest{4.9f, -1.6f, 0};
constexpr platform::Vec3 kBucket{-5.2f, -3.6f, 0};
constexpr platform::Vec2 kFishSize{1.3f, 2};
constexpr platform::Vec2 kUpSize{2.2f, 2.2f};
// Goes with addingValue in build: five slots times 0.2 make 1, a full bar, so change the two
// together.
constexpr int kSlots = 5;

// The tag ties a swimming fish to the picture of its kind: build puts the same tag on the fish and
// on the hidden Kind object.
struct Kind {
  const char* tag;
  const char* art;  // "fishing/fish_<art>" swims, "fishing/up_<art>" has jumped up
};
// Swimmer::kind is an index into this table, so a new order here changes the colours of the fish
// below.
const Kind kKinds[] = {{"OrangeFish", "orange"}, {"YellowFish", "yellow"}, {"PinkFish", "pink"}};

// kind is used as an index without a check. path is in world units and needs at least one point,
// because build starts the fish at path.back().
struct Swimmer {
  int kind;
  std::vector<platform::Vec2> path;
  float speed;
  float fishTime;
};
// Six fish, two of each kind, so one is left over when five are caught.
const Swimmer kSwimmers[] = {
    {0, {{-3.5f, 2.5f}, {0, 3}, {3.5f, 2.4f}, {0, 1.6f}}, 1.6f, 2},
    {1, {{3.8f, 0.6f}, {1.5f, -0.8f}, {3.8f, -2.4f}, {4.4f, -0.8f}}, 1.4f, 3},
    {2, {{-1.5f, -2.5f}, {-3.8f, -1}, {-1.5f, 0.6f}, {0.5f, -1}}, 1.8f, 2.5f},
    {0, {{-4.2f, 0.5f}, {-2.5f, 1.6f}, {-1, 0.4f}, {-2.5f, -0.6f}}, 1.2f, 4},
    {1, {{1, 0.8f}, {2.5f, 2}, {3.8f, 1}, {2.5f, 0}}, 1.5f, 3.5f},
    {2, {{-0.5f, -2.6f}, {1.5f, -2.8f}, {2.5f, -1.8f}, {0.5f, -1.6f}}, 1.3f, 1.5f},
};

// With a parent, `at` is relative to it; without one it is a world position.
platform::GameObject& sprite(platform::World& world, const std::string& name, const std::string& art,
                             platform::Vec3 at, platform::Vec2 size, int order,
                             platform::Transform* parent = nullptr) {
  platform::GameObject& o = world.createObject(name);
  if (parent) o.transform().setParent(parent, false);
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = art, .size = size});
  // Everything made here shares one layer, so the order alone decides what covers what: pond -10,
  // swimming fish 2, jumped fish 3, bucket 5, rod 8.
  r.sortingLayerName = "Default_Layer";
  r.sortingOrder = order;
  return o;
}

// The rod's idle sway while it rests on the bank.
std::shared_ptr<const platform::AnimatorController> sway() {
  // The angle goes from 0 to 6 degrees at one second and back to 0 at two. The first and last keys
  // are equal, so the loop joins without a jerk.
  auto clip = std::make_shared<const platform::AnimationClip>(platform::AnimationClip{
      .name = "Sway",
      .length = 2,
      .loop = true,
      .tracks = {{.property = "localEulerAngles.z", .keys = {{0, 0}, {1, 6}, {2, 0}}}}});
  return std::make_shared<const platform::AnimatorController>(
      platform::AnimatorController{.name = "Rod", .clips = {clip}});
}

// Creates the scene's objects and hands them to the one FishScript through its fields. The script
// is made early so that each part can be listed with it as soon as it exists; the buttons and the
// back key then call back into it.
void build(platform::World& world) {
  minigame_parts::addManagersAndCamera(world);

  sprite(world, "Pond", "fishing/pond", {0, 0, 0}, {17.8f, 10}, -10);
  auto& game = world.createObject("FishGame").addComponent<FishScript>();

  platform::GameObject& bucket = sprite(world, "Bucket", "fishing/bucket", kBucket, {2.6f, 2.4f}, 5);
  game.fishBucket = bucket;
  // Slots are placed relative to the bucket and step right by 0.4, every second one 0.15 higher
  // and one order further back: slot 0 is at (-0.8, 0.9) with order 4, slot 1 at (-0.4, 1.05) with
  // order 3. All lie below the bucket's order 5, so the fish look out from behind its rim.
  for (int i = 0; i < kSlots; ++i) {
    platform::GameObject& slot = sprite(world, "BucketFish" + std::to_string(i + 1), "fishing/up_orange",
                                        {-0.8f + 0.4f * float(i), 0.9f + 0.15f * float(i % 2), 0}, {1, 1},
                                        4 - i % 2, &bucket.transform());
    slot.setActive(false);
    game.fishesInBucket.push_back(slot);
  }
  // These objects only carry a tag and the matching picture for the script. Their renderer is off,
  // so they never show at the middle of the pond, but the objects themselves stay active.
  for (const Kind& k : kKinds) {
    platform::GameObject& kind =
        sprite(world, std::string("Kind") + k.tag, std::string("fishing/up_") + k.art, {0, 0, 0}, {1, 1}, 0);
    kind.tag = k.tag;
    kind.getComponent<platform::SpriteRenderer>()->setEnabled(false);
    game.fishesSprite.push_back(kind);
  }

  int n = 0;
  for (const Swimmer& s : kSwimmers) {
    const Kind& k = kKinds[s.kind];
    const std::string name = "Fish" + std::to_string(++n);
    platform::GameObject& fish = world.createObject(name);
    fish.tag = k.tag;
    // A fish starts on the last point of its loop: Fish1 at (0, 1.6).
    fish.transform().setPosition({s.path.back(), 0});
    // The collider is on the fish itself and not on its pictures, so scaling a picture does not
    // change the area that the hook can touch.
    fish.addComponent<platform::BoxCollider2D>().setSize({1.4f, 1.4f});
    sprite(world, name + "Swim", std::string("fishing/fish_") + k.art, {0, 0, 0}, kFishSize, 2,
           &fish.transform());
    platform::GameObject& up = sprite(world, name + "Up", std::string("fishing/up_") + k.art, {0, 0, 0},
                                      kUpSize, 3, &fish.transform());
    // The jumped-up picture is active but has no size, so only the swimming one shows at first.
    up.transform().setLocalScale({0, 0, 0});
    auto& movement = fish.addComponent<FishMovement>();
    for (std::size_t i = 0; i < s.path.size(); ++i) {
      // The points are not children of the fish: as children they would move along with it and
      // could never be reached.
      platform::GameObject& point = world.createObject(name + "Point" + std::to_string(i + 1));
      point.transform().setPosition({s.path[i], 0});
      movement.trailPoint.push_back(point);
    }
    movement.objectSpeed = s.speed;
    movement.fishTime = s.fishTime;
    game.fishes.push_back(fish);
  }

  platform::GameObject& rod = sprite(world, "rod", "fishing/rod", kRodRest, {3.2f, 3.2f}, 8);
  rod.addComponent<platform::BoxCollider2D>().setSize({3.2f, 3.2f});
  auto& animator = rod.addComponent<platform::Animator>();
  animator.controller = sway();
  animator.playOnEnable = "Sway";
  // The hook is a child of the rod, so it follows every drag. Its own box is much smaller than the
  // rod's 3.2 square, which is there to give the finger something big to grab.
  platform::GameObject& hook = world.createObject("Hook");
  hook.transform().setParent(&rod.transform(), false);
  // The hook sits at the rod's origin, so it goes where the finger takes the rod.
  hook.transform().setLocalPosition({0, -0.2f, 0});
  hook.addComponent<platform::BoxCollider2D>().setSize({0.7f, 0.7f});
  game.rod = rod;

  game.fishCatchingSound = world.audio().clip("splash");
  game.endSound = world.audio().clip("cheer");
  game.completePS = minigame_parts::burst(
      world, "CatchSplash",
      {.color = {0.561f, 0.827f, 1, 1}, .count = 30, .layer = "Drag_Layer", .order = 20});
  // This burst has a fixed place at the bucket, while the catch splash above is given none.
  game.endPS = minigame_parts::burst(
      world, "EndBurst",
      {.at = kBucket, .color = {1, 0.824f, 0.247f, 1}, .count = 40, .layer = "Drag_Layer", .order = 20});
  // The bar's share for one fish: five catches times 0.2 fill it.
  game.addingValue = 0.2f;

  platform::Ref<FishScript> ref = game;
  // Wraps an action on the game as a callback without arguments. The Ref is captured by value, so
  // it outlives build, and the callback does nothing once the game is gone.
  auto call = [ref](auto op) {
    return [ref, op] {
      if (auto* g = ref.get()) op(*g);
    };
  };
  platform::Transform& ui = shell_ui::canvas(world, "Canvas").transform();
  platform::Image& bar = shell_ui::image(world, ui, "ScoreBar", "fishing/bar_track",
                                         {.anchor = {0.5f, 1}, .at = {0, -90}, .size = {900, 110}});
  // The track and the fill let touches through, as they are only there to look at.
  bar.raycastTarget = false;
  platform::Image& fill =
      shell_ui::image(world, bar.transform(), "BarFill", "fishing/bar_fill", {.size = {860, 76}});
  // A filled image shows only a part of its picture, from none at 0 to the whole at 1, so the bar
  // grows without being stretched.
  fill.type = platform::ImageType::Filled;
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  platform::GameObject& handle =
      shell_ui::image(world, bar.transform(), "BarFish", "fishing/up_orange", {.size = {140, 140}})
          .gameObject();
  // The slider is used only to carry the fish handle along the bar. It is not interactable, so a
  // child cannot drag the score, and its start value is set without telling any listeners.
  auto& progress = bar.gameObject().addComponent<platform::Slider>();
  progress.interactable = false;
  progress.handleRect = *handle.getComponent<platform::RectTransform>();
  progress.setValueWithoutNotify(0);
  // scoreBar and slider are the same object, since the Slider component sits on the track's image.
  game.scoreBar = bar.gameObject();
  game.slider = bar.gameObject();
  game.imageBarFill = fill.gameObject();

  platform::Button& back = shell_ui::button(world, ui, "BackButton", "shell/button_close",
                                            {.anchor = {0, 1}, .at = {120, -120}, .size = {180, 180}},
                                            call([](FishScript& g) { g.BackButtonPressed(); }));
  game.backButton = back.gameObject();

  platform::Text& cheer = shell_ui::label(world, ui, "CheerText", "", {.size = {1600, 260}}, 150);
  cheer.alignment = platform::TextAnchor::MiddleCenter;
  // The label starts empty and fully transparent, so it is in place without being seen.
  cheer.color.a = 0;
  game.cheerText = cheer.gameObject();
  game.cheerTextToShow = {"Well done!", "Great fishing!", "Super catch!"};

  // The win pop-up: the root shows and grows; its panel holds a picture, then play again and the
  // two ways back (panel children 1, 2 and 3).
  platform::GameObject& win = shell_ui::fill(world, ui, "WinPopUp");
  shell_ui::dimmer(world, win.transform(), "WinPopUpShade");
  platform::Image& panel =
      shell_ui::image(world, win.transform(), "WinPopUpPanel", "shell/panel", {.size = {1500, 900}});
  // The picture has to be made before the buttons: it takes panel child 0, which leaves 1, 2 and 3
  // for them.
  shell_ui::image(world, panel.transform(), "WinPopUpPicture", "darts/star",
                  {.at = {0, 170}, .size = {380, 380}});
  // The order of the rows sets the child numbers: Play 1, Home 2, Collect 3. Home and Collect run
  // the same method and differ only in the flag they pass.
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"Play", call([](FishScript& g) { g.RetryButtonPressed(); })},
      {"Home", call([](FishScript& g) { g.WinPopUpButtonPressed(false); })},
      {"Collect", call([](FishScript& g) { g.WinPopUpButtonPressed(true); })},
  };
  // Three buttons 420 apart, centred on the panel: x is -420, 0 and 420.
  float x = -420;
  for (const auto& [what, action] : buttons) {
    // Compared as a std::string, because == on two char pointers would compare addresses and not
    // the text.
    const std::string art = std::string(what) == "Play" ? "shell/button_play" : "shell/button_home";
    platform::Button& b = shell_ui::button(world, panel.transform(), std::string("WinPopUp") + what, art,
                                           {.at = {x, -220}, .size = {260, 260}}, action);
    // The buttons start unable to take a press and with their animators off; nothing in build
    // turns either on.
    b.interactable = false;
    b.gameObject().addComponent<platform::Animator>().setEnabled(false);
    x += 420;
  }
  // Zero scale gives the pop-up a size to grow from, and being inactive keeps its shade off the
  // pond until the win.
  win.transform().setLocalScale({0, 0, 0});
  win.setActive(false);
  game.winPopUp = win;

  // The back key runs the same action as the button at the top left, so both ways out behave
  // alike.
  world.createObject("BackKey").addComponent<MiniGameBackKey>().leaveBy =
      call([](FishScript& g) { g.BackButtonPressed(); });
}

// No code here calls build directly: these two objects hand it over when they are constructed,
// once under the scene's number and once under its name.
const NumberedScene numbered(FishScript::kSceneNumber, FishScript::kNumberedScene, build);
const NamedShippedScene byName(FishScript::kScene, build);

}  // namespace
