/*
 * Keeps two registries filled during static initialisation: number and name pairs, and scenes
 * known by name alone. NumberedScene goes through SceneTable::Add, which refuses clashes, while
 * NamedShippedScene appends without a check. Lookups scan the unsorted list, and Entries and Built
 * sort a copy of its data.
 */
#include "shell/scene_table.h"

#include <algorithm>

#include "platform/log.h"

namespace {

using Entry = std::pair<int, std::string>;

// Filled during static initialisation, so a function-local static (no order between files).
std::vector<Entry>& built() {
  static std::vector<Entry> entries;
  return entries;
}

// The pointer leads into the vector, so it holds only until the next Add, which may move the
// entries.
const Entry* findIn(const std::vector<Entry>& entries, int sceneNumber) {
  auto it = std::find_if(entries.begin(), entries.end(),
                         [sceneNumber](const Entry& entry) { return entry.first == sceneNumber; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::string> SceneTable::NameOf(int sceneNumber) {
  if (const Entry* e = findIn(built(), sceneNumber)) return e->second;
  return std::nullopt;
}

bool SceneTable::IsBuilt(int sceneNumber) {
  return findIn(built(), sceneNumber) != nullptr;
}

std::vector<std::pair<int, std::string>> SceneTable::Entries() {
  std::vector<Entry> out = built();
  // Pairs compare by number first, and Add keeps numbers unique, so names never decide the order.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int> SceneTable::Built() {
  std::vector<int> out;
  for (const Entry& e : built()) out.push_back(e.first);
  std::sort(out.begin(), out.end());
  return out;
}

bool SceneTable::Add(int sceneNumber, const std::string& sceneName) {
  const bool nameTaken =
      std::any_of(built().begin(), built().end(), [&](const Entry& e) { return e.second == sceneName; });
  std::string why;
  if (const Entry* taken = findIn(built(), sceneNumber))
    why = "number " + std::to_string(sceneNumber) + " is already \"" + taken->second + "\"";
  else if (nameTaken)
    why = "the name already has a number";
  // An empty reason means that both are free. When number and name both clash, only the number is
  // reported.
  if (!why.empty()) {
    platform::log::error("scene table: \"" + sceneName + "\" is not numbered: " + why);
    return false;
  }
  built().emplace_back(sceneNumber, sceneName);
  return true;
}

NumberedScene::NumberedScene(int sceneNumber, const std::string& sceneName, platform::SceneBuilder builder) {
  // The builder is registered only when the number was accepted, so a refused scene cannot be
  // loaded through this registration.
  if (SceneTable::Add(sceneNumber, sceneName)) platform::scenes::add(sceneName, std::move(builder));
}

namespace {
std::vector<std::string>& byNameOnly() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

const std::vector<std::string>& SceneTable::ByNameOnly() {
  return byNameOnly();
}

NamedShippedScene::NamedShippedScene(const std::string& sceneName, platform::SceneBuilder builder) {
  byNameOnly().push_back(sceneName);
  platform::scenes::add(sceneName, std::move(builder));
}
