/*
 * Shows the picture that matches the current child of a frame or a camera. Both tap handlers
 * refresh active_index through FirstActiveChild and then look the picture up with a bounds check,
 * so a short or partly empty list shows nothing and does not fail. Start only reports such a list.
 */
#include "activities/photo_frames.h"

#include <string>

#include "core/sound_manager.h"
#include "platform/log.h"
#include "world/camera_controller.h"

using platform::GameObject;
using platform::Ref;

namespace {
TapActivityRegistration<PhotoPickerBtn> frameRow("PhotoPickerBtn");
TapActivityRegistration<Photo_Click> cameraRow("Photo_Click");

void play(const platform::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(clip);
}

GameObject* picture(const std::vector<Ref<GameObject>>& pics, int i) {
  return i >= 0 && i < static_cast<int>(pics.size()) ? pics[i].get() : nullptr;
}

// A scene that gives fewer pictures than children says so once, when it starts.
void checkPictures(const GameObject& o, const char* component, std::size_t pics) {
  // Only a shortage is reported; spare pictures beyond the child count pass silently.
  const auto children = static_cast<std::size_t>(o.transform().childCount());
  if (pics < children)
    platform::log::info(std::string(component) + " on '" + o.name + "' has " + std::to_string(pics) +
                        " pictures for " + std::to_string(children) + " children");
}
}  // namespace

// Lower indices win when several children are active: with children 1 and 3 active the result is
// 1.
int FirstActiveChild(const GameObject& o, int fallback) {
  const platform::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (t.child(i)->gameObject().activeInHierarchy()) return i;
  return fallback;
}

void PhotoPickerBtn::Start() {
  checkPictures(gameObject(), "PhotoPickerBtn", pics.size());
}

void PhotoPickerBtn::StartActivity() {
  play(clickSound);
  // The old index is the fallback, so with no active child the frame shows its previous choice
  // again.
  active_index = FirstActiveChild(gameObject(), active_index);
  if (GameObject* shown = picture(pics, active_index)) shown->setActive(true);
}

void PhotoPickerBtn::StopActivity() {
  CameraController::stop = false;
}

void Photo_Click::Start() {
  checkPictures(gameObject(), "Photo_Click", pics.size());
}

void Photo_Click::StartActivity() {
  play(clickSound);
  if (platform::ParticleSystem* f = flash.get()) f->play();
  active_index = FirstActiveChild(gameObject(), active_index);
  const int children = transform().childCount();
  // The loop runs over children, not pictures: with 3 children and 5 pictures, pictures 3 and 4
  // are left as they are. The current one is skipped so that it is not switched off and on again.
  for (int i = 0; i < children; ++i)
    if (GameObject* p = picture(pics, i); p && i != active_index) p->setActive(false);
  if (GameObject* shown = picture(pics, active_index)) shown->setActive(true);
}

void Photo_Click::StopActivity() {
  CameraController::stop = false;
}
