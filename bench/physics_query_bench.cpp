// 2D physics queries over 1,000 box and circle colliders: Physics2D::overlapCircleAll against the
// same query written by hand on the raw Box2D world (QueryAABB + b2TestOverlap), timed in one run
// over the same points. Counter "ratio" is ours / raw; the goal is at most 1.3.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/world.h"

namespace {
using namespace platform;

constexpr int kColliders = 1000;
constexpr int kQueries = 1000;
constexpr float kRadius = 1.0f;  // a touch is 0.1; drops use a quarter of an item's width

struct Scene {
  World world;
  std::vector<Vec2> points;
  std::vector<GameObject*> objects;

  Scene() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-50, 50), size(0.3f, 2.0f), turn(0, 360);
    for (int i = 0; i < kColliders; ++i) {
      GameObject& o = world.createObject(std::to_string(i));
      o.transform().setPosition({pos(rng), pos(rng), 0});
      o.transform().setRotation(quatFromZDegrees(turn(rng)));
      if (i % 2)
        o.addComponent<BoxCollider2D>().setSize({size(rng), size(rng)});
      else
        o.addComponent<CircleCollider2D>().setRadius(size(rng) * 0.5f);
      objects.push_back(&o);
    }
    for (int i = 0; i < kQueries; ++i) points.push_back({pos(rng), pos(rng)});
    world.physics2d().syncTransforms();
  }
};

std::vector<Collider2D*> rawOverlapCircleAll(b2World& world, Vec2 center, float radius) {
  struct Query final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform identity;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
        hits.push_back(reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
      return true;
    }
  } query;
  query.circle.m_p.Set(center.x, center.y);
  query.circle.m_radius = radius;
  query.identity.SetIdentity();
  b2AABB box;
  query.circle.ComputeAABB(&box, query.identity, 0);
  world.QueryAABB(&query, box);
  return std::move(query.hits);
}

void BM_OverlapCircleAll_OursVsRaw(benchmark::State& state) {
  Scene scene;
  Physics2D& physics = scene.world.physics2d();
  b2World& raw = physics.box2dWorld();
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, hand{};
  double oursHits = 0, handHits = 0;
  auto runOurs = [&] {
    const auto t0 = Clock::now();
    for (Vec2 p : scene.points) {
      std::vector<Collider2D*> hits = physics.overlapCircleAll(p, kRadius);
      oursHits += static_cast<double>(hits.size());
      benchmark::DoNotOptimize(hits.data());
    }
    ours += Clock::now() - t0;
  };
  auto runRaw = [&] {
    const auto t0 = Clock::now();
    for (Vec2 p : scene.points) {
      std::vector<Collider2D*> hits = rawOverlapCircleAll(raw, p, kRadius);
      handHits += static_cast<double>(hits.size());
      benchmark::DoNotOptimize(hits.data());
    }
    hand += Clock::now() - t0;
  };
  bool oursFirst = true;
  for (auto _ : state) {
    // Alternate which goes first so that neither always meets warm caches.
    if (oursFirst) {
      runOurs();
      runRaw();
    } else {
      runRaw();
      runOurs();
    }
    oursFirst = !oursFirst;
  }
  const double queries = static_cast<double>(state.iterations()) * kQueries;
  state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(ours).count() / queries;
  state.counters["raw_ns"] = std::chrono::duration<double, std::nano>(hand).count() / queries;
  state.counters["ratio"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(hand);
  // The raw test counts Box2D's polygon skin as overlap, ours does not: a few more raw hits.
  state.counters["ours_hits"] = oursHits / queries;
  state.counters["raw_hits"] = handHits / queries;
}
BENCHMARK(BM_OverlapCircleAll_OursVsRaw)->Unit(benchmark::kMillisecond);

// A query right after one object moved: the sync walks every collider once.
void BM_OverlapCircleAll_AfterAMove(benchmark::State& state) {
  Scene scene;
  Physics2D& physics = scene.world.physics2d();
  Transform& moving = scene.objects.front()->transform();
  size_t i = 0;
  for (auto _ : state) {
    moving.setPosition({scene.points[i % kQueries], 0});
    benchmark::DoNotOptimize(physics.overlapCircleAll(scene.points[(i + 1) % kQueries], kRadius).data());
    ++i;
  }
}
BENCHMARK(BM_OverlapCircleAll_AfterAMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
