/*
 * Sums every note of every voice into one floating-point buffer and converts it to 16-bit at the
 * end. For each sample, the swept and vibrato-bent pitch advances a phase in 0..1, the oscillator
 * turns it into a wave, an optional lowpass smooths it, and envelope and gain scale it. Phase,
 * filter and noise state belong to one note, so overlapping notes meet only in the sum.
 */
#include "platform/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-limited step correction for the saw and square edges (polyBLEP), so high notes do not
// alias into harsh whistles.
double polyBlep(double t, double dt) {
  // dt is the phase step per sample, so only samples within one step of the wrap change. A saw at
  // phase 0 gives -1 - (-1) = 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double dt, std::uint32_t& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square: {
      const double naive = phase < 0.5 ? 1 : -1;
      return naive + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.5, 1.0), dt);
    }
    case Wave::Triangle:  // starts at zero, rising
      return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
    case Wave::Saw:
      return 2 * phase - 1 - polyBlep(phase, dt);
    case Wave::Noise:
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<double>(noise) / 2147483647.5 - 1;
  }
  return 0;
}

// Linear attack, exponential-looking decay to the sustain level, linear release at the note's end.
double envelope(const SoundVoice& v, double t, double duration) {
  double level;
  if (t < v.attack) {
    level = t / v.attack;
  } else {
    // A negative decay fills the time between attack and release: a 1 s note with attack 0.1 and
    // release 0.2 decays for 0.7 s.
    const double decay = v.decay >= 0 ? v.decay : std::max(0.0, duration - v.attack - v.release);
    const double u = decay > 0 ? (t - v.attack) / decay : 1;
    static const double kFloor = std::exp(-5.0);
    // Subtracting the value at u = 1 and rescaling makes the curve end exactly at 0, so the level
    // meets the sustain without a step.
    const double curve = u >= 1 ? 0 : (std::exp(-5 * u) - kFloor) / (1 - kFloor);
    level = v.sustain + (1 - v.sustain) * curve;
  }
  const double untilEnd = duration - t;
  if (untilEnd < v.release) level *= std::max(0.0, untilEnd / v.release);
  return level;
}

double glide(double from, double to, double u, bool exponential) {
  // A target of 0 or less means no glide. Halfway from 440 to 880, the exponential form gives
  // about 622 and the linear one 660.
  if (to <= 0) return from;
  return exponential ? from * std::pow(to / from, u) : from + (to - from) * u;
}

}  // namespace

std::vector<std::int16_t> synthesize(const SoundDefinition& sound, int sampleRate) {
  const auto total = static_cast<std::size_t>(std::lround(sound.length * sampleRate));
  std::vector<double> mix(total, 0.0);
  const double rate = sampleRate;
  for (std::size_t vi = 0; vi < sound.voices.size(); ++vi) {
    const SoundVoice& v = sound.voices[vi];
    for (std::size_t ni = 0; ni < v.notes.size(); ++ni) {
      const SoundNote& n = v.notes[ni];
      // The low bit is forced on because a xorshift state of 0 stays 0, which would turn the noise
      // into a constant.
      std::uint32_t noise = static_cast<std::uint32_t>((vi + 1) * 2654435761u ^ (ni + 1) * 40503u) | 1u;
      const auto first = static_cast<std::size_t>(std::lround(n.start * rate));
      const auto count = static_cast<std::size_t>(std::lround(n.duration * rate));
      double phase = 0, low1 = 0, low2 = 0;
      for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= total) {
          if (!sound.loop) break;
          at -= total;
        }
        const double t = i / rate;
        const double u = t / n.duration;
        double f = glide(n.freq, v.sweepTo, u, v.sweepExponential);
        if (v.vibratoDepth > 0) f *= 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t);
        const double dt = f / rate;
        double s = oscillator(v.wave, phase, dt, noise);
        // Accumulating steps keeps the wave continuous while the frequency moves; phase computed
        // from t and the current f would jump.
        phase += dt;
        phase -= std::floor(phase);
        if (v.lowpass > 0) {
          const double cutoff = glide(v.lowpass, v.lowpassTo, u, true);
          const double alpha = 1 - std::exp(-kTwoPi * cutoff / rate);
          low1 += alpha * (s - low1);
          low2 += alpha * (low1 - low2);
          s = low2;
        }
        mix[at] += s * envelope(v, t, n.duration) * v.gain;
      }
    }
  }
  std::vector<std::int16_t> pcm(total);
  std::transform(mix.begin(), mix.end(), pcm.begin(), [](double s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
  });
  return pcm;
}

}  // namespace platform
