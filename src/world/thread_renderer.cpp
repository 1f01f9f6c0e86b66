/*
 * Copies the points' world positions into the line renderer each frame. Start sizes the line once,
 * and LateUpdate then overwrites its entries in place.
 */
#include "world/thread_renderer.h"

#include "core/names.h"
#include "platform/log.h"
#include "platform/world.h"

void ThreadRenderer::Start() {
  myThreadRenderer = gameObject().getComponent<platform::LineRenderer>();
  // The count is fixed here and also bounds the indexing in LateUpdate, so points added later are
  // not drawn and the list must not shrink.
  length = static_cast<int>(arrayOfThreadPoints.size());
  if (auto* line = myThreadRenderer.get())
    line->positions.assign(static_cast<size_t>(length), {0, 0, 0});
  else
    platform::log::info("ThreadRenderer on '" + gameObject().name + "' has no line renderer");
}

void ThreadRenderer::LateUpdate() {
  auto* line = myThreadRenderer.get();
  if (!line) return;
  // A point that no longer exists is skipped, leaving its vertex at the last position written, or
  // at the origin if there was none.
  for (int i = 0; i < length; ++i)
    if (const auto* point = arrayOfThreadPoints[static_cast<size_t>(i)].get())
      line->setPosition(i, point->position());
}

void ThreadRenderer::SetLayerOfAllThreads(platform::World& world, const std::string& layer) {
  // Tagged objects without a line renderer are passed over.
  for (auto* thread : world.findAllWithTag(tags::Thread))
    if (auto* line = thread->getComponent<platform::LineRenderer>()) line->sortingLayerName = layer;
}
