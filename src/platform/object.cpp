/*
 * Maps an id, made of an index and a generation, to the address of a living object through a table
 * of slots. Constructing an Object takes the next pending id, or else a newly allocated one, and
 * binds it; destruction frees the slot and raises its generation, so old copies of the id stop
 * resolving. The table and its lists are unlocked globals, so threads must not use them at the
 * same time.
 */
#include "platform/object.h"

#include <cassert>
#include <iterator>
#include <vector>

namespace platform {
namespace registry {
namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  bool reserved = false;
};
std::vector<Slot> g_slots(1);  // slot 0 is never used
std::vector<std::uint32_t> g_free;
const RemapTable* g_remap = nullptr;
std::vector<ObjectId> g_pending;  // reversed: back() is next

ObjectId allocate() {
  std::uint32_t index;
  if (!g_free.empty()) {
    index = g_free.back();
    g_free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(g_slots.size());
    g_slots.emplace_back();
  }
  g_slots[index].reserved = true;
  return {index, g_slots[index].generation};
}

void bind(ObjectId id, Object* o) {
  Slot& s = g_slots[id.index];
  assert(s.reserved && s.generation == id.generation && !s.object);
  s.object = o;
  s.reserved = false;
}

void release(ObjectId id) {
  Slot& s = g_slots[id.index];
  s.object = nullptr;
  s.reserved = false;
  // Generation 0 marks an invalid id, so the counter goes from 4294967295 to 1.
  if (++s.generation == 0) s.generation = 1;
  g_free.push_back(id.index);
}
}  // namespace

Object* resolve(ObjectId id) {
  if (id.index >= g_slots.size()) return nullptr;
  const Slot& s = g_slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

ObjectId reserve() {
  return allocate();
}

ScopedRemap::ScopedRemap(const RemapTable& table) {
  // Only the address is kept, so the table must outlive this object.
  g_remap = &table;
}
ScopedRemap::~ScopedRemap() {
  g_remap = nullptr;
}

ObjectId remap(ObjectId id) {
  if (!g_remap || !id.valid()) return id;
  auto it = g_remap->find(id.key());
  return it == g_remap->end() ? id : it->second;
}

void setPendingIds(std::initializer_list<ObjectId> ids) {
  // Kept backwards because takeId() pops from the end: {A, B} is stored as B, A and A is taken
  // first.
  g_pending.assign(std::rbegin(ids), std::rend(ids));
}

ObjectId takeId() {
  if (!g_pending.empty()) {
    ObjectId id = g_pending.back();
    g_pending.pop_back();
    return id;
  }
  return allocate();
}
}  // namespace registry

Object::Object() : id_(registry::takeId()) {
  registry::bind(id_, this);
}
Object::Object(const Object&) : id_(registry::takeId()) {
  registry::bind(id_, this);
}
Object::~Object() {
  registry::release(id_);
}

}  // namespace platform
