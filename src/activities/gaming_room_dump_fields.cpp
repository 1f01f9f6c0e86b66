// Replay dumps of the gaming room's toys: an instrument's hidden-game progress (the stored count,
// and whether it still counts), and whether a device's own sound plays (the cassette's song).
#include <optional>

#include "activities/play_drum_sound_script.h"
#include "platform/audio_source.h"
#include "platform/object_dump.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "world/switcher_object.h"

namespace {
const platform::DumpFieldRegistration instrumentPlayed(
    PlayDrumSoundScript::kCountKey, [](platform::GameObject& o) -> std::optional<platform::JsonValue> {
      if (!o.getComponent<PlayDrumSoundScript>()) return std::nullopt;
      return o.world().settings().getInt(PlayDrumSoundScript::kCountKey);
    });
const platform::DumpFieldRegistration isForHiddenGame(
    "isForHiddenGame", [](platform::GameObject& o) -> std::optional<platform::JsonValue> {
      if (auto* s = o.getComponent<PlayDrumSoundScript>()) return s->isForHiddenGame;
      return std::nullopt;
    });
const platform::DumpFieldRegistration isPlaying(
    "isPlaying", [](platform::GameObject& o) -> std::optional<platform::JsonValue> {
      auto* a = o.getComponent<platform::AudioSource>();
      if (a && o.getComponent<SwitcherObject>()) return a->isPlaying();
      return std::nullopt;
    });
}  // namespace
