// Headless frame of 1,000 sprites on SDL's software renderer: the engine's whole path (draw list,
// sorting, geometry, raster cache lookups, blits) against a bare SDL loop blitting the same
// pre-rasterised texture to the same 1,000 rectangles. Counter "ratio" = engine / bare (goal <= 1.5).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/camera.h"
#include "platform/gfx/internal/headless_target.h"
#include "platform/gfx/internal/world_painter.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

using namespace platform;

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 1000;

void BM_ThousandSpritesEngineVersusBareSdl(benchmark::State& state) {
  World w;
  GameObject& cam = w.createObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  const Camera& camera = cam.addComponent<Camera>();
  Random rnd(7);
  for (int i = 0; i < kSprites; ++i) {
    GameObject& o = w.createObject("ball");
    o.transform().setPosition({rnd.range(-8.0f, 8.0f), rnd.range(-4.5f, 4.5f), 0});
    auto& r = o.addComponent<SpriteRenderer>(Sprite{"sample/ball", {0.8f, 0.8f}});
    r.sortingOrder = rnd.range(0, 10);
  }
  gfx::HeadlessTarget target(kWidth, kHeight);
  gfx::SdlRenderer& renderer = target.renderer();

  // The bare loop draws the engine's own texture at the rectangles the engine computes.
  const gfx::FrameView view = gfx::FrameView::of(camera, kWidth, kHeight);
  const int size = static_cast<int>(std::lround(0.8f * view.pixelsPerUnitY));
  SDL_Texture* texture = renderer.cache().sprite("sample/ball", size, size).texture;
  std::vector<SDL_Rect> rects;
  for (const DrawItem& item : w.render().drawList()) {
    const Vec2 p = view.toPixel(Vec2(item.sprite().transform().position()));
    rects.push_back({static_cast<int>(std::lround(p.x - size / 2.0f)),
                     static_cast<int>(std::lround(p.y - size / 2.0f)), size, size});
  }
  SDL_Renderer* sdl = renderer.sdl();

  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    gfx::drawWorld(w, renderer);
    renderer.flush();
    const auto t1 = Clock::now();
    SDL_SetRenderDrawColor(sdl, 48, 76, 120, 255);
    SDL_RenderClear(sdl);
    for (const SDL_Rect& r : rects) SDL_RenderCopy(sdl, texture, nullptr, &r);
    SDL_RenderFlush(sdl);
    const auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["bare_sdl_ms"] = bareSeconds / n * 1e3;
  state.counters["ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(BM_ThousandSpritesEngineVersusBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
