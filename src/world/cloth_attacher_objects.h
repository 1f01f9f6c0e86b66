#pragma once
// ClothAttacherObjects: a garment on a clothes rack (tag "maleDress" or "femaleDress"). Dropped on
// a character of the matching sex it dresses the character in dress number currentIndexHolding and
// jumps back to its rack slot (for a male garment the rack then shows its next garment); dropped on
// a placing area that accepts it, it is placed there; dropped anywhere else it jumps back to the
// rack. The rack slot (position, parent, sibling index) is recorded once, before the first frame;
// every way back leads there, so the rack keeps its order under its buttons. A garment that is laid
// elsewhere lets the rack show its next garment; one that comes back is the one the rack shows. Of what lies
// under a dropped garment, the characters it may dress are looked at first.
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "world/interactable.h"

class CharacterManager;

class ClothAttacherObjects : public Interactable {
  PLATFORM_COMPONENT(ClothAttacherObjects)
 public:
  // The rack button whose MaleClothesChangingScript moves the rack on after a male garment is worn.
  platform::Ref<platform::GameObject> clothChangeObject;
  std::vector<platform::Sprite> arrayOfFoldedTextures;
  std::vector<platform::Sprite> arrayOfUnfoldedTextures;
  int currentIndexHolding = 0;
  std::string targetObjectTag;

 private:
  platform::Ref<platform::SpriteRenderer> mySpriteRenderer;
  platform::Sprite currentDressSprite;
  platform::Sprite currentPantSprite;
  platform::Vec3 previousPosition{0, 0, 0};
  platform::Ref<platform::GameObject> parentObject;
  int childNum = 0;

 public:
  void Start() override;

  void GoToGround();
  void DressSprite();
  void resetDressSprite(const platform::GameObject& startDress);
  void resetPantSprite();

 protected:
  // The garment's rules for the drop's search: a look within a quarter of its sprite's width, the
  // characters it may dress first, then below it; every way that finds no place leads to the rack.
  float dropRadius() const override;
  void orderDropCandidates(DropPass pass, std::vector<platform::Collider2D*>& found) const override;
  PassPlan planDropPass(DropPass pass, const std::vector<platform::Collider2D*>& found) override;
  DropMet dropMeets(DropPass pass, platform::Collider2D& c, std::size_t n, bool last) override;
  void dropFoundNothing() override;

 private:
  // The outcome for one collider under the garment; false: go on with the next one.
  bool tryUnderGarment(platform::Collider2D& c, bool last);
  bool tryBelowGarment(platform::Collider2D& c, bool last);
  bool tryDress(CharacterManager& character);
  bool placeOnAreaPoint(PlacingObjectData& area, int index, bool underGarment);
  void backToRack();
  // Lets the rack show one garment again after this one left it (back false) or came back.
  void followRack(bool back);
  void putOnDefaultLayer();
  void showSprite(const platform::Sprite& sprite);
  void renewBoxCollider();
};
