/*
 * Paints solids and lines seen from above as flat triangles and discs, relying on draw order
 * alone: whatever is drawn later covers what came before. The entry function clears the target,
 * builds one painter for the frame, sorts the solids by the height of their tops and then adds the
 * lines. The painter fixes its aspect and pixel scale when built, and its shapes share one
 * projection from world points to pixels. Ball radii and line widths use the vertical scale.
 */
#include "platform/gfx/internal/top_down_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/render_system.h"
#include "platform/shape_renderer3d.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace platform::gfx {
namespace {

Color shade(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

class TopDownPainter {
 public:
  // Needs an orthographicSize above zero, which drawTopDown checks first, because the scale
  // divides by it. A target 720 pixels high with size 5 gives 720 / 10 = 72 pixels per unit.
  TopDownPainter(const Camera& camera, Renderer& target)
      : camera_(camera),
        target_(target),
        width_(float(std::max(target.width(), 1))),
        height_(float(std::max(target.height(), 1))),
        aspect_(camera.hasAspectOverride() ? camera.aspect() : width_ / height_),
        pixelsPerUnit_(height_ / (2 * camera.orthographicSize)) {}

  Vec2 toPixel(const Vec3& world) const {
    const Vec3 v = camera_.worldToViewportPoint(world, aspect_);
    return {v.x * width_, (1 - v.y) * height_};
  }

  void solid(const ShapeRenderer3D& s) {
    if (s.solid == Solid3D::Sphere)
      sphere(s);
    else
      box(s);
  }

  // Turns the polyline into one quad per segment, with width and colour blended by distance along
  // the line in pixels. Points at pixel x 0, 30 and 100 get t of 0, 0.3 and 1, so widths from 0.2
  // to 0.4 give 0.26 at the middle point.
  void line(const LineRenderer& l) {
    const std::vector<Vec3> points = l.worldPositions();
    if (points.size() < 2) return;
    std::vector<Vec2> px;
    std::vector<float> along{0};
    for (const Vec3& p : points) px.push_back(toPixel(p));
    for (size_t i = 1; i < px.size(); ++i) along.push_back(along.back() + glm::length(px[i] - px[i - 1]));
    const float total = along.back() > 0 ? along.back() : 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (size_t i = 0; i + 1 < px.size(); ++i) {
      const Vec2 d = px[i + 1] - px[i];
      const float length = glm::length(d);
      // Coinciding points give no direction to take a normal from, so the segment is dropped; the
      // negated test drops a NaN length too.
      if (!(length > 0)) continue;
      const Vec2 normal = Vec2(-d.y, d.x) / length;
      const int base = static_cast<int>(vertices.size());
      for (size_t end : {i, i + 1}) {
        const float t = along[end] / total;
        const float half = 0.5f * pixelsPerUnit_ * (l.startWidth + (l.endWidth - l.startWidth) * t);
        const Color c = lerp(l.startColor, l.endColor, t);
        vertices.push_back({px[end] + normal * half, c});
        vertices.push_back({px[end] - normal * half, c});
      }
      indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
    if (!indices.empty()) target_.drawTriangles(vertices, indices);
  }

 private:
  void sphere(const ShapeRenderer3D& s) {
    const float r = s.worldRadius() * pixelsPerUnit_;
    if (!(r > 0.25f) || s.color.a <= 0) return;
    const Vec2 c = toPixel(s.worldCenter());
    if (c.x + r < 0 || c.y + r < 0 || c.x - r > width_ || c.y - r > height_) return;
    // A soft shadow down and right of the ball, then the ball lit from the top left.
    target_.drawDisc(c + Vec2(0.18f, 0.22f) * r, 2.1f * r, {0, 0, 0, 0.28f * s.color.a});
    target_.drawDisc(c, 2 * r, shade(s.color, 0.55f));
    const Vec2 hub = c + Vec2(-0.35f, -0.38f) * r;
    std::vector<Vertex> fan{{hub, lerp(s.color, Color::white(), 0.45f)}};
    std::vector<int> indices;
    constexpr int kSegments = 40;
    // Runs one step past the last segment to repeat the first rim point, which closes the fan: 42
    // vertices, 40 triangles. Vertex 0 is the hub, so step i has just added vertex i + 1.
    for (int i = 0; i <= kSegments; ++i) {
      const float a = 6.2831853f * float(i) / kSegments;
      fan.push_back({c + Vec2(std::cos(a), std::sin(a)) * (0.93f * r), shade(s.color, 0.72f)});
      if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    target_.drawTriangles(fan, indices);
    target_.drawDisc(hub, 0.42f * r, {1, 1, 1, 0.55f * s.color.a});
  }

  void box(const ShapeRenderer3D& s) {
    if (s.color.a <= 0) return;
    const Transform& t = s.transform();
    const Vec3 half = s.size * 0.5f;
    auto topFace = [&](float inset, Color color) {
      const float ix = std::max(half.x - inset, 0.0f), iz = std::max(half.z - inset, 0.0f);
      const Vec3 corners[4] = {{-ix, half.y, -iz}, {ix, half.y, -iz}, {ix, half.y, iz}, {-ix, half.y, iz}};
      std::vector<Vertex> v;
      for (const Vec3& k : corners) v.push_back({toPixel(t.transformPoint(s.center + k)), color});
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      target_.drawTriangles(v, indices);
    };
    // The rim reads as the box's sides seen from above.
    const float rim = std::min({half.x, half.z, 0.06f});
    // A box with half.x 0.04 gets a rim of 0.04, so its inner face shrinks to no width and just
    // the darker colour shows.
    topFace(0, shade(s.color, 0.7f));
    topFace(rim, s.color);
  }

  const Camera& camera_;
  Renderer& target_;
  float width_, height_, aspect_, pixelsPerUnit_;
};

}  // namespace

void drawTopDown(World& world, const Camera& camera, Renderer& target) {
  target.clear(camera.backgroundColor);
  if (!(camera.orthographicSize > 0)) return;
  TopDownPainter painter(camera, target);
  std::vector<ShapeRenderer3D*> solids = world.findObjectsOfType<ShapeRenderer3D>();
  std::erase_if(solids, [](const ShapeRenderer3D* s) { return !s->isActiveAndEnabled(); });
  std::vector<std::pair<float, ShapeRenderer3D*>> ordered;
  for (ShapeRenderer3D* s : solids) ordered.emplace_back(s->top(), s);
  // Compares heights and not the pointers, so solids with equal tops keep the order they were
  // found in.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [top, s] : ordered) painter.solid(*s);
  for (const DrawItem& item : world.render().drawList())
    if (item.kind == RenderKind::Line) painter.line(item.line());
}

}  // namespace platform::gfx
