/*
 * Makes the user tap a spelled-out digit sequence before an action runs. Guard builds the gate
 * with its digits and keys, and KeyPressed compares each tap with the next expected digit. One
 * gate is open at a time, held in the static instance; passing, failing, closing and being
 * replaced all go through dismiss, and only passing runs the action.
 */
#include "shell/parental_gate.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "platform/world.h"
#include "shell/ui_parts.h"

namespace {

platform::globals::ResetRegistration reset([] { ParentalGate::instance.reset(); });

// Above every canvas a scene has, the settings and rate-us pop-ups included.
constexpr int kSortingOrder = 10000;

constexpr std::array<const char*, 10> kWords = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};

using ui_parts::palette::kDim;
using ui_parts::palette::kOutline;
constexpr platform::Color kWaiting = ui_parts::palette::kStoneGrey;
constexpr platform::Color kDone = ui_parts::palette::kLeafGreen;

// A repeated digit is drawn again: 4, 7, 4, 2 gives 4, 7, 2 when three are wanted. kDigits must
// not exceed the number of different values drawn, or the loop never ends.
std::vector<int> randomDigits(platform::World& world) {
  std::vector<int> digits;
  while (static_cast<int>(digits.size()) < ParentalGate::kDigits) {
    int d = world.random().range(1, 10);
    if (std::find(digits.begin(), digits.end(), d) == digits.end()) digits.push_back(d);
  }
  return digits;
}

// The keys show numerals but the prompt uses words, so passing takes reading: 4, 7, 2 becomes
// "Grown-ups: tap four, seven, two".
std::string prompt(const std::vector<int>& digits) {
  std::string text = "Grown-ups: tap ";
  for (std::size_t i = 0; i < digits.size(); ++i) text += (i ? ", " : "") + std::string(kWords[digits[i]]);
  return text;
}

}  // namespace

void ParentalGate::Guard(platform::World& world, std::function<void()> onPassed) {
  if (world.settings().getInt(kOffKey) != 0) {
    // With the gate switched off the action runs inside this call; otherwise it runs from a later
    // key press, so whatever it captures must cope with both.
    if (onPassed) onPassed();
    return;
  }
  // The gate being replaced drops its action without running it.
  if (ParentalGate* open = instance.get()) open->dismiss();

  platform::World::ActivationBatch batch(world);
  platform::GameObject& root = ui_parts::canvas(world, "ParentalGate", kSortingOrder);
  auto& gate = root.addComponent<ParentalGate>();
  gate.sequence_ = randomDigits(world);
  gate.onPassed_ = std::move(onPassed);
  instance = gate;
  platform::Ref<ParentalGate> ref = gate;

  ui_parts::fullScreen(world, "GateDimmer", root.transform()).addComponent<platform::Image>().color = kDim;
  platform::GameObject& panel = ui_parts::element(world, "GatePanel", root.transform(), {0, 0}, {1100, 960});
  ui_parts::image(panel, "settings/gate_panel");
  platform::Transform& p = panel.transform();
  ui_parts::label(ui_parts::element(world, "GateTitle", p, {0, 385}, {900, 100}), "Ask a grown-up", 72,
                  kOutline);
  ui_parts::label(ui_parts::element(world, "GatePrompt", p, {0, 290}, {1000, 80}), prompt(gate.sequence_), 46,
                  kOutline);

  for (int i = 0; i < kDigits; ++i) {
    // The offsets are centred for three dots, at x = -80, 0 and 80; another count would sit off
    // centre.
    auto& dot = ui_parts::image(
        ui_parts::element(world, "GateDot" + std::to_string(i), p, {(i - 1) * 80.0f, 205}, {50, 50}),
        "settings/gate_dot");
    dot.color = kWaiting;
    dot.raycastTarget = false;
    gate.dots_.push_back(dot);
  }

  for (int digit = 1; digit <= 9; ++digit) {
    // Keys fill three columns row by row: digit 6 gets column 2, row 1, so x = 240 and y = -130.
    const int column = (digit - 1) % 3, row = (digit - 1) / 3;
    platform::GameObject& key = ui_parts::element(world, "GateKey" + std::to_string(digit), p,
                                                  {(column - 1) * 240.0f, 60 - row * 190.0f}, {210, 165});
    ui_parts::image(key, "settings/gate_key");
    ui_parts::button(key, [ref, digit] {
      if (ParentalGate* g = ref.get()) g->KeyPressed(digit);
    });
    ui_parts::label(ui_parts::element(world, "Digit", key.transform(), {0, 0}, {210, 165}),
                    std::to_string(digit), 96, platform::Color::white());
  }

  platform::GameObject& close = ui_parts::element(world, "GateClose", p, {470, 400}, {150, 150});
  ui_parts::image(close, "settings/close");
  ui_parts::button(close, [ref] {
    if (ParentalGate* g = ref.get()) g->Close();
  });

  platform::log::info("Parental gate opened");
}

void ParentalGate::KeyPressed(int digit) {
  if (!open_) return;  // already decided earlier this frame
  // entered_ counts the correct taps so far, which makes it the index of the next digit. One wrong
  // tap ends the gate; there is no retry on the same sequence.
  if (digit != sequence_[entered_]) {
    platform::log::info("Parental gate failed");
    dismiss();
    return;
  }
  ++entered_;
  markProgress();
  if (entered_ < kDigits) return;
  platform::log::info("Parental gate passed");
  // Taken out first because dismiss clears onPassed_. Running it after dismiss lets the action
  // open a new gate, which a later dismiss here would otherwise leave tangled with this one.
  std::function<void()> action = std::exchange(onPassed_, nullptr);
  dismiss();
  if (action) action();
}

void ParentalGate::Close() {
  if (!open_) return;
  platform::log::info("Parental gate closed");
  dismiss();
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
