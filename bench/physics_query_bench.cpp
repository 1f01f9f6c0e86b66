// 2D physics queries over 1,000 box and circle colliders against the same queries written by hand
// on the raw Box2D world, timed in one run over the same points: overlapCircleAll (QueryAABB +
// b2TestOverlap), the nearest ray (Box2D's closest-hit cast) and all hits of a ray (every hit,
// sorted). Counter "ratio" is ours / raw; the goal is at most 1.3. The *_AfterAMove figures time
// a query with and without one object moved since the last sync.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

// Times ours(p) and raw(p) over the scene's points, alternating which goes first so that neither
// always meets warm caches; each returns how many hits it found.
template <class Ours, class Raw>
void compare(benchmark::State& state, const Scene& scene, Ours ours, Raw raw) {
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, rawTime{};
  double oursHits = 0, rawHits = 0;
  auto run = [&](auto& query, Clock::duration& time, double& found) {
    const auto t0 = Clock::now();
    for (size_t i = 0; i < scene.points.size(); ++i) found += static_cast<double>(query(i));
    time += Clock::now() - t0;
  };
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst) {
      run(ours, oursTime, oursHits);
      run(raw, rawTime, rawHits);
    } else {
      run(raw, rawTime, rawHits);
      run(ours, oursTime, oursHits);
    }
    oursFirst = !oursFirst;
  }
  const double queries = static_cast<double>(state.iterations()) * static_cast<double>(scene.points.size());
  state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(oursTime).count() / queries;
  state.counters["raw_ns"] = std::chrono::duration<double, std::nano>(rawTime).count() / queries;
  state.counters["ratio"] = std::chrono::duration<double>(oursTime) / std::chrono::duration<double>(rawTime);
  state.counters["ours_hits"] = oursHits / queries;
  state.counters["raw_hits"] = rawHits / queries;
}

void BM_OverlapCircleAll_OursVsRaw(benchmark::State& state) {
  Scene scene;
  Physics2D& physics = scene.world.physics2d();
  b2World& raw = physics.box2dWorld();
  // The raw test counts Box2D's polygon skin as overlap, ours does not: a few more raw hits.
  compare(
      state, scene,
      [&](size_t i) {
        std::vector<Collider2D*> hits = physics.overlapCircleAll(scene.points[i], kRadius);
        benchmark::DoNotOptimize(hits.data());
        return hits.size();
      },
      [&](size_t i) {
        std::vector<Collider2D*> hits = rawOverlapCircleAll(raw, scene.points[i], kRadius);
        benchmark::DoNotOptimize(hits.data());
        return hits.size();
      });
}
BENCHMARK(BM_OverlapCircleAll_OursVsRaw)->Unit(benchmark::kMillisecond);

// Rays from each point in a direction of its own, of length state.range(0).
Vec2 directionOf(size_t i) {
  const float angle = static_cast<float>(i) * 2.399963f;  // golden angle: well spread
  return {std::cos(angle), std::sin(angle)};
}

// Box2D's closest-hit ray cast written by hand: clip at every hit.
struct RawClosest final : b2RayCastCallback {
  Collider2D* hit = nullptr;
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    hit = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    return fraction;
  }
};

// Every hit, sorted by distance.
struct RawAll final : b2RayCastCallback {
  std::vector<std::pair<float, Collider2D*>> hits;
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    hits.emplace_back(fraction, reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
    return 1;
  }
};

// Rays of length state.range(0): ours(physics, from, direction, length) against
// raw(box2d world, from, to), each returning its number of hits.
template <class Ours, class Raw>
void compareRays(benchmark::State& state, Ours ours, Raw raw) {
  Scene scene;
  Physics2D& physics = scene.world.physics2d();
  b2World& world = physics.box2dWorld();
  const float length = static_cast<float>(state.range(0));
  compare(
      state, scene, [&](size_t i) { return ours(physics, scene.points[i], directionOf(i), length); },
      [&](size_t i) {
        const Vec2 from = scene.points[i], to = from + directionOf(i) * length;
        return raw(world, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
      });
}

void BM_Raycast_OursVsRawClosest(benchmark::State& state) {
  compareRays(
      state,
      [](Physics2D& physics, Vec2 from, Vec2 direction, float length) {
        const RaycastHit2D hit = physics.raycast(from, direction, length);
        benchmark::DoNotOptimize(hit.collider);
        return hit ? 1 : 0;
      },
      [](b2World& world, b2Vec2 from, b2Vec2 to) {
        RawClosest cast;
        world.RayCast(&cast, from, to);
        benchmark::DoNotOptimize(cast.hit);
        return cast.hit ? 1 : 0;
      });
}
BENCHMARK(BM_Raycast_OursVsRawClosest)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RaycastAll_OursVsRawAll(benchmark::State& state) {
  compareRays(
      state,
      [](Physics2D& physics, Vec2 from, Vec2 direction, float length) {
        std::vector<RaycastHit2D> hits = physics.raycastAll(from, direction, length);
        benchmark::DoNotOptimize(hits.data());
        return hits.size();
      },
      [](b2World& world, b2Vec2 from, b2Vec2 to) {
        RawAll cast;
        world.RayCast(&cast, from, to);
        std::sort(cast.hits.begin(), cast.hits.end());
        benchmark::DoNotOptimize(cast.hits.data());
        return cast.hits.size();
      });
}
BENCHMARK(BM_RaycastAll_OursVsRawAll)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The same queries right after one object moved (as in a frame that runs no physics step), and
// with nothing moved, for the cost of the sync that a move leaves to the query.
template <class Query>
void afterAMove(benchmark::State& state, Query query) {
  Scene scene;
  Transform& moving = scene.objects.front()->transform();
  const bool move = state.range(0) != 0;
  size_t i = 0;
  for (auto _ : state) {
    if (move) moving.setPosition({scene.points[i % kQueries], 0});
    query(scene, (i + 1) % kQueries);
    ++i;
  }
}

void BM_OverlapCircleAll_AfterAMove(benchmark::State& state) {
  afterAMove(state, [](Scene& scene, size_t i) {
    benchmark::DoNotOptimize(scene.world.physics2d().overlapCircleAll(scene.points[i], kRadius).data());
  });
}
BENCHMARK(BM_OverlapCircleAll_AfterAMove)->ArgName("moved")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Raycast_AfterAMove(benchmark::State& state) {
  afterAMove(state, [](Scene& scene, size_t i) {
    benchmark::DoNotOptimize(scene.world.physics2d().raycast(scene.points[i], directionOf(i), 10).collider);
  });
}
BENCHMARK(BM_Raycast_AfterAMove)->ArgName("moved")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
