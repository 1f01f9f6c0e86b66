#include "app/frame_pacer.h"

#include <algorithm>

namespace app {

double FramePacer::afterFrame(double now, bool presented) {
  if (!capped_ && presented && probed_ <= kProbeFrames) {
    if (probed_ == 0) probeStart_ = now;
    if (probed_ == kProbeFrames && (now - probeStart_) / kProbeFrames < kFastestVsync) capped_ = true;
    ++probed_;
  }
  if (!capped_ && presented) {
    nextStart_ = -1;
    return 0;
  }
  // One beat after the previous frame's start; a frame that ran over its beat is followed at once
  // and the beat starts afresh from there.
  const double previous = nextStart_ < 0 ? now : nextStart_;
  nextStart_ = std::max(now, previous + kFrameSeconds);
  return nextStart_ - now;
}

}  // namespace app
