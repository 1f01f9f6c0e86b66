#pragma once
// SoilHandler: on the lawn's soil patch. A seed bag (tag "seedBag") carried against it sows it: the
// bag flies over the patch, tips, and the seed it holds (three levels down its first child) drops
// onto the soil; the water bucket (tag "waterBucket") carried to the sown patch waters it (its
// particle effects and the shower sound), the seed goes and the plant grows by its animation.
// Both go home to fixed places of the lawn afterwards (pour_and_return). The patch's first child
// has a 2D collider that is live only while a seed is being sown.
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

class SoilHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(SoilHandler)
 public:
  platform::Ref<platform::GameObject> plant;  // grown by its animator
  platform::Ref<platform::GameObject> barImage;
  float diffAmount = 0;
  float maxAmount = 0;
  platform::AudioClipRef waterShowerSound;
  bool soilOccupied = false;
  bool cultivatingSoil = false;
  bool plantGrown = false;

 private:
  platform::Ref<platform::GameObject> seed;

 public:
  bool doOnce = false;
  bool doOnce1 = false;
  bool doOnce2 = false;
  bool doOnce3 = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;

  void PutSeed(platform::GameObject& tmp);
  void PourWater(platform::GameObject& tmp);

  // What keeps a thing with this tag from being sown or watered with ("" for nothing).
  static std::string unusable(const platform::GameObject& tmp);

 private:
  float fillAmount = 0;
  bool wired = true;
  bool busy = false;  // a seed bag or the bucket is at work here
};
