/*
 * Answers a request for a sprite or disc at a pixel size with an SDL texture, painting it with
 * cairo only when no raster of that size exists. A name is first resolved to its parsed document
 * by art(), while discs share one built-in art; both then go through lookup(), which searches,
 * makes room, paints and records. The list lru_ holds the rasters and each art keeps iterators
 * into it, so the two must change together, as must the totals bytes_ and sceneBytes_. Room is
 * made in two ways: dropLeftBehind() runs before painting and evictOver() after it.
 */
#include "platform/gfx/internal/raster_cache.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/asset_problems.h"
#include "platform/log.h"

namespace platform::gfx {
namespace {

// Frame colour of the placeholder in 0..255 channels; cairo takes 0..1, hence the divisions by 255
// where it is used.
constexpr Uint8 kOutline[3] = {0x2b, 0x2b, 0x3a};

// Cairo keeps premultiplied alpha; SDL blends straight alpha, so the colours are divided back out.
SDL_Texture* upload(SDL_Renderer* renderer, cairo_surface_t* surface, int width, int height) {
  // Cairo may still hold pending drawing, so it is flushed before the bytes are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed width * 4, so source rows are found through it, while
    // the output rows are packed tightly.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t out = 0;
      if (a == 255) {
        out = p;
      } else if (a > 0) {
        // Divides with rounding: a channel stored as 64 at alpha 128 becomes (64 * 255 + 64) / 128
        // = 128. The min caps a channel that exceeds its alpha. Alpha 0 never gets here, which
        // avoids a division by zero.
        auto un = [&](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        out = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
      }
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = out;
    }
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  // The null travels through rasterise() to lookup(), which then caches nothing.
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void drawPlaceholder(cairo_t* cr, int width, int height) {
  // A quarter of the shorter side, but at least 4 pixels: 100 x 40 gives cells of 10, so 10
  // columns and 4 rows. Cells past the right or bottom edge are cut off by the surface.
  const double cell = std::max(4.0, std::min(width, height) / 4.0);
  for (int j = 0; j * cell < height; ++j) {
    for (int i = 0; i * cell < width; ++i) {
      if ((i + j) % 2)
        cairo_set_source_rgb(cr, 0, 0, 0);
      else
        cairo_set_source_rgb(cr, 1, 0, 1);
      cairo_rectangle(cr, i * cell, j * cell, cell, cell);
      cairo_fill(cr);
    }
  }
  const double line = std::clamp(std::min(width, height) / 40.0, 1.0, 6.0);
  cairo_set_source_rgb(cr, kOutline[0] / 255.0, kOutline[1] / 255.0, kOutline[2] / 255.0);
  cairo_set_line_width(cr, line);
  // Cairo centres a stroke on its path, so the path is inset by half the line width to keep the
  // whole frame inside the image.
  cairo_rectangle(cr, line / 2, line / 2, width - line, height - line);
  cairo_stroke(cr);
}

// True for names that are empty, start at a root or have ".." as a whole path component: "ui/../x"
// is refused, "a..b" is not. The check looks at the text alone and does not touch the disk.
bool leavesFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
  const std::filesystem::path p(name);
  return std::any_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

RasterCache::RasterCache(SDL_Renderer* renderer, std::filesystem::path assetRoot, std::size_t budgetBytes,
                         std::size_t leftBehindBudgetBytes)
    : renderer_(renderer),
      root_(std::move(assetRoot)),
      budget_(budgetBytes),
      leftBehindBudget_(leftBehindBudgetBytes) {
  // This art lives outside arts_ and never passes through load(), so it has no path, handle or
  // view size.
  discArt_.kind = ArtKind::Disc;
}

RasterCache::~RasterCache() {
  // Textures go first, while the arts are still alive, because evict() reaches into the art of
  // each raster.
  evictOver(0);
  for (auto& [name, a] : arts_)
    if (a.handle) g_object_unref(a.handle);
}

// The entry is stored before loading, so a failed name is remembered as a placeholder and its file
// is not tried again. References into an unordered_map survive rehashing, which the art pointers
// held by rasters depend on.
RasterCache::Art& RasterCache::art(std::string_view name) {
  auto it = arts_.find(name);
  if (it != arts_.end()) return it->second;
  Art& a = arts_.emplace(std::string(name), Art{}).first->second;
  load(name, a);
  return a;
}

// Ends in one of two states: kind Svg with a handle and a positive view size, or kind Placeholder
// with no handle.
void RasterCache::load(std::string_view name, Art& a) {
  a.shownPath = "assets/sprites/" + std::string(name) + ".svg";
  auto fail = [&](const std::string& reason) {
    log::error("sprite: cannot load " + a.shownPath + ": " + reason);
    assets::reportBroken();
    a.kind = ArtKind::Placeholder;
  };
  if (leavesFolder(name)) return fail("the name leaves the sprite folder");
  const std::filesystem::path file = root_ / "sprites" / (std::string(name) + ".svg");
  // Said here rather than by librsvg, whose message carries this machine's absolute path.
  std::error_code ec;
  // With the error_code this overload does not throw; a path that cannot be examined counts as a
  // missing file.
  if (!std::filesystem::is_regular_file(file, ec)) return fail("no such file");
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) {
    std::string reason = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return fail(reason);
  }
  gboolean hasW = false, hasH = false, hasBox = false;
  RsvgLength w{}, h{};
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &w, &hasH, &h, &hasBox, &box);
  double pw = 0, ph = 0;
  // The viewBox wins over the width and height attributes: a 24 x 24 box in a document declared 48
  // pixels wide gives 24. Only without a box is the pixel size asked for.
  if (hasBox) {
    pw = box.width;
    ph = box.height;
  } else if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &pw, &ph)) {
    pw = ph = 0;
  }
  // Written as a negated test so that NaN is refused too; rasterise() divides by both values.
  if (!(pw > 0 && ph > 0)) {
    g_object_unref(handle);
    return fail("the document has no size (give it a viewBox)");
  }
  // From here the art owns the handle, and the destructor releases it.
  a.handle = handle;
  a.viewWidth = pw;
  a.viewHeight = ph;
}

SDL_Texture* RasterCache::rasterise(Art& a, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  bool drawn = true;
  switch (a.kind) {
    case ArtKind::Svg: {
      // Each axis has its own scale, which is what stretches the art: a 100 x 50 document at 200 x
      // 200 pixels is scaled by 2 and 4.
      cairo_scale(cr, width / a.viewWidth, height / a.viewHeight);
      const RsvgRectangle viewport{0, 0, a.viewWidth, a.viewHeight};
      GError* error = nullptr;
      drawn = rsvg_handle_render_document(a.handle, cr, &viewport, &error);
      if (!drawn) {
        // A document that parses but cannot be drawn shows the placeholder from now on.
        log::error("sprite: cannot load " + a.shownPath + ": " + (error ? error->message : "cannot draw it"));
        assets::reportBroken();
        a.kind = ArtKind::Placeholder;
      }
      if (error) g_error_free(error);
      break;
    }
    case ArtKind::Placeholder:
      drawPlaceholder(cr, width, height);
      break;
    case ArtKind::Disc:
      cairo_set_source_rgb(cr, 1, 1, 1);
      // The radius comes from the width alone, since disc() asks for equal sides and the size cap
      // keeps them equal.
      cairo_arc(cr, width / 2.0, height / 2.0, width / 2.0, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
  }
  if (!drawn) {
    // Undoes the document's scale, because drawPlaceholder() measures in pixels.
    cairo_identity_matrix(cr);
    drawPlaceholder(cr, width, height);
  }
  cairo_destroy(cr);
  SDL_Texture* t = upload(renderer_, surface, width, height);
  cairo_surface_destroy(surface);
  return t;
}

RasterCache::Texture RasterCache::lookup(Art& a, int width, int height) {
  // Oversized pieces are rasterised at most kMaxSide a side and stretched when drawn.
  const double shrink = std::min(1.0, double(kMaxSide) / std::max(width, height));
  width = std::max(1, static_cast<int>(std::lround(width * shrink)));
  height = std::max(1, static_cast<int>(std::lround(height * shrink)));
  for (auto it : a.rasters) {
    if (it->width == width && it->height == height) {
      // Splicing moves the node without invalidating iterators, so those kept in the art's list
      // stay usable.
      lru_.splice(lru_.begin(), lru_, it);
      // The first use in a new scene moves the raster's bytes from the left-behind share to the
      // scene's share; the stamp stops later uses from counting them again.
      if (it->scene != scene_) {
        it->scene = scene_;
        sceneBytes_ += it->bytes();
      }
      return {it->texture, width, height};
    }
  }
  // Room first: the earlier scenes' art goes before this one's is painted.
  dropLeftBehind();
  SDL_Texture* t = rasterise(a, width, height);
  // A failure is not recorded, so the next request for this size paints again.
  if (!t) return {};
  const Raster raster{&a, width, height, t, scene_};
  // Leaves room for the new raster, which is not in bytes_ yet. With a 96 MiB budget, a 4096 x
  // 4096 raster takes 64 MiB and the others may keep 32. One as big as the whole budget pushes out
  // everything else and is still kept.
  evictOver(budget_ > raster.bytes() ? budget_ - raster.bytes() : 0);
  lru_.push_front(raster);
  a.rasters.push_back(lru_.begin());
  bytes_ += raster.bytes();
  sceneBytes_ += raster.bytes();
  return {t, width, height};
}

// The art's iterator is removed first and the list node last, since the raster is read in between
// and erasing the node invalidates `it`.
void RasterCache::evict(std::list<Raster>::iterator it) {
  std::erase(it->art->rasters, it);
  bytes_ -= it->bytes();
  // Rasters of earlier scenes are not part of sceneBytes_, so subtracting them would make it wrap
  // around.
  if (it->scene == scene_) sceneBytes_ -= it->bytes();
  SDL_DestroyTexture(it->texture);
  lru_.erase(it);
}

void RasterCache::evictOver(std::size_t budget) {
  while (bytes_ > budget && !lru_.empty()) evict(std::prev(lru_.end()));
}

void RasterCache::dropLeftBehind() {
  // From the least recently used end; erasing `at` leaves `it` valid.
  auto it = lru_.end();
  // The difference is what earlier scenes still hold. With 20 MiB of it, a budget of 16 and
  // rasters of 3 MiB each, two evictions bring it to 14 and the walk stops. Rasters of the current
  // scene are stepped over.
  while (bytes_ - sceneBytes_ > leftBehindBudget_ && it != lru_.begin()) {
    const auto at = std::prev(it);
    if (at->scene != scene_)
      evict(at);
    else
      it = at;
  }
}

RasterCache::Texture RasterCache::sprite(std::string_view name, int width, int height) {
  return lookup(art(name), std::max(1, width), std::max(1, height));
}

RasterCache::Texture RasterCache::disc(int diameter) {
  return lookup(discArt_, std::max(1, diameter), std::max(1, diameter));
}

}  // namespace platform::gfx
