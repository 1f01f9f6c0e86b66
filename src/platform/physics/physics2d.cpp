#include "platform/physics/physics2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/internal/moved_transforms.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_delivery.h"
#include "platform/physics/internal/contact_tracker2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/world.h"

namespace platform {
namespace {

constexpr float kRadiansPerDegree = b2_pi / 180;
// The friction the game's scenes were tuned with; nothing bounces.
constexpr float kFriction = 0.4f;

b2Vec2 toB2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 toVec(const b2Vec2& v) {
  return {v.x, v.y};
}
bool finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
bool finite(const Pose2D& p) {
  return finite(p.position) && std::isfinite(p.angle);
}

Collider2D* colliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Box2D lags behind activation changes made while a scene is being built; the scene never does.
bool counts(const Collider2D& c, const LayerMask& mask) {
  return mask.includes(c.gameObject().layer) && c.isActiveAndEnabled();
}

// Calls fn(collider) for each piece that contains the point (a collider once per such piece).
template <class F>
void forEachContaining(b2World& world, Vec2 point, const LayerMask& mask, F fn) {
  struct Query final : b2QueryCallback {
    b2Vec2 point;
    const LayerMask* mask;
    F* fn;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = colliderOf(f);
      if (f->TestPoint(point) && counts(*c, *mask)) (*fn)(c);
      return true;
    }
  } query;
  query.point = {point.x, point.y};
  query.mask = &mask;
  query.fn = &fn;
  b2AABB box;
  box.lowerBound = box.upperBound = query.point;
  world.QueryAABB(&query, box);
}

b2Transform identityTransform() {
  b2Transform t;
  t.SetIdentity();
  return t;
}

// Exact overlap of two convex shapes: Box2D's polygons carry a thin contact skin that queries leave out.
bool shapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
  b2DistanceInput in;
  in.proxyA.Set(&a, 0);
  in.proxyB.Set(&b, 0);
  if (a.GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;
  if (b.GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0;
  in.transformA = xa;
  in.transformB = xb;
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance < 10.0f * b2_epsilon;
}

bool fixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
  return shapesOverlap(*a.GetShape(), a.GetBody()->GetTransform(), *b.GetShape(),
                       b.GetBody()->GetTransform());
}

// Frames equal up to float noise, so that a collider riding on a moving body keeps its fixtures.
bool sameFrame(const Affine2& a, const Affine2& b) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r)
      if (std::abs(a[c][r] - b[c][r]) > 1e-5f * std::max(1.0f, std::abs(a[c][r]))) return false;
  return true;
}

// Creation order, each collider once (a polygon has several pieces).
std::vector<Collider2D*> finishOverlap(std::vector<Collider2D*>& hits) {
  std::sort(hits.begin(), hits.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->creationIndex() < b->creationIndex(); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  // Box2D lags behind activation changes made while a scene is being built; the scene never does.
  std::erase_if(hits, [](const Collider2D* c) { return !c->isActiveAndEnabled(); });
  return std::move(hits);
}

b2Transform transformOf(const Pose2D& pose) {
  return b2Transform(toB2(pose.position), b2Rot(pose.angle));
}

// Box2D asks this before two fixtures' boxes make a contact: the scene's layer table decides.
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const Physics2D& physics) : physics_(physics) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return physics_.layersCollide(colliderOf(a)->gameObject().layer, colliderOf(b)->gameObject().layer);
  }

 private:
  const Physics2D& physics_;
};

std::pair<std::string, std::string> layerPair(const std::string& a, const std::string& b) {
  return a < b ? std::pair(a, b) : std::pair(b, a);
}

}  // namespace

Physics2D::Physics2D(World&)
    : b2_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      contacts_(std::make_unique<ContactTracker2D>()),
      filter_(std::make_unique<LayerFilter>(*this)),
      moved_(std::make_unique<MovedTransforms>(Transform::Watcher::Physics2D)) {
  b2_->SetContactListener(contacts_.get());
  b2_->SetContactFilter(filter_.get());
}

Physics2D::~Physics2D() {
  // Components outliving the physics world must not reach into it.
  b2_->SetContactListener(nullptr);
  b2_->SetContactFilter(nullptr);
  for (Collider2D* c : colliders_)
    if (c) {
      c->pending_ = false;
      c->fixtures_.clear();
      c->body_ = nullptr;
      c->rigidbody_ = nullptr;
      c->serial_ = 0;
      c->live_ = false;
    }
  for (Rigidbody2D* rb : bodies_)
    if (rb) {
      rb->body_ = nullptr;
      rb->registered_ = false;
      rb->pending_ = false;
    }
}

Vec2 Physics2D::gravity() const {
  return toVec(b2_->GetGravity());
}

void Physics2D::setGravity(Vec2 gravity) {
  if (finite(gravity)) b2_->SetGravity(toB2(gravity));
}

// --- layer collision table ------------------------------------------------------------------------

void Physics2D::ignoreLayerCollision(const std::string& a, const std::string& b, bool ignore) {
  const bool changed =
      ignore ? ignoredLayers_.insert(layerPair(a, b)).second : ignoredLayers_.erase(layerPair(a, b)) > 0;
  if (changed) refilterAll();
}

bool Physics2D::layersCollide(const std::string& a, const std::string& b) const {
  return ignoredLayers_.empty() || !ignoredLayers_.contains(layerPair(a, b));
}

void Physics2D::resetLayerCollisions() {
  if (ignoredLayers_.empty()) return;
  ignoredLayers_.clear();
  refilterAll();
}

void Physics2D::refilterAll() {
  // Box2D asks the filter again for every pair of these fixtures at its next step.
  for (Collider2D* c : colliders_)
    if (c)
      for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// --- registration --------------------------------------------------------------------------------

void Physics2D::addCollider(Collider2D& c) {
  c.serial_ = nextSerial_++;
  colliders_.push_back(&c);
  markPending(c);
}

void Physics2D::colliderActivationChanged(Collider2D& c) {
  if (!c.isActiveAndEnabled()) {
    releaseCollider(c);
    c.live_ = false;
    return;
  }
  // Also reached on re-parenting: the body to ride on may have changed.
  c.live_ = true;
  c.resolveDirty_ = true;
  markPending(c);
}

void Physics2D::removeCollider(Collider2D& c) {
  releaseCollider(c);
  c.live_ = false;
  c.serial_ = 0;
  if (c.pending_) {
    std::erase(pendingColliders_, &c);
    c.pending_ = false;
  }
  *std::find(colliders_.begin(), colliders_.end(), &c) = nullptr;
  compact_ = true;
}

void Physics2D::addBody(Rigidbody2D& rb) {
  rb.registered_ = true;
  bodies_.push_back(&rb);
  dirty_ = true;
}

void Physics2D::bodyActivationChanged(Rigidbody2D& rb) {
  const bool live = rb.isActiveAndEnabled();
  if (live == (rb.body_ != nullptr)) return;
  if (live)
    createBody(rb);
  else
    destroyBody(rb);
}

void Physics2D::removeBody(Rigidbody2D& rb) {
  if (rb.body_) destroyBody(rb);
  rb.registered_ = false;
  if (rb.pending_) {
    std::erase(pendingBodies_, &rb);
    rb.pending_ = false;
  }
  *std::find(bodies_.begin(), bodies_.end(), &rb) = nullptr;
  compact_ = true;
}

void Physics2D::createBody(Rigidbody2D& rb) {
  Pose2D pose = poseOf(rb.transform().localToWorld());
  if (!finite(pose)) pose = {};
  rb.makeBody(*b2_, pose);
  attachmentsDirty_ = true;
  dirty_ = true;
}

void Physics2D::destroyBody(Rigidbody2D& rb) {
  // A body that comes back (object re-activated) goes on as it was going.
  rb.velocity_ = toVec(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() / kRadiansPerDegree;
  for (Collider2D* c : colliders_)
    if (c && c->rigidbody_ == &rb) releaseCollider(*c);
  b2_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  attachmentsDirty_ = true;
  dirty_ = true;
}

Rigidbody2D* Physics2D::nearestLiveBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->body_) return rb;
  return nullptr;
}

// --- sync ----------------------------------------------------------------------------------------

void Physics2D::transformChanged(Transform& t) {
  moved_->add(t);
}

void Physics2D::markPending(Collider2D& c) {
  if (c.pending_) return;
  c.pending_ = true;
  pendingColliders_.push_back(&c);
}

void Physics2D::markPending(Rigidbody2D& rb) {
  if (rb.pending_) return;
  rb.pending_ = true;
  pendingBodies_.push_back(&rb);
}

// A transform's change moves everything below it: its subtree's colliders and bodies are due.
void Physics2D::collectMoved() {
  if (dirty_) {
    moved_->clear();
    return;
  }
  moved_->drain([this](GameObject& o) {
    for (const auto& component : o.components()) {
      if (auto* c = dynamic_cast<Collider2D*>(component.get()); c && c->live_)
        markPending(*c);
      else if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->body_)
        markPending(*rb);
    }
  });
}

void Physics2D::syncTransforms() {
  collectMoved();
  if (!dirty_ && pendingColliders_.empty() && pendingBodies_.empty()) return;
  if (compact_) {
    std::erase(colliders_, nullptr);
    std::erase(bodies_, nullptr);
    compact_ = false;
  }
  // Bodies first: the colliders riding on them read their poses. Colliders in creation order, as a
  // full pass would visit them, so Box2D sees the same fixtures made in the same order either way.
  std::sort(pendingColliders_.begin(), pendingColliders_.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->creationIndex() < b->creationIndex(); });
  const std::vector<Rigidbody2D*>& bodies = dirty_ ? bodies_ : pendingBodies_;
  for (Rigidbody2D* rb : bodies)
    if (rb->body_) syncBodyPose(*rb);
  contacts_->beginRebuild();
  for (Collider2D* c : dirty_ ? colliders_ : pendingColliders_)
    if (c->live_) syncCollider(*c);
  contacts_->endRebuild();
  for (Collider2D* c : pendingColliders_) c->pending_ = false;
  for (Rigidbody2D* rb : pendingBodies_) rb->pending_ = false;
  pendingColliders_.clear();
  pendingBodies_.clear();
  attachmentsDirty_ = false;
  dirty_ = false;
}

void Physics2D::syncBodyPose(Rigidbody2D& rb) {
  const Pose2D pose = poseOf(rb.transform().localToWorld());
  if (pose == rb.seenPose_ || !finite(pose)) return;
  // Moved by hand (or a tween): the body jumps there.
  b2Body& body = *rb.body_;
  body.SetTransform(toB2(pose.position), pose.angle);
  rb.seenPose_ = rb.bodyPose_ = pose;
  wakeBodiesTouching(body);
}

void Physics2D::syncCollider(Collider2D& c) {
  if (c.resolveDirty_ || attachmentsDirty_) {
    Rigidbody2D* rb = nearestLiveBody(c);
    if (rb != c.rigidbody_ || !c.body_) {
      releaseCollider(c);
      c.rigidbody_ = rb;
    }
    c.resolveDirty_ = false;
  }
  const Mat4 m = c.transform().localToWorld();
  const Affine2 world = affineXY(m);
  const Pose2D bodyPose = c.rigidbody_ ? c.rigidbody_->bodyPose_ : Pose2D{};
  // Most colliders did not move when something else did: skip the trigonometry for them.
  if (c.body_ && !c.shapeDirty_ && world == c.syncedWorld_ && bodyPose == c.syncedBodyPose_) return;
  const Pose2D pose = c.rigidbody_ ? bodyPose : poseOf(m);
  if (!finite(pose) || !std::isfinite(m[0][0] + m[0][1] + m[1][0] + m[1][1])) {
    destroyFixtures(c);
    return;
  }
  const Affine2 frame = inverseOf(pose) * world;
  bool moved = false;
  if (!c.body_) {
    if (c.rigidbody_) {
      c.body_ = c.rigidbody_->body_;
    } else {
      b2BodyDef def;
      def.position = toB2(pose.position);
      def.angle = pose.angle;
      c.body_ = b2_->CreateBody(&def);
    }
    c.shapeDirty_ = true;
  } else if (!c.rigidbody_ && !(Pose2D{toVec(c.body_->GetPosition()), c.body_->GetAngle()} == pose)) {
    c.body_->SetTransform(toB2(pose.position), pose.angle);
    moved = true;
  }
  if (c.shapeDirty_ || !sameFrame(frame, c.shapeFrame_))
    buildFixtures(c, frame);
  else if (moved)
    wakeBodiesTouching(*c.body_);
  c.syncedWorld_ = world;
  c.syncedBodyPose_ = bodyPose;
}

void Physics2D::buildFixtures(Collider2D& c, const Affine2& frame) {
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
  const Shape2D shape = c.shapeIn(frame);
  b2FixtureDef def;
  def.density = 0;  // Rigidbody2D sets the mass itself
  def.friction = kFriction;
  def.isSensor = c.trigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  if (shape.isCircle) {
    if (shape.radius > 0 && std::isfinite(shape.radius) && finite(shape.center)) {
      b2CircleShape circle;
      circle.m_p = toB2(shape.center);
      circle.m_radius = shape.radius;
      def.shape = &circle;
      c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
  } else {
    for (const auto& piece : shape.pieces) {
      const std::vector<Vec2> points = shape2d::usableConvex(piece);
      if (points.empty()) continue;  // too thin (a collider scaled to nothing): no fixture
      b2Vec2 v[shape2d::kMaxPieceVertices];
      for (size_t i = 0; i < points.size(); ++i) v[i] = toB2(points[i]);
      b2PolygonShape polygon;
      polygon.Set(v, static_cast<int32>(points.size()));
      def.shape = &polygon;
      c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
  }
  c.shapeFrame_ = frame;
  c.shapeDirty_ = false;
  if (c.rigidbody_) c.rigidbody_->applyMass();
  wakeBodiesTouching(*c.body_);
}

void Physics2D::destroyFixtures(Collider2D& c) {
  if (c.fixtures_.empty()) return;
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
  c.shapeDirty_ = true;
  if (c.rigidbody_) c.rigidbody_->applyMass();
}

void Physics2D::releaseCollider(Collider2D& c) {
  destroyFixtures(c);
  if (c.body_ && !c.rigidbody_) b2_->DestroyBody(c.body_);
  c.body_ = nullptr;
  c.rigidbody_ = nullptr;
  c.shapeDirty_ = true;
  c.resolveDirty_ = true;
}

void Physics2D::wakeBodiesTouching(b2Body& body) {
  if (body.GetType() != b2_staticBody) {
    body.SetAwake(true);
    return;
  }
  // Box2D leaves a sleeping body asleep when something static appears on it.
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) b2_->QueryAABB(&waker, f->GetAABB(0));
}

// --- step ----------------------------------------------------------------------------------------

void Physics2D::step(float dt) {
  syncTransforms();
  const bool sweep = rememberStepStarts();
  b2_->Step(dt, 8, 3);
  contacts_->stepFinished();
  writeBack();
  trackUnsimulatedContacts();
  if (sweep) sweepContinuousBodies();
}

bool Physics2D::rememberStepStarts() {
  bool continuous = false;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb || !rb->body_) continue;
    rb->stepStart_ = {toVec(rb->body_->GetPosition()), rb->body_->GetAngle()};
    continuous = continuous || (rb->continuous_ && rb->body_->GetType() == b2_dynamicBody);
  }
  return continuous;
}

void Physics2D::sweepContinuousBodies() {
  // Box2D's bullets stop at solid colliders but fly through sensors: a fast bolt would cross a
  // thin trigger between two steps without a contact. Each fixture of a continuous body is swept
  // (without turning) from its pose before the step to its pose after, against the trigger pairs
  // it may form there; a pair that touched neither before nor after the step but was crossed
  // begins now. Pairs touching after the step are Box2D's to report.
  struct Sweep final : b2QueryCallback {
    const Physics2D* physics = nullptr;
    b2Fixture* own = nullptr;
    b2Transform start, end;
    std::vector<UnsimulatedOverlap2D> pairs;
    static b2Transform startOf(b2Body& body) {
      const auto* rb = reinterpret_cast<const Rigidbody2D*>(body.GetUserData().pointer);
      return rb && rb->body_ == &body ? transformOf(rb->stepStart_) : body.GetTransform();
    }
    bool ReportFixture(b2Fixture* f) override {
      b2Body* other = f->GetBody();
      if (other == own->GetBody() || !(own->IsSensor() || f->IsSensor())) return true;
      Collider2D* a = colliderOf(own);
      Collider2D* b = colliderOf(f);
      if (!physics->layersCollide(a->gameObject().layer, b->gameObject().layer)) return true;
      const b2Transform otherStart = startOf(*other), otherEnd = other->GetTransform();
      if (shapesOverlap(*own->GetShape(), end, *f->GetShape(), otherEnd) ||
          shapesOverlap(*own->GetShape(), start, *f->GetShape(), otherStart))
        return true;
      b2ShapeCastInput in;
      in.proxyA.Set(f->GetShape(), 0);
      in.proxyB.Set(own->GetShape(), 0);
      in.transformA = otherStart;
      in.transformB = start;
      in.translationB = (end.p - start.p) - (otherEnd.p - otherStart.p);
      b2ShapeCastOutput out;
      if (b2ShapeCast(&out, &in)) pairs.push_back({a, b, true});
      return true;
    }
  } sweep;
  sweep.physics = this;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb || !rb->body_ || !rb->continuous_) continue;
    b2Body& body = *rb->body_;
    if (body.GetType() != b2_dynamicBody || !body.IsEnabled()) continue;
    sweep.start = transformOf(rb->stepStart_);
    sweep.end = body.GetTransform();
    if (sweep.start.p == sweep.end.p) continue;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
      b2AABB from, to;
      f->GetShape()->ComputeAABB(&from, sweep.start, 0);
      f->GetShape()->ComputeAABB(&to, sweep.end, 0);
      from.Combine(to);
      sweep.own = f;
      b2_->QueryAABB(&sweep, from);
    }
  }
  contacts_->addCrossed(std::move(sweep.pairs));
}

void Physics2D::writeBack() {
  for (Rigidbody2D* rb : bodies_) {
    if (!rb || !rb->body_) continue;
    const b2Body& body = *rb->body_;
    if (body.GetType() == b2_staticBody || !body.IsAwake() || !body.IsEnabled()) continue;
    const Pose2D now{toVec(body.GetPosition()), body.GetAngle()};
    if (now == rb->bodyPose_) continue;
    Transform& t = rb->transform();
    t.setPosition({now.position.x, now.position.y, t.position().z});
    // Turning about z by the body's turn keeps any other rotation the object has (a flip, say).
    const float turn = now.angle - rb->bodyPose_.angle;
    if (turn != 0) t.setRotation(glm::angleAxis(turn, Vec3(0, 0, 1)) * t.rotation());
    rb->bodyPose_ = now;
    rb->seenPose_ = poseOf(t.localToWorld());
  }
}

void Physics2D::trackUnsimulatedContacts() {
  // Box2D makes contacts only where a dynamic body takes part. Triggers on kinematic or static
  // bodies still meet what they overlap, and a kinematic body moved by hand (a carried thing)
  // touches static colliders, so that a teapot carried against a glass on its stand is heard
  // without pushing anything around.
  struct Finder final : b2QueryCallback {
    const Physics2D* physics = nullptr;
    b2Fixture* own = nullptr;
    std::vector<UnsimulatedOverlap2D> pairs;
    bool ReportFixture(b2Fixture* f) override {
      const b2Body* body = f->GetBody();
      const b2Body* ownBody = own->GetBody();
      if (body == ownBody || body->GetType() == b2_dynamicBody) return true;
      if (!physics->layersCollide(colliderOf(own)->gameObject().layer, colliderOf(f)->gameObject().layer))
        return true;
      const bool trigger = own->IsSensor() || f->IsSensor();
      const bool handMoved = ownBody->GetType() == b2_kinematicBody && body->GetType() == b2_staticBody;
      if ((trigger || handMoved) && fixturesOverlap(*own, *f)) {
        UnsimulatedOverlap2D pair{colliderOf(own), colliderOf(f), trigger};
        if (!trigger) {
          // The middle of where the two boxes overlap; the static side stands still.
          b2AABB a = own->GetAABB(0), b = f->GetAABB(0);
          const b2Vec2 lo = b2Max(a.lowerBound, b.lowerBound), hi = b2Min(a.upperBound, b.upperBound);
          const b2Vec2 mid = 0.5f * (lo + hi);
          pair.point = {mid.x, mid.y};
          const b2Vec2 v = ownBody->GetLinearVelocityFromWorldPoint(mid);
          pair.velocityA = {v.x, v.y};
        }
        pairs.push_back(pair);
      }
      return true;
    }
  } finder;
  finder.physics = this;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb || !rb->body_) continue;
    b2Body& body = *rb->body_;
    if (body.GetType() == b2_dynamicBody || !body.IsEnabled()) continue;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
      finder.own = f;
      b2_->QueryAABB(&finder, box);
    }
  }
  contacts_->setUnsimulatedOverlaps(std::move(finder.pairs));
}

void Physics2D::deliverContacts() {
  contact_delivery::deliverBegun(contacts_->take(), [](Behaviour& b, const ContactBegan2D& e, bool ownIsA) {
    const Ref<Collider2D>& own = ownIsA ? e.a : e.b;
    const Ref<Collider2D>& other = ownIsA ? e.b : e.a;
    if (e.trigger) return b.OnTriggerEnter2D(*other.get());
    Collision2D info;
    info.collider = other;
    info.otherCollider = own;
    info.gameObject = Ref<GameObject>(other->gameObject());
    info.point = e.point;
    info.relativeVelocity = ownIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    b.OnCollisionEnter2D(info);
  });
}

// --- queries -------------------------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::overlapShape(const b2Shape& shape, const LayerMask& mask) {
  syncTransforms();
  struct Query final : b2QueryCallback {
    const b2Shape* shape;
    const LayerMask* mask;
    b2Transform at = identityTransform();
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = colliderOf(f);
      if (mask->includes(c->gameObject().layer) &&
          shapesOverlap(*shape, at, *f->GetShape(), f->GetBody()->GetTransform()))
        hits.push_back(c);
      return true;
    }
  } query;
  query.shape = &shape;
  query.mask = &mask;
  b2AABB box;
  shape.ComputeAABB(&box, query.at, 0);
  b2_->QueryAABB(&query, box);
  return finishOverlap(query.hits);
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, const LayerMask& mask) {
  if (!finite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
  b2CircleShape circle;
  circle.m_p = toB2(center);
  circle.m_radius = radius;
  return overlapShape(circle, mask);
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                  const LayerMask& mask) {
  if (!finite(center) || !finite(size) || !std::isfinite(angleDegrees)) return {};
  b2PolygonShape box;
  box.SetAsBox(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, toB2(center),
               angleDegrees * kRadiansPerDegree);
  return overlapShape(box, mask);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, const LayerMask& mask) {
  if (!finite(point)) return {};
  syncTransforms();
  std::vector<Collider2D*> hits;
  forEachContaining(*b2_, point, mask, [&](Collider2D* c) { hits.push_back(c); });
  return finishOverlap(hits);
}

Collider2D* Physics2D::overlapPoint(Vec2 point, const LayerMask& mask) {
  if (!finite(point)) return nullptr;
  syncTransforms();
  Collider2D* first = nullptr;
  forEachContaining(*b2_, point, mask, [&](Collider2D* c) {
    if (!first || c->creationIndex() < first->creationIndex()) first = c;
  });
  return first;
}

namespace {

// Unlimited rays are cast kUnlimitedRay far; unusable input casts nothing.
bool rayLength(Vec2 origin, Vec2 direction, float distance, float& length, Vec2& unit) {
  if (!finite(origin) || !finite(direction) || std::isnan(distance)) return false;
  length = std::isinf(distance) && distance > 0 ? Physics2D::kUnlimitedRay : std::max(distance, 0.0f);
  const float dirLength = glm::length(direction);
  unit = dirLength > 0 ? direction / dirLength : Vec2(0, 0);
  return true;
}

}  // namespace

namespace {

// One walk of Box2D's tree along the ray from p1 to p2 that also finds the pieces containing p1,
// which Box2D's own ray cast passes over. hit(fixture, fraction, normal) gets each, a containing
// piece at fraction 0 with no normal, and returns the fraction to clip the ray at (< 0: no change).
template <class Hit>
void castRay(const b2World& world, b2Vec2 p1, b2Vec2 p2, Hit hit) {
  struct Walk {
    const b2BroadPhase* tree;
    b2Vec2 origin;
    Hit* hit;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      const auto* proxy = static_cast<const b2FixtureProxy*>(tree->GetUserData(proxyId));
      b2Fixture* f = proxy->fixture;
      b2RayCastOutput out;
      if (f->RayCast(&out, input, proxy->childIndex)) return (*hit)(f, out.fraction, out.normal);
      const b2AABB& box = proxy->aabb;
      if (box.lowerBound.x <= origin.x && origin.x <= box.upperBound.x && box.lowerBound.y <= origin.y &&
          origin.y <= box.upperBound.y && f->TestPoint(origin))
        return (*hit)(f, 0, b2Vec2_zero);
      return -1;
    }
  } walk{&world.GetContactManager().m_broadPhase, p1, &hit};
  b2RayCastInput input;
  input.p1 = p1;
  input.p2 = p2;
  input.maxFraction = 1;
  walk.tree->RayCast(&walk, input);
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                const LayerMask& mask) {
  float length;
  Vec2 unit;
  if (!rayLength(origin, direction, distance, length, unit)) return {};
  syncTransforms();
  std::vector<RaycastHit2D> hits;
  const b2Vec2 p1 = toB2(origin), p2 = toB2(origin + unit * length);
  if ((p2 - p1).LengthSquared() > 0) {
    castRay(*b2_, p1, p2, [&](b2Fixture* f, float fraction, const b2Vec2& normal) {
      Collider2D* c = colliderOf(f);
      if (!counts(*c, mask)) return -1.0f;
      if (fraction == 0)
        hits.push_back({c, origin, -unit, 0, 0});
      else
        hits.push_back(
            {c, toVec((1 - fraction) * p1 + fraction * p2), toVec(normal), fraction * length, fraction});
      return -1.0f;  // keep going: every hit is wanted
    });
  } else {
    forEachContaining(*b2_, origin, mask, [&](Collider2D* c) { hits.push_back({c, origin, -unit, 0, 0}); });
  }
  // Nearest first, ties in creation order; one hit per collider, its nearest piece. Only a polygon
  // split into pieces can be hit twice.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationIndex() < b.collider->creationIndex();
  });
  auto end = hits.begin();
  for (auto h = hits.begin(); h != hits.end(); ++h)
    if (h->collider->fixtures_.size() < 2 || std::none_of(hits.begin(), end, [&](const RaycastHit2D& kept) {
          return kept.collider == h->collider;
        }))
      *end++ = *h;
  hits.erase(end, hits.end());
  return hits;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, const LayerMask& mask) {
  float length;
  Vec2 unit;
  if (!rayLength(origin, direction, distance, length, unit)) return {};
  const b2Vec2 p1 = toB2(origin), p2 = toB2(origin + unit * length);
  if ((p2 - p1).LengthSquared() == 0) {
    Collider2D* inside = overlapPoint(origin, mask);
    return inside ? RaycastHit2D{inside, origin, -unit, 0, 0} : RaycastHit2D{};
  }
  syncTransforms();
  RaycastHit2D best;
  // Clipping the ray at each better hit leaves only nearer pieces to try; a piece containing the
  // origin leaves only the others that contain it too (ties at 0 go by creation order).
  castRay(*b2_, p1, p2, [&](b2Fixture* f, float fraction, const b2Vec2& normal) {
    Collider2D* c = colliderOf(f);
    if (!counts(*c, mask)) return -1.0f;
    if (best && (fraction > best.fraction ||
                 (fraction == best.fraction && c->creationIndex() > best.collider->creationIndex())))
      return -1.0f;
    if (fraction == 0)
      best = {c, origin, -unit, 0, 0};
    else
      best = {c, toVec((1 - fraction) * p1 + fraction * p2), toVec(normal), fraction * length, fraction};
    return fraction == 0 ? std::numeric_limits<float>::min() : fraction;
  });
  return best;
}

}  // namespace platform
