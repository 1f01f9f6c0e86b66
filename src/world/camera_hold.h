#pragma once
// The room camera's hold flag: while set, the room camera does not pan. The item picker, the
// tap-activity components and the character bar set and clear it; the room camera reads it.
// Seam: CameraController's static `stop` is meant to be a reference to CameraHold::stop.
struct CameraHold {
  static inline bool stop = false;
};
