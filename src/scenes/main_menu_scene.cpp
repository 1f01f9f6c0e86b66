// "0-Main Menu": the first screen. A sunny garden with the house's name, a big play button that
// pulses, settings (top left), exit (top right), rate and privacy (bottom left). On the very first
// launch the privacy policy and a notice for grown-ups show, and until a grown-up answers it the
// consent question over them; the exit question and the small settings panel are hidden until asked for.
// The ad objects start here (with the native ad's carrier), and the app-open keeper.
#include <memory>

#include "ads/ads_setup.h"
#include "ads/open_app_demo_script.h"
#include "core/enable_disable_items.h"
#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "scenes/menu_managers.h"
#include "shell/concent_and_policy.h"
#include "shell/exit_pop_up.h"
#include "shell/main_menu_manager.h"
#include "shell/scene_table.h"
#include "shell/setting_handler.h"
#include "ui/shell_ui.h"

namespace {

using shell_ui::Place;
using Ui = platform::Transform;

// Assembles the menu under one canvas and wires it to four controller components, each on an
// object of its own. The controllers are created before the widgets because the click handlers
// capture references to them; their fields are filled near the end, once the panels and buttons
// exist. The pop-ups share three helpers that depend on the order in which popUp creates its
// children. Siblings created later lie over earlier ones, so the order of the blocks in build is
// also the stacking order.
constexpr Place kPanel{.size = {1300, 780}};
constexpr int kTitleFont = 76;
constexpr int kBodyFont = 46;

// A pop-up: a group over the whole screen with a dimmed layer, a cream panel and its title.
platform::GameObject& popUp(platform::World& world, Ui& parent, const std::string& name,
                            const std::string& title, const std::string& body, const Place& panel = kPanel) {
  // The dimmed layer must be created first and the panel second: panelOf finds the panel as child
  // 1. Another child put before the panel would send the buttons to the wrong parent.
  platform::GameObject& group = shell_ui::fill(world, parent, name);
  shell_ui::dimmer(world, group.transform(), name + "Dim");
  Ui& p = shell_ui::image(world, group.transform(), name + "Panel", "shell/panel", panel).transform();
  shell_ui::label(world, p, name + "Title", title,
                  {.anchor = {0.5f, 1}, .at = {0, -110}, .size = {1100, 120}}, kTitleFont);
  // The text keeps 100 units free on each side of the panel: a panel 1300 wide gets 1100 of text,
  // one 1200 wide gets 1000.
  shell_ui::label(world, p, name + "Text", body, {.at = {0, 30}, .size = {panel.size.x - 200, 380}},
                  kBodyFont);
  // The group is returned without being hidden; a caller that wants it closed at first does that
  // itself, after adding the buttons.
  return group;
}

// Takes only a group made by popUp. The exit question is built by hand with its panel as child 0,
// so its buttons use exitPanel directly.
Ui& panelOf(platform::GameObject& popUp) {
  return *popUp.transform().child(1);
}

// A pill button along the bottom of a pop-up's panel.
platform::Button& answer(platform::World& world, platform::GameObject& popUp, const std::string& name,
                         const std::string& sprite, float x, const std::string& caption,
                         std::function<void()> onClick) {
  // x is measured from the middle of the panel's bottom edge. Three answers at -400, 0 and 400,
  // each 340 wide, leave gaps of 60 and reach 570 to either side, within the 650 of a default
  // panel.
  return shell_ui::button(world, panelOf(popUp), name, sprite,
                          {.anchor = {0.5f, 0}, .at = {x, 130}, .size = {340, 150}}, std::move(onClick),
                          caption);
}

// The play button breathes in and out so a child sees where to start.
std::shared_ptr<const platform::AnimatorController> pulse() {
  // Each key is a time and a scale. The first and last are both 1, so the loop closes without a
  // jump; at 0.6 seconds the 400-unit button is 432 across. Width and height share the keys, which
  // keeps the button round.
  const std::vector<platform::Keyframe> keys{{0, 1}, {0.6f, 1.08f}, {1.2f, 1}};
  // The last key's time and the clip's length must agree, and playOnEnable in build refers to this
  // clip by its name.
  auto clip = std::make_shared<const platform::AnimationClip>(platform::AnimationClip{
      .name = "Pulse",
      .length = 1.2f,
      .loop = true,
      .tracks = {{.property = "localScale.x", .keys = keys}, {.property = "localScale.y", .keys = keys}}});
  return std::make_shared<const platform::AnimatorController>(
      platform::AnimatorController{.name = "PlayButton", .clips = {clip}});
}

void build(platform::World& world) {
  shell_ui::addManagers(world);
  CreateAdObjects(world);
  // The app-open keeper loads, and shows its ad as the game opens, only where the families
  // configuration allows app-open ads; the shipped one does not.
  world.createObject("AppOpenAd").addComponent<OpenAppDemoScript>().showWhenLoaded = true;

  platform::GameObject& music = world.createObject("BGMusic");
  // The source loops, and the object holding it is passed on to the menu manager as
  // bgMusicInstance.
  music.addComponent<platform::AudioSource>(
      platform::AudioSourceSettings{.clip = world.audio().clip("music_house"), .loop = true});

  platform::GameObject& canvas = shell_ui::canvas(world, "Canvas");
  Ui& ui = canvas.transform();
  // The controllers stand outside the canvas, so hiding a panel does not switch off the component
  // that has to bring it back.
  auto& consent = world.createObject("Consent").addComponent<ConcentAndPolicy>();
  auto& menu = world.createObject("MainMenu").addComponent<MainMenuManager>();
  auto& exit = world.createObject("ExitPopUp").addComponent<ExitPopUp>();
  auto& settings = world.createObject("SettingHandler").addComponent<SettingHandler>();
  platform::Ref<MainMenuManager> menuRef = menu;
  platform::Ref<ConcentAndPolicy> consentRef = consent;
  platform::Ref<ExitPopUp> exitRef = exit;
  platform::Ref<SettingHandler> settingsRef = settings;
  // Turns a reference and a member function without parameters into a click handler. Both are
  // captured by value because the handler runs long after build has returned; call(menuRef,
  // &MainMenuManager::Playbtn), for instance, runs Playbtn on the menu, or does nothing if the
  // reference is empty.
  auto call = [](auto ref, auto op) {
    return [ref, op] {
      if (auto* c = ref.get()) (c->*op)();
    };
  };

  // The background comes first so that everything after it is drawn on top.
  shell_ui::image(world, ui, "Background", "shell/menu_background", {.size = shell_ui::kFullScreenSize});
  platform::Image& title =
      shell_ui::image(world, ui, "Title", "shell/title_ribbon", {.at = {0, 330}, .size = {1000, 280}});
  shell_ui::label(world, title.transform(), "TitleText", "Playhouse", {.at = {0, 20}, .size = {900, 200}},
                  140, platform::Color::white());

  platform::Button& play =
      shell_ui::button(world, ui, "PlayButton", "shell/button_play", {.at = {0, -90}, .size = {400, 400}},
                       call(menuRef, &MainMenuManager::Playbtn));
  auto& animator = play.gameObject().addComponent<platform::Animator>();
  animator.controller = pulse();
  animator.playOnEnable = "Pulse";
  // The animator is left disabled with its clip already named, so the pulse waits until something
  // enables it.
  animator.setEnabled(false);
  platform::Image& hint =
      shell_ui::image(world, ui, "PlayHint", "shell/bubble", {.at = {420, 60}, .size = {380, 240}});
  shell_ui::label(world, hint.transform(), "PlayHintText", "Let's play!", {.at = {0, 14}, .size = {340, 150}},
                  56);

  // Each anchor picks a corner and the offset steps inwards from it, hence the changing signs.
  // Rate and privacy share the bottom left corner, 220 apart, which leaves 30 between them.
  const platform::Vec2 corner{190, 190};  // the four corner buttons
  platform::Button& settingsButton = shell_ui::button(world, ui, "SettingsButton", "shell/button_settings",
                                                      {.anchor = {0, 1}, .at = {130, -130}, .size = corner},
                                                      call(settingsRef, &SettingHandler::SettingPanel));
  platform::Button& exitButton = shell_ui::button(world, ui, "ExitButton", "shell/button_exit",
                                                  {.anchor = {1, 1}, .at = {-130, -130}, .size = corner},
                                                  call(menuRef, &MainMenuManager::ExitButtonPressed));
  platform::Button& rate = shell_ui::button(world, ui, "RateButton", "shell/button_rate",
                                            {.anchor = {0, 0}, .at = {130, 130}, .size = corner},
                                            call(menuRef, &MainMenuManager::RateUs));
  platform::Button& policy = shell_ui::button(world, ui, "PolicyButton", "shell/button_policy",
                                              {.anchor = {0, 0}, .at = {350, 130}, .size = corner},
                                              call(menuRef, &MainMenuManager::PrivacyPanel));

  platform::GameObject& notice =
      popUp(world, ui, "Notice", "Hello, grown-ups!",
            "Playhouse is free and shows ads. Everything that leaves the game, like the "
            "store page, first asks a grown-up.",
            {.size = {1200, 700}});
  platform::Ref<platform::GameObject> noticeRef = notice;
  // The notice closes itself without a controller. It needs its own lambda because setActive takes
  // an argument, and handlers made by call pass none.
  answer(world, notice, "NoticeOk", "shell/pill_green", 0, "OK", [noticeRef] {
    if (auto* n = noticeRef.get()) n->setActive(false);
  });
  notice.setActive(false);

  platform::GameObject& policyPanel =
      popUp(world, ui, "PolicyPanel", "Privacy",
            "Playhouse keeps no personal data. Its ads come from ad networks under "
            "their own privacy rules for apps for children.");
  answer(world, policyPanel, "PolicyOk", "shell/pill_green", 0, "OK",
         call(menuRef, &MainMenuManager::PolicyOk));
  policyPanel.setActive(false);

  // Created after the notice and the policy so that it lies over them. Unlike those two it is not
  // hidden here; ConcentAndPolicy receives it as it was made.
  platform::GameObject& consentPanel =
      popUp(world, ui, "ConsentPanel", "A question for grown-ups",
            "May the ads in this free game use data from this device to choose what they show?");
  answer(world, consentPanel, "ConsentYes", "shell/pill_green", -400, "Yes",
         call(consentRef, &ConcentAndPolicy::Accept));
  answer(world, consentPanel, "ConsentNo", "shell/pill_red", 0, "No",
         call(consentRef, &ConcentAndPolicy::Decline));
  answer(world, consentPanel, "ConsentMore", "shell/pill_blue", 400, "More",
         call(consentRef, &ConcentAndPolicy::ShowPrivacy));
  // This is the explanation behind the consent question and belongs to ConcentAndPolicy. The
  // similar PolicyPanel above belongs to MainMenuManager, whose PrivacyPanel method is what the
  // policy button calls.
  platform::GameObject& privacyPanel =
      popUp(world, ui, "PrivacyPanel", "About the ads",
            "Yes lets the ad networks use this device's data to pick ads. No shows "
            "ads all the same, only not picked for you.");
  answer(world, privacyPanel, "PrivacyOk", "shell/pill_green", 0, "OK",
         call(consentRef, &ConcentAndPolicy::PrivacyOkay));
  privacyPanel.setActive(false);

  // The dimmed layer and the question are siblings here, not one group as in popUp, so hiding one
  // leaves the other on screen. The layer is created first to stay behind the question.
  platform::GameObject& darkening = shell_ui::dimmer(world, ui, "ExitDim").gameObject();
  platform::GameObject& exitQuestion = shell_ui::element(world, ui, "ExitPopUpBg", {.size = {1100, 640}});
  Ui& exitPanel =
      shell_ui::image(world, exitQuestion.transform(), "ExitPanel", "shell/panel", {.size = {1100, 640}})
          .transform();
  shell_ui::label(world, exitPanel, "ExitText", "Leave the game?", {.at = {0, 90}, .size = {900, 200}}, 84);
  shell_ui::button(world, exitPanel, "ExitYes", "shell/pill_red",
                   {.anchor = {0.5f, 0}, .at = {-230, 140}, .size = {340, 150}},
                   call(exitRef, &ExitPopUp::YesButton), "Yes", shell_ui::ButtonSound::Own);
  shell_ui::button(world, exitPanel, "ExitNo", "shell/pill_green",
                   {.anchor = {0.5f, 0}, .at = {230, 140}, .size = {340, 150}},
                   call(exitRef, &ExitPopUp::NoButton), "No", shell_ui::ButtonSound::Own);

  platform::GameObject& settingsPanel =
      popUp(world, ui, "SettingsPanel", "Paused", "The game and its sounds wait until you close this panel.",
            {.size = {1100, 640}});
  // The anchor is the panel's top right corner, so the cross stays there if the panel's size
  // changes.
  shell_ui::button(world, panelOf(settingsPanel), "SettingsClose", "shell/button_close",
                   {.anchor = {1, 1}, .at = {-40, -40}, .size = {150, 150}},
                   call(settingsRef, &SettingHandler::CrossBtn));
  settingsPanel.setActive(false);
  settings.Setpanel = settingsPanel;

  consent.consentPanel = consentPanel;
  consent.privacyPanel = privacyPanel;

  // Several fields hold something other than their names suggest: exitPanel gets the "Let's play!"
  // bubble, exitPopUp the notice for grown-ups and policyPanel the policy button, while the policy
  // pop-up goes to playPolicyPanel. Check these assignments before using a field in
  // MainMenuManager.
  menu.play = play.gameObject();
  menu.playPolicyPanel = policyPanel;
  menu.SettinBtn = settingsButton.gameObject();
  menu.exitPanel = hint.gameObject();
  menu.bgMusicInstance = music;
  menu.title = title.gameObject();
  menu.RateBTN = rate.gameObject();
  menu.policyPanel = policy.gameObject();
  menu.exitPopUp = notice;
  menu.exitBtn = exitButton.gameObject();
  menu.ExitPopBg = exitQuestion;
  menu.blackTexture = darkening;

  // The same two objects as in the menu: the exit button calls MainMenuManager, while Yes and No
  // call ExitPopUp, so both must refer to one question.
  exit.ExitPopBg = exitQuestion;
  exit.blackTexture = darkening;

  // Only the five buttons of the menu itself are listed; those inside the pop-ups are left out.
  auto& items = world.createObject("EnableDisableItems").addComponent<EnableDisableItems>();
  items.hasCameraController = false;
  // The list holds pointers because an initializer list cannot hold references.
  for (platform::Button* b : {&play, &settingsButton, &rate, &policy, &exitButton})
    items.buttons.push_back(b->gameObject());
}

// Constructed during static initialisation, which ties the scene's number and name to build.
const NumberedScene registration(SceneTable::kMainMenu, "0-Main Menu", build);

}  // namespace
