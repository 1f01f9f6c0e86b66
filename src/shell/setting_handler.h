#pragma once
// SettingHandler: the small settings panel of the main menu. It only pauses and mutes the whole
// game and tells the menu that a panel is open (`isDrag`), so the menu's buttons and the back key
// wait while it is up. Its switches are drawn by the scene and not read here.
#include "platform/behaviour.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class SettingHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(SettingHandler)
 public:
  // A settings panel is open.
  static inline bool isDrag = false;

  platform::Ref<platform::Image> musicOn;
  platform::Ref<platform::Image> musicOff;
  platform::Ref<platform::Image> soundOn;
  platform::Ref<platform::Image> soundOff;
  platform::Ref<platform::GameObject> Setpanel;
  platform::Ref<platform::GameObject> Home;
  bool musicActive = false;
  bool activeSound = false;

  void Start() override;

  // Bound to the panel's open, close and home buttons.
  void SettingPanel();
  void CrossBtn();
  void HomeButton();
};
