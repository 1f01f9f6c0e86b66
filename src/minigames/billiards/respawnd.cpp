/*
 * Sorts whatever enters the pocket by object name: "ball" is stilled, put back and the method
 * returns, while anything else is destroyed and scored. Turn and points live in the shared
 * NewBehaviourScript, not in the pocket, so pockets wired to the same one agree on them.
 */
#include "minigames/billiards/respawnd.h"

#include <string>

#include "platform/physics/collider3d.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/world.h"

namespace {

void colour(const platform::Ref<platform::Text>& text, platform::Color c) {
  if (auto* t = text.get()) t->color = c;
}

void write(const platform::Ref<platform::Text>& text, int points) {
  if (auto* t = text.get()) t->text = std::to_string(points);
}

void play(const platform::Ref<platform::AudioSource>& source) {
  if (auto* s = source.get()) s->play();
}

}  // namespace

void respawnd::Start() {
  colour(player_1, kToPlay);
}

void respawnd::OnTriggerEnter(platform::Collider3D& other) {
  platform::GameObject& o = other.gameObject();
  if (o.name == "ball") {
    if (auto* body = o.getComponent<platform::Rigidbody3D>()) body->sleep();
    o.transform().setPosition(kCueSpot);
    play(foul_sound);
    return;
  }
  // Comes before the cue check, so without a cue script the ball still leaves the table, but
  // nothing is scored.
  world().destroy(o);
  play(pot_sound);
  NewBehaviourScript* cue = sc.get();
  if (!cue) return;
  if (cue->isPlayer1Turn) {
    colour(player_1, kWaiting);
    colour(player_2, kToPlay);
    cue->isPlayer1Turn = false;
    write(score_1, ++cue->player1Points);
  } else {
    write(score_2, ++cue->player2Points);
    cue->isPlayer1Turn = true;
    colour(player_1, kToPlay);
    colour(player_2, kWaiting);
  }
}
