/*
 * Opening and closing run as chains in which each scale tween's completion starts the next choice,
 * and the last link changes the shared state. GameManager::touch_count and isEmojo form that
 * state: 0 and false let a panel open, 1 and true let it close, and both change only when a chain
 * ends. Until then the tapped button's collider stays off, because the flags alone would still
 * admit a second tap. Each chain ends by enabling the opposite button and lifting the room's
 * freeze. Choosing a face leaves these flags alone.
 */
#include "activities/emoji_panel.h"

#include <string>

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/camera_controller.h"
#include "world/character_manager.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;

namespace {
TapActivityRegistration<Emoji_Handler> handlerRow("Emoji_Handler");
TapActivityRegistration<Emoji_Selected> selectedRow("Emoji_Selected");
TapActivityRegistration<emoji_close> closeRow("emoji_close");

constexpr int kChoices = 5;

void setCollider(GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->getComponent<platform::Collider2D>()) c->setEnabled(on);
}

void play(const platform::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(clip);
}

void freezeRoom() {
  if (auto* items = EnableDisableItems::instance.get()) items->DisableInteractiveItems();
}

void liftRoom() {
  if (auto* items = EnableDisableItems::instance.get()) items->EnableInteractiveItems();
}

// Looks only at the direct parent, so a control nested deeper under its character marks nothing.
void markCharacter(const Transform& control, bool open) {
  if (const Transform* parent = control.parent())
    if (auto* c = parent->gameObject().getComponent<CharacterManager>()) c->is_check = open;
}
}  // namespace

// --- opening ------------------------------------------------------------------------------------

void Emoji_Handler::StartActivity() {
  if (GameManager::isEmojo) return;
  platform::log::info(std::to_string(GameManager::touch_count));
  // The panel opens only from closed, and that is tested before the room is held: a panel that does
  // not open never leaves the room frozen.
  if (GameManager::touch_count != 0) return;
  if (transform().childCount() < kChoices) {
    platform::log::info("Emoji_Handler on '" + gameObject().name + "' has fewer than five choices");
    return;
  }
  // Nothing is held until all the checks above have passed, so an early return has nothing to
  // undo.
  CameraController::stop = true;
  freezeRoom();
  setCollider(&gameObject(), false);
  unfold(0);
}

void Emoji_Handler::unfold(int choice) {
  Transform* c = transform().child(choice);
  if (!c) return;
  play(clickSound);
  // The tween may finish after this component is gone, so the callback holds a Ref and tests it
  // instead of using a raw this.
  const Ref<Emoji_Handler> self(this);
  platform::tweens::scaleTo(*c, 1, 0.1f).onComplete([self, choice] {
    Emoji_Handler* h = self.get();
    if (!h) return;
    // Choice 3 starts choice 4; for choice 4, 4 + 1 is not below 5, so the panel counts as open
    // after about 0.5 s.
    if (choice + 1 < kChoices) {
      h->unfold(choice + 1);
      return;
    }
    GameManager::touch_count = 1;
    platform::log::info(std::to_string(GameManager::touch_count));
    GameManager::isEmojo = true;
    markCharacter(h->transform(), true);
    setCollider(h->other_btn.get(), true);
    liftRoom();
  });
}

// --- choosing -----------------------------------------------------------------------------------

void Emoji_Selected::Start() {
  if (!sprite_btn) platform::log::info("Emoji_Selected on '" + gameObject().name + "' has no emoji button");
  // The range is tested before emojis[index] is read. A bad index is only logged here;
  // StartActivity then matches no face and shrinks them all.
  if (index < 0 || index >= static_cast<int>(emojis.size()) || !emojis[index])
    platform::log::info("Emoji_Selected on '" + gameObject().name + "' has no face for its index " +
                        std::to_string(index));
}

void Emoji_Selected::StartActivity() {
  play(clickSound);
  // Off until the punch ends, so that quick taps cannot stack a second punch on a scale already in
  // motion.
  setCollider(&gameObject(), false);
  if (GameObject* button = sprite_btn.get()) {
    auto* mine = gameObject().getComponent<platform::SpriteRenderer>();
    auto* shown = button->getComponent<platform::SpriteRenderer>();
    if (mine && shown) shown->sprite = mine->sprite;
  }
  const Ref<GameObject> self(gameObject());
  platform::tweens::punchScale(transform(), {0.8f, 0.8f, 1}, 0.25f, 1, 1).onComplete([self] {
    setCollider(self.get(), true);
  });
  CameraController::stop = true;
  if (GameObject* d = default_emoji.get()) d->setActive(false);
  // With index 2, face 2 grows to 1 in 0.2 s while the others vanish in 0.01 s, so two expressions
  // barely overlap.
  for (int i = 0; i < static_cast<int>(emojis.size()); ++i)
    if (GameObject* face = emojis[i].get())
      platform::tweens::scaleTo(face->transform(), i == index ? 1.0f : 0.0f, i == index ? 0.2f : 0.01f);
}

void Emoji_Selected::StopActivity() {
  // The camera is released only while CharacterMode is 0; any other value leaves it held.
  if (world().settings().getInt("CharacterMode") == 0) CameraController::stop = false;
}

// --- closing ------------------------------------------------------------------------------------

void emoji_close::StartActivity() {
  // Only an open panel folds; the test comes before the room is held so that a tap at any other
  // time leaves the room as it was.
  if (!GameManager::isEmojo || GameManager::touch_count != 1) return;
  // fold() indexes buttons without a bounds check, starting at 4, so a shorter list must be turned
  // away here.
  if (buttons.size() < kChoices) {
    platform::log::info("emoji_close on '" + gameObject().name + "' has fewer than five choices");
    return;
  }
  setCollider(&gameObject(), false);
  freezeRoom();
  fold(kChoices - 1);
}

void emoji_close::fold(int choice) {
  const Ref<emoji_close> self(this);
  // Shared by the tween's completion and the empty-entry path below, so a missing button is
  // skipped at once and the chain still reaches choice 0 and its final reset.
  auto next = [self, choice] {
    emoji_close* h = self.get();
    if (!h) return;
    if (choice > 0) {
      h->fold(choice - 1);
      return;
    }
    GameManager::touch_count = 0;
    GameManager::isEmojo = false;
    markCharacter(h->transform(), false);
    for (const auto& b : h->buttons) setCollider(b.get(), true);
    setCollider(h->other_obj.get(), true);
    liftRoom();
  };
  play(clickSound);
  GameObject* b = buttons[choice].get();
  if (!b) {
    next();
    return;
  }
  platform::tweens::scaleTo(b->transform(), 0, 0.2f).onComplete(next);
}
