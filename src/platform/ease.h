#pragma once
// Easing curves for tweens: the usual in / out / in-out families. Every curve maps 0 to 0 and 1 to 1;
// Back and Elastic overshoot in between (values outside 0..1).
namespace platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce
};

// The easing of every tween that does not set one (jump and punch tweens start Linear instead:
// their curve carries their shape).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in 0..1.
float evaluateEase(Ease ease, float t);

}  // namespace platform
