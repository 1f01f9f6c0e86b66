#include "minigames/frame/back_key_leave.h"

#include "platform/input.h"
#include "platform/world.h"

void MiniGameBackKey::Update() {
  if (leaving_ || !world().input().keyDownThisFrame(platform::Key::Back)) return;
  leaving_ = true;
  if (leaveBy) return leaveBy();
  startRoutine(SceneLeave::Run(leave));
}
