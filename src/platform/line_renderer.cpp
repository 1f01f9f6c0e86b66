/*
 * Turns a list of points into the vertex pairs of a flat strip and into a bounding box. Both start
 * from worldPositions, so the choice between world and local points is made in one place. The
 * renderer is known to the world's render system from attach to detach, through its slot.
 */
#include "platform/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

void LineRenderer::setPosition(int index, const Vec3& p) {
  if (index < 0 || index >= positionCount()) {
    log::error("line renderer on " + gameObject().name + ": position index " + std::to_string(index) +
               " is out of range (" + std::to_string(positionCount()) + " positions)");
    return;
  }
  positions[static_cast<size_t>(index)] = p;
}

std::vector<Vec3> LineRenderer::worldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vec3> out;
  out.reserve(positions.size());
  for (const Vec3& p : positions) out.push_back(transform().transformPoint(p));
  return out;
}

std::vector<LineRenderer::StripVertex> LineRenderer::strip() const {
  const std::vector<Vec3> pts = worldPositions();
  std::vector<StripVertex> out;
  if (pts.size() < 2) return out;
  std::vector<float> along(pts.size(), 0);
  // Length is measured in x and y only, since the strip is flat; a step in z alone adds nothing.
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::length(Vec2(pts[i] - pts[i - 1]));
  const float total = along.back();
  auto direction = [&](size_t from, size_t to) {
    const Vec2 d(pts[to] - pts[from]);
    const float len = glm::length(d);
    // Points on the same spot give a zero direction instead of a division by zero. The code below
    // reads zero as "no segment on this side".
    return len > 1e-6f ? d / len : Vec2(0, 0);
  };
  out.reserve(pts.size() * 2);
  for (size_t i = 0; i < pts.size(); ++i) {
    // When all points coincide there is no length to divide by, so t follows the index: three
    // points get 0, 0.5 and 1.
    const float t = total > 0 ? along[i] / total : float(i) / float(pts.size() - 1);
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
    const Vec2 in = i > 0 ? direction(i - 1, i) : Vec2(0, 0);
    const Vec2 out_ = i + 1 < pts.size() ? direction(i, i + 1) : Vec2(0, 0);
    Vec2 tangent = in + out_;
    // The two directions cancel out where the line doubles back. One side alone, or the x axis if
    // neither exists, then gives normalize a vector with a length.
    if (glm::length(tangent) < 1e-6f)
      tangent = glm::length(out_) > 0 ? out_ : (glm::length(in) > 0 ? in : Vec2(1, 0));
    tangent = glm::normalize(tangent);
    const Vec2 normal(-tangent.y, tangent.x);
    // Mitre: keep the strip's width perpendicular to both segments at a joint.
    const Vec2 seg = glm::length(out_) > 0 ? out_ : in;
    const float cosHalf = std::abs(glm::dot(normal, Vec2(-seg.y, seg.x)));
    // In a right-angle turn cosHalf is about 0.707, so the vertices sit about 1.41 half widths
    // from the point. The floor of 0.5 stops sharp turns from growing long spikes.
    const float reach = half / std::max(cosHalf, 0.5f);
    const Color own = lerp(startColor, endColor, t);
    const Color c = material ? material->tint(own) : own;
    const Vec2 p(pts[i]);
    out.push_back({p + normal * reach, c});
    out.push_back({p - normal * reach, c});
  }
  return out;
}

Bounds LineRenderer::bounds() const {
  const std::vector<Vec3> pts = worldPositions();
  // The loop below starts from the first point, so a line without points returns early with a box
  // of no size at the object.
  if (pts.empty()) return Bounds{transform().position(), Vec3(0)};
  Vec3 mn = pts[0], mx = pts[0];
  for (const Vec3& p : pts) {
    mn = glm::min(mn, p);
    mx = glm::max(mx, p);
  }
  const float pad = std::max(startWidth, endWidth) * 0.5f;
  return Bounds::fromMinMax(mn - Vec3(pad, pad, 0), mx + Vec3(pad, pad, 0));
}

void LineRenderer::onAttached() {
  world().render().attach(*this, RenderKind::Line, slot_);
}

void LineRenderer::onDetached() {
  world().render().detach(slot_);
}

}  // namespace platform
