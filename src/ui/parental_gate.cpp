#include "ui/parental_gate.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/app_services.h"
#include "platform/global_reset.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "platform/world.h"
#include "ui/shell_ui.h"

namespace {

platform::globals::ResetRegistration reset([] { ParentalGate::instance.reset(); });

// Above every canvas a scene has, the settings and rate-us pop-ups included.
constexpr int kSortingOrder = 10000;

constexpr std::array<const char*, 10> kWords = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};

constexpr platform::Color kWaiting{0.655f, 0.663f, 0.745f, 1};  // stone grey
constexpr platform::Color kDone{0.247f, 0.682f, 0.353f, 1};     // leaf green

// The game's generator replays the same numbers at every launch (one seed for the whole game), so a
// child could learn the first question by heart; the moment of asking is mixed in.
std::vector<int> randomDigits(platform::World& world) {
  const auto now = static_cast<std::uint64_t>(world.app().utcNow().time_since_epoch().count());
  platform::Random random(world.random().next() ^ now);
  std::vector<int> digits;
  while (static_cast<int>(digits.size()) < ParentalGate::kDigits) {
    int d = random.range(1, 10);
    if (std::find(digits.begin(), digits.end(), d) == digits.end()) digits.push_back(d);
  }
  return digits;
}

std::string prompt(const std::vector<int>& digits) {
  std::string text = "Grown-ups: tap ";
  for (std::size_t i = 0; i < digits.size(); ++i) text += (i ? ", " : "") + std::string(kWords[digits[i]]);
  return text;
}

}  // namespace

void ParentalGate::Guard(platform::World& world, std::function<void()> onPassed) {
  if (world.settings().getInt(kOffKey) != 0) {
    // A settings file is the player's: in the shipped game the key must not let a child past.
    if (world.app().replayRun()) {
      if (onPassed) onPassed();
      return;
    }
    platform::log::info("Parental gate: ParentalGateOff is honoured only in headless replay runs");
  }
  if (ParentalGate* open = instance.get()) open->dismiss();

  platform::World::ActivationBatch batch(world);
  platform::GameObject& root = shell_ui::canvas(world, "ParentalGate", kSortingOrder);
  auto& gate = root.addComponent<ParentalGate>();
  gate.sequence_ = randomDigits(world);
  gate.onPassed_ = std::move(onPassed);
  instance = gate;
  platform::Ref<ParentalGate> ref = gate;

  shell_ui::dimmer(world, root.transform(), "GateDimmer");
  platform::Transform& panel =
      shell_ui::image(world, root.transform(), "GatePanel", "settings/gate_panel", {.size = {1100, 960}})
          .transform();
  shell_ui::label(world, panel, "GateTitle", "Ask a grown-up", {.at = {0, 385}, .size = {900, 100}}, 72);
  shell_ui::label(world, panel, "GatePrompt", prompt(gate.sequence_), {.at = {0, 290}, .size = {1000, 80}},
                  46);

  for (int i = 0; i < kDigits; ++i) {
    auto& dot = shell_ui::image(world, panel, "GateDot" + std::to_string(i), "settings/gate_dot",
                                {.at = {(i - 1) * 80.0f, 205}, .size = {50, 50}});
    dot.color = kWaiting;
    dot.raycastTarget = false;
    gate.dots_.push_back(dot);
  }

  for (int digit = 1; digit <= 9; ++digit) {
    const int column = (digit - 1) % 3, row = (digit - 1) / 3;
    shell_ui::button(
        world, panel, "GateKey" + std::to_string(digit), "settings/gate_key",
        {.at = {(column - 1) * 240.0f, 60 - row * 190.0f}, .size = {210, 165}},
        [ref, digit] {
          if (ParentalGate* g = ref.get()) g->KeyPressed(digit);
        },
        std::to_string(digit));
  }

  shell_ui::button(world, panel, "GateClose", "settings/close", {.at = {470, 400}, .size = {150, 150}},
                   [ref] {
                     if (ParentalGate* g = ref.get()) g->Close();
                   });

  platform::log::info("Parental gate opened");
}

void ParentalGate::KeyPressed(int digit) {
  if (!open_) return;  // already decided earlier this frame
  if (digit != sequence_[entered_]) {
    platform::log::info("Parental gate failed");
    dismiss();
    return;
  }
  ++entered_;
  markProgress();
  if (entered_ < kDigits) return;
  platform::log::info("Parental gate passed");
  std::function<void()> action = std::exchange(onPassed_, nullptr);
  dismiss();
  if (action) action();
}

void ParentalGate::Close() {
  if (!open_) return;
  platform::log::info("Parental gate closed");
  dismiss();
}

// The back key is a way out of every pop-up, this one too: it answers like the close button.
void ParentalGate::Update() {
  if (world().input().keyDownThisFrame(platform::Key::Back)) Close();
}

void ParentalGate::dismiss() {
  open_ = false;
  onPassed_ = nullptr;
  if (instance == this) instance.reset();
  gameObject().setActive(false);  // gone from screen and touch at once; destroyed at the frame's end
  world().destroy(gameObject());
}

void ParentalGate::markProgress() {
  for (int i = 0; i < static_cast<int>(dots_.size()); ++i)
    if (platform::Image* dot = dots_[i].get()) dot->color = i < entered_ ? kDone : kWaiting;
}
