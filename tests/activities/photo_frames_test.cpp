/*
 * Checks what a tap does to a picture frame and to a camera: both show the picture at the index of
 * their first active child, but the frame leaves the other pictures alone while the camera hides
 * them. One rig builds either kind; the tests tap it at the origin and read the outcome as a short
 * string. The camera hold is a static flag, so its test sets the flag by hand and calls the
 * activity directly.
 */
#include "activities/photo_frames.h"

#include <gtest/gtest.h>

#include "platform/particle_system.h"
#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

// A frame or camera at (0, 0) with three children (one per picture) and pictures A, B, C elsewhere.
struct PhotoRig {
  GameObject& build(bool camera, std::vector<bool> childOn, std::vector<bool> picOn, int stored) {
    auto batch = room.batch();
    GameObject& o = room.pickable(camera ? "Camera" : "Frame", {0, 0}, 3);
    std::vector<Ref<GameObject>> pics;
    // The rig's shown list keeps all three pictures apart from the component's own list, so a test
    // can shorten pics and still see what became of the one left out.
    for (int i = 0; i < 3; ++i) {
      tw->createObject("Child" + std::to_string(i), &o.transform()).setActive(childOn[i]);
      GameObject& p = tw->createObject(std::string(1, static_cast<char>('A' + i)));
      p.setActive(picOn[i]);
      pics.emplace_back(p);
      shown.emplace_back(p);
    }
    if (camera) {
      auto& c = o.addComponent<Photo_Click>();
      c.pics = pics;
      c.active_index = stored;
      c.clickSound = silentClip(tw.world(), "shutter");
      c.flash = tw->createObject("Flash").addComponent<ParticleSystem>();
      // Kept quiet at the start, so that a flash found playing after the tap was started by the
      // tap.
      c.flash->playOnAwake = false;
      c.flash->loop = false;
      c.flash->duration = 0.2f;
    } else {
      auto& f = o.addComponent<PhotoPickerBtn>();
      f.pics = pics;
      f.active_index = stored;
      f.clickSound = silentClip(tw.world(), "shutter");
    }
    return o;
  }
  // With A and C active and B hidden this gives "A-C". Build once per rig: a second build would
  // append three more characters.
  std::string visible() {
    std::string out;
    for (const auto& p : shown) out += p->activeSelf() ? p->name : "-";
    return out;
  }

  TestWorld tw;
  RoomFixture room{tw};
  std::vector<Ref<GameObject>> shown;
};

}  // namespace

TEST(Photos, ATapShowsThePictureOfTheFirstActiveChild) {
  struct Case {
    const char* what;
    bool camera;
    std::vector<bool> childOn, picOn;
    int stored;
    std::string visibleAfter;
    int activeIndex;
  };
  // Where children 1 and 2 are both active, the lower index wins. In the second case A is already
  // on and child 2 is the first active one, so C joins it: "A-C", index 2.
  const Case cases[] = {
      {"frame: child 1 active", false, {false, true, true}, {false, false, false}, 0, "-B-", 1},
      {"frame leaves other pictures shown", false, {false, false, true}, {true, false, false}, 0, "A-C", 2},
      {"frame without an active child uses the stored one",
       false,
       {false, false, false},
       {false, false, false},
       2,
       "--C",
       2},
      {"camera: child 1 active shows only B", true, {false, true, false}, {true, true, true}, 0, "-B-", 1},
      {"camera without an active child uses the stored one",
       true,
       {false, false, false},
       {true, true, false},
       2,
       "--C",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhotoRig rig;
    GameObject& o = rig.build(c.camera, c.childOn, c.picOn, c.stored);
    rig.tw.frames(1);
    rig.room.tap({0, 0});
    EXPECT_EQ(rig.visible(), c.visibleAfter);
    EXPECT_EQ(soundsStarted(rig.tw.world()), std::vector<std::string>{"shutter@SoundManager"});
    if (auto* cam = o.getComponent<Photo_Click>()) {
      EXPECT_EQ(cam->active_index, c.activeIndex);
      EXPECT_TRUE(cam->flash->isPlaying());
    } else {
      EXPECT_EQ(o.getComponent<PhotoPickerBtn>()->active_index, c.activeIndex);
    }
  }
}

TEST(Photos, NeitherHoldsTheCameraButBothLetItGo) {
  for (bool camera : {false, true}) {
    SCOPED_TRACE(camera ? "camera" : "frame");
    PhotoRig rig;
    GameObject& o = rig.build(camera, {true, false, false}, {false, false, false}, 0);
    rig.tw.frames(1);
    auto* activity = camera ? static_cast<TapActivity*>(o.getComponent<Photo_Click>())
                            : static_cast<TapActivity*>(o.getComponent<PhotoPickerBtn>());
    CameraController::stop = false;
    activity->StartActivity();
    EXPECT_FALSE(CameraController::stop);
    // Raised by hand, since the flag is still false here and the release would otherwise prove
    // nothing.
    CameraController::stop = true;
    activity->StopActivity();
    EXPECT_FALSE(CameraController::stop);
  }
}

TEST(Photos, TooFewPicturesAreSaidAtTheStartAndATapShowsNothingItHasNot) {
  PhotoRig rig;
  GameObject& o = rig.build(true, {false, false, true}, {true, true, true}, 0);
  // Child 2 is active but the list now ends at index 1, so the tap has no picture to show. The cut
  // comes before the first frame, when the counts are compared.
  o.getComponent<Photo_Click>()->pics.resize(2);
  rig.tw.frames(1);
  EXPECT_TRUE(rig.tw.logged("Photo_Click on 'Camera' has 2 pictures for 3 children"));
  rig.room.tap({0, 0});
  EXPECT_EQ(rig.visible(), "--C");  // A and B hidden; C is not one of its pictures any more
}
