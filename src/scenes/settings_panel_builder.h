#pragma once
// SettingsPanelBuilder: puts the shell's pop-ups into a scene, as every room and the selection
// screen have them. Call it from a scene builder, after the room's own objects.
//
//  - addSettingsPanel: the settings button (top-left corner) and the pause panel it opens
//    (SettingScript), on a canvas of their own above the room's UI. The panel's dimmed backdrop
//    takes every touch while it is open. Its switches look like `look` says. The settings button
//    joins the buttons of the scene's EnableDisableItems when there is one (build that first), so
//    it cannot be pressed while the room is frozen for a scene change.
//  - addRateUsPrompt: the rate-us pop-up (RateUsScript) with its dimming layer, hidden until due.
//
// Objects, for scripts and tests: "SettingsButton", "SettingsPanel" (holds SettingScript) with
// "SoundButton", "MusicButton", "VibrateButton", "HomeButton", "CloseButton" (and in rooms
// "TidyUpButton"); "RateUs" (holds
// RateUsScript) with "BlackTexture", "RateUsPopUp", "RateButton", "LaterButton".
namespace platform {
class World;
}

class SettingScript;
class RateUsScript;

namespace scenes {

enum class SettingsLook {
  Sprites,  // three big round switches whose picture changes
  Bars,     // knobs that slide along a bar (their picture changes too)
  Sliders,  // sound and music volume sliders, vibration as a round switch
};

struct SettingsPanelDef {
  SettingsLook look = SettingsLook::Sprites;
  bool showAds = true;  // an interstitial may show on the way home
  // A room's panel: the tidy-up button, behind the grown-up check, puts every room back as built.
  bool tidyUp = false;
};

struct RateUsDef {
  bool isCounterBased = true;
  bool hasCharacterButton = true;
  bool waitForFewMoments = true;
};

class SettingsPanelBuilder {
 public:
  static SettingScript& addSettingsPanel(platform::World& world, const SettingsPanelDef& def = {});
  static RateUsScript& addRateUsPrompt(platform::World& world, const RateUsDef& def = {});
};

}  // namespace scenes
