/*
 * Runs a round of grilling as a chain of delayed calls: Update finds a piece and locks it, Delay
 * changes its look and stop unlocks it. isPlaced stays true after the round and is not lowered in
 * this class, so no new round starts by itself.
 */
#include "activities/chicken_burn.h"

#include "activities/allow_drag.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "world/camera_controller.h"
#include "world/interactable.h"

using activities::allowDrag;
using platform::GameObject;

namespace {
TapActivityRegistration<chicken_burn> row("chicken_burn");
}  // namespace

template <class F>
void chicken_burn::forEachPiece(F&& f) {
  // A copy: what a step does to a piece never changes which points the pass visits.
  const std::vector<platform::Transform*> points = transform().children();
  // A point counts only with exactly one child; an empty point or one holding two is passed over.
  for (platform::Transform* point : points)
    if (point->childCount() == 1) f(point->child(0)->gameObject());
}

void chicken_burn::Update() {
  if (isPlaced) return;
  forEachPiece([this](GameObject& piece) {
    // Locked first, so that the finger cannot take the piece off its point before Delay and stop
    // look for it there.
    allowDrag(piece, false);
    isPlaced = true;
    MyFunc();
  });
}

void chicken_burn::MyFunc() {
  if (!isPlaced) return;
  if (auto* f = fire.get()) f->play();
  invoke("Delay", 3, [this] { Delay(); });
}

void chicken_burn::Delay() {
  forEachPiece([this](GameObject& piece) {
    if (auto* r = piece.getComponent<platform::SpriteRenderer>()) r->sprite = mySprite;
    invoke("stop", 1, [this] { stop(); });
  });
}

void chicken_burn::stop() {
  forEachPiece([this](GameObject& piece) {
    allowDrag(piece, true);
    if (auto* f = fire.get()) f->stop();
  });
}

void chicken_burn::StopActivity() {
  CameraController::stop = false;
}
