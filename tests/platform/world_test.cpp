/*
 * Covers how a World finds, destroys and copies its objects. A small component with references to
 * an object, a transform and another component is attached to objects in a fresh World per test.
 * After a lookup, a destruction or an instantiation, the tests compare what the World returns and
 * where those references now lead. Destruction needs a call to frame() before its effect can be
 * seen.
 */
#include "platform/world.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {
// The reference members cover the three kinds of target; value stands for plain data that a copy
// has to carry over.
struct Pointer : Behaviour {
  PLATFORM_COMPONENT(Pointer)
  Ref<GameObject> target;
  Ref<Transform> targetTransform;
  Ref<Pointer> peer;
  int value = 0;
};
}  // namespace

TEST(World, FindByNameTagAndTypeSkipsInactiveAndTemplates) {
  World w;
  GameObject& tmpl = w.createTemplate("plate");
  tmpl.tag = "Dish";
  GameObject& off = w.createObject("plate");
  off.tag = "Dish";
  off.addComponent<Pointer>();
  off.setActive(false);
  GameObject& on = w.createObject("plate");
  on.tag = "Dish";
  on.addComponent<Pointer>();
  // Three objects bear this name; the template and the switched-off one, both older, have to be
  // passed over.
  EXPECT_EQ(w.find("plate"), &on);
  EXPECT_EQ(w.findWithTag("Dish"), &on);
  EXPECT_EQ(w.findAllWithTag("Dish").size(), 1u);
  EXPECT_EQ(w.findObjectOfType<Pointer>(), on.getComponent<Pointer>());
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
  // Depth first: a1 follows its parent a before the sibling b has its turn.
  EXPECT_EQ(names(root.getComponentsInChildren<Pointer>(true)), "root,a,a1,b,");
  EXPECT_EQ(names(root.getComponentsInChildren<Pointer>()), "root,b,");
  EXPECT_EQ(a1.getComponentInParent<Pointer>(), a1.getComponent<Pointer>());
}

TEST(World, WeakReferencesReadEmptyAfterDestroy) {
  World w;
  GameObject& holder = w.createObject("holder");
  Pointer& p = holder.addComponent<Pointer>();
  GameObject& victim = w.createObject("victim");
  GameObject& victimChild = w.createObject("victimChild", &victim.transform());
  Pointer& peer = victimChild.addComponent<Pointer>();
  p.target = &victim;
  p.targetTransform = &victimChild.transform();
  p.peer = &peer;

  w.destroy(victim);
  EXPECT_TRUE(p.target);  // destruction happens at the end of the frame
  // One frame of any length would do here; what counts is that its end is reached.
  w.frame(1.0 / 60);
  EXPECT_FALSE(p.target);
  EXPECT_FALSE(p.targetTransform);
  EXPECT_FALSE(p.peer);
  EXPECT_EQ(p.peer.get(), nullptr);
  // A new object reusing the slot is not mistaken for the old one.
  GameObject& fresh = w.createObject("fresh");
  // The new component gives the old peer reference a chance to be confused too, not only the
  // object reference.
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
  root.target = &handle;
  root.targetTransform = &handle.transform();
  root.peer = &inner;
  // This target lies outside the tree being copied, so the copy must keep pointing at the same
  // object.
  inner.target = &outside;

  GameObject& copy = w.instantiate(tmpl, Vec3(3, 4, 0), kIdentityQuat);
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.tag, "Dish");
  GameObject* copyHandle = &copy.transform().find("handle")->gameObject();
  Pointer* cr = copy.getComponent<Pointer>();
  ASSERT_NE(cr, &root);
  EXPECT_EQ(cr->value, 7);
  EXPECT_EQ(cr->target.get(), copyHandle);
  EXPECT_EQ(cr->targetTransform.get(), &copyHandle->transform());
  // The reference must lead to the component on the copied handle; still pointing at inner would
  // tie the copy to its template.
  EXPECT_EQ(cr->peer.get(), copyHandle->getComponent<Pointer>());
  EXPECT_EQ(copyHandle->getComponent<Pointer>()->target.get(), &outside);
  EXPECT_NEAR(copyHandle->transform().position().x, 3.5f, 1e-5);
  // The template itself stays untouched and out of the scene.
  EXPECT_EQ(root.target.get(), &handle);
  EXPECT_EQ(w.find("handle"), copyHandle);
}
