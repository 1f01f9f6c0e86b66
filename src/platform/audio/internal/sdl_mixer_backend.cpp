/*
 * Maps voice ids to mixer channels through channels_, where an entry's index is the mixer's
 * channel number. An entry is free (no voice, no chunk), owned (both set) or released (chunk
 * only). startVoice fills an entry, stopVoice empties it at once, and releaseVoice drops just the
 * id, leaving freeChannel to reclaim the chunk after the mixer is done. A clip that ends by itself
 * keeps its entry until one of those two calls.
 */
#include "platform/audio/internal/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kInitialChannels = 16;
// Set by open and cleared by the destructor, so a new backend can be opened after the old one is
// destroyed.
bool g_open = false;
}  // namespace

struct SdlMixerBackend::Channel {
  VoiceId voice = 0;  // 0: free, or released and still finishing when chunk is set
  Mix_Chunk* chunk = nullptr;
  AudioClipRef clip;  // keeps the PCM the chunk points into alive
  float volume = 0;
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& error) {
  if (g_open) {
    error = "the audio device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  g_open = true;
  // The constructor is private, so std::make_unique cannot reach it.
  auto backend = std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
  backend->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
  return backend;
}

SdlMixerBackend::SdlMixerBackend() = default;

SdlMixerBackend::~SdlMixerBackend() {
  // -1 halts every channel. The clips go with channels_ after this body, so their PCM outlives the
  // mixer's use of it.
  Mix_HaltChannel(-1);
  for (Channel& c : channels_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

AudioBackend::VoiceId SdlMixerBackend::startVoice(const AudioClipRef& clip, float volume, bool loop,
                                                  std::string_view) {
  if (!clip || clip->frames() == 0) return 0;
  const int channel = freeChannel();
  if (channel < 0) return 0;
  // QuickLoad_RAW only wraps the bytes; the mixer never writes to them.
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples().data()));
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->frames() * sizeof(std::int16_t)));
  if (!chunk) return 0;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  // The entry takes its share of the clip before playback starts, since the audio thread reads the
  // PCM from then on.
  c = {next_, chunk, clip, volume};
  applyVolume(channel);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
    Mix_FreeChunk(chunk);
    c = {};
    return 0;
  }
  // The id advances only on success; a failed start uses none up.
  return next_++;
}

int SdlMixerBackend::freeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (c.voice != 0) continue;
    if (!c.chunk) return static_cast<int>(i);
    if (Mix_Playing(static_cast<int>(i))) continue;  // released, still finishing
    Mix_FreeChunk(c.chunk);
    c = {};
    return static_cast<int>(i);
  }
  // Every entry is taken: with 16 channels the mixer is asked for 32 and index 16 is returned, or
  // -1 if the table did not grow.
  const std::size_t before = channels_.size();
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(before * 2))));
  return channels_.size() > before ? static_cast<int>(before) : -1;
}

int SdlMixerBackend::channelOf(VoiceId voice) const {
  // 0 marks free and released entries, so searching for it could match one of them.
  if (voice == 0) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

void SdlMixerBackend::applyVolume(int channel) {
  const float v = std::clamp(channels_[static_cast<std::size_t>(channel)].volume * master_, 0.0f, 1.0f);
  // Volume 0.5 under master 0.5 gives 0.25, which is 32 of the mixer's 128 steps.
  Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::setVoiceVolume(VoiceId voice, float volume) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  channels_[static_cast<std::size_t>(ch)].volume = volume;
  applyVolume(ch);
}

void SdlMixerBackend::setVoicePaused(VoiceId voice, bool paused) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  if (paused)
    Mix_Pause(ch);
  else
    Mix_Resume(ch);
}

void SdlMixerBackend::stopVoice(VoiceId voice) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  Channel& c = channels_[static_cast<std::size_t>(ch)];
  Mix_FreeChunk(c.chunk);
  c = {};
}

void SdlMixerBackend::releaseVoice(VoiceId voice) {
  const int ch = channelOf(voice);
  if (ch >= 0) channels_[static_cast<std::size_t>(ch)].voice = 0;
}

bool SdlMixerBackend::isVoicePlaying(VoiceId voice) const {
  const int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlMixerBackend::setMasterVolume(float volume) {
  master_ = volume;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice != 0) applyVolume(static_cast<int>(i));
}

}  // namespace platform
