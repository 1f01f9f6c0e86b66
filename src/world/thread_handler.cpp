#include "world/thread_handler.h"

#include "platform/world.h"
#include "world/thread_renderer.h"

void ThreadHandler::OnMouseDown() {
  ThreadRenderer::SetLayerOfAllThreads(world(), "Drag_Layer");
}
