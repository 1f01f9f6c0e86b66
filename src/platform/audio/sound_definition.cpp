/*
 * Turns .sound text into a SoundDefinition, line by line. run splits each line into tokens, and
 * handle deals with the file's own keys, opens voices and passes the rest to voiceKey. Keys of a
 * voice may come in any order, so values that depend on each other wait in the parser's fields
 * until finishVoice builds and checks the notes; the next 'voice' line or the end of the text
 * triggers it. A problem at any depth throws Failure, which run turns into an error result.
 */
#include "platform/audio/sound_definition.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace platform {

namespace {

struct Failure {
  int line;
  std::string message;
};

std::string num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The views point into the caller's text. A '#' inside a token does not open a comment, so F#3
// stays whole, and a carriage return counts as whitespace.
std::vector<std::string_view> tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size() || line[i] == '#') break;  // a token starting with '#' opens a comment
    size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

class Parser {
 public:
  SoundParseResult run(std::string_view text) {
    try {
      int lineNo = 0;
      size_t pos = 0;
      // With <= an empty text still counts as one line. After a last line without a newline, end
      // is text.size() and pos steps past it, which ends the loop.
      while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        line_ = ++lineNo;
        handle(tokens(text.substr(pos, end - pos)));
        pos = end + 1;
      }
      // No further 'voice' line closes the last voice, so it is finished here, before the check
      // for an empty list.
      finishVoice();
      if (def_.length <= 0) throw Failure{0, "no length given"};
      if (def_.voices.empty()) throw Failure{0, "no voices"};
      return {def_, 0, {}};
    } catch (const Failure& f) {
      return {std::nullopt, f.line, f.message};
    }
  }

 private:
  [[noreturn]] void fail(std::string message) const { throw Failure{line_, std::move(message)}; }

  double number(std::string_view t, double lo, double hi, std::string_view what) const {
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole token must be used up, so 5s is refused; from_chars also accepts inf and nan,
    // which isfinite turns away.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
      fail("'" + std::string(t) + "' is not a number");
    if (v < lo || v > hi)
      fail(std::string(what) + " must be between " + num(lo) + " and " + num(hi) + " (got " + num(v) + ")");
    return v;
  }

  // Hz, or a note name such as A4, F#3 or Bb5 (A4 = 440 Hz).
  double pitch(std::string_view t) const {
    const auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // A letter first and a digit last within two or three characters is taken as a note, so H4 is
    // reported as an unknown note.
    const bool noteLike =
        t.size() >= 2 && t.size() <= 3 && alpha(t[0]) && std::isdigit(static_cast<unsigned char>(t.back()));
    if (noteLike) {
      // Semitones above C, because octave numbers change at C; A and B therefore hold the highest
      // values.
      static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
      const bool accidental = t.size() == 3 && (t[1] == '#' || t[1] == 'b');
      if (t[0] < 'A' || t[0] > 'G' || (t.size() == 3 && !accidental) || t.back() > '8')
        fail("unknown note '" + std::string(t) + "'");
      const int semitone = kSemitone[t[0] - 'A'] + (accidental ? (t[1] == '#' ? 1 : -1) : 0);
      // MIDI numbering puts A4 at 69: 12 * (4 + 1) + 9. Bb5 gives 12 * 6 + 10 = 82, 13 semitones
      // higher, about 932.3 Hz.
      const int midi = 12 * (t.back() - '0' + 1) + semitone;
      return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    }
    if (!t.empty() && alpha(t[0])) fail("'" + std::string(t) + "' is neither a frequency nor a note");
    return number(t, 20, 20000, "a frequency");
  }

  void expectCount(const std::vector<std::string_view>& t, size_t min, size_t max) const {
    const size_t n = t.size() - 1;
    if (n >= min && n <= max) return;
    const std::string key(t[0]);
    if (min == max) fail("'" + key + "' takes " + std::to_string(min) + (min == 1 ? " value" : " values"));
    fail("'" + key + "' takes " + std::to_string(min) + " to " + std::to_string(max) + " values");
  }

  void handle(const std::vector<std::string_view>& t) {
    if (t.empty()) return;
    const std::string_view key = t[0];
    if (key == "length" || key == "loop") {
      // Finished voices were checked against the length and loop flag, so neither may change once
      // a voice has begun.
      if (inVoice_) fail("'" + std::string(key) + "' must come before the first voice");
      expectCount(t, 1, 1);
      if (key == "length") {
        def_.length = number(t[1], 0.001, 60, "length");
      } else if (t[1] == "yes" || t[1] == "no") {
        def_.loop = t[1] == "yes";
      } else {
        fail("loop is yes or no (got '" + std::string(t[1]) + "')");
      }
      return;
    }
    if (key == "voice") {
      expectCount(t, 0, 0);
      // Closes the previous voice while its fields are still intact, as the lines below reset
      // them.
      finishVoice();
      if (def_.length <= 0) fail("'length' must come before the first voice");
      inVoice_ = true;
      voice_ = SoundVoice{};
      voice_.line = line_;
      seen_.clear();
      freq_ = 0;
      start_ = 0;
      duration_ = -1;
      noteTokens_.clear();
      return;
    }
    if (!inVoice_) fail("'" + std::string(key) + "' outside a voice (start one with 'voice')");
    // seen_ also tells finishVoice which keys were given, which the defaults would hide: an unset
    // wave looks like sine.
    if (!seen_.insert(std::string(key)).second) fail("'" + std::string(key) + "' given twice in one voice");
    voiceKey(key, t);
  }

  void voiceKey(std::string_view key, const std::vector<std::string_view>& t) {
    SoundVoice& v = voice_;
    if (key == "wave") {
      expectCount(t, 1, 1);
      static const std::pair<std::string_view, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                                 {"square", Wave::Square},
                                                                 {"triangle", Wave::Triangle},
                                                                 {"saw", Wave::Saw},
                                                                 {"noise", Wave::Noise}};
      for (const auto& [name, wave] : kWaves)
        if (t[1] == name) {
          v.wave = wave;
          return;
        }
      fail("unknown wave '" + std::string(t[1]) + "' (sine, square, triangle, saw or noise)");
    } else if (key == "freq") {
      expectCount(t, 1, 1);
      freq_ = pitch(t[1]);
    } else if (key == "sweep") {
      expectCount(t, 1, 2);
      v.sweepTo = pitch(t[1]);
      if (t.size() == 3 && t[2] != "lin" && t[2] != "exp")
        fail("a sweep is lin or exp (got '" + std::string(t[2]) + "')");
      v.sweepExponential = t.size() == 2 || t[2] == "exp";
    } else if (key == "vibrato") {
      expectCount(t, 2, 2);
      v.vibratoRate = number(t[1], 0, 50, "the vibrato rate");
      v.vibratoDepth = number(t[2], 0, 1, "the vibrato depth");
    } else if (key == "start") {
      expectCount(t, 1, 1);
      start_ = number(t[1], 0, 60, "start");
    } else if (key == "duration") {
      expectCount(t, 1, 1);
      duration_ = number(t[1], 0.001, 60, "duration");
    } else if (key == "notes") {
      if (t.size() < 3) fail("'notes' takes a step in seconds and at least one note");
      noteStep_ = number(t[1], 0.001, 10, "the note step");
      // Kept unexpanded because the wave, start and duration may still follow. The views need the
      // text to live until finishVoice.
      noteTokens_.assign(t.begin() + 2, t.end());
      noteLine_ = line_;
    } else if (key == "attack") {
      expectCount(t, 1, 1);
      v.attack = number(t[1], 0, 60, "attack");
    } else if (key == "decay") {
      expectCount(t, 1, 1);
      v.decay = number(t[1], 0, 60, "decay");
    } else if (key == "sustain") {
      expectCount(t, 1, 1);
      v.sustain = number(t[1], 0, 1, "sustain");
    } else if (key == "release") {
      expectCount(t, 1, 1);
      v.release = number(t[1], 0, 60, "release");
    } else if (key == "gain") {
      expectCount(t, 1, 1);
      v.gain = number(t[1], 0, 1, "gain");
    } else if (key == "lowpass") {
      expectCount(t, 1, 2);
      v.lowpass = number(t[1], 20, 20000, "a cutoff");
      v.lowpassTo = t.size() == 3 ? number(t[2], 20, 20000, "a cutoff") : v.lowpass;
    } else {
      fail("unknown key '" + std::string(key) + "'");
    }
  }

  // Tokens: a note name, or "x" (a hit without pitch, noise only), or "-" (a rest), each one
  // step long, or N steps with a "*N" suffix (C5*2, -*4).
  void expandNotes() {
    // With step 0.1 and start 0, 'C5*2 - E5' puts C5 at 0 for 0.2 s and E5 at 0.3 for 0.1 s. A
    // duration key changes how long the notes sound but not where they start.
    double at = start_;
    for (std::string_view tok : noteTokens_) {
      int steps = 1;
      if (const size_t star = tok.find('*'); star != std::string_view::npos) {
        const std::string_view count = tok.substr(star + 1);
        const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), steps);
        if (ec != std::errc() || end != count.data() + count.size() || steps < 1 || steps > 64)
          fail("'" + std::string(tok) + "': the count after '*' is a whole number from 1 to 64");
        tok = tok.substr(0, star);
      }
      const double length = steps * noteStep_;
      if (tok != "-") {
        const bool noise = voice_.wave == Wave::Noise;
        // Fails on either mismatch: a noise voice with anything but x, or a pitched one with x.
        // Rests were let through above.
        if (noise != (tok == "x"))
          fail(noise ? "a noise voice's notes are x (a hit) or - (a rest), not '" + std::string(tok) + "'"
                     : "'x' is a hit without pitch, for noise voices only");
        voice_.notes.push_back({at, duration_ > 0 ? duration_ : length, noise ? 0 : pitch(tok)});
      }
      at += length;
    }
    if (voice_.notes.empty()) fail("'notes' has only rests");
  }

  void finishVoice() {
    if (!inVoice_) return;
    inVoice_ = false;
    SoundVoice& v = voice_;
    const int voiceLine = v.line;
    const auto failAt = [](int at, std::string message) { throw Failure{at, std::move(message)}; };
    if (!seen_.contains("wave")) failAt(voiceLine, "voice has no wave");
    const bool pitched = v.wave != Wave::Noise;
    if (!pitched)
      for (const char* key : {"freq", "sweep", "vibrato"})
        if (seen_.contains(key))
          failAt(voiceLine, std::string("noise has no pitch: '") + key + "' does not apply");
    if (seen_.contains("freq") && seen_.contains("notes")) failAt(voiceLine, "voice has both freq and notes");
    if (pitched && !seen_.contains("freq") && !seen_.contains("notes"))
      failAt(voiceLine, "voice has no freq or notes");
    if (seen_.contains("notes")) {
      line_ = noteLine_;
      expandNotes();
    } else {
      // Without a duration the note runs to the sound's end: start 0.5 in a 2 s sound lasts 1.5 s.
      v.notes.push_back({start_, duration_ > 0 ? duration_ : def_.length - start_, freq_});
    }
    for (const SoundNote& n : v.notes) {
      // Must come first: a plain voice starting past the end can have a negative duration here,
      // which the next check would report as an attack and release problem.
      if (n.start >= def_.length) failAt(voiceLine, "a note starts at or after the end of the sound");
      // The 1e-9 absorbs rounding, as 0.1 + 0.2 comes out just above 0.3. With the default attack
      // and release a note needs at least 0.007 s.
      if (v.attack + v.release > n.duration + 1e-9)
        failAt(voiceLine, "attack and release (" + num(v.attack + v.release) + " s) do not fit in a " +
                              num(n.duration) + " s note");
      // A loop wraps what runs past its end back to its start (once at most); anything else must fit.
      if (def_.loop && n.duration > def_.length + 1e-9)
        failAt(voiceLine, "a note is longer than the looping sound");
      // A 1 s note at 1.5 s in a 2 s sound ends at 2.5 s: refused here, accepted in a loop.
      if (!def_.loop && n.start + n.duration > def_.length + 1e-9)
        failAt(voiceLine, "voice ends at " + num(n.start + n.duration) + " s, after the sound's length " +
                              num(def_.length) + " s");
    }
    // Overlapping notes each count in full and rests not at all. The total runs across voices:
    // three of 50 s reach 150 and fail at the third.
    for (const SoundNote& n : v.notes) voiceSeconds_ += n.duration;
    if (voiceSeconds_ > kMaxVoiceSeconds + 1e-9)
      failAt(voiceLine, "the voices so far sound for " + num(voiceSeconds_) + " s in all, more than the " +
                            num(kMaxVoiceSeconds) + " s a sound may ask for");
    def_.voices.push_back(std::move(v));
  }

  SoundDefinition def_;
  SoundVoice voice_;
  bool inVoice_ = false;
  std::set<std::string> seen_;
  double freq_ = 0;
  double start_ = 0;
  double duration_ = -1;
  double voiceSeconds_ = 0;  // every note of every finished voice, the work synthesis will take
  double noteStep_ = 0;
  int noteLine_ = 0;
  std::vector<std::string_view> noteTokens_;
  int line_ = 0;
};

}  // namespace

// A fresh Parser per call carries nothing over, and the result holds no views, so text may go once
// this returns.
SoundParseResult parseSoundDefinition(std::string_view text) {
  return Parser().run(text);
}

}  // namespace platform
