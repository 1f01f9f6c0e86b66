#pragma once
// FramePacer: holds the window's frame loop to 60 frames a second. With a working vsync the
// presents wait for the display and the pacer never sleeps. Without vsync, or when the "vsync"
// turns out not to wait (30 presents averaging faster than 90 a second, as on
// virtual displays), or when no frame was shown (minimised), it sleeps out the rest of each
// 1/60 s, keeping to a steady beat without bursts after a slow frame.
namespace app {

class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit FramePacer(bool vsync) : capped_(!vsync) {}

  // After each frame: the time now (seconds, steady clock) and whether a frame was presented.
  // Returns the seconds to sleep before the next frame.
  double afterFrame(double now, bool presented);
  bool capped() const { return capped_; }

 private:
  static constexpr int kProbeFrames = 30;
  static constexpr double kFastestVsync = 1.0 / 90;

  bool capped_;
  int probed_ = 0;
  double probeStart_ = 0;
  double nextStart_ = -1;  // when the next frame may start, while capping
};

}  // namespace app
