#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/LocalDrawScope.h"

namespace gb {
namespace {

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

bool Finite(float v) {
    return std::isfinite(v);
}

constexpr float kHaloAlpha = 0.3f;  // of the particle's own alpha

// One frame of a particle's flight: pulled, slowed by drag, then moved by its new velocity.
#if defined(__GNUC__)
// Both axes as one pair of lanes: each lane does the very float operations of the axis alone,
// in the same order, with half the instructions.
using Pair = float __attribute__((vector_size(8)));

void Move(ParticleSystem::Particle& p, Vec2 pull, bool dragging, float keep, float dt) {
    Pair v, x;
    std::memcpy(&v, &p.velocity, sizeof v);
    std::memcpy(&x, &p.position, sizeof x);
    v += Pair{pull.x, pull.y};
    if (dragging) v *= keep;
    x += v * dt;
    std::memcpy(static_cast<void*>(&p.velocity), &v, sizeof v);
    std::memcpy(static_cast<void*>(&p.position), &x, sizeof x);
}
#else
void Move(ParticleSystem::Particle& p, Vec2 pull, bool dragging, float keep, float dt) {
    p.velocity += pull;
    if (dragging) p.velocity *= keep;
    p.position += p.velocity * dt;
}
#endif

}  // namespace

void ParticleSystem::Emit(int count) {
    if (count > 0) pendingBurst_ = std::min(pendingBurst_ + count, std::max(0, maxParticles));
}

void ParticleSystem::Awake() {
    random_.Seed(seed != 0 ? seed : object()->id() * 0x9E3779B97F4A7C15ull);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Spawn(Vec2 origin, float baseAngle) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float angle = baseAngle + random_.Range(-spread / 2, spread / 2);
    float speed = random_.Range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
    p.velocity = Vec2{speed, 0}.Rotated(angle);
    p.position = origin;
    if (emitRadius > 0) {
        // sqrt spreads them evenly over the disc's area rather than crowding its middle.
        float r = emitRadius * std::sqrt(random_.Value());
        p.position += Vec2{r, 0}.Rotated(random_.Range(0.0f, 360.0f));
    }
    float life = std::max(0.0f, lifetime);
    p.lifetime = life * (1 - Clamp(lifetimeVariation, 0, 1) * random_.Value());
    p.altColours = altChance > 0 && random_.Value() < altChance;
    if (p.lifetime > 0 && Finite(p.position.x) && Finite(p.position.y)) particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0) || !Finite(dt)) return;
    // One pass moves the particles and closes the gaps of the dead ones. The frame's pull and
    // drag are worked out once: the particles' own fields cannot change them.
    const Vec2 pull = gravity * dt;
    const bool dragging = drag > 0;
    const float keep = std::max(0.0f, 1 - drag * dt);
    Particle* live = particles_.data();
    for (Particle& p : particles_) {
        p.age += dt;
        Move(p, pull, dragging, keep, dt);
        if (p.age >= p.lifetime) continue;
        if (live != &p) *live = p;
        ++live;
    }
    particles_.resize(static_cast<size_t>(live - particles_.data()));

    Object& o = *object();
    Vec2 here = simulateInWorld ? o.Position().xy() : Vec2{};
    float baseAngle = direction + (simulateInWorld ? o.Rotation() : 0.0f);
    for (; pendingBurst_ > 0; --pendingBurst_) Spawn(here, baseAngle);
    if (emitting && rate > 0 && Finite(rate)) {
        emitDebt_ += rate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Vec2 from = hasLastOrigin_ ? lastOrigin_ : here;
        // Spread along the way the object moved this frame, so a fast ball leaves a smooth line.
        for (int i = 1; i <= n; ++i)
            Spawn(from + (here - from) * (static_cast<float>(i) / static_cast<float>(n)),
                  baseAngle);
    }
    lastOrigin_ = here;
    hasLastOrigin_ = true;
    if (removeWhenDone && !IsAlive()) o.Remove();
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles_.empty()) return;
    std::optional<LocalDrawScope> local;
    if (!simulateInWorld) local.emplace(painter, *object());
    const Transform2D base = painter.GetTransform();
    for (const Particle& p : particles_) {
        float t = Clamp(p.age / p.lifetime, 0, 1);
        Color c = p.altColours ? Mix(altStartColor, altEndColor, t) : Mix(startColor, endColor, t);
        c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        if (c.a <= 0.002f) continue;
        float radius = Lerp(startSize, endSize, t) / 2;
        float halo = radius * glow;
        if (ringWidth > 0) {
            float w = std::max(radius * ringWidth, 0.5f);
            if (halo > 0)
                painter.Annulus(p.position, std::max(0.0f, radius - w - halo), radius + halo,
                                c.WithAlpha(c.a * kHaloAlpha));
            painter.Annulus(p.position, std::max(0.0f, radius - w), radius, c);
        } else if (blend == BlendMode::Additive) {
            if (halo > 0)
                Dot(painter, base, p.position, radius + halo, c.WithAlpha(c.a * kHaloAlpha));
            Dot(painter, base, p.position, radius, c);
        } else {
            if (halo > 0)
                painter.FillCircle(p.position, radius + halo, c.WithAlpha(c.a * kHaloAlpha));
            painter.FillCircle(p.position, radius, c);
        }
    }
    painter.SetTransform(base);
}

void ParticleSystem::Dot(Painter& painter, const Transform2D& base, Vec2 at, float radius,
                         Color c) {
    if (!(radius > 0) || !Finite(radius)) return;
    // One picture of a unit disc serves every additive dot: a painter that keeps pictures
    // draws each dot as a single quad instead of a tessellated circle.
    constexpr std::uint64_t kDotKey = 0x9d2c5680a3e1f4b7ull;
    painter.SetTransform(
        Transform2D::ScaleBy(radius, radius).Then(Transform2D::Translate(at.x, at.y)).Then(base));
    painter.AdditivePicture(
        kDotKey, {-1, -1, 2, 2}, c, [](Painter& q, Color t) { q.FillCircle({}, 1, t); }, true);
}

}  // namespace gb
