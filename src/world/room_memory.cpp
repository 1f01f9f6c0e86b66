/*
 * Keeps a room's arrangement as lines of tab-separated text in a settings blob. Start gives things
 * and state changers their keys, restores a blob of the right version and takes the result as the
 * baseline; LateUpdate then compares snapshots and writes one that two looks in a row agree on.
 * What snapshot writes, parse reads back by field position, and the paths pathBetween builds are
 * followed by walk. Restoring rejects a bad record before it moves anything, so the room then
 * stays as built.
 */
#include "world/room_memory.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "world/attacher_objects.h"
#include "world/character_manager.h"
#include "world/cloth_attacher_objects.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/object_generator.h"
#include "world/placing_object_data.h"
#include "world/sort_order_manager.h"
#include "world/state_changer_object.h"

using platform::Transform;
using platform::Vec3;

namespace {

constexpr char kField = '\t';
constexpr const char* kDamaged = ".damaged";

// A name as one path step: the characters that separate steps, fields and lines are escaped.
std::string escaped(const std::string& name) {
  std::string out;
  for (const char c : name) {
    // Escaping '%' too keeps different names different, and no raw '#' is left in a name, so the
    // last '#' of a key or step starts its number. "Cup/1" becomes "Cup%2F1".
    if (c == '%' || c == '/' || c == '\t' || c == '\n' || c == '#') {
      constexpr const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[(c >> 4) & 0xf];
      out += hex[c & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

// One step: the name and, among the siblings of that name, which one ("Cup#1" is the second cup).
std::string step(const Transform& t) {
  // Only same-named siblings ahead of this one count, so the first is "#0". The number depends on
  // sibling order, and a step therefore holds only for the hierarchy as it is at the moment.
  int same = 0;
  const auto& siblings = t.parent() ? t.parent()->children() : t.gameObject().world().roots();
  for (const Transform* s : siblings) {
    if (s == &t) break;
    if (s->gameObject().name == t.gameObject().name) ++same;
  }
  return escaped(t.gameObject().name) + "#" + std::to_string(same);
}

// Climbs from `to` and turns the steps round, leaving `from` itself out. A null `from` gives the
// path from the scene's root, as in "Table#0/Point#2"; equal ends give "".
std::string pathBetween(const Transform* from, const Transform& to) {
  std::vector<std::string> steps;
  for (const Transform* t = &to; t && t != from; t = t->parent()) steps.push_back(step(*t));
  std::string path;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  return path;
}

Transform* childByStep(const std::vector<Transform*>& children, const std::string& s) {
  for (Transform* c : children)
    if (step(*c) == s) return c;
  return nullptr;
}

// The reverse of pathBetween: a null `from` starts at the scene's roots, an empty path gives
// `from` back, and a step without a match gives null. For "a#0/b#1" the first step ends at 3 and
// the second at 7, the path's size; start becomes 8 and the loop ends.
Transform* walk(Transform* from, const std::string& path, platform::World& world) {
  std::size_t start = 0;
  Transform* at = from;
  while (start <= path.size() && !path.empty()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    at = childByStep(at ? at->children() : world.roots(), path.substr(start, end - start));
    if (!at) return nullptr;
    start = end + 1;
  }
  return at;
}

void number(std::string& out, float v) {
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale. An unmoved thing thus gives the same text in each snapshot, which
  // LateUpdate's comparison relies on.
  const auto result = std::to_chars(text, text + sizeof text, v);
  out.append(text, result.ptr);
}

bool readFloat(std::string_view text, float& v) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the whole text: "1.5x" fails, and so does an empty field.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool readInt(std::string_view text, int& v) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && !text.empty();
}

bool readVec3(std::string_view text, Vec3& v) {
  const std::size_t a = text.find(' ');
  const std::size_t b = a == std::string_view::npos ? a : text.find(' ', a + 1);
  if (b == std::string_view::npos) return false;
  // The third part runs to the end of the text, so a fourth number makes it unreadable instead of
  // being dropped.
  return readFloat(text.substr(0, a), v.x) && readFloat(text.substr(a + 1, b - a - 1), v.y) &&
         readFloat(text.substr(b + 1), v.z);
}

// Empty fields are kept, so n tabs give n + 1 fields. Even an empty line gives one, which lets
// parse look at f[0] without a check.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(kField, start);
    out.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

void vec3(std::string& out, const Vec3& v) {
  number(out, v.x);
  out += ' ';
  number(out, v.y);
  out += ' ';
  number(out, v.z);
}

// The placing point a transform is, if it is one: its area.
PlacingObjectData* areaOfPoint(const Transform& t) {
  if (!t.parent()) return nullptr;
  auto* area = t.parent()->gameObject().getComponent<PlacingObjectData>();
  if (!area) return nullptr;
  // Being a child of an area is not enough; the transform must be listed among its points.
  for (const auto& point : area->arrayOfPoints)
    if (point.get() == &t) return area;
  return nullptr;
}

// A transform counts as inside itself, so a thing saved as its own parent is caught as well.
bool inside(const Transform& t, const Transform& ancestor) {
  for (const Transform* p = &t; p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

}  // namespace

std::string RoomMemory::describe(const Place& place) {
  if (place.anchor.empty()) return place.below;
  return place.below.empty() ? place.anchor : place.anchor + ": " + place.below;
}

std::string RoomMemory::keyOf(const std::string& room) {
  // forgetAll finds rooms by this same prefix, so the two have to change together.
  return "room " + room;
}

void RoomMemory::forgetAll(platform::World& world) {
  auto& settings = world.settings();
  // Records set aside as damaged share the prefix but are left in the store.
  for (const std::string& key : settings.blobKeys())
    if (key.starts_with("room ") && key.find(kDamaged) == std::string::npos) settings.deleteBlob(key);
  // The room in play writes no more: what it shows until it is built again is not kept.
  if (auto* memory = world.findObjectOfType<RoomMemory>()) memory->setEnabled(false);
}

void RoomMemory::Start() {
  learnThings();
  if (const auto* blob = world().settings().findBlob(keyOf(room))) {
    if (blob->version != kFormatVersion)
      setAside("format " + std::to_string(blob->version) + " is not this build's " +
               std::to_string(kFormatVersion));
    else
      restore(blob->bytes);
  }
  // With both strings equal to the present room, nothing is written until something changes, even
  // after a record was set aside.
  written_ = lastFrame_ = snapshot();
}

void RoomMemory::learnThings() {
  // What the generators hold is gathered in a pass of its own, because a held object may be
  // visited before its generator.
  std::set<const platform::GameObject*> handedOut;
  world().forEachObject([&](platform::GameObject& o) {
    if (auto* generator = o.getComponent<ObjectGenerator>())
      for (const auto& held : generator->arrayOfObjectsHolding)
        if (held) handedOut.insert(held.get());
  });
  world().forEachObject([&](platform::GameObject& o) {
    if (auto* changer = o.getComponent<StateChangerObject>()) {
      const std::string name = escaped(o.name);
      // Counts the known keys of the same name with their number cut off: after "Lamp#0" and
      // "Lamp#1" the next lamp gets "Lamp#2".
      const auto same = std::count_if(changers_.begin(), changers_.end(), [&](const auto& known) {
        return known.first.substr(0, known.first.rfind('#')) == name;
      });
      changers_.emplace_back(name + "#" + std::to_string(same), platform::Ref<StateChangerObject>(changer));
    }
    auto* thing = o.getComponent<Interactable>();
    if (!thing || !thing->rememberedByTheRoom || handedOut.count(&o) ||
        o.getComponent<ClothAttacherObjects>() || o.getComponent<AttacherObjects>())
      return;
    // Known by name, and among things of one name by the order the room built them, so that a thing
    // is found again wherever it starts in a newer build.
    const std::string name = escaped(o.name);
    const auto same = std::count_if(things_.begin(), things_.end(), [&](const auto& known) {
      return known.first.substr(0, known.first.rfind('#')) == name;
    });
    things_.emplace_back(name + "#" + std::to_string(same), platform::Ref<Interactable>(thing));
  });
}

// The map points at the key strings inside things_, so it is valid only while that vector is not
// altered; learnThings is what fills it.
RoomMemory::Anchors RoomMemory::anchors() const {
  Anchors out;
  for (const auto& [key, thing] : things_)
    if (thing) out.emplace(&thing->transform(), &key);
  return out;
}

// The search starts at the parent itself and stops at the nearest remembered thing. A cup under
// Zoe's child "Hand" gets anchor "Zoe#0" and below "Hand#0"; one directly under Zoe has an empty
// below. A null parent leaves both empty, which restore takes as the scene's root.
RoomMemory::Place RoomMemory::placeOf(const Transform* parent, const Anchors& anchors) const {
  for (const Transform* t = parent; t; t = t->parent())
    if (const auto found = anchors.find(t); found != anchors.end())
      return {*found->second, pathBetween(t, *parent)};
  return {"", parent ? pathBetween(nullptr, *parent) : ""};
}

// Null means the place was not found, but an entirely empty place gives null too, so restore tests
// for that one before calling.
Transform* RoomMemory::resolve(const Place& place) const {
  Transform* anchor = nullptr;
  if (!place.anchor.empty()) {
    for (const auto& [key, thing] : things_)
      if (key == place.anchor && thing) anchor = &thing->transform();
    if (!anchor) return nullptr;
  }
  if (place.below.empty()) return anchor;
  return walk(anchor, place.below, world());
}

RoomMemory::Entry RoomMemory::entryOf(const std::string& key, Interactable& thing,
                                      const Anchors& anchors) const {
  const Transform& t = thing.transform();
  Entry e{.key = key,
          .parent = placeOf(t.parent(), anchors),
          .position = t.localPosition(),
          .scale = t.localScale(),
          .order = thing.GetLowesetSortingOrder(),
          .onGround = thing.isOnGround,
          .physicsLayer = thing.gameObject().layer};
  const auto sprites = thing.gameObject().getComponentsInChildren<platform::SpriteRenderer>(true);
  // A thing without sprites saves an empty layer, which tells apply to leave its sorting alone.
  e.layer = sprites.empty() ? "" : sprites.front()->sortingLayerName;
  if (const auto* c = dynamic_cast<const CharacterManager*>(&thing)) {
    e.inBar = c->isInCharacterBar;
    const auto* standard = c->defaultDress.get();
    // The dress number counts only while the default dress object is inactive. Otherwise, or for a
    // character without a default dress, -1 is saved.
    e.dress = standard && !standard->activeSelf() ? c->currentDressNumber : -1;
    e.pants = c->currentPantNumber;
  }
  return e;
}

// The text is both the saved form and what LateUpdate compares. Its lines follow the fixed order
// of changers_ and things_, so equal arrangements give equal text.
std::string RoomMemory::snapshot() const {
  std::string out;
  if (keepsCamera)
    if (const auto* camera = platform::Camera::main(world())) {
      out += "camera\t";
      vec3(out, camera->transform().position());
      out += '\n';
    }
  for (const auto& [key, changer] : changers_)
    if (changer) out += "look\t" + key + kField + std::to_string(changer->touchCount) + '\n';
  const Anchors known = anchors();
  for (const auto& [key, thing] : things_) {
    if (!thing) continue;
    const Entry e = entryOf(key, *thing, known);
    // A thing's line has 13 fields: the word itself, key, anchor, below, position, scale, sorting
    // order, sorting layer, ground flag, physics layer, bar flag, dress and trousers. parse reads
    // them by index 0 to 12 and refuses any other count.
    out += "thing\t" + e.key + kField + e.parent.anchor + kField + e.parent.below + kField;
    vec3(out, e.position);
    out += kField;
    vec3(out, e.scale);
    out += kField + std::to_string(e.order) + kField + e.layer + kField + (e.onGround ? "1" : "0") + kField +
           e.physicsLayer + kField + (e.inBar ? "1" : "0") + kField + std::to_string(e.dress) + kField +
           std::to_string(e.pants) + '\n';
  }
  return out;
}

// Stops at the first line that does not read and names it. `saved` may be partly filled by then,
// so it is usable only when the result is "".
std::string RoomMemory::parse(const std::string& bytes, Saved& saved) {
  std::istringstream in(bytes);
  std::string line;
  std::set<std::string> keys;
  for (int n = 1; std::getline(in, line); ++n) {
    const auto f = fields(line);
    const std::string where = "line " + std::to_string(n);
    if (f[0] == "camera" && f.size() == 2) {
      if (!readVec3(f[1], saved.camera)) return where + ": the camera's position does not read";
      saved.hasCamera = true;
      continue;
    }
    if (f[0] == "look" && f.size() == 3) {
      int count = 0;
      if (f[1].empty() || !readInt(f[2], count)) return where + ": a look that does not read";
      saved.looks.emplace_back(std::string(f[1]), count);
      continue;
    }
    if (f[0] != "thing") return where + " is neither a thing, a look nor the camera";
    if (f.size() != 13) return where + ": a thing of " + std::to_string(f.size()) + " fields, not 13";
    Entry e{.key = std::string(f[1]), .parent = {std::string(f[2]), std::string(f[3])}};
    if (e.key.empty() || !keys.insert(e.key).second) return where + ": '" + e.key + "' twice or unnamed";
    // The physics layer in f[9] must not be empty, while the sorting layer in f[7] may be, since
    // things without sprites save it so.
    if (!readVec3(f[4], e.position) || !readVec3(f[5], e.scale) || !readInt(f[6], e.order) ||
        !readInt(f[11], e.dress) || !readInt(f[12], e.pants) || (f[8] != "0" && f[8] != "1") ||
        (f[10] != "0" && f[10] != "1") || f[9].empty())
      return where + ": the place of '" + e.key + "' does not read";
    e.layer = f[7];
    e.onGround = f[8] == "1";
    e.physicsLayer = f[9];
    e.inBar = f[10] == "1";
    saved.entries.push_back(std::move(e));
  }
  // Reading normally stops at the end of the input; a stop for another reason would pass a
  // shortened record off as complete.
  if (!in.eof()) return "it does not read to its end";
  return "";
}

void RoomMemory::setAside(const std::string& why) {
  auto& settings = world().settings();
  const std::string key = keyOf(room);
  std::string aside = key + kDamaged;
  // Takes the first free name, so earlier damaged records are not overwritten: ".damaged", then
  // ".damaged-2", then ".damaged-3".
  for (int n = 2; settings.findBlob(aside); ++n) aside = key + kDamaged + "-" + std::to_string(n);
  // The copy is stored before the original is deleted. The room's blob has to exist here, which
  // holds because the calls come from Start once it has found one.
  settings.setBlob(aside, *settings.findBlob(key));
  settings.deleteBlob(key);
  platform::log::error("room memory: the saved " + room + " is damaged (" + why + "); moved it to \"" +
                       aside + "\"; the room starts as it was built");
}

void RoomMemory::restore(const std::string& bytes) {
  Saved saved;
  if (std::string why = parse(bytes, saved); !why.empty()) return setAside(why);

  struct Move {
    Interactable* thing;
    const Entry* entry;
    Transform* parent;
  };
  // Parents are resolved to transforms before the first move, so reparenting one thing cannot
  // change where another entry's path leads. The entries are pointed to inside `saved`, which
  // stays unaltered from here on.
  std::vector<Move> moves;
  for (const Entry& e : saved.entries) {
    Interactable* thing = nullptr;
    for (const auto& [key, ref] : things_)
      if (key == e.key) thing = ref.get();
    if (!thing) {
      platform::log::info("room memory: " + room + " has no '" + e.key + "' any more");
      continue;
    }
    Transform* parent = nullptr;
    // With both parts empty the thing belongs at the scene's root and a null parent is right; for
    // any other place null means it is gone.
    if (!e.parent.anchor.empty() || !e.parent.below.empty()) {
      parent = resolve(e.parent);
      if (!parent) {
        platform::log::info("room memory: " + room + ": the place of '" + e.key + "' (" + describe(e.parent) +
                            ") is gone; it stays at its start");
        continue;
      }
      if (inside(*parent, thing->transform())) return setAside("'" + e.key + "' is inside itself");
    }
    moves.push_back({thing, &e, parent});
  }

  // A point holds one thing: two saved on one point is a record that cannot be; a point still held
  // by something that stays keeps it, and what was saved there stays at its start (which may in turn
  // keep another point, hence the rounds).
  std::map<const Transform*, const Entry*> claimed;
  for (const Move& m : moves)
    if (m.parent && areaOfPoint(*m.parent) && !claimed.emplace(m.parent, m.entry).second)
      return setAside("two things on one point of " + m.parent->parent()->gameObject().name);
  // Say a cup is saved on the lamp's point, and the lamp's own saved point is held by something
  // that stays. Once the lamp is dropped it no longer counts as moving, so the next round finds
  // the cup's point taken and drops the cup too. Each round but the last removes one move, so the
  // loop ends.
  for (bool dropped = true; dropped;) {
    dropped = false;
    std::set<const Transform*> moving;
    for (const Move& m : moves) moving.insert(&m.thing->transform());
    for (auto it = moves.begin(); it != moves.end(); ++it) {
      if (!it->parent || !areaOfPoint(*it->parent)) continue;
      const auto& held = it->parent->children();
      const bool taken = std::any_of(held.begin(), held.end(), [&](const Transform* c) {
        // The thing itself and others about to leave do not block a point, so two things can trade
        // places.
        return c != &it->thing->transform() && !moving.count(c);
      });
      if (!taken) continue;
      platform::log::info("room memory: " + room + ": the place of '" + it->entry->key + "' (" +
                          describe(it->entry->parent) + ") is taken; it stays at its start");
      // Erasing invalidates the iterator and makes `moving` out of date, so the search starts
      // again with a new set.
      moves.erase(it);
      dropped = true;
      break;
    }
  }

  // All moving things are detached before any is attached, so two that trade points do not share
  // one on the way.
  for (const Move& m : moves) m.thing->transform().setParent(nullptr);
  for (const Move& m : moves) apply(*m.thing, *m.entry, m.parent);
  if (auto* sorter = SortOrderManager::instance.get()) sorter->SortItems();
  for (const auto& [key, count] : saved.looks) {
    StateChangerObject* changer = nullptr;
    for (const auto& [known, ref] : changers_)
      if (known == key) changer = ref.get();
    if (changer)
      changer->ShowLookFor(count);
    else
      platform::log::info("room memory: " + room + " has no '" + key + "' any more");
  }
  if (keepsCamera && saved.hasCamera)
    if (auto* camera = platform::Camera::main(world())) camera->transform().setPosition(saved.camera);
}

void RoomMemory::apply(Interactable& thing, const Entry& e, Transform* parent) {
  Transform& t = thing.transform();
  // The saved position and scale are local to the parent, so they are written once it is set.
  t.setParent(parent, false);
  t.setLocalPosition(e.position);
  t.setLocalScale(e.scale);
  thing.isOnGround = e.onGround;
  thing.gameObject().layer = e.physicsLayer;
  if (!e.layer.empty()) thing.ChangeMySortingOrderAccordingToPlace(e.order, e.layer);
  if (parent) {
    // The parent may be a point of an area or the area's own object. If it is neither,
    // lastInteractedWithObject keeps its value.
    PlacingObjectData* area = areaOfPoint(*parent);
    if (!area) area = parent->gameObject().getComponent<PlacingObjectData>();
    if (area) thing.lastInteractedWithObject = &area->gameObject();
  }
  auto* c = dynamic_cast<CharacterManager*>(&thing);
  if (!c) return;
  // A character in the bar has its body areas hidden, its own placing area disabled and its emoji
  // controls scaled to nothing; outside the bar all three are switched back on.
  c->isInCharacterBar = e.inBar;
  c->ShowBodyAreas(!e.inBar);
  if (auto* own = c->gameObject().getComponent<PlacingObjectData>()) own->setEnabled(!e.inBar);
  c->ScaleEmojiControls(e.inBar ? 0.0f : 1.0f, 0);
  // A saved -1 fails the first test and leaves the dress alone, and a number beyond the present
  // dresses is ignored. Unlike the trousers below, the dress is applied even when the number is
  // unchanged, since currentDressNumber does not tell whether the default dress is still showing.
  if (e.dress >= 0 && e.dress < static_cast<int>(c->arrayOfDress.size())) {
    c->currentDressNumber = e.dress;
    c->ChangeMyDressTo(e.dress);
  }
  if (e.pants != c->currentPantNumber && e.pants >= 0 && e.pants < static_cast<int>(c->arrayOfPants.size())) {
    c->currentPantNumber = e.pants;
    c->ChangeMyPantTo(e.pants);
  }
}

bool RoomMemory::changedSinceLastLook() {
  // Nothing moved anywhere: the cheap answer for a still room.
  const std::uint64_t stamp = platform::Transform::changeStamp();
  const bool moved = stamp != lastTransformStamp_;
  lastTransformStamp_ = stamp;
  // Only the hierarchy and the looks are filled in for the first comparison; camera and things are
  // gathered just when that one cannot settle it.
  Change c{.hierarchy = platform::GameObject::hierarchyStamp()};
  for (const auto& [key, changer] : changers_)
    if (changer) c.looks = c.looks * 31 + static_cast<std::uint64_t>(changer->touchCount) + 1;
  if (!moved && c.hierarchy == lastChange_.hierarchy && c.looks == lastChange_.looks) return false;
  if (keepsCamera)
    if (const auto* camera = platform::Camera::main(world())) c.camera = camera->transform().position();
  c.things.reserve(things_.size());
  // Things that no longer exist are left out, so losing one shortens the list and shows as a
  // change.
  for (const auto& [key, thing] : things_)
    if (thing) {
      const platform::Transform& t = thing->transform();
      c.things.push_back({t.parent(), t.localPosition(), t.localScale()});
    }
  // Ends here when the transforms that moved belong to nothing the arrangement holds, which spares
  // building the text.
  if (c == lastChange_) return false;
  lastChange_ = std::move(c);
  return true;
}

void RoomMemory::LateUpdate() {
  // A thing in the finger, or one still moving, is not where it will rest.
  if (ItemMover::selectedItem) {
    // An empty lastFrame_ starts the settling again: the first frame after the drop only records
    // the room, and the next can write it.
    lastFrame_.clear();
    return;
  }
  // The last test keeps the work going while a change is unwritten. If the room goes from A to B,
  // the first frame stores B in lastFrame_; the next sees no change, but B differs from written_,
  // so it takes B again and writes it; the third returns here.
  if (!changedSinceLastLook() && !lastFrame_.empty() && lastFrame_ == written_) return;
  std::string now = snapshot();
  if (now == lastFrame_ && now != written_) {
    world().settings().setBlob(keyOf(room), {kFormatVersion, now});
    written_ = now;
  }
  lastFrame_ = std::move(now);
}
