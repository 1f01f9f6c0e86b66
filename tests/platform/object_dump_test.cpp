/*
 * Checks the JSON text that describes an object, first its built-in members and then fields
 * registered by name. A registered function returns a value to add, or nullopt to leave its field
 * out. Marker's field is registered during static initialisation, before the tests run.
 */
#include "platform/object_dump.h"

#include <gtest/gtest.h>

#include "platform/behaviour.h"
#include "support/test_world.h"

namespace {

class Marker final : public platform::Behaviour {
  PLATFORM_COMPONENT(Marker)
 public:
  int value = 0;
};

// Registered once for the test binary, as game code would at start-up.
const platform::DumpFieldRegistration markerField(
    "zMarker", [](platform::GameObject& o) -> std::optional<platform::JsonValue> {
      if (auto* m = o.getComponent<Marker>()) return m->value;
      return std::nullopt;
    });

TEST(ObjectDump, WritesBuiltInMembersAndRegisteredFields) {
  testing_support::TestWorld tw;
  platform::GameObject& room = tw->createObject("Room \"A\"");
  room.transform().setPosition({1, 2, 0});
  platform::GameObject& shelf = tw->createObject("Shelf", &room.transform());
  shelf.transform().setLocalPosition({0.5f, -0.25f, 3});
  shelf.addComponent<Marker>().value = 7;
  // Only the room is switched off, but the shelf's dump says inactive too: the member follows the
  // parents.
  room.setActive(false);

  EXPECT_EQ(platform::dumpObject(room),
            R"({"name":"Room \"A\"","path":"Room \"A\"","active":false,"pos":[1,2,0],"parent":null,)"
            R"("components":["Transform"]})");
  // The position is the world one: (1, 2, 0) plus the local (0.5, -0.25, 3) gives (1.5, 1.75, 3).
  EXPECT_EQ(platform::dumpObject(shelf),
            R"({"name":"Shelf","path":"Room \"A\"/Shelf","active":false,"pos":[1.5,1.75,3],)"
            R"("parent":"Room \"A\"","components":["Transform","Marker"],"zMarker":7})");
}

TEST(ObjectDump, RefusesToReplaceBuiltInMembers) {
  testing_support::TestWorld tw;
  // Refused with a logged error, so the dump below still shows the real position instead of this
  // 0.
  platform::registerDumpField("pos",
                              [](platform::GameObject&) { return std::optional<platform::JsonValue>(0); });
  EXPECT_TRUE(tw.logged("error: Dump field 'pos' is built in and cannot be replaced"));
  platform::GameObject& o = tw->createObject("Plain");
  EXPECT_EQ(
      platform::dumpObject(o),
      R"({"name":"Plain","path":"Plain","active":true,"pos":[0,0,0],"parent":null,"components":["Transform"]})");
}

}  // namespace
