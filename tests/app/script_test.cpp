/*
 * Checks the script parser as a pure step from text to data: no world is run here. A good text
 * yields a Script whose steps hold a typed command and its line number; a bad one yields a single
 * message with file name and line. Tables of cases cover the accepted spellings and the mistakes,
 * and separate tests cover scene names and reading from disk. Durations written in seconds are
 * expected as whole frames at 60 a second.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace s = app::script;

// An empty name marks a point given in pixels.
s::Point px(float x, float y) {
  return {"", {x, y}};
}
// The position stays zero, as the parser leaves it for a named object; the comparison of commands
// would notice any other value.
s::Point obj(std::string name) {
  return {std::move(name), {0, 0}};
}

// On an error the test is marked failed but goes on with an empty Script, so callers must check
// the number of steps before they index into them.
s::Script parseOk(const std::string& text) {
  auto result = s::parse(text, "t.script");
  if (auto* error = std::get_if<std::string>(&result)) ADD_FAILURE() << *error;
  return std::holds_alternative<s::Script>(result) ? std::get<s::Script>(result) : s::Script{};
}

TEST(Script, ParsesEveryCommand) {
  struct Case {
    std::string text;  // parsed after "down 1 1" when the command needs the finger down
    s::Command command;
    // Set for 'move' and 'up', which the parser refuses unless an earlier line put the finger
    // down.
    bool fingerDown = false;
  };
  // Seconds become frames: 0.25 * 60 = 15. 'wait 0' is no frames, but 'move 5 6 0' still takes 1,
  // because the move needs a frame in which to arrive. Left out, a move's time means 1 frame, a
  // drag's 18 (0.3 s) and a random seed 1. Quotes may open before or after the '@' and keep spaces
  // in the name.
  const std::vector<Case> cases = {
      {"wait 1", s::Wait{60}},
      {"wait 0.25", s::Wait{15}},
      {"wait 0", s::Wait{0}},
      {"wait 0.3", s::Wait{18}},
      {"frames 7", s::Wait{7}},
      {"scene Sandbox", s::LoadScene{"Sandbox"}},
      {"down 10 20.5", s::Down{px(10, 20.5f)}},
      {"down -3 1e2", s::Down{px(-3, 100)}},
      {"down @Target", s::Down{obj("Target")}},
      {"down @Room/Table", s::Down{obj("Room/Table")}},
      {"down @\"Main Camera\"", s::Down{obj("Main Camera")}},
      {"down \"@Table (1)\"", s::Down{obj("Table (1)")}},
      {"move 5 6", s::Move{px(5, 6), 1}, true},
      {"move 5 6 0.5", s::Move{px(5, 6), 30}, true},
      {"move 5 6 0", s::Move{px(5, 6), 1}, true},
      {"move @Target 1", s::Move{obj("Target"), 60}, true},
      {"up", s::Up{}, true},
      {"tap 1 2", s::Tap{px(1, 2)}},
      {"tap @Target", s::Tap{obj("Target")}},
      {"drag @A @B", s::Drag{obj("A"), obj("B"), 18}},
      {"drag @A @B 1", s::Drag{obj("A"), obj("B"), 60}},
      {"drag 1 2 3 4", s::Drag{px(1, 2), px(3, 4), 18}},
      {"drag @A 3 4 0.5", s::Drag{obj("A"), px(3, 4), 30}},
      {"drag 1 2 @B", s::Drag{px(1, 2), obj("B"), 18}},
      {"key back", s::KeyBack{}},
      {"net offline", s::Network{false}},
      {"net online", s::Network{true}},
      {"dump", s::Dump{}},
      {"dump @Target", s::Dump{"Target"}},
      {"disable @Door", s::Disable{"Door"}},
      {"screenshot out/a.png", s::Screenshot{"out/a.png"}},
      {"screenshot \"my shots/a b.png\"", s::Screenshot{"my shots/a b.png"}},
      {"random 10000 7", s::RandomTouches{10000, 7}},
      {"random 5", s::RandomTouches{5, 1}},
      {"  \ttap 1 2   # trailing comment", s::Tap{px(1, 2)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    s::Script script = parseOk((c.fingerDown ? "down 1 1\n" : "") + c.text);
    // Has to stop the test when it fails: back() on an empty list of steps is undefined.
    ASSERT_EQ(script.steps.size(), c.fingerDown ? 2u : 1u);
    EXPECT_TRUE(script.steps.back().command == c.command);
    EXPECT_EQ(script.steps.back().line, c.fingerDown ? 2 : 1);
  }
}

TEST(Script, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  s::Script script = parseOk("# scene: Sandbox\n\n   \n# tap 1 2\ntap 3 4\r\nwait 1\n");
  ASSERT_EQ(script.steps.size(), 2u);
  EXPECT_EQ(script.steps[0].line, 5);
  EXPECT_TRUE(script.steps[0].command == s::Command(s::Tap{px(3, 4)}));
  EXPECT_EQ(script.steps[1].line, 6);
  EXPECT_EQ(script.fileName, "t.script");
}

TEST(Script, ReportsTheFirstMistakeWithFileAndLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Commands are matched with their case, so WAIT is unknown. A wrong number of arguments gives
  // the 'expects' message; with the right number, the bad value itself is quoted. The two upper
  // limits agree: 86400 s * 60 = 5184000 frames. Whether the finger is down is followed from line
  // to line while parsing, so a tap during a press is refused before anything plays. An empty
  // quoted file name counts as none.
  const std::vector<Case> cases = {
      {"jump 1", "t.script:1: unknown command 'jump'"},
      {"wait 1\n\nWAIT 1", "t.script:3: unknown command 'WAIT'"},
      {"wait", "t.script:1: 'wait' expects S (seconds)"},
      {"wait 1 2", "t.script:1: 'wait' expects S (seconds)"},
      {"wait abc", "t.script:1: 'wait': 'abc' is not a number of seconds from 0 to 86400"},
      {"wait -1", "t.script:1: 'wait': '-1' is not a number of seconds from 0 to 86400"},
      {"frames 1.5", "t.script:1: 'frames': '1.5' is not a whole number of frames from 0 to 5184000"},
      {"frames", "t.script:1: 'frames' expects N (a whole number of frames)"},
      {"scene", "t.script:1: 'scene' expects NAME"},
      {"down", "t.script:1: 'down' expects X Y or @NAME"},
      {"down 1", "t.script:1: 'down' expects X Y or @NAME"},
      {"down 1 2 3", "t.script:1: 'down' expects X Y or @NAME"},
      {"down @A 2", "t.script:1: 'down' expects X Y or @NAME"},
      {"down x 2", "t.script:1: 'down': 'x' is not a number"},
      {"down 1 nan", "t.script:1: 'down': 'nan' is not a number"},
      {"down @", "t.script:1: 'down': '@' must be followed by an object name"},
      {"down 1 1\ndown 2 2", "t.script:2: 'down': the finger is already down (use 'up' first)"},
      {"down 1 1\ntap 2 2", "t.script:2: 'tap': the finger is already down (use 'up' first)"},
      {"down 1 1\ndrag @A @B", "t.script:2: 'drag': the finger is already down (use 'up' first)"},
      {"move 1 2", "t.script:1: 'move' needs the finger down first (use 'down')"},
      {"down 1 1\nmove 1", "t.script:2: 'move' expects X Y [S] or @NAME [S]"},
      {"down 1 1\nmove @A 1 2", "t.script:2: 'move' expects X Y [S] or @NAME [S]"},
      {"down 1 1\nmove 1 2 3 4", "t.script:2: 'move' expects X Y [S] or @NAME [S]"},
      {"down 1 1\nmove 1 2 -3", "t.script:2: 'move': '-3' is not a number of seconds from 0 to 86400"},
      {"up", "t.script:1: 'up' needs the finger down first (use 'down')"},
      {"down 1 1\nup 1", "t.script:2: 'up' takes no arguments"},
      {"tap", "t.script:1: 'tap' expects X Y or @NAME"},
      {"drag @A", "t.script:1: 'drag' expects @A @B [S] or X1 Y1 X2 Y2 [S]"},
      {"drag 1 2 3", "t.script:1: 'drag' expects @A @B [S] or X1 Y1 X2 Y2 [S]"},
      {"drag @A @B 1 2", "t.script:1: 'drag' expects @A @B [S] or X1 Y1 X2 Y2 [S]"},
      {"key", "t.script:1: 'key' expects back"},
      {"key home", "t.script:1: 'key' expects back"},
      {"net maybe", "t.script:1: 'net' expects online or offline"},
      {"dump Target", "t.script:1: 'dump' expects nothing or @NAME"},
      {"disable", "t.script:1: 'disable' expects @NAME"},
      {"dump @A @B", "t.script:1: 'dump' expects nothing or @NAME"},
      {"tap @\"Main Camera", "t.script:1: unterminated quote"},
      {"screenshot", "t.script:1: 'screenshot' expects FILE"},
      {"random", "t.script:1: 'random' expects N [SEED] (touches, seed)"},
      {"random 0", "t.script:1: 'random': '0' is not a number of touches from 1 to 1000000"},
      {"random 5 x", "t.script:1: 'random': 'x' is not a whole number seed"},
      {"screenshot a.png b.png", "t.script:1: 'screenshot' expects FILE"},
      {"screenshot \"\"", "t.script:1: 'screenshot' expects FILE"},
  };
  for (const Case& c : cases) {
    auto result = s::parse(c.text, "t.script");
    // std::get below would throw on a text that parsed, so this stops the test first and names the
    // case.
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.text;
    EXPECT_EQ(std::get<std::string>(result), c.error);
  }
}

TEST(Script, UnknownSceneListsTheKnownOnes) {
  // The scene name is checked while parsing, not when the step is played.
  auto result = s::parse("wait 1\nscene Nowhere\n", "t.script");
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  const std::string& error = std::get<std::string>(result);
  EXPECT_TRUE(error.starts_with("t.script:2: unknown scene 'Nowhere'; known scenes: ")) << error;
  // Looks for one known scene and not the whole list, so that registering another scene does not
  // break the test.
  EXPECT_NE(error.find("Sandbox"), std::string::npos) << error;
}

TEST(Script, LoadNamesTheFileItCannotRead) {
  auto missing = s::load("no/such/file.script");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  // No line number here, as there is no text yet; the reason is the system's own wording for a
  // missing file.
  EXPECT_EQ(std::get<std::string>(missing),
            "cannot read script 'no/such/file.script': No such file or directory");

  // A folder exists but holds no text, so it needs its own message.
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  auto folder = s::load(dir);
  ASSERT_TRUE(std::holds_alternative<std::string>(folder));
  EXPECT_EQ(std::get<std::string>(folder), "cannot read script '" + dir.string() + "': it is a folder");

  const std::filesystem::path file = dir / "playhouse_script_test_bad.script";
  // The unnamed stream is closed at the end of this statement, so the text is on disk before
  // load() reads it.
  std::ofstream(file) << "wait 1\nteleport\n";
  auto bad = s::load(file);
  // Removed before the checks, so a failing one leaves nothing behind in the shared temporary
  // folder.
  std::filesystem::remove(file);
  ASSERT_TRUE(std::holds_alternative<std::string>(bad));
  // load() passes the path on as the file name, so mistakes inside the file are reported under it.
  EXPECT_EQ(std::get<std::string>(bad), file.string() + ":2: unknown command 'teleport'");
}

}  // namespace
