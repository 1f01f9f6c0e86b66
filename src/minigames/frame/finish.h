#pragma once
// The end of a mini-game's play and its message text: the finish signal (end sound and particle
// effect), the device's vibration (unless switched off), and the text fade cycle (in over
// gameSpeed + 0.5, held 2 s, out over gameSpeed + 0.5, then the game's next step).
#include <functional>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/particle_system.h"
#include "platform/ui/text.h"

namespace mini_game {

void FinishSignal(const platform::AudioClipRef& endSound, platform::ParticleSystem* endPS);
void Vibrate();

inline constexpr double kTextHoldSeconds = 2;
// Runs on `owner` (the hold is its timed sequence, so it waits in game time).
void FadeTextCycle(platform::Behaviour& owner, platform::Text& text, std::function<void()> then);

}  // namespace mini_game
