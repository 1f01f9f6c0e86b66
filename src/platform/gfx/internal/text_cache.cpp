/*
 * Draws wrapped text from cached line textures, one entry per combination of text, size, weight
 * and wrap width. draw() gets an entry from entry(), which on a miss opens the font through
 * font(), splits the text with wrap() and renders each line in white. Colour and alignment are
 * applied only while drawing, so the same entry serves them all. Entries sit in lru_ with the most
 * recent first, and index_ maps keys to its nodes, so both must be updated together.
 */
#include "platform/gfx/internal/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/asset_problems.h"
#include "platform/global_reset.h"
#include "platform/log.h"

namespace platform::gfx {
namespace {

// Indexed by weight, regular then bold, in the same order as faces_.
constexpr const char* kFontFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
constexpr int kMaxPixelSize = 1024;

// Font files already reported missing: once per process, not once per renderer (every
// screenshot has a renderer of its own).
std::set<std::string>& reportedFonts() {
  static std::set<std::string> reported;
  return reported;
}
// The callback empties the set, after which a font that still fails is reported again.
const globals::ResetRegistration resetReported([] { reportedFonts().clear(); });

void reportFont(const std::filesystem::path& file, const std::string& reason) {
  // insert() tells whether the path was new, so a second report of the same file ends here.
  if (!reportedFonts().insert(file.string()).second) return;
  log::error("text: cannot load font " + file.string() + ": " + reason + "; texts are not drawn");
  assets::reportBroken();
}

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int textWidth(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  // A string that cannot be measured counts as width 0, so wrap() treats it as fitting.
  return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

std::filesystem::path systemFontDir() {
  return "/usr/share/fonts/truetype/dejavu";
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontDir, std::size_t budgetBytes)
    : renderer_(renderer), fontDir_(std::move(fontDir)), budget_(budgetBytes) {}

TextCache::~TextCache() {
  // Order matters: fonts are closed before SDL_ttf shuts down, and while the file bytes they read
  // from still exist.
  for (Entry& e : lru_) release(e);
  for (Face& f : faces_)
    for (auto& [size, font] : f.sizes) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

// Opens each size of a face once and keeps it. The first failure, at whatever size, marks the face
// as failed, and later requests for it return null without touching the disk.
TTF_Font* TextCache::font(bool bold, int pixelSize) {
  Face& face = faces_[bold ? 1 : 0];
  if (face.failed) return nullptr;
  if (auto it = face.sizes.find(pixelSize); it != face.sizes.end()) return it->second;
  const std::filesystem::path file = fontDir_ / kFontFiles[bold ? 1 : 0];
  auto fail = [&](const std::string& reason) -> TTF_Font* {
    face.failed = true;
    reportFont(file, reason);
    return nullptr;
  };
  // SDL_ttf is started only when a font is first needed, and the flag makes the destructor quit it
  // only if that succeeded.
  if (!ttfStarted_) {
    if (TTF_Init() != 0) return fail(TTF_GetError());
    ttfStarted_ = true;
  }
  if (face.file.empty()) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("no such readable file");
    face.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face.file.empty()) return fail("the file is empty");
  }
  // SDL does not copy this memory, and fonts read from it for as long as they are open. The bytes
  // are therefore shared by all sizes of the face and must not change afterwards.
  SDL_RWops* rw = SDL_RWFromConstMem(face.file.data(), static_cast<int>(face.file.size()));
  // The argument 1 hands the stream to SDL_ttf, which closes it even when opening fails.
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!f) return fail(TTF_GetError());
  face.sizes.emplace(pixelSize, f);
  return f;
}

// If "aa bb" fits but "aa bb cc" does not, the cut moves from the first blank to the second,
// giving the lines "aa bb" and "cc". A width of 0 or less turns wrapping off.
std::vector<std::string> TextCache::wrap(TTF_Font* font, std::string_view text, int width) const {
  std::vector<std::string> lines;
  size_t paragraphStart = 0;
  while (true) {
    const size_t nl = text.find('\n', paragraphStart);
    const std::string_view p =
        text.substr(paragraphStart, nl == std::string_view::npos ? nl : nl - paragraphStart);
    // Greedy: break at the last blank that keeps the line within the width, else at the first one.
    size_t start = 0;
    // The comparison includes the end, so an empty paragraph still yields one empty line: "a\n\nb"
    // gives three.
    while (start <= p.size()) {
      const std::string rest(p.substr(start));
      if (width <= 0 || textWidth(font, rest) <= width) {
        lines.push_back(rest);
        break;
      }
      size_t cut = std::string_view::npos;
      // Searching from start + 1 puts the cut past the first character, so each round makes
      // progress. The first blank is accepted unmeasured, which lets an overlong word stand alone.
      for (size_t s = p.find(' ', start + 1); s != std::string_view::npos; s = p.find(' ', s + 1)) {
        if (cut != std::string_view::npos && textWidth(font, std::string(p.substr(start, s - start))) > width)
          break;
        cut = s;
      }
      if (cut == std::string_view::npos) {
        lines.push_back(rest);
        break;
      }
      lines.emplace_back(p.substr(start, cut - start));
      // Skips the blank at the break, so it appears on neither line.
      start = cut + 1;
    }
    if (nl == std::string_view::npos) break;
    paragraphStart = nl + 1;
  }
  return lines;
}

TextCache::Entry TextCache::render(TTF_Font* font, const TextBlit& text, std::string key) {
  Entry e;
  e.key = std::move(key);
  e.lineSkip = TTF_FontLineSkip(font);
  for (const std::string& s : wrap(font, text.text, text.rect.w)) {
    Line line;
    line.height = e.lineSkip;
    // An empty line gets no texture but is still stored, so it takes up its row when drawn.
    if (SDL_Surface* surface =
            s.empty() ? nullptr : TTF_RenderUTF8_Blended(font, s.c_str(), {255, 255, 255, 255})) {
      line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      if (line.texture) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        line.width = surface->w;
        line.height = surface->h;
        e.bytes += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
      }
      SDL_FreeSurface(surface);
    }
    e.lines.push_back(line);
  }
  return e;
}

// Subtracts the entry's bytes from the total, so it is meant for entries that entry() has already
// counted.
void TextCache::release(Entry& e) {
  for (Line& l : e.lines)
    if (l.texture) SDL_DestroyTexture(l.texture);
  e.lines.clear();
  bytes_ -= e.bytes;
  e.bytes = 0;
}

const TextCache::Entry* TextCache::entry(const TextBlit& text) {
  // The fixed fields first, the text last: no text can make two keys alike.
  std::string key =
      std::to_string(text.pixelSize) + (text.bold ? "b" : "r") + std::to_string(text.rect.w) + ":";
  key += text.text;
  if (auto it = index_.find(key); it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return &*it->second;
  }
  TTF_Font* f = font(text.bold, text.pixelSize);
  if (!f) return nullptr;
  // The entry keeps its own copy of the key, which eviction needs to find the matching index_
  // element.
  lru_.push_front(render(f, text, key));
  index_.emplace(std::move(key), lru_.begin());
  bytes_ += lru_.front().bytes;
  // Keep at least the entry just made, whatever its size.
  while (bytes_ > budget_ && lru_.size() > 1) {
    // The index goes first, while the entry that holds the key still exists.
    index_.erase(lru_.back().key);
    release(lru_.back());
    lru_.pop_back();
  }
  return &lru_.front();
}

void TextCache::draw(const TextBlit& text) {
  if (text.text.empty() || text.color.a <= 0 || text.pixelSize < 1 || text.pixelSize > kMaxPixelSize) return;
  const Entry* e = entry(text);
  if (!e) return;
  const int total = e->lineSkip * static_cast<int>(e->lines.size());
  // Three lines of 17 make 51, so in a height of 100 with alignY 0.5 the block starts 24.5 below
  // the top. A block taller than the rectangle gives a negative offset and rises above it.
  float y = float(text.rect.y) + float(text.rect.h - total) * text.alignY;
  for (const Line& line : e->lines) {
    if (line.texture) {
      SDL_SetTextureColorMod(line.texture, byte(text.color.r), byte(text.color.g), byte(text.color.b));
      SDL_SetTextureAlphaMod(line.texture, byte(text.color.a));
      const SDL_Rect dst{
          static_cast<int>(std::lround(float(text.rect.x) + float(text.rect.w - line.width) * text.alignX)),
          static_cast<int>(std::lround(y)), line.width, line.height};
      SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
    }
    // Advances for empty lines too. The fraction is kept in y and rounded per line, so rounding
    // errors do not add up.
    y += float(e->lineSkip);
  }
}

}  // namespace platform::gfx
