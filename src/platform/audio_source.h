#pragma once
// AudioSource: a component that plays clips for its object. It has one clip of its own (play,
// stop, pause, loop) and any number of overlapping one-shots on top. It plays only while it is
// enabled and its object is active: deactivating the object or disabling the component stops
// everything it plays, and when it becomes active and enabled again with playOnAwake set it
// starts its clip again, as the engine the game was written for does. Playback runs in real time,
// so sounds go on while the game's time scale is 0.
#include "platform/audio_clip.h"
#include "platform/component.h"

namespace platform {

struct AudioSourceSettings {
  AudioClipRef clip;
  float volume = 1;  // 0..1
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  float pitch = 1;  // playback speed, 0.1..3
};

class AudioSource final : public Component {
  PLATFORM_COMPONENT(AudioSource)

 public:
  explicit AudioSource(AudioSourceSettings settings = {});
  // Copies configuration only; the copy plays nothing until it is played (or wakes up).
  AudioSource(const AudioSource& other);

  const AudioClipRef& clip() const { return settings_.clip; }
  // A different clip stops the one playing (one-shots go on).
  void setClip(AudioClipRef clip);
  float volume() const { return settings_.volume; }
  // Clamped to 0..1; applies at once to the clip and one-shots playing.
  void setVolume(float volume);
  bool mute() const { return settings_.mute; }
  void setMute(bool mute);
  bool loop() const { return settings_.loop; }
  // Takes effect at the next play().
  void setLoop(bool loop) { settings_.loop = loop; }
  bool playOnAwake() const { return settings_.playOnAwake; }
  void setPlayOnAwake(bool play) { settings_.playOnAwake = play; }
  float pitch() const { return settings_.pitch; }
  // Clamped to 0.1..3; takes effect at the next play or one-shot.
  void setPitch(float pitch);

  // Plays the clip from its start, replacing what this source's clip was playing; one-shots go on.
  void play();
  // Stops the clip and every one-shot of this source.
  void stop();
  // Holds the clip and the one-shots where they are; isPlaying() is false until unPause().
  void pause();
  void unPause();
  // Plays a clip once over whatever the source plays, at volume × volumeScale.
  void playOneShot(const AudioClipRef& clip, float volumeScale = 1);

  // The source's own clip is playing (not paused, not ended); one-shots do not count.
  bool isPlaying() const;
  // Seconds into the source's clip (within the current pass of a loop); 0 when nothing plays.
  double time() const;

  // Volume the voices get from this source: 0 when muted.
  float effectiveVolume() const { return settings_.mute ? 0.0f : settings_.volume; }

 protected:
  void onActivationChanged() override;
  void onDetached() override;

 private:
  bool canPlay(const char* what) const;

  AudioSourceSettings settings_;
  bool awake_ = false;  // active and enabled as last seen
};

}  // namespace platform
