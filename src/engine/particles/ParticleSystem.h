#pragma once

#include <optional>
#include <vector>

#include "engine/particles/EmitterShape.h"
#include "engine/particles/ParticleBatch.h"
#include "engine/particles/Ranges.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Particles;

/// Local particles move with their object; world ones stay where they were born.
ENGINE_ENUM(ParticleSpace, Local, World);
/// What a system does to its object once it and the systems below it have played out.
ENGINE_ENUM(ParticleStopAction, None, Disable, Destroy);
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

/// Particles are emitted at these times of each cycle of the system's duration.
struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    float Time = 0;  ///< Seconds into the cycle.
    CountRange Count{30, 30};
    int Cycles = 1;         ///< How often it repeats; 0 for as long as the cycle lasts.
    float Interval = 0.1f;  ///< Seconds between repeats.
};

/// How the particles are drawn.
struct ParticleLook {
    static void Describe(Fields<ParticleLook>& fields);

    std::shared_ptr<const Texture> Image;  ///< White, tinted by each particle's colour; null for a plain square.
    ParticleFacing Facing = ParticleFacing::Billboard;
    ParticleBlend Blend = ParticleBlend::Alpha;
    float LengthScale = 2;
    float SpeedScale = 0;
};

struct Particle {
    Vec3 Position;  ///< In the simulation's space.
    Vec3 Velocity;
    float Age = 0;
    float Lifetime = 1;
    float Size = 1;
    float Rotation = 0;         ///< Degrees.
    float AngularVelocity = 0;  ///< Degrees a second.
    Color StartColor = Color::White();
};

/// Emits, moves and ages particles on the world's clock, with random draws from the world's generator, and draws
/// them unlit, blended, after the opaque renderers. Systems on objects below it play, stop and pause with it, so a
/// nested effect acts as one. Sizes, speeds and gravity follow the object's scale, so an effect made for the world
/// also fits a canvas whose world space is screen pixels once it is scaled up; there the canvas draws it.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();

    static void Describe(Fields<ParticleSystem>& fields);
    void Validate(const JsonReader& source) const;
    void Construct(Particles& particles) { _particles = &particles; }

    /// Starts from the beginning of its duration unless it is emitting, or goes on after a pause; particles still
    /// alive stay. Emission begins with the next frame, so settings changed just after this, such as the start
    /// colour, hold for every particle.
    void Play(bool withChildren = true);
    /// Ends emission; the particles live out their lives unless they are cleared too.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Holds the particles still until the next `Play`.
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits this many at once, even while stopped.
    void Emit(int count);

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsEmitting() const { return _isEmitting; }
    /// Still emitting or showing particles, by itself or, with children, by an active system below it.
    bool IsAlive(bool withChildren = true) const;
    /// Seconds into the current cycle.
    float Time() const { return static_cast<float>(_time); }
    const std::vector<Particle>& Live() const { return _live; }

    /// The particles as they are now, in world space.
    ParticleBatch Snapshot() const;
    /// Once a frame, in the layout phase: takes the snapshot that is drawn until the next.
    const ParticleBatch& Gather(bool isOnCanvas);
    /// Moves the system on by `seconds`; the frame does this for an active, enabled system.
    void Advance(float seconds);

    float Duration = 5;  ///< Seconds of one cycle.
    bool Looping = true;
    float StartDelay = 0;
    FloatRange StartLifetime = FloatRange::Constant(5);
    FloatRange StartSpeed = FloatRange::Constant(5);
    FloatRange StartSize = FloatRange::Constant(1);
    FloatRange StartRotation;  ///< Degrees.
    /// Set it after `Play` to colour what is emitted from then on.
    ColorRange StartColor;
    float GravityModifier = 0;  ///< Times the world's gravity, 9.81 down.
    ParticleSpace SimulationSpace = ParticleSpace::Local;
    bool UsesUnscaledTime = false;
    int MaxParticles = 1000;
    bool PlaysOnAwake = true;
    ParticleStopAction StopAction = ParticleStopAction::None;

    float RateOverTime = 10;  ///< Particles a second while emitting.
    std::vector<ParticleBurst> Bursts;
    EmitterShape Shape;

    std::optional<Gradient> ColorOverLife;  ///< Times the start colour, over 0..1 of each particle's life.
    std::optional<Curve> SizeOverLife;      ///< Times the start size.
    FloatRange RotationOverLife;            ///< Degrees a second, drawn for each particle.
    CurveVector VelocityOverLife;           ///< Added to the motion, in the simulation's space.
    float Drag = 0;                         ///< The fraction of speed lost each second is 1 - e^-Drag.
    ParticleLook Look;

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override { return _drawn.WorldBounds; }
    /// Null on a canvas, which draws it instead.
    const Mesh* DrawnMesh(const Camera& camera) override;
    Mat4 DrawMatrix(const Camera&) const override { return Mat4(1); }
    const Material& DefaultMaterial() const override;

private:
    enum class State { Stopped, Playing, Paused };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    template <class Act>
    void ForSystems(bool withChildren, const Act& act);
    void PlaySelf();
    /// Emits what falls into [from, to) of the cycle, aging each particle by the time left until `end`.
    void EmitBetween(double from, double to, double end);
    void Spawn(float age);
    void Move(Particle& particle, float seconds) const;
    void FinishIfDone();
    float Scale() const;
    Vec3 Gravity() const;

    Particles* _particles = nullptr;
    std::vector<Particle> _live;
    State _state = State::Stopped;
    bool _isEmitting = false;
    bool _awaitsStopAction = false;
    double _time = 0;
    double _delayLeft = 0;
    double _rateCarry = 0;
    ParticleBatch _drawn;
    bool _isOnCanvas = false;
    Mesh _mesh;
};

}  // namespace Engine
