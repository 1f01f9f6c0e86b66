// The layers of src/ as the build keeps them: every include between src/ folders follows the
// allowed edges below, the libraries under the engine are included by the engine alone, and the
// engine's internals are seen only by the engine and its own tests, fuzz harnesses and benchmarks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The allowed edges, in one place: each folder of src/ may include itself and the folders to its
// left, never one to its right. ui holds the shared UI blocks and the grown-up check, low enough for
// the ads (and everything above them) to use.
constexpr std::array<std::string_view, 10> kLayers = {"platform", "core",      "world", "activities", "ui",
                                                      "ads",      "minigames", "shell", "scenes",     "app"};

// Headers of the libraries under the engine (glm is part of the engine's face and allowed).
const std::regex kLibraryInclude(
    R"(^\s*#\s*include\s*<(SDL[^>]*|box2d/[^>]*|bullet/[^>]*|Bullet[^>]*|btBullet[^>]*|LinearMath/[^>]*|sqlite3[^>]*|librsvg[^>]*|cairo[^>]*|glib[^>]*)>)");
const std::regex kProjectInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");

struct Include {
  std::string file;  // relative to the source root
  int line;
  std::string target;  // as written
  bool library;
};

std::vector<Include> includesOf(const fs::path& root, const fs::path& file) {
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  std::smatch m;
  for (int line = 1; std::getline(in, text); ++line) {
    if (std::regex_search(text, m, kLibraryInclude))
      found.push_back({fs::relative(file, root).string(), line, m[1], true});
    else if (std::regex_search(text, m, kProjectInclude))
      found.push_back({fs::relative(file, root).string(), line, m[1], false});
  }
  return found;
}

// Every include of the .h and .cpp files below `folder` of the source root.
std::vector<Include> includesBelow(const fs::path& root, const std::string& folder) {
  std::vector<Include> found;
  if (!fs::exists(root / folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    auto more = includesOf(root, entry.path());
    found.insert(found.end(), more.begin(), more.end());
  }
  std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  return found;
}

// The layer a path below src/ (or an include written from src/) belongs to, or -1.
int layerOf(std::string_view path) {
  const std::string_view top = path.substr(0, path.find('/'));
  for (std::size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == top) return static_cast<int>(i);
  return -1;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool isInternal(std::string_view include) {
  return startsWith(include, "platform/") && include.find("/internal/") != std::string_view::npos;
}

std::string where(const Include& i) {
  return i.file + ":" + std::to_string(i.line) + ": " + i.target;
}

// What a file of `folder` (relative to the source root) may not include: a message, or "".
std::string fault(const Include& i) {
  const bool inSrc = startsWith(i.file, "src/");
  // The fuzz harnesses drive engine parsers (and the SVG loading behind the renderer) directly.
  const bool engineSide = startsWith(i.file, "src/platform/") || startsWith(i.file, "tests/platform/") ||
                          startsWith(i.file, "tests/fuzz/") || startsWith(i.file, "bench/");
  if (i.library) return engineSide ? "" : "library header outside the engine: " + where(i);
  if (isInternal(i.target) && !engineSide) return "engine internal outside the engine: " + where(i);
  if (!inSrc) return "";
  const int from = layerOf(std::string_view(i.file).substr(4));
  if (from < 0) return "src/ folder missing from the layer table: " + i.file;
  const int to = layerOf(i.target);
  if (to < 0) return i.target.find('/') == std::string::npos ? "" : "include of no known layer: " + where(i);
  if (to > from)
    return "upward include (" + std::string(kLayers[from]) + " -> " + std::string(kLayers[to]) +
           "): " + where(i);
  return "";
}

std::vector<std::string> faultsBelow(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<std::string> faults;
  for (const auto& folder : folders)
    for (const Include& i : includesBelow(root, folder))
      if (std::string f = fault(i); !f.empty()) faults.push_back(f);
  return faults;
}

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(Layers, TheSourceTreeKeepsItsLayers) {
  const fs::path root = PLAYHOUSE_SOURCE_DIR;
  ASSERT_TRUE(fs::exists(root / "src/platform/world.h")) << root;
  for (const auto& entry : fs::directory_iterator(root / "src")) {
    if (!entry.is_directory()) continue;
    EXPECT_GE(layerOf(entry.path().filename().string()), 0)
        << entry.path().filename() << " is not in the layer table";
  }
  const std::vector<std::string> faults = faultsBelow(root, {"src", "samples", "tests", "bench"});
  EXPECT_TRUE(faults.empty()) << [&] {
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
  }();
}

// The check itself, on a small tree with one file per case.
TEST(Layers, EveryKindOfBreachIsFoundAndAllowedEdgesPass) {
  const fs::path root = fs::temp_directory_path() / ("layers-test-" + std::to_string(::getpid()));
  fs::remove_all(root);
  struct Case {
    std::string file;
    std::string text;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"src/world/a.cpp", "#include \"core/game_manager.h\"\n#include \"platform/world.h\"\n", true},
      {"src/ads/b.cpp", "#include \"ui/parental_gate.h\"\n#include <vector>\n#include <glm/glm.hpp>\n", true},
      {"src/platform/c.cpp", "#include <SDL.h>\n#include \"platform/gfx/internal/renderer.h\"\n", true},
      {"tests/platform/d.cpp", "#include <box2d/box2d.h>\n#include \"platform/internal/x.h\"\n", true},
      {"tests/world/e.cpp", "#include \"scenes/room_builder.h\"\n#include \"support/test_world.h\"\n", true},
      {"src/core/f.cpp", "#include \"world/interactable.h\"\n", false},
      {"src/ads/g.cpp", "  #  include \"shell/parental_gate.h\"\n", false},
      {"src/ui/h.cpp", "#include \"scenes/shell_ui.h\"\n", false},
      {"src/world/i.cpp", "#include <box2d/box2d.h>\n", false},
      {"src/shell/j.cpp", "#include <sqlite3.h>\n", false},
      {"src/scenes/k.cpp", "#include \"platform/gfx/internal/renderer.h\"\n", false},
      {"tests/world/l.cpp", "#include <SDL2/SDL.h>\n", false},
      {"src/nowhere/m.cpp", "#include \"platform/world.h\"\n", false},
  };
  for (const Case& c : cases) {
    fs::remove_all(root);
    writeFile(root / c.file, c.text);
    const std::string top = c.file.substr(0, c.file.find('/'));
    const std::vector<std::string> faults = faultsBelow(root, {top});
    EXPECT_EQ(faults.empty(), c.allowed) << c.file << ": " << (faults.empty() ? "" : faults.front());
  }
  fs::remove_all(root);
}

}  // namespace
