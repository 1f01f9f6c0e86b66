/*
 * Checks that an event skips handlers whose owner was destroyed, and that a copy starts without
 * subscribers.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace platform;

TEST(Event, HandlersOfDestroyedOwnersAreSkippedAndUnsubscribeRemovesOne) {
  testing_support::TestWorld tw;
  Event<int> event;
  GameObject& a = tw->createObject("a");
  GameObject& b = tw->createObject("b");
  std::vector<std::string> calls;
  event.subscribe(a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.subscribe(b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.subscribe(b, [&](int v) { calls.push_back("b2-" + std::to_string(v)); });
  event.raise(1);
  event.unsubscribe(b);
  tw->destroy(a);
  tw.frames(1);
  event.raise(2);
  // The last "b2" is b's first handler called with 2; unsubscribe(b) took off the later one, which
  // would have added "b2-2".
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2-1", "b2"}));
  EXPECT_TRUE(event.hasSubscribers());
  Event<int> copy = event;
  EXPECT_FALSE(copy.hasSubscribers());
}
