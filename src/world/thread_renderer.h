#pragma once
// ThreadRenderer: on a thread object with a line renderer; draws the line through its points (world
// positions, anchor first) every frame, after the frame's moves and tweens.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/line_renderer.h"
#include "platform/transform.h"

class ThreadRenderer : public platform::Behaviour {
  PLATFORM_COMPONENT(ThreadRenderer)
 public:
  std::vector<platform::Ref<platform::Transform>> arrayOfThreadPoints;

 private:
  platform::Ref<platform::LineRenderer> myThreadRenderer;
  int length = 0;

 public:
  void Start() override;
  void LateUpdate() override;

  // Puts the line of every thread of the room (objects tagged "Thread") on the sorting layer.
  static void SetLayerOfAllThreads(platform::World& world, const std::string& layer);
};
