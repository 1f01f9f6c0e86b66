/*
 * Passes script text to the parser and compares the outcome. parse returns either a Script, whose
 * steps hold the typed commands, or a string with the file name, line and mistake. The first test
 * covers lines that are accepted, the second those that are refused.
 */
#include <gtest/gtest.h>

#include "app/script.h"

using namespace app::script;
using platform::ads::NetworkKind;

namespace {

TEST(AdScriptCommands, ParseIntoTheirCommands) {
  auto parsed = parse(
      "ads main latency 1.5\n"
      "ads secondary unit Rewarded_Android load-error Server said no\n"
      "ads main unit \"unit with blanks\" fill no\n"
      "ads objects\n"
      "ads call MobAdsNetwork.ShowInterstitial\n"
      "ads close\n"
      "ads random 500 9\n"
      "ads random 5\n"
      "ads settle\n",
      "a.script");
  // The message after << is evaluated only on failure, when the variant really holds the string.
  ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<std::string>(parsed);
  // An unquoted value runs to the end of its line, so "Server said no" stays whole, while a unit
  // with blanks needs quotes because a key follows it. A random command without a seed gets seed
  // 1.
  const std::vector<Command> expected{
      AdSetting{NetworkKind::Main, std::nullopt, "latency", "1.5"},
      AdSetting{NetworkKind::Secondary, "Rewarded_Android", "load-error", "Server said no"},
      AdSetting{NetworkKind::Main, "unit with blanks", "fill", "no"},
      AdObjects{},
      AdCall{"MobAdsNetwork.ShowInterstitial"},
      AdClose{},
      AdRandom{500, 9},
      AdRandom{5, 1},
      AdSettle{},
  };
  const Script& script = std::get<Script>(parsed);
  ASSERT_EQ(script.steps.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(script.steps[i].command, expected[i]) << "line " << i + 1;
}

TEST(AdScriptCommands, MistakesAreReportedWithTheirLine) {
  struct Case {
    std::string line, error;
  };
  // An unknown or absent first word gets the full usage text; once the network is known, the usage
  // names only that form. Limits are checked while parsing, so a close-after of 9 is refused with
  // its limit of 5 s.
  const Case cases[] = {
      {"ads",
       "'ads' expects main|secondary [unit ID] KEY VALUE, families KEY VALUE, objects, call NAME, close, "
       "random N [SEED] or settle"},
      {"ads tertiary fill no",
       "'ads' expects main|secondary [unit ID] KEY VALUE, families KEY VALUE, objects, call NAME, close, "
       "random N [SEED] or settle"},
      {"ads main fill sometimes", "'ads': 'sometimes' is not a valid fill (expected yes or no)"},
      {"ads main close-after 9",
       "'ads': '9' is not a valid close-after (expected at most 5 seconds: a close button must appear within "
       "5 s)"},
      {"ads secondary unit", "'ads' expects secondary unit ID KEY VALUE"},
      {"ads main", "'ads' expects main [unit ID] KEY VALUE"},
      {"ads main colour red", "'ads': unknown key 'colour'"},
      {"ads families full-screen-pacing", "'ads' expects families KEY VALUE"},
      {"ads families full-screen-pacing maybe",
       "'ads families': 'maybe' is not a valid full-screen-pacing (expected yes or no)"},
      {"ads families full-screen-gap -3",
       "'ads families': '-3' is not a valid full-screen-gap (expected seconds, 0 or more)"},
      {"ads families colour red", "'ads families': unknown key 'colour'"},
      {"ads call MobAdsNetwork.Explode", "'ads call': unknown ad operation 'MobAdsNetwork.Explode'"},
      {"ads close now", "'ads close' takes no arguments"},
      {"ads random 0", "'ads random': '0' is not a number of rounds from 1 to 1000000"},
      {"ads random 5 x", "'ads random': 'x' is not a whole number seed"},
  };
  for (const Case& c : cases) {
    auto parsed = parse("wait 1\n" + c.line + "\n", "a.script");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.line;
    EXPECT_EQ(std::get<std::string>(parsed), "a.script:2: " + c.error);
  }
}

}  // namespace
