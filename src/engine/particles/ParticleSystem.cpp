/*
 * Runs one particle system: its play state, its emission and the motion of its particles, then
 * their snapshot for drawing. Every frame, Advance ages and moves the live particles, spawns new
 * ones along the emission clock, and FinishIfDone carries out the stop action once nothing is
 * left. Gather stores a snapshot in `_drawn`, which LocalBounds and DrawnMesh read, so it has to
 * run before them. Particles live in world or object space according to SimulationSpace; the
 * snapshot is in world space either way.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Codecs.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float EarthGravity = 9.81f;
/// Keeps a rate's count whole where the clock's sums fall a hair short, as 60 steps of 1/60 do.
constexpr double RateSlack = 1e-6;
/// Seconds; the least cycle and burst interval, should code set less, so that a frame's loops stay few.
constexpr double ShortestSpan = 1e-3;

}  // namespace

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields("Time", &ParticleBurst::Time)("Count", &ParticleBurst::Count)("Cycles", &ParticleBurst::Cycles)(
        "Interval", &ParticleBurst::Interval);
}

void ParticleLook::Describe(Fields<ParticleLook>& fields) {
    fields("Image", &ParticleLook::Image)("Facing", &ParticleLook::Facing)("Blend", &ParticleLook::Blend)(
        "LengthScale", &ParticleLook::LengthScale)("SpeedScale", &ParticleLook::SpeedScale);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using P = ParticleSystem;
    fields.Include<Renderer>()("Duration", &P::Duration)("Looping", &P::Looping)("StartDelay", &P::StartDelay)(
        "StartLifetime", &P::StartLifetime)("StartSpeed", &P::StartSpeed)("StartSize", &P::StartSize)(
        "StartRotation", &P::StartRotation)("StartColor", &P::StartColor)("GravityModifier", &P::GravityModifier)(
        "SimulationSpace", &P::SimulationSpace)("UsesUnscaledTime", &P::UsesUnscaledTime)(
        "MaxParticles", &P::MaxParticles)("PlaysOnAwake", &P::PlaysOnAwake)("StopAction", &P::StopAction)(
        "RateOverTime", &P::RateOverTime)("Bursts", &P::Bursts)("Shape", &P::Shape)("ColorOverLife", &P::ColorOverLife)(
        "SizeOverLife", &P::SizeOverLife)("RotationOverLife", &P::RotationOverLife)(
        "VelocityOverLife", &P::VelocityOverLife)("Drag", &P::Drag)("Look", &P::Look);
}

ParticleSystem::ParticleSystem() {
    CastsShadows = false;
    ReceivesShadows = false;
}

void ParticleSystem::Validate(const JsonReader& source) const {
    source.Require(Duration > 0, "Duration", "must be above 0");
    source.Require(StartDelay >= 0, "StartDelay", "must not be negative");
    // Ages are divided by the lifetime, so it must not be zero.
    source.Require(StartLifetime.Min > 0 && StartLifetime.Max > 0, "StartLifetime", "must be above 0");
    source.Require(MaxParticles >= 0 && MaxParticles <= 100000, "MaxParticles", "must be in 0..100000");
    source.Require(RateOverTime >= 0, "RateOverTime", "must not be negative");
    source.Require(Drag >= 0, "Drag", "must not be negative");
    for (const ParticleBurst& burst : Bursts) {
        // Zero cycles is allowed and means that the burst repeats without a limit of its own.
        source.Require(burst.Time >= 0 && burst.Cycles >= 0, "Bursts", "need a time and cycles of 0 or more");
        source.Require(burst.Interval > 0, "Bursts", "need an interval above 0");
    }
}

template <class Act>
void ParticleSystem::ForSystems(bool withChildren, const Act& act) {
    if (!withChildren) return act(*this);
    // `act` is not called for this system separately, so the search has to return it along with
    // its children.
    for (ParticleSystem* system : Self().FindAllInChildren<ParticleSystem>()) act(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
    // A paused system goes on where it was, with its clock, delay and rate carry untouched.
    if (_state == State::Paused) {
        _state = State::Playing;
        return;
    }
    // Once emission has ended, a play starts afresh even while the last particles live on.
    if (_state == State::Playing && _isEmitting) return;
    _state = State::Playing;
    _isEmitting = true;
    // Arms the stop action for this play; FinishIfDone disarms it, so it runs at most once for
    // each play.
    _awaitsStopAction = true;
    _time = 0;
    _delayLeft = StartDelay;
    _rateCarry = 0;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& system) {
        // The clock is left as it is, since the next PlaySelf that starts afresh resets it.
        system._isEmitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) system._live.clear();
        // What is left plays out, also after a pause.
        system._state = system._live.empty() ? State::Stopped : State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system._state = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
    // Emission goes on; only the particles present now disappear.
    ForSystems(withChildren, [](ParticleSystem& system) { system._live.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Works in any state, because Spawn looks only at MaxParticles. In a stopped system these
    // particles still move and age, as Advance halts only for a pause.
    for (int i = 0; i < count; ++i) Spawn(0);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto isAlive = [](const ParticleSystem& system) { return system._isEmitting || !system._live.empty(); };
    if (!withChildren) return isAlive(*this);
    return std::ranges::any_of(Self().FindAllInChildren<ParticleSystem>(),
                               [&](const ParticleSystem* system) { return isAlive(*system); });
}

void ParticleSystem::WhenEnabled() {
    _particles->Add(*this);
    if (PlaysOnAwake) PlaySelf();
}

void ParticleSystem::WhenDisabled() {
    _particles->Remove(*this);
    _state = State::Stopped;
    _isEmitting = false;
    _live.clear();
}

void ParticleSystem::EveryFrame() {
    Advance(UsesUnscaledTime ? Engine::Time().UnscaledDelta() : Engine::Time().Delta());
    FinishIfDone();
}

void ParticleSystem::Advance(float seconds) {
    if (_state == State::Paused || seconds <= 0) return;
    // Ageing and removal come before moving, so that Move and Snapshot see an age below the
    // lifetime. Particles born later in this call are moved by Spawn for their own share of the
    // frame, and so are not moved twice.
    for (Particle& particle : _live) particle.Age += seconds;
    std::erase_if(_live, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    for (Particle& particle : _live) Move(particle, seconds);
    // Emission has ended or never began; the state turns to Stopped once the last particle is
    // gone.
    if (!_isEmitting) {
        _state = _live.empty() ? State::Stopped : _state;
        return;
    }

    double left = seconds;
    if (_delayLeft > 0) {
        // Only the rest of the frame emits: a delay of 0.05 s in a frame of 0.2 s leaves 0.15 s.
        // The delay is set when a play starts, so later loops do not wait again.
        const double waited = std::min(_delayLeft, left);
        _delayLeft -= waited;
        left -= waited;
    }
    // Cycle by cycle, so that a long frame neither skips a burst nor runs past the end.
    const double duration = std::max<double>(Duration, ShortestSpan);
    // Duration may have been shortened during play; without this, the span below could run
    // backwards.
    _time = std::min(_time, duration);
    while (left > 0 && _isEmitting) {
        const double to = std::min(_time + left, duration);
        // With Duration 1, the clock at 0.9 and 0.3 s left, a looping system emits for 0.9 to 1
        // with the frame ending at 1.2, then for 0 to 0.2 with it ending at 0.2. The third
        // argument gives particles from before the wrap their full age.
        EmitBetween(_time, to, _time + left);
        left -= to - _time;
        _time = to;
        if (_time < duration) break;
        if (Looping) {
            _time = 0;
        } else {
            // The state remains Playing, so the particles still alive play out.
            _isEmitting = false;
        }
    }
}

// Spawns what falls between `from` and `to` on the cycle's clock. `end` is the end of the frame on
// that same clock and may lie past `to`; a particle's starting age is its distance from there.
void ParticleSystem::EmitBetween(double from, double to, double end) {
    // Fractions carry over between calls: at 10 a second, a step of 0.25 s gives 2.5, so two are
    // spawned and 0.5 is kept; the next step reaches 3.
    _rateCarry += RateOverTime * (to - from);
    const int rated = static_cast<int>(std::floor(_rateCarry + RateSlack));
    // The slack can round up to a count slightly above the carry, which must not turn negative.
    _rateCarry = std::max(0.0, _rateCarry - rated);
    // Births are spread over the span, so a long frame does not release a clump. Two particles
    // between 0 and 0.2 are born at 0.1 and 0.2, and with the frame ending at 0.2 start at ages
    // 0.1 and 0.
    for (int i = 0; i < rated; ++i) Spawn(static_cast<float>(end - std::lerp(from, to, (i + 1.0) / rated)));

    for (const ParticleBurst& burst : Bursts) {
        const double interval = std::max<double>(burst.Interval, ShortestSpan);
        // Jumps to the first repeat not yet past: from 1.0, with Time 0.2 and Interval 0.5, 0.8 /
        // 0.5 rounds up to 2, the repeat at 1.2.
        const double first = std::max(0.0, std::ceil((from - burst.Time) / interval));
        for (double cycle = first; burst.Cycles == 0 || cycle < burst.Cycles; ++cycle) {
            const double at = burst.Time + cycle * interval;
            // The span includes its start but not its end, so a burst on the border of two spans
            // fires once. It also means that a burst timed at Duration or later does not fire.
            // With unlimited cycles, this is the way out of the loop.
            if (at >= to) break;
            // Rounding in the division above can land on a repeat just before the span.
            if (at < from) continue;
            const int count = burst.Count.Draw(Rng());
            for (int i = 0; i < count; ++i) Spawn(static_cast<float>(end - at));
        }
    }
}

void ParticleSystem::Spawn(float age) {
    // At the limit new particles are dropped; older ones are not replaced.
    if (static_cast<int>(_live.size()) >= MaxParticles) return;
    Random& random = Rng();
    const EmitterShape::Spawn spawn = Shape.Draw(random);
    Particle particle;
    particle.Lifetime = StartLifetime.Draw(random);
    const float speed = StartSpeed.Draw(random);
    particle.Size = StartSize.Draw(random);
    particle.Rotation = StartRotation.Draw(random);
    particle.AngularVelocity = RotationOverLife.Draw(random);
    particle.StartColor = StartColor.Draw(random);
    if (SimulationSpace == ParticleSpace::World) {
        // The position and direction are fixed in the world at birth, so later movement of the
        // object leaves the particle behind. In local space they stay relative to the object until
        // Snapshot applies its matrix.
        particle.Position = Self().TransformPoint(spawn.Position);
        particle.Velocity = Self().Rotation() * spawn.Direction * (speed * Scale());
    } else {
        particle.Position = spawn.Position;
        particle.Velocity = spawn.Direction * speed;
    }
    // In a long frame a particle may be born and expire at once. This test also keeps a lifetime
    // of zero out of `_live`, where it would be a divisor.
    if (age >= particle.Lifetime) return;
    // The age is set before moving, because Move evaluates VelocityOverLife at it.
    particle.Age = age;
    Move(particle, age);
    _live.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    if (seconds <= 0) return;
    particle.Velocity += Gravity() * seconds;
    // The exponential makes the damping independent of the step: Drag 1 over 0.5 s leaves 0.61 of
    // the speed, in one step or in two of 0.25 s.
    if (Drag > 0) particle.Velocity *= std::exp(-Drag * seconds);
    // VelocityOverLife is added to a copy, so it neither builds up from frame to frame nor is
    // damped by drag.
    Vec3 velocity = particle.Velocity;
    if (!VelocityOverLife.IsZero()) velocity += VelocityOverLife.Evaluate(particle.Age / particle.Lifetime);
    particle.Position += velocity * seconds;
    particle.Rotation += particle.AngularVelocity * seconds;
}

void ParticleSystem::FinishIfDone() {
    if (!_awaitsStopAction || IsAlive()) return;
    // Cleared before the action, whose effects may reach back into this system.
    _awaitsStopAction = false;
    switch (StopAction) {
        case ParticleStopAction::Disable: Self().SetActive(false); break;
        case ParticleStopAction::Destroy: Self().Destroy(); break;
        case ParticleStopAction::None: break;
    }
}

// A single factor for sizes and speeds, taken from x alone; mirroring the object does not make it
// negative.
float ParticleSystem::Scale() const { return std::abs(Self().LossyScale().x); }

Vec3 ParticleSystem::Gravity() const {
    const Vec3 world = Axis::Down * (EarthGravity * GravityModifier);
    if (SimulationSpace == ParticleSpace::World) return world * Scale();
    const float scale = Scale();
    // Undoes the rotation and scale that Snapshot's matrix will apply. At scale 2 and modifier 1
    // this is 4.905, which the matrix turns back into 9.81 downwards. A scale of zero has no
    // inverse, so gravity is then dropped.
    return scale > 0 ? glm::inverse(Self().Rotation()) * world / scale : Vec3(0);
}

ParticleBatch ParticleSystem::Snapshot() const {
    // Filled by position, so this order must match the order of the fields in ParticleBatch.
    ParticleBatch batch{Look.Image,      Look.Facing,          Look.Blend,     Look.LengthScale,
                        Look.SpeedScale, Ref<Object>(&Self()), Self().Layer(), SortingOrder};
    const bool isLocal = SimulationSpace == ParticleSpace::Local;
    const Mat4& matrix = Self().WorldMatrix();
    const float scale = Scale();
    batch.Sprites.reserve(_live.size());
    for (const Particle& particle : _live) {
        const float life = particle.Age / particle.Lifetime;
        ParticleSprite sprite;
        sprite.Position = isLocal ? Vec3(matrix * Vec4(particle.Position, 1)) : particle.Position;
        // The zero as fourth component leaves out the object's translation, which applies to
        // points but not to velocities.
        sprite.Velocity = isLocal ? Vec3(matrix * Vec4(particle.Velocity, 0)) : particle.Velocity;
        sprite.Size = particle.Size * scale * (SizeOverLife ? SizeOverLife->Evaluate(life) : 1);
        sprite.Rotation = particle.Rotation;
        sprite.Tint = particle.StartColor * (ColorOverLife ? ColorOverLife->Evaluate(life) : Color::White());
        float reach = sprite.Size * 0.5f;
        if (Look.Facing == ParticleFacing::Stretched) {
            // Follows the length in HalfSides: size 2, LengthScale 3, speed 4 and SpeedScale 0.5
            // reach 3 + 1 = 4, half of 8. A LengthScale below 1 shortens the quad but not its
            // width, hence the lower limit.
            reach *= std::max(1.0f, Look.LengthScale);
            reach += glm::length(sprite.Velocity) * Look.SpeedScale * 0.5f;
        }
        const Bounds around{sprite.Position, Vec3(reach)};
        // The first sprite replaces the default box instead of growing it, so this must come
        // before the sprite is added.
        batch.Sprites.empty() ? void(batch.WorldBounds = around) : batch.WorldBounds.Encapsulate(around);
        batch.Sprites.push_back(sprite);
    }
    return batch;
}

const ParticleBatch& ParticleSystem::Gather(bool isOnCanvas) {
    _drawn = Snapshot();
    _isOnCanvas = isOnCanvas;
    // The reference shows the stored batch, which the next Gather overwrites.
    return _drawn;
}

Bounds ParticleSystem::LocalBounds() const {
    return _drawn.WorldBounds.Transformed(glm::inverse(Self().WorldMatrix()));
}

const Mesh* ParticleSystem::DrawnMesh(const Camera& camera) {
    // A canvas that took the particles draws them itself, so drawing them here would show them
    // twice.
    if (_isOnCanvas || _drawn.Sprites.empty()) return nullptr;
    // Compared first, so that the property block is edited only when the image has changed.
    if (GetPropertyBlock().FindTexture("_MainTex") != _drawn.Image)
        EditPropertyBlock().SetTexture("_MainTex", _drawn.Image);
    std::vector<ParticleVertex> vertices;
    // Rebuilt for each camera, since facing and order depend on it. The returned pointer refers to
    // this one member, so the next call replaces what it shows.
    _mesh = Mesh{};
    _drawn.BuildQuads(camera, vertices, _mesh.Indices);
    const Vec3 towardsEye = -camera.Self().Forward();
    for (const ParticleVertex& vertex : vertices) {
        _mesh.Positions.push_back(vertex.Position);
        _mesh.Normals.push_back(towardsEye);
        _mesh.Uvs.emplace_back(vertex.Uv.x, 1 - vertex.Uv.y);  // Meshes count v from the bottom.
        _mesh.Colors.push_back(vertex.Tint);
    }
    return &_mesh;
}

const Material& ParticleSystem::DefaultMaterial() const {
    // Built on first use and shared by the additive systems.
    static const Material additive = [] {
        Material glow;
        glow.Shading = Shading::Unlit;
        glow.Blending = Blending::Additive;
        return glow;
    }();
    return Look.Blend == ParticleBlend::Additive ? additive : UnlitTransparentMaterial();
}

}  // namespace Engine
