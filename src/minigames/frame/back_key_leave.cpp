/*
 * Polls the back key each frame and hands a press to leaveBy, or else runs leave as a routine.
 */
#include "minigames/frame/back_key_leave.h"

#include "platform/input.h"
#include "platform/world.h"

void MiniGameBackKey::Update() {
  if (SceneLeave::UnderWay() || !world().input().keyDownThisFrame(platform::Key::Back)) return;
  if (leaveBy) return leaveBy();
  startRoutine(SceneLeave::Run(leave));
}
