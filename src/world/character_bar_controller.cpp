/*
 * Shows and hides the strip of waiting characters and, while it is out, slides it and moves
 * characters on it. The private `stop` is false only between the end of opening and the start of
 * closing; otherwise the bar neither scrolls nor makes room. Start measures the bar, records the
 * rest heights and then calls ClosePanel, which moves to them, in that order. Touch signals are
 * subscribed while the component is enabled, the drag signal from Awake on. CameraHold::stop is
 * shared with the room camera: each move and each touch on the bar sets it, and its end clears it.
 */
#include "world/character_bar_controller.h"

#include <algorithm>
#include <cmath>

#include "core/names.h"
#include "platform/animator.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/attacher_objects.h"
#include "world/camera_hold.h"
#include "world/character_manager.h"
#include "world/item_mover.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"
#include "world/sprite_sorting.h"

using platform::Transform;
using platform::Vec3;

namespace {
platform::globals::ResetRegistration reset(&CharacterBarController::ResetStatics);

constexpr float kTransitionSeconds = 0.8f;
// Stands in for the distance to a taken or null point in FindTheNearestChild_WithoutParent; a free
// point must lie nearer than this to win.
constexpr float kTakenPoint = 100;
// Limits closer than this (rounding after a stretch) mean the bar does not scroll.
constexpr float kNoScroll = 1e-3f;

CharacterManager* standingOn(const Transform* point) {
  if (!point || point->childCount() == 0) return nullptr;
  return point->child(0)->gameObject().getComponent<CharacterManager>();
}

void shrinkEmojiControlsInPlace(CharacterManager& character) {
  if (character.transform().childCount() == 4) character.ScaleEmojiControls(0, 0.2f);
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->setActive(shown);
}
}  // namespace

void CharacterBarController::ResetStatics() {
  instance.reset();
}

void CharacterBarController::Awake() {
  instance = this;
  // Only the scene's bar (the latest made) opens a gap.
  ItemMover::OnCharacterDragged.subscribe(*this, [this] {
    if (instance.get() != this) return;
    // A character picked up in the room never began its touch on the bar, so the flag is set here;
    // without it OnTouchMoved would return before making room.
    onTouchMove = true;
    OnTouchMoved();
  });
}

void CharacterBarController::OnEnable() {
  MainScript::OnMouseDown.subscribe(*this, [this](Vec3 p) { OnTouchBegin(p); });
  MainScript::OnMouseMoved.subscribe(*this, [this] { OnTouchMoved(); });
  MainScript::OnMouseEnded.subscribe(*this, [this] { OnTouchEnded(); });
}

void CharacterBarController::OnDisable() {
  MainScript::OnMouseDown.unsubscribe(*this);
  MainScript::OnMouseMoved.unsubscribe(*this);
  MainScript::OnMouseEnded.unsubscribe(*this);
}

void CharacterBarController::Start() {
  myCamera = platform::Camera::main(world());
  myBarRenderer = gameObject().getComponent<platform::SpriteRenderer>();
  if (!myCamera || !myBarRenderer)
    platform::log::info("CharacterBarController on '" + gameObject().name +
                        "' needs a main camera and a sprite renderer of its own");
  SetPanelRelatedSettings();
  // Comes after SetPanelRelatedSettings because that call moves the bar; recorded earlier, closing
  // would slide it back to its height in the scene.
  CalculatePositionsData();
  if (isAutoGetStandingPoints) {
    arrayOfStandingPoints.clear();
    for (Transform* child : transform().children()) arrayOfStandingPoints.emplace_back(child);
  }
  if (MakeScalingUpFactor_CharacterScale)
    for (const auto& point : arrayOfStandingPoints)
      if (auto* character = standingOn(point.get()))
        character->originalScale = {CharacterScalingUpFactor, CharacterScalingUpFactor, 1};
  if (auto* panel = characterPanelTransform.get()) {
    characterPanelButton = panel->gameObject().getComponent<platform::Button>();
    if (auto* button = characterPanelButton.get())
      button->onClick.push_back([self = platform::Ref<CharacterBarController>(this)] {
        if (auto* bar = self.get()) bar->PanelButtonFunction();
      });
  }
  if (!characterPanelButton)
    platform::log::info("CharacterBarController on '" + gameObject().name + "' has no panel button");
  ClosePanel();
}

// The open bar sits under the room's floor with the view brought down to it; a vertical pan (rooms
// taller than the view) would carry it up over the wall, so the view stays down while it is open.
void CharacterBarController::LateUpdate() {
  // While closing, isCharacterPanelOpen is still true, so it is the test of `stop` that keeps this
  // from fighting the camera's move back up.
  if (stop || !isCharacterPanelOpen) return;
  if (auto* cam = camera()) {
    auto& t = cam->transform();
    const Vec3 p = t.position();
    if (p.y != cameraInitPositionY - panelHeight)
      t.setPosition({p.x, cameraInitPositionY - panelHeight, p.z});
  }
}

// Places the bar and works out how far its local x may go before an end comes inside the view.
// With a half view width of 9, a bar 24 wide and a local x of 0, the limits are 9 - 12 = -3 and 12
// - 9 = 3. Without a camera or renderer nothing changes.
void CharacterBarController::SetPanelRelatedSettings() {
  auto* cam = camera();
  auto* bar = myBarRenderer.get();
  if (!cam || !bar) return;
  for (int pass = 0; pass < 2; ++pass) {
    panelHeight = bar->bounds().size.y;
    // The bar's top edge meets the bottom of the room's background, or of the view when the room
    // is taller than the view (there the background's bottom is out of sight).
    const float roomHalfHeight = MainScript::maxHeightFromCenter > 0
                                     ? std::min(MainScript::maxHeightFromCenter, cam->orthographicSize)
                                     : cam->orthographicSize;
    auto& t = transform();
    const Vec3 p = t.position();
    t.setPosition({p.x, cam->transform().position().y - roomHalfHeight - panelHeight / 2, p.z});
    const float w = cam->orthographicSize * cam->aspect();
    const float x0 = t.localPosition().x;
    const float width = bar->bounds().size.x;
    minimum_CameraX = w + x0 - width / 2;
    maximum_CameraX = x0 + width / 2 - w;
    // A bar narrower than the view (a long phone held sideways) is stretched to the view's width as
    // well: it would otherwise leave a gap at its ends and snap sideways on the first touch.
    const bool narrower = minimum_CameraX > maximum_CameraX;
    if (!isScrollingOff && !narrower) return;
    isScrollingOff = false;
    bar->drawMode = platform::SpriteDrawMode::Sliced;
    // With local x at 0 and no scaling this gives the bar the view's width. For a half view width
    // of 9, a sprite 14 wide has the limit 9 - 7 = 2 and becomes 14 + 4 = 18; one 24 wide that
    // must not scroll has -3 and becomes 24 - 6 = 18. The second pass then measures the limits
    // again.
    bar->size = {bar->sprite.size.x + 2 * minimum_CameraX, bar->sprite.size.y};
  }
}

void CharacterBarController::CalculatePositionsData() {
  originalPositionY = transform().localPosition().y;
  if (auto* cam = camera()) cameraInitPositionY = cam->transform().position().y;
}

// --- opening and closing ------------------------------------------------------------------------

void CharacterBarController::PanelButtonFunction() {
  if (ItemMover::selectedItem) OnTouchEnded();
  // `stop` is also true while the bar is opening, but the button is not interactable during either
  // move, so a press finds the bar fully open or fully closed.
  if (stop)
    OpenPanel();
  else
    ClosePanel();
}

// The bar hangs from the camera, so raising its local y by panelHeight while the camera sinks by
// as much leaves it still in the world: with a height of 2, +2 and -2 cancel. Both moves must
// therefore keep the same distance and duration.
void CharacterBarController::OpenPanel() {
  setPanelButtonInteractable(false);
  CameraHold::stop = true;
  gameObject().setActive(true);
  for (const auto& point : arrayOfStandingPoints)
    if (auto* character = standingOn(point.get())) {
      platform::tweens::scaleTo(character->transform(), CharacterScalingUpFactor, kTransitionSeconds);
      // In the bar neither the character nor its body areas may take things dropped on them;
      // InteractedWith turns both back on when the character is let go in the room.
      if (auto* own = character->gameObject().getComponent<PlacingObjectData>()) own->setEnabled(false);
      character->ShowBodyAreas(false);
    }
  if (auto* panel = characterPanelTransform.get())
    platform::tweens::localMoveYTo(*panel, ButtonYPositionWithShowingPanel, kTransitionSeconds);
  platform::tweens::localMoveYTo(transform(), originalPositionY + panelHeight, kTransitionSeconds);

  const platform::Ref<CharacterBarController> self(this);
  // Runs when the camera has arrived, and the bar may be gone by then, hence the Ref. `stop` is
  // cleared only here, so no touch can scroll the bar while it is still moving.
  auto opened = [self] {
    auto* bar = self.get();
    if (!bar) return;
    bar->setArrows(bar->transform().localPosition().x);
    CameraHold::stop = false;
    bar->stop = false;
    bar->setPanelButtonInteractable(true);
    bar->isCharacterPanelOpen = true;
    for (const auto& point : bar->arrayOfStandingPoints)
      if (auto* character = standingOn(point.get())) shrinkEmojiControlsInPlace(*character);
  };
  if (auto* cam = camera())
    platform::tweens::moveYTo(cam->transform(), cameraInitPositionY - panelHeight, kTransitionSeconds)
        .onComplete(opened);
  else
    opened();
}

// `stop` is set at once, unlike in opening, so touches lose hold of the bar before it moves. The
// bar stays active until the moves end, otherwise it would vanish instead of sliding away.
void CharacterBarController::ClosePanel() {
  setPanelButtonInteractable(false);
  CameraHold::stop = true;
  stop = true;
  for (const auto& point : arrayOfStandingPoints)
    if (auto* character = standingOn(point.get())) shrinkEmojiControlsInPlace(*character);
  for (auto* attacher : gameObject().getComponentsInChildren<AttacherObjects>(true))
    attacher->ResetAttacherObject();
  for (const auto& point : arrayOfStandingPoints)
    if (auto* character = standingOn(point.get()))
      platform::tweens::scaleTo(character->transform(), CharacterScalingDownFactor, kTransitionSeconds);
  if (auto* panel = characterPanelTransform.get())
    platform::tweens::localMoveYTo(*panel, ButtonYPositionWithHiddenPanel, kTransitionSeconds);
  platform::tweens::localMoveYTo(transform(), originalPositionY, kTransitionSeconds);
  setShown(leftButton, false);
  setShown(rightButton, false);

  const platform::Ref<CharacterBarController> self(this);
  auto closed = [self] {
    auto* bar = self.get();
    if (!bar) return;
    CameraHold::stop = false;
    bar->gameObject().setActive(false);
    bar->setPanelButtonInteractable(true);
    bar->isCharacterPanelOpen = false;
  };
  if (auto* cam = camera())
    platform::tweens::moveYTo(cam->transform(), cameraInitPositionY, kTransitionSeconds).onComplete(closed);
  else
    closed();
}

void CharacterBarController::setPanelButtonInteractable(bool interactable) {
  if (auto* button = characterPanelButton.get()) button->interactable = interactable;
}

// --- touches -------------------------------------------------------------------------------------

void CharacterBarController::OnTouchBegin(Vec3 screenPosition) {
  auto* cam = camera();
  if (!cam) return;
  const Vec3 p = cam->screenToWorldPoint({screenPosition.x, screenPosition.y, 0});
  location = {p.x, p.y, 0};
  if (stop || !insideBar(location)) return;
  CameraHold::stop = true;
  const Vec3 pointer = world().input().mousePosition();
  TouchStartingPosition = {pointer.x, pointer.y, 0};
  PanelStartingPostion = transform().localPosition();
  onTouchMove = true;
}

void CharacterBarController::OnTouchMoved() {
  auto* cam = camera();
  if (stop || !onTouchMove || !cam) return;
  const Vec3 pointer = world().input().mousePosition();
  const Vec3 p = cam->screenToWorldPoint({pointer.x, pointer.y, 0});
  location = {p.x, p.y, 0};

  if (auto* dragged = ItemMover::selectedItem.get()) {
    // While something is carried this branch returns in every case, so the bar does not scroll
    // under it.
    if (dragged->tag != tags::Character || !insideBar(dragged->transform().position())) return;
    const int count = static_cast<int>(arrayOfStandingPoints.size());
    int a = FindTheNearestChildPoint(dragged->transform());
    int i = 0;
    for (int j = 0; j < count; ++j)
      if (auto* point = arrayOfStandingPoints[j].get(); point && point->childCount() == 0) {
        i = j;
        break;
      }
    // The characters from the nearest point up to the first free one each step one point towards
    // it, so the nearest point comes free.
    auto shift = [this](int from, int to) {
      Transform* source = arrayOfStandingPoints[from].get();
      Transform* target = arrayOfStandingPoints[to].get();
      if (!source || !target || source->childCount() == 0) return;
      Transform& character = *source->child(0);
      character.setParent(target);
      platform::tweens::localMoveXTo(character, 0, 0.25f);
    };
    // With the nearest point 1 and the first free one 3, the character on 1 joins point 2, then
    // the one already on 2 moves to 3. This relies on child(0) being the one that stood there
    // before, with a newcomer listed after it. If the nearest point is itself the first free one,
    // nothing moves.
    for (; a < i; ++a) shift(a, a + 1);
    for (; a > i; --a) shift(a, a - 1);
    return;
  }

  if (!insideBar(location)) return;
  currentTouchPosition = {pointer.x, pointer.y, 0};
  // Both ends of the drag go through the camera as it stands now, so camera movement since the
  // touch began does not count as finger travel. A bar touched at local x 1 and dragged 0.5 to the
  // left is sent to 0.5.
  const float d = p.x - cam->screenToWorldPoint(TouchStartingPosition).x;
  scrollTo(PanelStartingPostion.x + d);
}

// The hold is released whether or not anything is carried. A toy let go over the bar goes to
// ResetMe, a character takes a standing point, and anything outside the bar is left alone here.
void CharacterBarController::OnTouchEnded() {
  onTouchMove = false;
  CameraHold::stop = false;
  auto* dragged = ItemMover::selectedItem.get();
  if (!dragged) return;
  const bool over = insideBar(dragged->transform().position());
  if (dragged->tag != tags::Character) {
    if (over)
      if (auto* item = dragged->getComponent<Interactable>()) item->ResetMe();
    return;
  }
  if (over) dropCharacterOntoBar(*dragged);
}

void CharacterBarController::dropCharacterOntoBar(platform::GameObject& object) {
  auto* character = object.getComponent<CharacterManager>();
  if (!character || arrayOfStandingPoints.empty()) {
    platform::log::info("'" + object.name + "' cannot stand in the character bar");
    return;
  }
  ItemMover::selectedItem.reset();
  sprite_sorting::setActiveSpritesLayer(object, sorting_layers::Character_Layer);
  character->ResetToCharacterBar();
  auto& t = object.transform();
  // Detached before the search, as a point that still had it as a child would count as taken and
  // its own place could not be chosen.
  t.setParent(nullptr);
  t.setParent(arrayOfStandingPoints[FindTheNearestChild_WithoutParent(t)].get());
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({CharacterScalingUpFactor, CharacterScalingUpFactor, 1});
  if (auto* animator = object.getComponent<platform::Animator>())
    if (const auto& clips = animator->clips(); !clips.empty() && clips.front())
      animator->play(clips.front()->name);
  character->StopLoopSound();
  // Held things are released before the body areas are switched off; they hang under those areas
  // and would be hidden with them.
  character->ReleaseHeldObjects();
  character->ShowBodyAreas(false);
  if (auto* own = object.getComponent<PlacingObjectData>()) own->setEnabled(false);
}

// --- standing points and scrolling -------------------------------------------------------------

int CharacterBarController::FindTheNearestChild_WithoutParent(const Transform& objectDragged) const {
  // With distances 3 (taken), 5 and 4 the values compared are 100, 5 and 4, giving index 2. When
  // no point is free, or the list is empty, the answer is 0, so callers check for an empty list
  // before indexing.
  const Vec3 p = objectDragged.position();
  auto distanceTo = [&](const platform::Ref<Transform>& ref) {
    const Transform* point = ref.get();
    return point && point->childCount() == 0 ? glm::distance(p, point->position()) : kTakenPoint;
  };
  int answer = 0;
  if (arrayOfStandingPoints.empty()) return answer;
  float best = distanceTo(arrayOfStandingPoints[0]);
  for (size_t j = 1; j < arrayOfStandingPoints.size(); ++j)
    if (const float d = distanceTo(arrayOfStandingPoints[j]); d < best) {
      best = d;
      answer = static_cast<int>(j);
    }
  return answer;
}

// Counts taken points too, since it picks the place where room must be made; null points are
// skipped and a tie goes to the lower index.
int CharacterBarController::FindTheNearestChildPoint(const Transform& character) const {
  const Vec3 p = character.position();
  int answer = 0;
  float best = INFINITY;
  for (size_t j = 0; j < arrayOfStandingPoints.size(); ++j)
    if (const Transform* point = arrayOfStandingPoints[j].get())
      if (const float d = glm::distance(p, point->position()); d < best) {
        best = d;
        answer = static_cast<int>(j);
      }
  return answer;
}

void CharacterBarController::ScrollByOnePoint(int direction) {
  if (stop || arrayOfStandingPoints.size() < 2) return;
  const Transform* first = arrayOfStandingPoints[0].get();
  const Transform* second = arrayOfStandingPoints[1].get();
  if (!first || !second) return;
  // The gap between the first two points serves as the step for the whole bar, so points are
  // expected to be evenly spaced. With a gap of 1.5, direction 1 takes local x from 0 to -1.5, and
  // scrollTo cuts off whatever passes a limit.
  const float step = std::abs(second->position().x - first->position().x);
  // Revealing the points on the left slides the bar to the right, and the other way round.
  scrollTo(transform().localPosition().x - static_cast<float>(direction) * step);
}

bool CharacterBarController::scrolls() const {
  return maximum_CameraX - minimum_CameraX > kNoScroll;
}

void CharacterBarController::scrollTo(float x) {
  if (!scrolls()) return;
  auto& t = transform();
  const Vec3 local = t.localPosition();
  const float clamped = std::min(std::max(x, minimum_CameraX), maximum_CameraX);
  t.setLocalPosition({clamped, local.y, local.z});
  setArrows(clamped);
}

// At its minimum the bar is slid fully left and shows its right end, so only the left arrow has
// anywhere to go. With limits -3 and 3, x = 3 shows the right arrow alone and x = 0 shows both.
void CharacterBarController::setArrows(float x) {
  if (!scrolls()) {
    setShown(leftButton, false);
    setShown(rightButton, false);
    return;
  }
  if (x <= minimum_CameraX) {
    setShown(leftButton, true);
    setShown(rightButton, false);
    return;
  }
  setShown(leftButton, x < maximum_CameraX);
  setShown(rightButton, true);
}

bool CharacterBarController::insideBar(Vec3 p) const {
  auto* bar = myBarRenderer.get();
  return bar && bar->bounds().contains2D({p.x, p.y});
}

// Falls back to the current main camera when the one found in Start is missing; the result can
// still be null, which callers must check.
platform::Camera* CharacterBarController::camera() const {
  if (auto* c = myCamera.get()) return c;
  return platform::Camera::main(world());
}
