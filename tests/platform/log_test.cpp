/*
 * Checks that a replaced log sink gets each message unchanged, with its level and in order.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, SinkReceivesExactTextsWithLevels) {
  std::vector<std::pair<platform::log::Level, std::string>> lines;
  platform::log::setEchoToStderr(false);
  auto previous = platform::log::setSink([&](platform::log::Level level, std::string_view text) {
    lines.emplace_back(level, std::string(text));
  });
  platform::log::info("Enter Show ADs ");
  platform::log::error("Nothing to scroll!");
  // Put back before the assertions: ASSERT_EQ can return early, and the sink writes to a vector
  // that dies with the test.
  platform::log::setSink(previous);
  platform::log::setEchoToStderr(true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, platform::log::Level::Info);
  EXPECT_EQ(lines[0].second, "Enter Show ADs ");
  EXPECT_EQ(lines[1].first, platform::log::Level::Error);
  EXPECT_EQ(lines[1].second, "Nothing to scroll!");
}
