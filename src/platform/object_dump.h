#pragma once
// Object dumps for replay runs: one line of JSON per object. Built-in members, in this order:
// name, path, active (in the hierarchy), pos (world [x, y, z]), parent (path or null), components
// (type names in order), and, for objects drawn by sprites, layer / order of the lowest-order sprite
// renderer among the object and its descendants. Game code adds its own members by name with a
// DumpFieldRegistration; they follow the built-in ones in name order.
#include <functional>
#include <optional>
#include <string>

#include "platform/json.h"

namespace platform {

class GameObject;

// The member's value for an object, or nullopt to leave the member out of that object's dump.
using DumpField = std::function<std::optional<JsonValue>(GameObject&)>;

// Adds a member to every dump (a later registration of the same name replaces the earlier one).
// Built-in member names are refused with an error line.
void registerDumpField(const std::string& name, DumpField field);

struct DumpFieldRegistration {
  DumpFieldRegistration(const std::string& name, DumpField field) {
    registerDumpField(name, std::move(field));
  }
};

std::string dumpObject(GameObject& object);

}  // namespace platform
