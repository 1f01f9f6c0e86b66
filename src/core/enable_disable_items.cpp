/*
 * Switches a room's six object lists off at the first hold and on again when the last hold ends.
 * suspendList notes the index of each entry that was already off and liftList skips those indices,
 * so a list must keep its order and length while the room is held. A ListSwitch supplies the read
 * and the write for one kind of object, which lets both walks serve all six lists. SwitchTapObject
 * edits the tap record instead of the collider during a hold.
 */
#include "core/enable_disable_items.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/names.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/world.h"

using platform::GameObject;

namespace {
platform::globals::ResetRegistration reset(&EnableDisableItems::ResetStatics);

// How one list switches its objects. `on` is empty when the object has nothing of that kind.
struct ListSwitch {
  const char* list;
  std::optional<bool> (*on)(GameObject&);
  void (*set)(GameObject&, bool);
};

std::optional<bool> nothing(GameObject&) {
  return std::nullopt;
}

// A list switched through a hook of the play world.
ListSwitch hooked(const char* list, const EnableDisableItems::Switch& hook) {
  // Both halves of a hook must be set, or its objects read as having nothing to switch. The null
  // `set` is then not reached, because both walks call it only after `on` has given a value.
  if (!hook.on || !hook.set) return {list, nothing, nullptr};
  return {list, hook.on, hook.set};
}

void whiten(GameObject& o) {
  if (auto* image = o.getComponent<platform::Image>()) image->color = platform::Color::white();
}

// The setter uses the collider without a check, so it may be called only on an object for which
// the reader has just returned a value. The same holds for kButtons.
const ListSwitch kTapObjects{
    "tapObject",
    [](GameObject& o) -> std::optional<bool> {
      if (auto* c = o.getComponent<platform::Collider2D>()) return c->enabled();
      return std::nullopt;
    },
    [](GameObject& o, bool on) { o.getComponent<platform::Collider2D>()->setEnabled(on); }};

const ListSwitch kButtons{"buttons",
                          [](GameObject& o) -> std::optional<bool> {
                            if (auto* b = o.getComponent<platform::Button>()) return b->interactable;
                            return std::nullopt;
                          },
                          [](GameObject& o, bool on) {
                            o.getComponent<platform::Button>()->interactable = on;
                            // Switching on whitens every button. Switching off whitens too, except
                            // that a button tagged lock keeps its colour unless its direct parent
                            // is also a button.
                            if (on || o.tag != tags::lock) {
                              whiten(o);
                            } else if (auto* parent = o.transform().parent();
                                       parent && parent->gameObject().getComponent<platform::Button>()) {
                              whiten(o);
                            }
                            // This one is hidden as well as made inert, yet what is recorded for
                            // it is still the interactable flag.
                            if (o.name == "RewardedVideoButton") o.setActive(on);
                          }};

// The reader has a value for any object, so no entry of this list is logged as having nothing to
// switch.
const ListSwitch kUiImages{"uiImages", [](GameObject& o) -> std::optional<bool> { return o.activeSelf(); },
                           [](GameObject& o, bool on) { o.setActive(on); }};

// Objects destroyed since the scene was built (a food that was eaten) are passed over; an object
// that has nothing of the list's kind is a slip in the scene and is named in the log.
void suspendList(const EnableDisableItems::ObjectList& objects, std::vector<int>& wereOff,
                 const ListSwitch& kind) {
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    GameObject* o = objects[i].get();
    // A destroyed object keeps its slot in the list, so the indices after it still match the
    // record.
    if (!o) continue;
    const std::optional<bool> on = kind.on(*o);
    if (!on) {
      platform::log::info(std::string("EnableDisableItems: '") + o->name + "' in " + kind.list +
                          " has nothing to switch");
      continue;
    }
    // Noted before the switch below overwrites the state. Entries that are on, off, on give {1},
    // and all three then go through `set`, so its side effects reach the one already off too.
    if (!*on) wereOff.push_back(i);
    kind.set(*o, false);
  }
}

void liftList(const EnableDisableItems::ObjectList& objects, const std::vector<int>& wereOff,
              const ListSwitch& kind) {
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    GameObject* o = objects[i].get();
    // With {1} recorded for three entries, 0 and 2 are switched on and 1 is left alone.
    if (!o || std::find(wereOff.begin(), wereOff.end(), i) != wereOff.end()) continue;
    // Asks only whether there is something to switch; the state inside the optional does not
    // matter here.
    if (kind.on(*o)) kind.set(*o, true);
  }
}
}  // namespace

// Built on the first call, so start-up code can fill it whatever the order in which files are
// initialised. ResetStatics leaves the table as it is.
EnableDisableItems::Hooks& EnableDisableItems::hooks() {
  static Hooks table;
  return table;
}

void EnableDisableItems::Awake() {
  instance = this;
}

void EnableDisableItems::Start() {
  if (disableMutliTouch) world().input().setMultiTouchEnabled(false);
}

void EnableDisableItems::DisableInteractiveItems() {
  // Each call raises the count, but only the one that finds 0 goes on. A second pass would find
  // everything switched off, record it all as off, and nothing would come back.
  if (holders++ > 0) return;
  suspendList(tapObject, tapObjectWhichAreFalse, kTapObjects);
  suspendList(dragObject, dragObjectWhichAreFalse, hooked("dragObject", hooks().draggable));
  suspendList(characterObject, characterObjectWhichAreFalse, hooked("characterObject", hooks().draggable));
  suspendList(buttons, buttonsWhichAreFalse, kButtons);
  suspendList(lockers, lockersObjectWhichAreDisabled, hooked("lockers", hooks().locker));
  suspendList(uiImages, uiImagesWhichAreFalse, kUiImages);
  if (hasCameraController) setCameraControllerEnabled(false);
}

void EnableDisableItems::EnableInteractiveItems() {
  // At 0 the call returns before the decrement, so the count cannot go negative. With two holders
  // the first lift goes from 2 to 1 and stops; the second reaches 0 and wakes the room.
  if (holders == 0 || --holders > 0) return;
  liftList(tapObject, tapObjectWhichAreFalse, kTapObjects);
  liftList(dragObject, dragObjectWhichAreFalse, hooked("dragObject", hooks().draggable));
  liftList(characterObject, characterObjectWhichAreFalse, hooked("characterObject", hooks().draggable));
  liftList(buttons, buttonsWhichAreFalse, kButtons);
  // Covers drop-down buttons that were recorded as off too, which liftList passed over without
  // touching their colour.
  for (const auto& ref : buttons)
    if (GameObject* o = ref.get(); o && o->tag == tags::DropDownButton) whiten(*o);
  liftList(lockers, lockersObjectWhichAreDisabled, hooked("lockers", hooks().locker));
  liftList(uiImages, uiImagesWhichAreFalse, kUiImages);
  // Must follow the lifts that read these records. Indices left behind would keep objects off
  // after the next freeze although they were on when it began.
  for (auto* recorded : {&tapObjectWhichAreFalse, &dragObjectWhichAreFalse, &characterObjectWhichAreFalse,
                         &buttonsWhichAreFalse, &lockersObjectWhichAreDisabled, &uiImagesWhichAreFalse})
    recorded->clear();
  if (hasCameraController) setCameraControllerEnabled(true);
}

void EnableDisableItems::SwitchTapObject(GameObject& object, bool on) {
  auto* collider = object.getComponent<platform::Collider2D>();
  if (!collider) return;
  if (EnableDisableItems* room = instance.get(); room && room->isSuspended()) {
    const ObjectList& list = room->tapObject;
    const auto listed =
        std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == &object; });
    if (listed != list.end()) {
      const int index = static_cast<int>(listed - list.begin());
      auto& wereOff = room->tapObjectWhichAreFalse;
      // Removing the index before adding it keeps it in the record at most once, however often a
      // timer repeats the call. With `on` true it is just removed, so the lift switches the
      // collider on.
      wereOff.erase(std::remove(wereOff.begin(), wereOff.end(), index), wereOff.end());
      if (!on) wereOff.push_back(index);
      return;
    }
  }
  collider->setEnabled(on);
}

void EnableDisableItems::setCameraControllerEnabled(bool enabled) {
  bool held = false;
  for (auto camera : hooks().cameras) {
    if (platform::Behaviour* c = camera()) {
      c->setEnabled(enabled);
      held = true;
    }
  }
  // Logged only when disabling, so a freeze and its lift give one line rather than two.
  if (!held && !enabled) platform::log::info("EnableDisableItems: the scene has no CameraController to hold");
}

void EnableDisableItems::ResetStatics() {
  instance.reset();
}
