/*
 * Builds clips, resamples them to another pitch and writes them out as WAV. Clips do not change
 * once built, so a pitch change makes a new clip, or hands back the same shared one when there is
 * nothing to do.
 */
#include "platform/audio_clip.h"

#include <cmath>
#include <fstream>

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      samples_(std::move(samples)) {}

AudioClipRef withPitch(const AudioClipRef& clip, float pitch) {
  if (!clip || pitch == 1.0f) return clip;
  const std::vector<std::int16_t>& in = clip->samples();
  // 1000 samples at pitch 2 give 500, at pitch 0.5 give 2000. Rounding down keeps the read
  // position inside the input.
  const auto frames = static_cast<std::size_t>(std::floor(static_cast<double>(in.size()) / pitch));
  std::vector<std::int16_t> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * pitch;
    const auto j = static_cast<std::size_t>(at);
    const double frac = at - static_cast<double>(j);
    const double a = in[j];
    // Past the last sample the interpolation heads for silence instead of reading beyond the end.
    const double b = j + 1 < in.size() ? in[j + 1] : 0.0;
    out[i] = static_cast<std::int16_t>(std::lround(a + (b - a) * frac));
  }
  return std::make_shared<const AudioClip>(clip->name(), std::move(out), clip->sampleRate());
}

namespace {
void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  put16(f, static_cast<std::uint16_t>(v & 0xffff));
  put16(f, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

bool writeWav(const AudioClip& clip, const std::string& path) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const auto dataBytes = static_cast<std::uint32_t>(clip.frames() * 2);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  f.write("RIFF", 4);
  // Counts the bytes after this field: 36 of remaining header plus the samples.
  put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);  // format chunk size
  put16(f, 1);   // integer PCM
  put16(f, 1);   // mono
  put32(f, rate);
  put32(f, rate * 2);  // bytes per second
  put16(f, 2);         // bytes per frame
  put16(f, 16);        // bits per sample
  f.write("data", 4);
  put32(f, dataBytes);
  for (std::int16_t s : clip.samples()) put16(f, static_cast<std::uint16_t>(s));
  // Flushing first lets a write error still held in the buffer show in the result.
  return static_cast<bool>(f.flush());
}

}  // namespace platform
