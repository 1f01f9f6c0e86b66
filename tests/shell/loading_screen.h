#pragma once
// A loading screen built in code for tests: the loading component with its typed text, one or two
// bars and the percentage text, a screen fader and a GameManager. Scenes started by its load are
// recorded in `started`.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/loading_scene.h"
#include "support/test_world.h"

namespace testing_support {

struct LoadingScreen {
  LoadingScreen(TestWorld& tw, int bars = 1);

  LoadingScene& loading() const { return *component; }
  platform::Image& bar(int i = 0) const { return *bars[static_cast<size_t>(i)]; }
  const std::string& typed() const { return text->text; }
  const std::string& percentage() const { return percent->text; }

  platform::Ref<LoadingScene> component;
  std::vector<platform::Ref<platform::Image>> bars;
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Text> percent;
  std::vector<std::string> started;
};

}  // namespace testing_support
