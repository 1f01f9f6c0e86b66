/*
 * Exercises the object world without a scene: transform chains, lookups, deferred destruction,
 * copying and the active state. Each test builds its own World, so nothing carries over between
 * them. Pointer serves as a probe component whose references are aimed at objects, transforms and
 * other components, to see what becomes of them when objects are destroyed or copied. Several
 * tests read a value first and change something afterwards, because a cached answer can only go
 * stale once it has been asked for.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/world.h"

using namespace platform;

namespace {
// Holds one reference of each kind, to an object, a transform and a component, plus a plain value,
// so a single copy or destruction exercises them all.
struct Pointer : Behaviour {
  PLATFORM_COMPONENT(Pointer)
  Ref<GameObject> target;
  Ref<Transform> targetTransform;
  Ref<Pointer> peer;
  int value = 0;
};
}  // namespace

TEST(Transform, KeepWorldReparentingAndWorldSetters) {
  World w;
  GameObject& parent = w.createObject("parent");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalScale({2, 2, 1});
  parent.transform().setLocalRotation(quatFromZDegrees(90));
  GameObject& child = w.createObject("child");
  child.transform().setPosition({11, 1, 0});

  // Passing true keeps the world pose, so the local one must absorb the parent's. The offset (1,
  // 1) from the parent, turned back by 90 degrees and halved, becomes the local position (0.5,
  // -0.5).
  child.transform().setParent(&parent.transform(), true);
  Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 11, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  // World scale 1 under a parent scaled by 2 needs a local scale of 0.5, and world angle 0 needs a
  // local turn of -90 degrees.
  EXPECT_NEAR(child.transform().lossyScale().x, 1, 1e-5);
  EXPECT_NEAR(child.transform().eulerAngles().z, 0, 1e-3);

  GameObject& other = w.createObject("other");
  other.transform().setParent(&parent.transform(), false);
  other.transform().setLocalPosition({1, 0, 0});
  // Rotated 90 degrees and scaled 2: local x maps to world +y by 2.
  EXPECT_NEAR(other.transform().position().x, 10, 1e-5);
  EXPECT_NEAR(other.transform().position().y, 2, 1e-5);

  // The world setter has to undo the parent's transform: the offset (-10, 0) from the parent turns
  // back to (0, 10) and halves to a local (0, 5).
  other.transform().setPosition({0, 0, 0});
  EXPECT_NEAR(other.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(other.transform().position().y, 0, 1e-5);
}

// World values are cached; every kind of change up the chain (a move, a new parent, a copy) must
// show at once in a descendant that was read before.
TEST(Transform, CachedWorldValuesFollowEveryChangeUpTheChain) {
  World w;
  GameObject& a = w.createObject("a");
  GameObject& b = w.createObject("b", &a.transform());
  GameObject& c = w.createObject("c", &b.transform());
  c.transform().setLocalPosition({1, 0, 0});
  // This read fills the cache, without which the following changes would prove nothing about
  // refreshing it.
  EXPECT_NEAR(c.transform().position().x, 1, 1e-5);

  a.transform().setLocalPosition({5, 0, 0});
  EXPECT_NEAR(c.transform().position().x, 6, 1e-5);
  b.transform().setLocalScale({3, 3, 1});
  // The scale of b stretches c's local offset: 5 + 3 * 1 = 8.
  EXPECT_NEAR(c.transform().position().x, 8, 1e-5);

  GameObject& d = w.createObject("d");
  d.transform().setLocalPosition({0, 10, 0});
  // Passing false keeps b's local values, so the shift of 5 from a is lost and the 10 up from d is
  // gained, while the scale of 3 stays. That puts c at (3, 10).
  b.transform().setParent(&d.transform(), false);
  EXPECT_NEAR(c.transform().position().y, 10, 1e-5);
  EXPECT_NEAR(c.transform().position().x, 3, 1e-5);

  // The position given replaces c's own local (1, 0, 0), and with no parent it is also the world
  // position.
  GameObject& copy = w.instantiate(c, {2, 2, 0}, kIdentityQuat, nullptr);
  EXPECT_NEAR(copy.transform().position().x, 2, 1e-5);
  EXPECT_NEAR(copy.transform().position().y, 2, 1e-5);
}

TEST(Transform, SiblingOrderAndPaths) {
  World w;
  GameObject& room = w.createObject("room");
  for (const char* n : {"a", "b", "c"}) w.createObject(n, &room.transform());
  Transform& c = *room.transform().find("c");
  c.setAsFirstSibling();
  std::string order;
  for (Transform* t : room.transform().children()) order += t->gameObject().name;
  EXPECT_EQ(order, "cab");
  EXPECT_EQ(c.siblingIndex(), 0);
  GameObject& leaf = w.createObject("leaf", &c);
  EXPECT_EQ(leaf.path(), "room/c/leaf");
  // A lookup accepts a full path as well as a bare name, even for an object deep in the tree.
  EXPECT_EQ(w.find("room/c/leaf"), &leaf);
  EXPECT_EQ(w.find("leaf"), &leaf);
  // A cycle is refused.
  room.transform().setParent(&leaf.transform());
  // Accepting the move would make room a descendant of itself, and walks up or down the tree would
  // never end. The refused call leaves the old parent, here none.
  EXPECT_EQ(room.transform().parent(), nullptr);
}

TEST(World, FindByNameTagAndTypeSkipsInactiveAndTemplates) {
  World w;
  // The template and the inactive object are made before the active one, so a lookup that simply
  // took the first match would return the wrong plate.
  GameObject& tmpl = w.createTemplate("plate");
  tmpl.tag = "Dish";
  GameObject& off = w.createObject("plate");
  off.tag = "Dish";
  off.addComponent<Pointer>();
  off.setActive(false);
  GameObject& on = w.createObject("plate");
  on.tag = "Dish";
  on.addComponent<Pointer>();
  EXPECT_EQ(w.find("plate"), &on);
  EXPECT_EQ(w.findWithTag("Dish"), &on);
  EXPECT_EQ(w.findAllWithTag("Dish").size(), 1u);
  EXPECT_EQ(w.findObjectOfType<Pointer>(), on.getComponent<Pointer>());
  // Passing true lets the inactive object in, which makes two.
  EXPECT_EQ(w.findObjectsOfType<Pointer>(true).size(), 2u);
}

TEST(World, ComponentsInChildrenOrderWithAndWithoutInactive) {
  World w;
  GameObject& root = w.createObject("root");
  GameObject& a = w.createObject("a", &root.transform());
  GameObject& a1 = w.createObject("a1", &a.transform());
  GameObject& b = w.createObject("b", &root.transform());
  for (GameObject* o : {&root, &a, &a1, &b})
    o->addComponent<Pointer>().value = int(o->name.size()) * 10 + o->name.back();
  a.setActive(false);
  auto names = [](const std::vector<Pointer*>& v) {
    std::string s;
    for (auto* p : v) s += p->name() + ",";
    return s;
  };
  EXPECT_EQ(names(root.getComponentsInChildren<Pointer>(true)), "root,a,a1,b,");
  // Switching off a hides a1 too, although a1's own flag was never touched.
  EXPECT_EQ(names(root.getComponentsInChildren<Pointer>()), "root,b,");
  // The search upwards starts at the object itself, and it still finds the component though a1 is
  // inactive through its parent.
  EXPECT_EQ(a1.getComponentInParent<Pointer>(), a1.getComponent<Pointer>());
}

TEST(World, WeakReferencesReadEmptyAfterDestroy) {
  World w;
  GameObject& holder = w.createObject("holder");
  Pointer& p = holder.addComponent<Pointer>();
  GameObject& victim = w.createObject("victim");
  GameObject& victimChild = w.createObject("victimChild", &victim.transform());
  Pointer& peer = victimChild.addComponent<Pointer>();
  // Two of the three references point into the child, so they also show that destroying an object
  // takes its descendants along.
  p.target = &victim;
  p.targetTransform = &victimChild.transform();
  p.peer = &peer;

  w.destroy(victim);
  EXPECT_TRUE(p.target);  // destruction happens at the end of the frame
  w.frame(1.0 / 60);
  EXPECT_FALSE(p.target);
  EXPECT_FALSE(p.targetTransform);
  EXPECT_FALSE(p.peer);
  EXPECT_EQ(p.peer.get(), nullptr);
  // A new object reusing the slot is not mistaken for the old one.
  GameObject& fresh = w.createObject("fresh");
  fresh.addComponent<Pointer>();
  EXPECT_FALSE(p.target);
  EXPECT_FALSE(p.peer);
}

TEST(World, InstantiateDeepCopiesAndRedirectsInnerReferences) {
  World w;
  GameObject& outside = w.createObject("outside");
  GameObject& tmpl = w.createTemplate("cup");
  tmpl.tag = "Dish";
  GameObject& handle = w.createObject("handle", &tmpl.transform());
  handle.transform().setLocalPosition({0.5f, 0, 0});
  Pointer& root = tmpl.addComponent<Pointer>();
  Pointer& inner = handle.addComponent<Pointer>();
  root.value = 7;
  // Three references point inside the template and one points outside. The copy must redirect the
  // first three to its own parts and leave the last as it is.
  root.target = &handle;
  root.targetTransform = &handle.transform();
  root.peer = &inner;
  inner.target = &outside;

  GameObject& copy = w.instantiate(tmpl, Vec3(3, 4, 0), kIdentityQuat);
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.tag, "Dish");
  GameObject* copyHandle = &copy.transform().find("handle")->gameObject();
  Pointer* cr = copy.getComponent<Pointer>();
  // Were the copy to hand back the template's own component, the comparisons below would say
  // nothing.
  ASSERT_NE(cr, &root);
  EXPECT_EQ(cr->value, 7);
  EXPECT_EQ(cr->target.get(), copyHandle);
  EXPECT_EQ(cr->targetTransform.get(), &copyHandle->transform());
  EXPECT_EQ(cr->peer.get(), copyHandle->getComponent<Pointer>());
  EXPECT_EQ(copyHandle->getComponent<Pointer>()->target.get(), &outside);
  // The handle keeps its local offset, so its world x is 3 + 0.5.
  EXPECT_NEAR(copyHandle->transform().position().x, 3.5f, 1e-5);
  // The template itself stays untouched and out of the scene.
  EXPECT_EQ(root.target.get(), &handle);
  // Two objects are now called handle, and only the copy's may be found, since the other belongs
  // to the template.
  EXPECT_EQ(w.find("handle"), copyHandle);
}

TEST(GameObject, ActiveInHierarchyFollowsEveryChangeAfterItWasAsked) {
  World w;
  GameObject& root = w.createObject("Root");
  GameObject& middle = w.createObject("Middle", &root.transform());
  GameObject& leaf = w.createObject("Leaf", &middle.transform());
  GameObject& other = w.createObject("Other");
  ASSERT_TRUE(leaf.activeInHierarchy());  // the answer is now cached down the chain
  // The steps build on one another and must stay in order. Switching off other changes nothing
  // while leaf is not below it; moving middle there then makes leaf inactive, and switching other
  // on brings it back.
  const std::vector<std::pair<std::function<void()>, bool>> steps{
      {[&] { root.setActive(false); }, false},
      {[&] { root.setActive(true); }, true},
      {[&] { other.setActive(false); }, true},
      {[&] { middle.transform().setParent(&other.transform()); }, false},
      {[&] { other.setActive(true); }, true},
      {[&] { leaf.setActive(false); }, false},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    EXPECT_EQ(leaf.activeInHierarchy(), steps[i].second) << "step " << i;
  }
}
