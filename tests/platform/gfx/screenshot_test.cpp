/*
 * Writes a world's picture to a PNG file and reads it back to check size and colour, then makes
 * two writes fail, one through a missing folder and one through a zero width. A failed write
 * returns false and logs one error.
 */
#include "platform/gfx/screenshot.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/gfx/image.h"
#include "platform/gfx/test_colours.h"
#include "platform/scoped_temp_dir.h"
#include "support/test_world.h"

using namespace platform;
using namespace platform::gfx;
using testing_support::ScopedTempDir;
using testing_support::TestWorld;

TEST(Screenshot, WritesALoadablePngOrSaysWhyNot) {
  TestWorld tw;
  ScopedTempDir dir;
  GameObject& cam = tw->createObject("Main Camera");
  cam.addComponent<Camera>().backgroundColor = {1, 0, 0, 1};
  const auto file = dir.path() / "frame.png";
  ASSERT_TRUE(writeScreenshot(tw.world(), file, 64, 48));
  Image img;
  std::string error;
  ASSERT_TRUE(readPng(file, img, &error)) << error;
  EXPECT_EQ(img.width, 64);
  EXPECT_EQ(img.height, 48);
  EXPECT_EQ(img.at(10, 10), kRed);

  EXPECT_FALSE(writeScreenshot(tw.world(), dir.path() / "no" / "such" / "folder.png", 64, 48));
  EXPECT_FALSE(writeScreenshot(tw.world(), dir.path() / "zero.png", 0, 48));
  // Two lines in all means that the successful write logged nothing. The check must stop the test
  // on failure, since the next ones index the list.
  ASSERT_EQ(tw.logLines().size(), 2u);
  EXPECT_EQ(tw.logLines()[0].rfind("error: screenshot: cannot write " + (dir.path() / "no").string(), 0), 0u);
  EXPECT_EQ(tw.logLines()[1],
            "error: screenshot: cannot write " + (dir.path() / "zero.png").string() +
                ": frame size 0x48 is out of range (at most 33177600 pixels, each side at most 8192)");
  // The refused size must not leave a readable picture behind.
  EXPECT_FALSE(readPng(dir.path() / "zero.png", img, &error));
  EXPECT_FALSE(error.empty());
}
