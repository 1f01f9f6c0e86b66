#pragma once
// Taps on UI elements through real input (finger 0 down on the element's centre, then up), and
// the grown-up check answered the way a grown-up would: by reading its prompt.
#include <gtest/gtest.h>

#include <string>

#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace testing_support {

// Taps the first active object of that name; fails the test when there is none.
inline void tapUi(TestWorld& tw, const std::string& name) {
  platform::GameObject* o = tw->find(name);
  ASSERT_NE(o, nullptr) << "no UI element " << name;
  tw->input().touchDown(0, tw->eventSystem().rectCenter(*o));
  tw.frames(1);
  tw->input().touchUp(0);
  tw.frames(1);
}

// The digits the open gate asks for, read from the words of its prompt.
inline std::vector<int> gateDigitsFromPrompt(TestWorld& tw) {
  static const char* const kWords[] = {"zero", "one", "two",   "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
  std::vector<int> digits;
  platform::GameObject* prompt = tw->find("GatePrompt");
  if (!prompt) return digits;
  std::string text = prompt->getComponent<platform::Text>()->text;
  const std::string head = "Grown-ups: tap ";
  if (text.rfind(head, 0) != 0) return digits;
  text = text.substr(head.size()) + ",";
  for (std::size_t at = 0, comma; (comma = text.find(',', at)) != std::string::npos; at = comma + 1) {
    std::string word = text.substr(at, comma - at);
    word.erase(0, word.find_first_not_of(' '));
    for (int d = 0; d < 10; ++d)
      if (word == kWords[d]) digits.push_back(d);
  }
  return digits;
}

// Answers the open gate correctly, tapping its keys.
inline void passGate(TestWorld& tw) {
  const std::vector<int> digits = gateDigitsFromPrompt(tw);
  ASSERT_EQ(digits.size(), 3u) << "no readable grown-up check on screen";
  for (int d : digits) tapUi(tw, "GateKey" + std::to_string(d));
}

}  // namespace testing_support
