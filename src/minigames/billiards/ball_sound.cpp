/*
 * Plays the ball's hit sound on contact with another ball or a cushion, told apart by object tag.
 */
#include "minigames/billiards/ball_sound.h"

#include "platform/game_object.h"

void ball_sound::OnCollisionEnter(const platform::Collision3D& collision) {
  const platform::GameObject* other = collision.gameObject.get();
  if (!other || (other->tag != "ball" && other->tag != kCushionTag)) return;
  if (auto* s = ball_hit.get()) s->play();
}
