#include "shell/parental_gate.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace {

platform::globals::ResetRegistration reset([] { ParentalGate::instance.reset(); });

// Above every canvas a scene has, the settings and rate-us pop-ups included.
constexpr int kSortingOrder = 10000;

constexpr std::array<const char*, 10> kWords = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};

constexpr platform::Color kDim{0.169f, 0.169f, 0.227f, 0.75f};  // outline colour, mostly opaque
constexpr platform::Color kOutline{0.169f, 0.169f, 0.227f, 1};
constexpr platform::Color kWaiting{0.655f, 0.663f, 0.745f, 1};  // stone grey
constexpr platform::Color kDone{0.247f, 0.682f, 0.353f, 1};     // leaf green

platform::GameObject& element(platform::World& world, const std::string& name, platform::Transform& parent,
                              platform::Vec2 position, platform::Vec2 size) {
  platform::GameObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<platform::RectTransform>();
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return o;
}

platform::Image& image(platform::GameObject& o, const char* sprite) {
  auto& img = o.addComponent<platform::Image>();
  img.sprite = platform::Sprite{.name = sprite};
  return img;
}

platform::Text& label(platform::GameObject& o, std::string text, int size, platform::Color colour) {
  auto& t = o.addComponent<platform::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.bold = true;
  t.color = colour;
  t.alignment = platform::TextAnchor::MiddleCenter;
  t.raycastTarget = false;
  return t;
}

std::vector<int> randomDigits(platform::World& world) {
  std::vector<int> digits;
  while (static_cast<int>(digits.size()) < ParentalGate::kDigits) {
    int d = world.random().range(1, 10);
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
    if (onPassed) onPassed();
    return;
  }
  if (ParentalGate* open = instance.get()) open->dismiss();

  platform::World::ActivationBatch batch(world);
  platform::GameObject& root = world.createObject("ParentalGate");
  root.addComponent<platform::Canvas>().sortingOrder = kSortingOrder;
  auto& gate = root.addComponent<ParentalGate>();
  gate.sequence_ = randomDigits(world);
  gate.onPassed_ = std::move(onPassed);
  instance = gate;
  platform::Ref<ParentalGate> ref = gate;

  platform::GameObject& dimmer = world.createObject("GateDimmer", &root.transform());
  auto& full = dimmer.addComponent<platform::RectTransform>();
  full.anchorMin = {0, 0};
  full.anchorMax = {1, 1};
  full.sizeDelta = {0, 0};
  dimmer.addComponent<platform::Image>().color = kDim;

  platform::Transform& panel = element(world, "GatePanel", root.transform(), {0, 0}, {1100, 960}).transform();
  image(panel.gameObject(), "settings/gate_panel");
  label(element(world, "GateTitle", panel, {0, 385}, {900, 100}), "Ask a grown-up", 72, kOutline);
  label(element(world, "GatePrompt", panel, {0, 290}, {1000, 80}), prompt(gate.sequence_), 46, kOutline);

  for (int i = 0; i < kDigits; ++i) {
    auto& dot = image(element(world, "GateDot" + std::to_string(i), panel, {(i - 1) * 80.0f, 205}, {50, 50}),
                      "settings/gate_dot");
    dot.color = kWaiting;
    dot.raycastTarget = false;
    gate.dots_.push_back(dot);
  }

  for (int digit = 1; digit <= 9; ++digit) {
    const int column = (digit - 1) % 3, row = (digit - 1) / 3;
    platform::GameObject& key = element(world, "GateKey" + std::to_string(digit), panel,
                                        {(column - 1) * 240.0f, 60 - row * 190.0f}, {210, 165});
    image(key, "settings/gate_key");
    key.addComponent<platform::Button>().onClick.push_back([ref, digit] {
      if (ParentalGate* g = ref.get()) g->KeyPressed(digit);
    });
    label(element(world, "Digit", key.transform(), {0, 0}, {210, 165}), std::to_string(digit), 96,
          platform::Color::white());
  }

  platform::GameObject& close = element(world, "GateClose", panel, {470, 400}, {150, 150});
  image(close, "settings/gate_close");
  close.addComponent<platform::Button>().onClick.push_back([ref] {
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
