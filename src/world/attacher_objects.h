#pragma once
// AttacherObjects: a toy tied by a thread to a fixed anchor (a kite, a yo-yo). Carried, it stays in
// the rectangle minX..maxX, minY..maxY; dropped onto a placing area that accepts it, it hangs there
// (turned to -160 degrees on a point); dropped anywhere else it glides back to where it started.
// The first time it is enabled it makes its thread from ThreadTemplate: the thread's first point sits
// at the anchor, its last point follows endingMovingPoint every frame. Switched off and on again it
// takes up the same thread (a second one would hang frozen where the toy was); the thread hides
// while the toy's object is switched off and goes when the toy is destroyed.
#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/transform.h"
#include "world/attacher_drag.h"
#include "world/interactable.h"

class ThreadRenderer;

class AttacherObjects : public Interactable, public AttacherDrag {
  PLATFORM_COMPONENT(AttacherObjects)
 public:
  platform::Ref<platform::Transform> startingStaticPoint;
  platform::Ref<platform::Transform> endingMovingPoint;
  // A template tagged "Thread" with a line renderer and a ThreadRenderer.
  platform::Ref<platform::GameObject> ThreadTemplate;
  platform::MaterialRef threadMaterial;  // optional
  platform::Color threadColor{1, 1, 1, 1};
  float threadWidth = 0.05f;

 private:
  platform::Ref<ThreadRenderer> threadUsing;
  platform::Ref<platform::Transform> endPoint;
  platform::Vec3 initialPosition{0, 0, 0};

 public:
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  platform::Ref<platform::GameObject> thread;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  // After the tweens of the frame, so the thread's end never lags behind the toy.
  void LateUpdate() override;

  void ResetAttacherObject();

  platform::GameObject* dragThread() const override { return thread.get(); }
  Limits dragLimits() const override { return {minX, maxX, minY, maxY}; }

 protected:
  // The toy's rules for the drop's search: a look within a quarter of its sprite's width, nothing
  // below; finding no place it glides back.
  float dropRadius() const override;
  PassPlan planDropPass(DropPass pass, const std::vector<platform::Collider2D*>& found) override;
  DropMet dropMeets(DropPass pass, platform::Collider2D& c, std::size_t n, bool last) override;
  void dropFoundNothing() override { ResetAttacherObject(); }
};
