#pragma once
// CharacterBarController: the strip at the bottom of a room that holds the characters not in use,
// each on one of the bar's standing points (child transforms, left to right; a point is free when
// it has no child). The bar is a child of the main camera: opening slides it up while the camera
// moves down by its height, so it rises into view under the room; closing does the reverse and
// leaves the bar inactive. While open, a finger slides it sideways, a character carried over it
// pushes the others aside to make room, and a character dropped onto it takes the nearest free
// standing point. The panel button (a UI button) opens and closes it; the two arrows scroll it by
// one standing point. A bar narrower than the view is stretched to it and never scrolls (no arrows);
// while it is open the view does not pan vertically.
#include <vector>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/math.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/ui/button.h"

class CharacterBarController : public platform::Behaviour {
  PLATFORM_COMPONENT(CharacterBarController)
 public:
  static inline platform::Ref<CharacterBarController> instance;

  bool isScrollingOff = false;
  bool isCharacterPanelOpen = false;
  bool isAutoGetStandingPoints = false;
  std::vector<platform::Ref<platform::Transform>> arrayOfStandingPoints;
  float CharacterScalingUpFactor = 0.7f;
  float CharacterScalingDownFactor = 0.1f;
  bool MakeScalingUpFactor_CharacterScale = false;
  platform::Ref<platform::Transform> characterPanelTransform;

 private:
  platform::Ref<platform::Button> characterPanelButton;

 public:
  float ButtonYPositionWithHiddenPanel = 0;
  float ButtonYPositionWithShowingPanel = 0;
  platform::Ref<platform::GameObject> leftButton;
  platform::Ref<platform::GameObject> rightButton;

 private:
  platform::Ref<platform::Camera> myCamera;

 public:
  platform::Ref<platform::SpriteRenderer> myBarRenderer;

 private:
  bool stop = true;
  platform::Vec3 location{0, 0, 0};

 public:
  bool onTouchMove = false;

 private:
  float panelHeight = 0;
  float originalPositionY = 0;
  float cameraInitPositionY = 0;
  float minimum_CameraX = 0;
  float maximum_CameraX = 0;
  platform::Vec3 TouchStartingPosition{0, 0, 0};
  platform::Vec3 currentTouchPosition{0, 0, 0};
  platform::Vec3 PanelStartingPostion{0, 0, 0};

 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  void OnTouchBegin(platform::Vec3 screenPosition);
  void OnTouchMoved();
  void OnTouchEnded();
  int FindTheNearestChild_WithoutParent(const platform::Transform& objectDragged) const;
  int FindTheNearestChildPoint(const platform::Transform& character) const;
  void PanelButtonFunction();
  void OpenPanel();
  void ClosePanel();
  void CalculatePositionsData();
  void SetPanelRelatedSettings();

  // The arrows: slide the bar by one standing point (direction -1 left, 1 right), within its limits.
  void ScrollByOnePoint(int direction);

  static void ResetStatics();

 private:
  bool insideBar(platform::Vec3 p) const;
  // Whether the bar is wider than the view, so that a finger or the arrows can slide it.
  bool scrolls() const;
  // The bar's local x at x, clamped, with the arrows shown to match.
  void scrollTo(float x);
  void setArrows(float x);
  void dropCharacterOntoBar(platform::GameObject& character);
  platform::Camera* camera() const;
  void setPanelButtonInteractable(bool interactable);
};
