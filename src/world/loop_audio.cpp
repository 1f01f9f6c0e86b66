/*
 * Creates and silences looping audio sources; a stopped source stays on its object without a clip,
 * so it can be given another.
 */
#include "world/loop_audio.h"

namespace loop_audio {

platform::AudioSource& addSource(platform::GameObject& object, float volume) {
  return object.addComponent<platform::AudioSource>(
      platform::AudioSourceSettings{.volume = volume, .loop = true, .playOnAwake = false});
}

void stop(const platform::Ref<platform::AudioSource>& source) {
  if (auto* s = source.get()) {
    s->stop();
    s->setClip(nullptr);
  }
}

}  // namespace loop_audio
