/*
 * Puts people into a room, with the things they can wear, hold, eat and play with. addCast is the
 * way in: furniture and areas come first, then wardrobe and rack, then buildCast, because later
 * steps find earlier objects by name. buildCharacter assembles a figure from tinted sprites and
 * placing areas, both for the bar that hangs on the camera and for guests. Once the whole cast
 * stands, spots() collects the colliders of those areas and mayRestOn() appends them to the items,
 * so a character added afterwards would accept no props.
 */
#include "scenes/character_content.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "activities/eating_handler.h"
#include "activities/emoji_panel.h"
#include "core/enable_disable_items.h"
#include "core/names.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/line_renderer.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "scenes/room_locks.h"
#include "ui/shell_ui.h"
#include "world/attacher_objects.h"
#include "world/character_bar_controller.h"
#include "world/character_manager.h"
#include "world/closet_script.h"
#include "world/closet_tap_script.h"
#include "world/cloth_attacher_objects.h"
#include "world/eye_script.h"
#include "world/male_clothes_changing_script.h"
#include "world/placing_object_data.h"
#include "world/sort_order_manager.h"
#include "world/sort_order_script.h"
#include "world/thread_handler.h"
#include "world/thread_renderer.h"

namespace characters {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;

// The palette (assets/sprites/palette.md); body parts and clothes are white art tinted with these.
constexpr Color kOutline{0.169f, 0.169f, 0.227f, 1};
constexpr Color kCream{1, 0.957f, 0.863f, 1};
constexpr Color kWood{0.788f, 0.545f, 0.31f, 1};
constexpr Color kDarkWood{0.557f, 0.353f, 0.18f, 1};
constexpr Color kStone{0.655f, 0.663f, 0.745f, 1};
constexpr Color kSunshine{1, 0.824f, 0.247f, 1};
constexpr Color kTomato{1, 0.353f, 0.306f, 1};
constexpr Color kPink{1, 0.561f, 0.78f, 1};
constexpr Color kPurple{0.608f, 0.365f, 0.898f, 1};
constexpr Color kOcean{0.247f, 0.557f, 0.988f, 1};
constexpr Color kLeaf{0.247f, 0.682f, 0.353f, 1};
constexpr Color kGrass{0.486f, 0.812f, 0.353f, 1};
constexpr Color kSky{0.561f, 0.827f, 1, 1};

// Dress number n looks the same colour on everyone, so a garment of that colour dresses in it.
constexpr Color kDressColors[] = {kTomato, kOcean, kSunshine};
// buildCharacter loops to 2 over this table and to 3 over kDressColors with literal bounds, so a
// change in the length of either table needs the same change there.
constexpr Color kPantsColors[] = {kOcean, kLeaf};

// One person's looks. The name becomes the game object's name and is what a guest is looked up by.
// The size multiplies the offsets and sprite sizes of the parts, not the root's scale, which the
// bar uses for itself.
struct CharacterDef {
  const char* name;
  Color skin;
  const char* hair;
  // Tints the beard as well as the hair.
  Color hairColor;
  bool isMale;
  // Also picks the garment art: true gives the long dress sprites, false the shirts. The baby has
  // both flags set and so gets dresses.
  bool isFemale;
  Color topColor;
  float size = 1;
  // Null means that no beard is drawn.
  const char* beard = nullptr;
};

// The baby wears anything.
const std::vector<CharacterDef> kCast{
    {"Mia", kCream, "characters/hair_long", kDarkWood, false, true, kPink},
    {"Leo", kWood, "characters/hair_short", kOutline, true, false, kGrass},
    {"Zoe", kDarkWood, "characters/hair_curly", kOutline, false, true, kPurple},
    {"Sam", kCream, "characters/cap", kTomato, true, false, kSunshine},
    {"Grandma", kCream, "characters/hair_bun", kStone, false, true, kPurple, 1.05f},
    {"Grandpa", kWood, "characters/hair_short", kStone, true, false, kOcean, 1.05f, "characters/beard"},
    {"Baby", kCream, "characters/hair_tuft", kSunshine, true, true, kSky, 0.7f},
};

// Friends who visit, each in the room whose cast names them.
const std::vector<CharacterDef> kGuests{
    {"Nora", kWood, "characters/hair_curly", kSunshine, false, true, kLeaf, 0.9f},
};

constexpr float kBarHeight = 2.6f;
constexpr float kPointSpacing = 2.0f;  // the whole bar fits a 16:9 view, so nothing there needs scrolling
constexpr float kBarScale = 0.7f;      // CharacterBarController's CharacterScalingUpFactor
constexpr float kHeadY = 2.3f;         // the head's rest height above the feet at size 1

// --- building blocks ---------------------------------------------------------------------------

GameObject& part(platform::World& w, const std::string& name, Transform& parent, Vec2 at) {
  // Every part sits at z 0 in its parent, so what covers what is settled by sorting order alone.
  GameObject& o = w.createObject(name, &parent);
  o.transform().setLocalPosition({at, 0});
  return o;
}

// Parts of a character take the default layer; things that belong to the room have to name their
// own.
platform::SpriteRenderer& draw(GameObject& o, const char* sprite, Vec2 size, int order, Color color,
                               const char* layer = sorting_layers::Character_Layer) {
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = sprite, .size = size});
  r.sortingOrder = order;
  r.color = color;
  r.sortingLayerName = layer;
  return r;
}

// A placing area on the character with its one point as first child.
PlacingObjectData& bodyArea(platform::World& w, const std::string& name, Transform& parent, Vec2 at,
                            Vec2 size, const char* tag, GameObject& character,
                            platform::SpriteRenderer& drawnAbove) {
  GameObject& o = part(w, name, parent, at);
  o.tag = tag;
  o.addComponent<platform::BoxCollider2D>().setSize(size);
  auto& data = o.addComponent<PlacingObjectData>();
  data.character = character;
  data.objectForReference_SP = drawnAbove;
  data.arrayOfObjectPlacedSounds = {w.audio().clip("place_soft")};
  // The point lies at the centre of the area. It has to stay the first child, so anything else
  // hung on an area belongs after it.
  data.arrayOfPoints.emplace_back(part(w, name + "Point", o.transform(), {0, 0}).transform());
  return data;
}

// Played when the character is picked up and when it goes back to the bar: a little hop. The keys
// are the character's rest places at its size, so body and head land exactly where they started.
std::shared_ptr<const platform::AnimatorController> hop(float size) {
  // The tracks hold absolute local heights, not offsets. For the baby at size 0.7 the head goes
  // from 1.61 to 1.694 at 0.2 s and back by 0.4 s. The paths must match the part names in
  // buildCharacter, and the head must rest at kHeadY there too, or it would jump when the clip
  // starts.
  constexpr float kRise = 0.12f;
  const float head = kHeadY * size;
  auto clip = std::make_shared<platform::AnimationClip>(platform::AnimationClip{
      .name = "Hop",
      .length = 0.4f,
      .tracks = {
          {.path = "Body", .property = "localPosition.y", .keys = {{0, 0}, {0.2f, kRise * size}, {0.4f, 0}}},
          {.path = "Head",
           .property = "localPosition.y",
           .keys = {{0, head}, {0.2f, head + kRise * size}, {0.4f, head}}}}});
  return std::make_shared<platform::AnimatorController>(
      platform::AnimatorController{.name = "Character", .clips = {clip}});
}

// The hand areas are found by AutoGetParts before the first frame; the scene wires props to them
// now, so it takes them the same way.
void findHands(CharacterManager& c) {
  // Inactive objects are searched too. child(0) is the hand area because bodyArea() adds the only
  // child an arm gets; a child added to the arm before it would be taken for the hand.
  for (auto* t : c.gameObject().getComponentsInChildren<Transform>(true)) {
    if (t->gameObject().name == "LeftArm_3") c.arrayOfHands[0] = t->child(0);
    if (t->gameObject().name == "RightArm_3") c.arrayOfHands[1] = t->child(0);
  }
}

// The faces a character can make, as the choice over its head and as the face it then wears.
constexpr const char* kExpressions[] = {"laugh", "love", "sad", "surprised", "angry"};

// The emoji controls (children 2 and 3): the smiley unfolds the five choices in an arc over the
// head, a choice puts its face on the character and its look on the smiley, the red cross folds
// them away. The faces are drawn over the head, above the eyes and below the open mouth of eating.
void addEmojiPanel(platform::World& w, CharacterManager& c, GameObject& head, float s) {
  // Positions and sizes are written for size 1 and scaled here, so the panel keeps its place over
  // small and large heads alike.
  auto at = [s](float x, float y) { return Vec2{x * s, y * s}; };
  auto faceOn = [&](const std::string& name, const std::string& sprite) -> GameObject& {
    GameObject& face = part(w, name, head.transform(), {0, 0});
    draw(face, sprite.c_str(), at(1.3f, 1.3f), 11, Color::white());
    return face;
  };
  GameObject& smile = faceOn("FaceSmile", "characters/face_smile");
  std::vector<platform::Ref<GameObject>> faces;
  for (const char* e : kExpressions) {
    GameObject& face = faceOn(std::string("Face_") + e, std::string("characters/face_") + e);
    // Hidden by a scale of zero while the object stays active, so that at first only the smile is
    // seen.
    face.transform().setLocalScale({0, 0, 1});
    faces.emplace_back(face);
  }

  // Clear of the character's own collider by more than a fingertip, so that a tap on a control never
  // takes the character (which counts the controls' sprites as its own) instead.
  constexpr Vec2 kButtonAt{0.75f, 3.35f};
  // The tap target is exactly the size of the picture. The parent is the character for the two
  // buttons and the smiley for the five choices, which therefore move with it.
  auto control = [&](const std::string& name, const std::string& sprite, Transform& parent, Vec2 localAt,
                     Vec2 size, int order) -> GameObject& {
    GameObject& o = part(w, name, parent, localAt);
    draw(o, sprite.c_str(), size, order, Color::white());
    o.addComponent<platform::BoxCollider2D>().setSize(size);
    o.addComponent<SortOrderScript>();
    return o;
  };
  GameObject& button = control("EmojiButton", "characters/emoji_button", c.transform(),
                               at(kButtonAt.x, kButtonAt.y), at(0.65f, 0.65f), 12);
  GameObject& close = control("CloseButton", "characters/close_button", c.transform(),
                              at(-kButtonAt.x, kButtonAt.y), at(0.65f, 0.65f), 12);
  close.getComponent<platform::Collider2D>()->setEnabled(false);  // until the panel is open

  // The smiley and the cross each refer to the other, so both exist before either script is wired.
  auto& opener = button.addComponent<Emoji_Handler>();
  opener.clickSound = w.audio().clip("pop");
  opener.other_btn = close;
  auto& closer = close.addComponent<emoji_close>();
  closer.clickSound = w.audio().clip("pop");
  closer.other_obj = button;

  // Centre top and falling away to both sides, clear of the two buttons; drawn as high as the
  // character's own highest sprite, so that the character is not picked over them.
  constexpr Vec2 kArc[] = {{-1.6f, 4.1f}, {-0.8f, 4.5f}, {0, 4.65f}, {0.8f, 4.5f}, {1.6f, 4.1f}};
  // Choices are placed relative to the smiley, so its own offset is taken off: the first one sits
  // at -1.6 - 0.75 = -2.35 and 4.1 - 3.35 = 0.75 from it. The bound of 5 is the length of both
  // kArc and kExpressions.
  for (int i = 0; i < 5; ++i) {
    const std::string expression = kExpressions[i];
    GameObject& choice = control("Emoji_" + expression, "characters/emoji_" + expression, button.transform(),
                                 at(kArc[i].x - kButtonAt.x, kArc[i].y - kButtonAt.y), at(0.75f, 0.75f), 13);
    choice.transform().setLocalScale({0, 0, 1});
    auto& pick = choice.addComponent<Emoji_Selected>();
    pick.clickSound = w.audio().clip("click");
    // Faces and choices are both made in the order of kExpressions, so the same index means the
    // same expression in either list.
    pick.index = i;
    pick.emojis = faces;
    pick.default_emoji = smile;
    pick.sprite_btn = button;
    closer.buttons.emplace_back(choice);
  }
}

// Builds one figure with its feet at the object's origin. The point becomes its parent; a guest
// passes null and stands free in the world. The result is dressed in its default top and has its
// body areas hidden.
CharacterManager& buildCharacter(platform::World& w, Transform* point, const CharacterDef& def) {
  const float s = def.size;
  auto at = [s](float x, float y) { return Vec2{x * s, y * s}; };
  GameObject& o = w.createObject(def.name, point);
  o.tag = tags::Character;
  o.transform().setLocalScale({kBarScale, kBarScale, 1});
  auto& collider = o.addComponent<platform::BoxCollider2D>();
  collider.setSize(at(1.4f, 2.9f));
  // Half the height, so the box runs from the feet at 0 up to 2.9 at size 1.
  collider.setOffset(at(0, 1.45f));
  o.addComponent<SortOrderScript>();
  auto& c = o.addComponent<CharacterManager>();
  c.AutoGetParts = true;
  c.isMale = def.isMale;
  c.isFemale = def.isFemale;
  c.tappingSound = w.audio().clip("pick");
  o.addComponent<platform::Animator>().controller = hop(s);

  GameObject& body = part(w, "Body", o.transform(), {0, 0});
  draw(part(w, "Legs", body.transform(), at(0, 0.45f)), "characters/legs", at(0.8f, 0.9f), 1, def.skin);
  for (int i = 0; i < 2; ++i) {
    GameObject& pants = part(w, "Pants" + std::to_string(i), body.transform(), at(0, 0.6f));
    draw(pants, "characters/pants", at(0.95f, 0.75f), 2, kPantsColors[i]);
    // Only the first pair is active. Trousers are switched as whole objects, unlike the dresses
    // below.
    pants.setActive(i == 0);
    c.arrayOfPants.emplace_back(pants);
  }
  GameObject& top = part(w, "Top", body.transform(), at(0, 1.3f));
  draw(top, "characters/top", at(1.3f, 1.1f), 3, def.topColor);
  c.defaultDress = top;
  for (int i = 0; i < 3; ++i) {
    // The dress is 1.5 high and the shirt 1.15, so with these centres they end at nearly the same
    // shoulder height, 1.85 and 1.875, while the dress hangs down over the trousers to 0.35.
    GameObject& dress =
        part(w, "Dress" + std::to_string(i), body.transform(), at(0, def.isFemale ? 1.1f : 1.3f));
    auto& r = def.isFemale ? draw(dress, "characters/dress", at(1.5f, 1.5f), 4, kDressColors[i])
                           : draw(dress, "characters/shirt", at(1.35f, 1.15f), 4, kDressColors[i]);
    // The object stays active and only its renderer is off, so at the start the default top is
    // what shows. Index i must match the colour table, since garments refer to dresses by number.
    r.setEnabled(false);
    c.arrayOfDress.emplace_back(dress);
  }
  // findHands() looks for exactly these two names, and the first letter decides the side.
  for (const char* arm : {"LeftArm_3", "RightArm_3"}) {
    const bool left = arm[0] == 'L';
    GameObject& a = part(w, arm, body.transform(), at(left ? -0.66f : 0.66f, 1.4f));
    auto& sleeve = draw(a, "characters/arm", at(0.46f, 1), 5, def.skin);
    // The arm is 1 high and centred on its own origin, so 0.4 below it is near the lower end,
    // where the hand is. This is the one kind of area here with a tag of its own.
    bodyArea(w, left ? "LeftHand" : "RightHand", a.transform(), at(0, -0.4f), at(0.6f, 0.6f),
             tags::handObject, o, sleeve);
  }

  // Uses the same constant as the hop clip, which writes this height back at its end.
  GameObject& head = part(w, "Head", o.transform(), at(0, kHeadY));
  draw(head, "characters/head", at(1.3f, 1.3f), 6, def.skin);
  auto& hair =
      draw(part(w, "Hair", head.transform(), at(0, 0.12f)), def.hair, at(1.4f, 1.4f), 7, def.hairColor);
  if (def.beard)
    draw(part(w, "Beard", head.transform(), at(0, -0.35f)), def.beard, at(0.9f, 0.8f), 8, def.hairColor);
  // The drawing order on the head climbs from 6 for the head itself through hair 7, beard 8, eyes
  // 9, lids 10 and the chosen face 11 to the eating mouth at 13; a new part has to find its place
  // in that sequence.
  draw(part(w, "Eyes", head.transform(), at(0, 0.05f)), "characters/eyes", at(0.72f, 0.36f), 9,
       Color::white());
  GameObject& lids = part(w, "EyeLids", head.transform(), at(0, 0.05f));
  // Tinted with the skin colour and drawn one above the eyes, so that a closed lid covers them and
  // blends into the face.
  auto& lidSprite = draw(lids, "characters/eyelids", at(0.72f, 0.36f), 10, def.skin);
  auto& blink = lids.addComponent<EyeScript>();
  blink.minDelay = 2;
  blink.maxDelay = 5;
  blink.IsSpriteRendererBased = true;
  c.eye =
      bodyArea(w, "EyeArea", head.transform(), at(0, 0.05f), at(0.9f, 0.45f), tags::Untagged, o, lidSprite)
          .transform();
  c.head = bodyArea(w, "HeadArea", head.transform(), at(0, 0.62f), at(1.1f, 0.55f), tags::Untagged, o, hair)
               .transform();

  // The open mouth, shown while something is eaten.
  GameObject& mouthOpen = part(w, "MouthEating", head.transform(), at(0, -0.32f));
  auto& mouthSprite = draw(mouthOpen, "characters/mouth_eating", at(0.42f, 0.36f), 13, Color::white());
  mouthOpen.setActive(false);
  auto& mouth = bodyArea(w, "MouthArea", head.transform(), at(0, -0.32f), at(0.7f, 0.4f), tags::Untagged, o,
                         mouthSprite);
  // The handler lives on the mouth's area, which stays in place, and not on the open mouth, which
  // starts switched off.
  auto& eating = mouth.gameObject().addComponent<EatingHandler>();
  eating.mouthEating = mouthOpen;
  eating.eatingSound = w.audio().clip("munch");
  eating.drinkingSound = w.audio().clip("sip");
  c.mouth = mouth.transform();

  // Needs the finished arms. It cannot wait for the first frame because spots() reads the hands
  // while the scene is still being built.
  findHands(c);
  c.ShowBodyAreas(false);  // they show once the character is out of the bar

  // Comes after Body and Head, which are children 0 and 1, so that the smiley and the cross become
  // 2 and 3.
  addEmojiPanel(w, c, head, s);
  return c;
}

// One value serves as both anchors and pivot, so the position is the distance from a corner of the
// canvas to the same corner of the element. The right arrow at {1, 0} with -16 has its right edge
// 16 inside the canvas.
platform::RectTransform& placeOnCanvas(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& r = o.addComponent<platform::RectTransform>();
  r.anchorMin = r.anchorMax = r.pivot = anchor;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

GameObject& uiButton(platform::World& w, Transform& canvas, const char* name, const char* sprite, Vec2 anchor,
                     Vec2 position, float size) {
  GameObject& b = w.createObject(name, &canvas);
  placeOnCanvas(b, anchor, position, {size, size});
  b.addComponent<platform::Image>().sprite = platform::Sprite{.name = sprite};
  shell_ui::addClick(b.addComponent<platform::Button>());
  return b;
}

// The object must have a Button, since the result is not checked. The action is added behind the
// click that uiButton() has already attached and does not replace it.
void onClick(GameObject& button, std::function<void()> action) {
  button.getComponent<platform::Button>()->onClick.push_back(std::move(action));
}

// Appends the characters of the bar to cast in the order of kCast and returns the controller.
CharacterBarController& buildBar(rooms::RoomBuilder& room, std::vector<CharacterManager*>& cast) {
  platform::World& w = room.world();
  const int points = static_cast<int>(kCast.size()) + 1;  // one free to drop onto
  GameObject& bar = w.createObject("CharacterBar", &room.camera().transform());
  // A child of the camera, 10 units in front of it, so that the bar stays put on the screen while
  // the view moves.
  bar.transform().setLocalPosition({0, 0, 10});
  // Order 0 puts the bar's picture behind its characters, whose parts start at 1 in the same
  // layer.
  draw(bar, "characters/bar", {points * kPointSpacing + 1.2f, kBarHeight}, 0, Color::white());
  auto& controller = bar.addComponent<CharacterBarController>();
  controller.isAutoGetStandingPoints = true;
  controller.MakeScalingUpFactor_CharacterScale = true;
  controller.CharacterScalingUpFactor = kBarScale;
  for (int i = 0; i < points; ++i) {
    // Centres the row on the bar: with 8 points x runs from -7 to 7 in steps of 2. The feet stand
    // at -1.05, which is 0.25 above the bar's lower edge.
    const float x = (i - (points - 1) / 2.0f) * kPointSpacing;
    Transform& point = part(w, "StandingPoint" + std::to_string(i), bar.transform(), {x, -1.05f}).transform();
    // The last point gets nobody, because there is one more point than there are characters.
    if (i < static_cast<int>(kCast.size())) cast.push_back(&buildCharacter(w, &point, kCast[i]));
  }

  GameObject& canvas = w.createObject("CharacterCanvas");
  canvas.addComponent<platform::Canvas>().sortingOrder = 1;
  Transform& ui = canvas.transform();
  GameObject& panel =
      uiButton(w, ui, "CharacterPanelButton", "characters/panel_button", {0, 0}, {30, 30}, 190);
  controller.characterPanelTransform = panel.transform();
  controller.ButtonYPositionWithHiddenPanel = 0;
  // The view is taken as 10 units high on a canvas of 1080, so 2.6 units come to 280.8; the panel
  // button then sits on top of the open bar.
  controller.ButtonYPositionWithShowingPanel = kBarHeight / 10 * 1080;  // the bar's height on screen
  GameObject& left = uiButton(w, ui, "BarLeftArrow", "characters/arrow_left", {0, 0}, {16, 110}, 110);
  GameObject& right = uiButton(w, ui, "BarRightArrow", "characters/arrow_right", {1, 0}, {-16, 110}, 110);
  controller.leftButton = left;
  controller.rightButton = right;
  for (GameObject* button : {&panel, &left, &right}) room.suspension().buttons.emplace_back(*button);
  // The click handlers keep this reference and ask it each time, so a click after the controller
  // has gone does nothing.
  const platform::Ref<CharacterBarController> ref(controller);
  onClick(left, [ref] {
    if (auto* b = ref.get()) b->ScrollByOnePoint(-1);
  });
  onClick(right, [ref] {
    if (auto* b = ref.get()) b->ScrollByOnePoint(1);
  });
  return controller;
}

// The colliders of the areas of one kind on every character.
std::vector<platform::Ref<platform::Collider2D>> spots(const std::vector<CharacterManager*>& cast,
                                                       Spot spot) {
  // An area that is not set is skipped. The rest follow the order of the cast, with the left hand
  // before the right.
  std::vector<platform::Ref<platform::Collider2D>> out;
  auto add = [&out](const platform::Ref<Transform>& area) {
    if (const Transform* t = area.get())
      out.emplace_back(t->gameObject().getComponent<platform::Collider2D>());
  };
  for (const CharacterManager* c : cast) {
    if (spot == Spot::Hand)
      for (const auto& hand : c->arrayOfHands) add(hand);
    if (spot == Spot::Eyes) add(c->eye);
    if (spot == Spot::Head) add(c->head);
    if (spot == Spot::Mouth) add(c->mouth);
  }
  return out;
}

// Adds to the areas an item already has, so it can still be put down on the furniture. A name the
// room does not know, or an object without Interactable, is passed over silently. Repeats are not
// filtered out: an item named in two lists receives both sets.
void mayRestOn(rooms::RoomBuilder& room, const char* name,
               const std::vector<platform::Ref<platform::Collider2D>>& areas) {
  GameObject* o = room.named(name);
  auto* item = o ? o->getComponent<Interactable>() : nullptr;
  if (!item) return;
  item->arrayOfAreasToCollideWith.insert(item->arrayOfAreasToCollideWith.end(), areas.begin(), areas.end());
}

// A guest stands on the room's floor as a character put down there does, drawn among the room's
// things by its height on the screen.
CharacterManager* buildGuest(rooms::RoomBuilder& room, const GuestDef& guest) {
  // One side is made a std::string so that the text is compared and not the addresses of two
  // literals.
  const auto look = std::find_if(kGuests.begin(), kGuests.end(),
                                 [&](const CharacterDef& d) { return std::string(d.name) == guest.name; });
  if (look == kGuests.end()) {
    platform::log::error(std::string("Cast: no guest called ") + guest.name);
    return nullptr;
  }
  platform::World& w = room.world();
  CharacterManager& c = buildCharacter(w, nullptr, *look);
  c.transform().setPosition(guest.at);
  // buildCharacter leaves a figure as the bar wants it, with its areas hidden. These lines turn it
  // into one that already stands in the room and can be given things at once.
  c.isInCharacterBar = false;
  c.isOnGround = true;
  c.ShowBodyAreas(true);
  // Lower on the screen means further in front. On a screen 1080 high, a guest at y = -3 gets 540
  // + 30 = 570 and one at y = -1 gets 550, so the nearer one is drawn over the other.
  const int order = std::abs(w.screen().height / 2 - static_cast<int>(10 * guest.at.y));
  c.ChangeMySortingOrderAccordingToPlace(order, sorting_layers::Default_Layer);
  return &c;
}

// Items are made first because mayRestOn() finds them by name, then the bar and the guests, and
// only then are areas handed out. A guest that could not be built is left out of the cast.
void buildCast(rooms::RoomBuilder& room, const CastDef& def) {
  const std::vector<PropDef>& props = def.props;
  std::vector<rooms::ItemDef> items;
  for (const PropDef& p : props) items.push_back(p.item);
  room.items(items);

  std::vector<CharacterManager*> cast;
  buildBar(room, cast);
  for (const GuestDef& guest : def.guests)
    if (CharacterManager* c = buildGuest(room, guest)) cast.push_back(c);
  // Seats the room does not have are skipped, so a wrong name shows up only as a place where
  // nobody can sit.
  std::vector<platform::Ref<platform::Collider2D>> seats;
  for (const char* name : def.seats)
    if (GameObject* seat = room.named(name)) seats.emplace_back(seat->getComponent<platform::Collider2D>());
  auto* sorter = room.world().findObjectOfType<SortOrderManager>();
  for (CharacterManager* c : cast) {
    // This replaces the list where mayRestOn() extends it: a character's own areas are these seats
    // and no others. The sorter is optional.
    c->arrayOfAreasToCollideWith = seats;
    if (sorter) sorter->arrayOfInteractableObjects.emplace_back(c->gameObject());
  }
  // Taken once the cast is complete, guests included, and shared by all the items in the list.
  const auto hands = spots(cast, Spot::Hand);
  for (const char* name : def.holdables) mayRestOn(room, name, hands);
  const auto mouths = spots(cast, Spot::Mouth);
  for (const char* name : def.foods) mayRestOn(room, name, mouths);
  for (const PropDef& p : props) mayRestOn(room, p.item.name, spots(cast, p.spot));
}

}  // namespace

// Each entry pairs a room item with the part of the body it goes on; buildCast makes the item and
// then opens that spot on everyone to it. The three names are fixed, so a room should take this
// set once.
std::vector<PropDef> familyProps(Vec3 glasses, Vec3 hat, Vec3 cup, const std::vector<const char*>& areas) {
  return {
      {{.name = "Glasses",
        .sprite = "characters/glasses",
        .size = {0.9f, 0.5f},
        .areas = areas,
        .at = glasses,
        .sounds = {"place_soft"}},
       Spot::Eyes},
      {{.name = "PartyHat",
        .sprite = "characters/hat",
        .size = {1.1f, 1.1f},
        .areas = areas,
        .at = hat,
        .sounds = {"place_soft"}},
       Spot::Head},
      {{.name = "GreenCup", .sprite = "characters/cup", .size = {0.8f, 0.8f}, .areas = areas, .at = cup},
       Spot::Hand},
  };
}

namespace {

// A tap on the wardrobe's doors opens and closes it.
void buildWardrobe(rooms::RoomBuilder& room, const WardrobeDef& def) {
  platform::World& w = room.world();
  GameObject& wardrobe = w.createObject("Wardrobe");
  wardrobe.transform().setPosition(def.at);
  auto& closet = wardrobe.addComponent<ClosetScript>();
  closet.openClosetSound = w.audio().clip("door_creak");
  closet.closeClosetSound = w.audio().clip("place_soft");
  GameObject& doors = part(w, "WardrobeDoors", wardrobe.transform(), {0, 0});
  // The collider sits on the parent of both pictures, so the place to tap is the same with the
  // doors open or closed.
  doors.addComponent<platform::BoxCollider2D>().setSize({2.5f, 4.4f});
  doors.addComponent<SortOrderScript>();
  doors.addComponent<ClosetTapScript>().parentObject = wardrobe;
  GameObject& closed = part(w, "WardrobeClosed", doors.transform(), {0, 0});
  draw(closed, "bedroom/wardrobe_closed", {2.5f, 4.4f}, 2, Color::white(), sorting_layers::Default);
  GameObject& open = part(w, "WardrobeOpen", doors.transform(), {0, 0});
  draw(open, "bedroom/wardrobe_open", {2.5f, 4.4f}, 2, Color::white(), sorting_layers::Default);
  // The wardrobe starts closed. The two pictures take turns, and ClosetScript holds both.
  open.setActive(false);
  closet.closeDoor = closed;
  closet.openDoor = open;
}

// A rack showing one garment at a time, dresses and shirts in the three dress colours, with an
// arrow on each side.
void buildRack(rooms::RoomBuilder& room, const Vec3& rackAt) {
  platform::World& w = room.world();
  room.sprite({.name = "GarmentRack",
               .sprite = "bedroom/garment_rack",
               .position = rackAt,
               .size = {2, 2.6f},
               .order = 1});
  // All garments hang at the same spot under this one object, which is also the list the arrows
  // work on, so only one of them may be active at a time.
  GameObject& garments = w.createObject("RackGarments");
  garments.transform().setPosition(rackAt);
  std::vector<GameObject*> arrows;
  for (auto [name, sprite, x, direction] :
       {std::tuple{"RackLeftArrow", "characters/arrow_left", -0.7f, 0},
        std::tuple{"RackRightArrow", "characters/arrow_right", 0.7f, 1}}) {
    GameObject& arrow = w.createObject(name);
    // The rack reaches 1.3 below its centre and the arrows are 0.9 high, so at -1.9 their upper
    // edge is at -1.45, just clear of it.
    arrow.transform().setPosition(rackAt + Vec3{x, -1.9f, 0});
    draw(arrow, sprite, {0.9f, 0.9f}, 6, Color::white(), sorting_layers::Default);
    arrow.addComponent<platform::BoxCollider2D>().setSize({0.9f, 0.9f});
    arrow.addComponent<SortOrderScript>();
    auto& button = arrow.addComponent<MaleClothesChangingScript>();
    button.direction = direction;
    button.tapSound = w.audio().clip("click");
    button.clothesParentList.emplace_back(garments);
    // The arrows are built before the garments because each garment refers to the right one,
    // arrows[1].
    arrows.push_back(&arrow);
  }
  // Dresses and shirts alternate and share a number: i = 2 is RackDress1 and i = 3 is RackShirt1,
  // both in kDressColors[1]. The same number is handed to the cloth script, so it has to agree
  // with the order of arrayOfDress.
  for (int i = 0; i < 6; ++i) {
    const bool dress = i % 2 == 0;
    const int number = i / 2;
    GameObject& g = w.createObject(std::string(dress ? "RackDress" : "RackShirt") + std::to_string(number),
                                   &garments.transform());
    g.tag = dress ? tags::femaleDress : tags::maleDress;
    const platform::Sprite look{.name = dress ? "characters/dress" : "characters/shirt",
                                .size = {1.5f, 1.5f}};
    draw(g, look.name.c_str(), look.size, 5, kDressColors[number], sorting_layers::Default_Layer);
    g.addComponent<platform::BoxCollider2D>().setSize(look.size);
    g.addComponent<SortOrderScript>();
    auto& cloth = g.addComponent<ClothAttacherObjects>();
    cloth.clothChangeObject = *arrows[1];
    cloth.targetObjectTag = tags::Character;
    cloth.currentIndexHolding = number;
    cloth.tappingSound = w.audio().clip("pick");
    // One picture serves for both states, so a garment looks the same folded and unfolded.
    cloth.arrayOfFoldedTextures = cloth.arrayOfUnfoldedTextures = {look};
    for (const char* area : {"BedTop", "ChestTop"})  // a garment can also be laid out there
      if (GameObject* o = room.named(area))
        cloth.arrayOfAreasToCollideWith.emplace_back(o->getComponent<platform::Collider2D>());
    // The first dress is on show; the others wait switched off.
    g.setActive(i == 0);
  }
}

// A yo-yo on a string from its peg, and the hook it hangs on.
void addToyOnAThread(rooms::RoomBuilder& room, const ThreadToyDef& def) {
  platform::World& w = room.world();
  // The peg holds the string; a tap on it lifts the string over the room.
  GameObject& peg = w.createObject("YoyoPeg");
  peg.transform().setPosition(def.pegAt);
  draw(peg, "characters/yoyo_hook", {0.8f, 0.8f}, 3, Color::white(), sorting_layers::Default_Layer);
  peg.addComponent<platform::BoxCollider2D>().setSize({0.8f, 0.8f});
  peg.addComponent<ThreadHandler>();

  room.sprite({.name = "YoyoHookSign",
               .sprite = "characters/yoyo_hook",
               .position = def.hookAt + Vec3{0, 0.4f, 0},
               .size = {1.2f, 1.2f},
               .order = 3});
  // Follows the sign because it names it as its furniture. The sign hangs 0.4 above the area, so
  // that both lie round the hook.
  room.areas({{.name = "YoyoHook",
               .furniture = "YoyoHookSign",
               .position = def.hookAt,
               .size = {1.4f, 1.4f},
               .points = {{0.1f, -0.35f}},
               .sounds = {"place_soft"}}});

  // A pattern for the string, handed to the yo-yo below as its ThreadTemplate. Its look is set
  // here apart from colour and width, which the toy carries.
  GameObject& thread = w.createTemplate("YoyoString");
  thread.tag = tags::Thread;
  auto& line = thread.addComponent<platform::LineRenderer>();
  line.sortingLayerName = sorting_layers::Default_Layer;
  line.sortingOrder = 4;
  auto& renderer = thread.addComponent<ThreadRenderer>();
  // The order counts: the top of the string is point 0 and its loose end point 1.
  for (const char* name : {"StringTop", "StringEnd"})
    renderer.arrayOfThreadPoints.emplace_back(w.createObject(name, &thread.transform()).transform());

  GameObject& yoyo = w.createObject("Yoyo");
  yoyo.transform().setPosition(def.toyAt);
  draw(yoyo, "characters/yoyo", {0.9f, 0.9f}, 6, Color::white(), sorting_layers::Default_Layer);
  yoyo.addComponent<platform::BoxCollider2D>().setSize({0.9f, 0.9f});
  yoyo.addComponent<SortOrderScript>();
  auto& toy = yoyo.addComponent<AttacherObjects>();
  toy.tappingSound = w.audio().clip("whoosh");
  // The string runs from the peg, which stays still, to the yo-yo itself, so dragging the toy
  // moves the lower end.
  toy.startingStaticPoint = peg.transform();
  toy.endingMovingPoint = yoyo.transform();
  toy.ThreadTemplate = thread;
  toy.threadColor = kTomato;
  toy.threadWidth = 0.06f;
  toy.minX = def.minX;
  toy.maxX = def.maxX;
  toy.minY = def.minY;
  toy.maxY = def.maxY;
  // Looked up by the name given to the area above, so the two strings must stay the same.
  if (GameObject* hook = room.named("YoyoHook"))
    toy.arrayOfAreasToCollideWith.emplace_back(hook->getComponent<platform::Collider2D>());
}

}  // namespace

void addCast(rooms::RoomBuilder& room, const CastDef& cast) {
  room.sprites(cast.furniture);
  room.areas(cast.areas);
  // A rack comes only with a wardrobe. Both follow the areas because buildRack() looks for BedTop
  // and ChestTop by name, and a garment can be laid only on those it finds at that moment.
  if (cast.wardrobe) {
    buildWardrobe(room, *cast.wardrobe);
    buildRack(room, cast.wardrobe->rackAt);
  }
  buildCast(room, cast);
  if (cast.toyOnAThread) addToyOnAThread(room, *cast.toyOnAThread);
  // Locks come last, when the guests stand in the world under their names. A guest that
  // buildGuest() could not make is not found and gets no lock.
  for (const GuestDef& guest : cast.guests)
    if (room.world().find(guest.name))
      rooms::AddWorldLock(room, {.item = guest.name, .lock = guest.lock, .at = guest.lockAt});
}

}  // namespace characters
