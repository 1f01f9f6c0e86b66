#pragma once
// TextCache: texts laid out and rendered by SDL2_ttf in DejaVu Sans (regular and bold) into
// textures of one SDL renderer. Each laid-out text (string, size, style, wrap width) is kept as
// white lines of anti-aliased glyphs and tinted when drawn, so colour and alpha tweens never render
// again; entries leave least recently used first beyond a byte budget.
//
// Fonts are read on the first text that needs them. A font file that cannot be loaded is logged
// once per process ("text: cannot load font <file>: <reason>; texts are not drawn") and its texts
// are skipped; nothing else fails.
//
// Owned by the SdlRenderer that owns the SDL renderer; must be destroyed before that SDL renderer.
#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gfx/internal/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform::gfx {

// Where fonts-dejavu-core puts its files.
std::filesystem::path systemFontDir();

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::filesystem::path fontDir, std::size_t budgetBytes = 16u << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  void draw(const TextBlit& text);

  std::size_t bytes() const { return bytes_; }

 private:
  struct Line {
    SDL_Texture* texture = nullptr;  // null for an empty line
    int width = 0, height = 0;
  };
  struct Entry {
    std::string key;
    std::vector<Line> lines;
    int lineSkip = 0;
    std::size_t bytes = 0;
  };
  struct Face {
    std::vector<char> file;  // the font file; TTF reads glyphs from it lazily
    std::unordered_map<int, TTF_Font*> sizes;
    bool failed = false;
  };

  TTF_Font* font(bool bold, int pixelSize);
  const Entry* entry(const TextBlit& text);
  Entry render(TTF_Font* font, const TextBlit& text, std::string key);
  std::vector<std::string> wrap(TTF_Font* font, std::string_view text, int width) const;
  void release(Entry& e);

  SDL_Renderer* renderer_;
  std::filesystem::path fontDir_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  bool ttfStarted_ = false;
  Face faces_[2];         // regular, bold
  std::list<Entry> lru_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform::gfx
