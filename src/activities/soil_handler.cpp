/*
 * Takes a patch of soil through sowing, watering and growing. A collision with a thing in the
 * finger starts PutSeed or PourWater, depending on its tag and on how far the soil has come, and
 * both hand their timing and callbacks to pour_and_return::Run. The flags carry the progress: busy
 * covers a running sequence, soilOccupied follows a landed seed bag, and cultivatingSoil follows a
 * landed water bucket. From then on Update runs the plant's animator until plantGrown is set.
 */
#include "activities/soil_handler.h"

#include "activities/awake_wait.h"
#include "activities/carried_thing.h"
#include "activities/pour_and_return.h"
#include "activities/seed_bag_collision_script.h"
#include "activities/water_pot.h"
#include "core/enable_disable_items.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"

using platform::GameObject;

namespace {

// The seed a bag sows: its first child's first child's first child.
GameObject* sownSeed(const GameObject& bag) {
  const platform::Transform* t = &bag.transform();
  // Stops at the first level without a child and gives null, so a bag with only two levels below
  // it counts as having no seed.
  for (int level = 0; level < 3 && t; ++level) t = t->childCount() > 0 ? t->child(0) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void playParticles(GameObject& o, bool play) {
  for (auto* p : o.getComponentsInChildren<platform::ParticleSystem>(false)) play ? p->play() : p->stop();
}

platform::Collider2D* firstChildCollider(const GameObject& o) {
  return o.transform().childCount() > 0
             ? o.transform().child(0)->gameObject().getComponent<platform::Collider2D>()
             : nullptr;
}

}  // namespace

// Gives the reasons a thing cannot be used here, joined by semicolons, or an empty string when it
// can. Start uses it for early log lines and the collision handler asks again, because the answer
// can change during play.
std::string SoilHandler::unusable(const GameObject& tmp) {
  // A seed bag or watering can checks its own make-up.
  const bool checksItself = tmp.getComponent<SeedBagCollisionScript>() || tmp.getComponent<WaterPot>();
  std::string problem = checksItself ? "" : activities::carriedThingLacks(tmp);
  auto add = [&](const char* what) { problem += (problem.empty() ? "" : "; ") + std::string(what); };
  // The two tag checks apply even to things that check themselves, since PutSeed and PourWater
  // depend on the seed and the particles. A bag whose only seed has been taken out fails here from
  // then on.
  if (tmp.tag == tags::seedBag && !sownSeed(tmp)) add("it holds no seed three levels down its first child");
  if (tmp.tag == tags::waterBucket && !tmp.getComponentInChildren<platform::ParticleSystem>())
    add("it has no particle effect to water with");
  return problem;
}

void SoilHandler::Start() {
  fillAmount = 0;
  // PutSeed uses the first child and its collider without testing for them, so soil lacking either
  // is switched off through wired.
  if (!firstChildCollider(gameObject())) {
    activities::logLeftOut("SoilHandler", gameObject(), "its first child has no 2D collider to sow on");
    wired = false;
  }
  GameObject* grown = plant.get();
  // A missing plant or animator is only logged: sowing and watering still work, and Update returns
  // early.
  if (!grown || !grown->getComponent<platform::Animator>())
    activities::logLeftOut("SoilHandler", gameObject(), "its plant has no animator to grow by");
  for (const char* tag : {tags::seedBag, tags::waterBucket})
    for (GameObject* thing : world().findAllWithTag(tag))
      if (std::string problem = unusable(*thing); !problem.empty())
        activities::logLeftOut("SoilHandler", *thing, problem);
}

void SoilHandler::Update() {
  if (!cultivatingSoil || plantGrown) return;
  GameObject* grown = plant.get();
  auto* animator = grown ? grown->getComponent<platform::Animator>() : nullptr;
  if (!animator) return;
  animator->setEnabled(true);
  // The plant stands still with the room while a pop-up holds it.
  animator->speed = EnableDisableItems::RoomSuspended() ? 0.0f : 1.0f;
}

void SoilHandler::OnCollisionEnter2D(const platform::Collision2D& collision) {
  GameObject* tmp = collision.gameObject.get();
  if (!tmp || !wired || !activities::inTheFinger(*tmp)) return;
  // One thing at a time: a second one carried here while the first is still at work stays in the
  // finger (two seeds would be sown, or a seed not yet fallen watered away).
  if (tmp->tag == tags::seedBag) {
    platform::log::info("Collided With " + gameObject().name);
    // Each soil takes one seed and then one watering. With soilOccupied set, further bags are
    // ignored; with cultivatingSoil set, further buckets are.
    if (!soilOccupied && !busy && unusable(*tmp).empty()) PutSeed(*tmp);
  } else if (tmp->tag == tags::waterBucket && soilOccupied && !cultivatingSoil && !busy &&
             unusable(*tmp).empty()) {
    PourWater(*tmp);
  }
}

void SoilHandler::PutSeed(GameObject& tmp) {
  // Set before the sequence starts and cleared in its landed callback, so it covers the whole
  // flight there and back.
  busy = true;
  GameObject& sowing = transform().child(0)->gameObject();
  // The callbacks run seconds later, when the sowing point may be gone, so they hold a Ref and
  // test it. Capturing this is fine because the routine ends with the handler's object.
  const platform::Ref<GameObject> sowingPoint(sowing);
  pour_and_return::Run(
      *this, tmp,
      {.offset = {-0.9f, 2.4f},
       .beforeTilt =
           [sowingPoint] {
             // The sowing point's collider is on only from the tilt until the bag has landed.
             if (GameObject* s = sowingPoint.get()) s->getComponent<platform::Collider2D>()->setEnabled(true);
           },
       .tilt = -130,
       .pouring = {{.wait = 1,
                    .then = [this](GameObject& bag) -> std::vector<platform::TweenHandle> {
                      GameObject* s = sownSeed(bag);
                      if (!s) return {};
                      // Detached first, or the seed would turn back and fly home with the bag.
                      s->transform().setParent(nullptr);
                      // Remembered so that PourWater can remove the seed once the soil is watered.
                      seed = *s;
                      // The fall takes 1 second and runs alongside, so the bag starts turning back
                      // without waiting for it.
                      return {platform::tweens::moveTo(s->transform(), {8.108f, -2.1f, 0}, 1)};
                    },
                    .alongside = true}},
       .home = {6.75f, -1.8f, 0},
       .landed =
           [this, sowingPoint](GameObject&) {
             // The soil counts as sown only once the bag is home, so water cannot be poured while
             // the seed is still on its way.
             soilOccupied = true;
             busy = false;
             if (GameObject* s = sowingPoint.get())
               s->getComponent<platform::Collider2D>()->setEnabled(false);
           },
       .sortingOrder = 16});
}

void SoilHandler::PourWater(GameObject& tmp) {
  busy = true;
  // Beat waits add up: particles start at 0 seconds after the tilt, the shower sound at 1, both
  // stop at 3, and the last beat, a bare pause, holds the bucket tilted until 4.
  pour_and_return::Run(*this, tmp,
                       {.scaleReceiver = true,
                        .offset = {-0.8f, 1.4f},
                        .tilt = -45,
                        .pouring = {{.wait = 0,
                                     .then = [](GameObject& bucket) -> std::vector<platform::TweenHandle> {
                                       playParticles(bucket, true);
                                       return {};
                                     }},
                                    {.wait = 1,
                                     .then = [this](GameObject&) -> std::vector<platform::TweenHandle> {
                                       if (auto* sounds = SoundManager::instance.get())
                                         sounds->PlayLoop(waterShowerSound);
                                       return {};
                                     }},
                                    {.wait = 2,
                                     .then = [](GameObject& bucket) -> std::vector<platform::TweenHandle> {
                                       // The loop is stopped through the shared SoundManager,
                                       // looked up anew because it may have gone since the loop
                                       // began.
                                       if (auto* sounds = SoundManager::instance.get()) sounds->StopLoop();
                                       playParticles(bucket, false);
                                       return {};
                                     }},
                                    {.wait = 1}},
                        .dragLayerHome = false,
                        .home = {6.56f, -3.5f, 0},
                        .landed = [this](GameObject&) {
                          // Setting this lets Update start the plant on its next run, and the seed
                          // is destroyed in the same callback so that the plant takes its place.
                          cultivatingSoil = true;
                          busy = false;
                          if (GameObject* s = seed.get()) world().destroy(*s);
                        }});
}
