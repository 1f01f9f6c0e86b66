#pragma once
// RasterCache: sprite art rasterised into textures of one SDL renderer, once per pixel size.
// SVG files (assets/sprites/<name>.svg) are parsed once with librsvg and drawn with cairo at exactly
// the size asked for, stretched to fill it; discs for particles are drawn the same way. Textures are
// kept in least-recently-used order under a byte budget. After a scene change the rasters the new
// scene has not used are left behind: they go first, least recently used first, whenever the cache
// is about to make a new raster and holds more of them than the left-behind budget, so the cache
// holds what the scene shows plus at most that much of earlier scenes. A missing or broken SVG is logged once
// ("sprite: cannot load assets/sprites/<name>.svg: <reason>") and gets a magenta and black checker
// placeholder of the asked size, so the gap is visible and nothing fails.
//
// Owned by the SdlRenderer that owns the SDL renderer; must be destroyed before that SDL renderer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _RsvgHandle RsvgHandle;

namespace platform::gfx {

class RasterCache {
 public:
  // Rasters never exceed this many pixels a side; bigger pieces are drawn stretched from it.
  static constexpr int kMaxSide = 4096;

  RasterCache(SDL_Renderer* renderer, std::filesystem::path assetRoot, std::size_t budgetBytes = 96u << 20,
              std::size_t leftBehindBudgetBytes = 16u << 20);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;  // owned by the cache; valid until the next lookup
    int width = 0, height = 0;       // may be below the size asked for (kMaxSide)
  };
  // The sprite at width x height pixels (both >= 1), or its placeholder; null texture on SDL failure.
  Texture sprite(std::string_view name, int width, int height);
  // A white disc of the given pixel diameter, to be tinted.
  Texture disc(int diameter);

  // Another scene is shown from now on: what it does not use is left behind.
  void sceneChanged() {
    ++scene_;
    sceneBytes_ = 0;
  }

  std::size_t bytes() const { return bytes_; }
  // Of bytes(), the rasters used since the last scene change.
  std::size_t sceneBytes() const { return sceneBytes_; }
  std::size_t textureCount() const { return lru_.size(); }

 private:
  enum class ArtKind { Svg, Placeholder, Disc };
  struct Art;
  struct Raster {
    Art* art;
    int width, height;
    SDL_Texture* texture;
    std::uint64_t scene;  // scene_ when last used
    std::size_t bytes() const {
      return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
  };
  struct Art {
    ArtKind kind = ArtKind::Svg;
    std::string shownPath;  // as logged: relative to the asset root, the same on every machine
    RsvgHandle* handle = nullptr;
    double viewWidth = 0, viewHeight = 0;  // the document's own coordinate box
    std::vector<std::list<Raster>::iterator> rasters;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Art& art(std::string_view name);
  void load(std::string_view name, Art& art);
  Texture lookup(Art& art, int width, int height);
  SDL_Texture* rasterise(Art& art, int width, int height);
  void evictOver(std::size_t budget);
  void dropLeftBehind();
  void evict(std::list<Raster>::iterator it);

  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  std::size_t budget_;
  std::size_t leftBehindBudget_;
  std::size_t bytes_ = 0;
  std::uint64_t scene_ = 0;
  std::size_t sceneBytes_ = 0;
  std::unordered_map<std::string, Art, NameHash, std::equal_to<>> arts_;
  Art discArt_;            // kind Disc, set by the constructor
  std::list<Raster> lru_;  // most recently used first
};

}  // namespace platform::gfx
