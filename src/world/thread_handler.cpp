/*
 * Holds no list of threads: the press goes to ThreadRenderer's static helper, which looks them up
 * by tag.
 */
#include "world/thread_handler.h"

#include "core/names.h"
#include "platform/world.h"
#include "world/thread_renderer.h"

void ThreadHandler::OnMouseDown() {
  ThreadRenderer::SetLayerOfAllThreads(world(), sorting_layers::Drag_Layer);
}
