#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "Commands.h"
#include "Driver.h"
#include "WalkGround.h"
#include "WalkMenus.h"
#include "character/Character.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/raycasts/IPhysicsRaycastProvider.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/registry/IGameRegistry.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Play {

namespace {

constexpr double DefaultLimit = 120;
/// Seconds: the largest timing error of a hand worth asking for.
constexpr double LargestHandError = 1;
/// Units along x between two probes of the ground ahead.
constexpr float ProbeSpacing = 0.05f;
/// The shortest step worth taking, in units ahead of the support foot.
constexpr float ShortestStride = 0.5f;
/// How far inside the far edge of good ground a landing aims, in units: far enough that a release a frame late at
/// 30 frames a second and the landing cast's search for a nearby drop both stay on the ground.
constexpr float EdgeMargin = 0.8f;
/// A swing whose destination lies over good ground is held until it arrives; it lands within this of it.
constexpr float ArrivalSlack = 0.1f;
/// Seconds a landing takes to come down from the swing to the ground, about.
constexpr float DescentSeconds = 0.3f;
/// Units a second: feet moving apart slower than this are standing still together.
constexpr float SteadySpeed = 0.05f;

/// Where one swing should come down: held to its destination, or released once the foot reaches `LandAt`.
struct Landing {
    CodeBase::eSide Side = CodeBase::eSide::None;
    bool Hold = false;
    float LandAt = 0;
};

/// The furthest run of probes that pass a test, ahead of the support foot and, past the swing's destination, only
/// the run under the destination as it goes on.
struct Stretch {
    std::optional<float> From;
    float To = 0;
    bool IsOn = false;
    bool IsClosed = false;

    void Probe(float x, bool passes, bool isPastDestination) {
        if (IsClosed) return;
        if (isPastDestination && !(passes && IsOn)) {
            IsClosed = true;
            return;
        }
        if (passes && !IsOn) From = x;
        if (passes) To = x;
        IsOn = passes;
    }
};

/// Steps the registered player across the level with the pointer alone. During each swing it looks again, every
/// frame, at the ground between the support foot and the swing's destination as it will be when the foot gets
/// there, and lands well inside the furthest good ground; a pool of lava or acid is stood in only when nothing else
/// is in reach. On moving ground it waits on its feet until a stride can reach somewhere.
///
/// Its hand may be off in time, as a player's is: each press and each release comes early or late by up to
/// `handError` seconds, drawn anew for each from a generator seeded with the game's seed and the frame, so that the
/// game's own draws are left as they are. An early one is decided from where the foot, or the ground, will be that
/// much later; a late one comes that much after the moment chosen, whatever the swing has done since. A press
/// cannot start a swing before the landing that it follows is over, so on fixed ground an early press comes as the
/// landing ends.
class Walker {
public:
    Walker(Driver& driver, float handError)
        : _world(driver.Game().GameWorld()),
          _services(_world.AllScenes().ProjectServices()),
          _machine(_services.Resolve<CodeBase::IGameStateMachine>()),
          _registry(_services.Resolve<CodeBase::IGameRegistry>()),
          _pointers(_world.Services().Resolve<Engine::Pointers>()),
          _ground(_world, _services.Resolve<CodeBase::IPhysicsRaycastProvider>(), General(_services)),
          _hand(driver.Game().Settings().Seed ^ static_cast<std::uint32_t>(_world.FrameClock().FrameCount())),
          _handError(handError) {}

    bool IsRunning() const {
        return _machine.IsActiveExactly<CodeBase::WaitingToPlayState>() ||
               _machine.IsActiveExactly<CodeBase::PlayingState>() ||
               _machine.IsActiveExactly<CodeBase::EndSequenceGameState>() ||
               _machine.IsActiveExactly<CodeBase::SprintModeWaitingToPlayState>() ||
               _machine.IsActiveExactly<CodeBase::SprintModePlayingState>();
    }

    std::string_view StateName() const { return _machine.ActiveStateName(); }

    /// Null while the level has no player.
    std::optional<float> FrontFootX() const {
        const Engine::Ref<CodeBase::Character> player = _registry.MainCharacter();
        if (!player) return std::nullopt;
        return player->GetFurthestTarget().Position().x;
    }

    /// Presses or releases, as the swing under way asks, before the next frame.
    void Act() {
        const float frameSeconds = _world.FrameClock().Delta();
        _ground.Follow(frameSeconds);
        const Engine::Ref<CodeBase::Character> player = _registry.MainCharacter();
        if (!player || player->IsDead()) {
            Release();
            return;
        }
        FollowFeet(*player, frameSeconds);
        if (_releaseDue && Now() >= *_releaseDue) Release();
        CodeBase::StiltsTargetsMover& mover = player->TargetsMover();
        switch (mover.CurrentState()) {
            case CodeBase::eTargetsMovementState::Idle:
                // A press that started no step (the one that starts play, say) is let go, so the next one counts.
                _landing.reset();
                if (_pointers.IsPressed()) {
                    Release();
                } else {
                    PressInTime(*player);
                }
                break;
            case CodeBase::eTargetsMovementState::Moving: Swing(*player); break;
            case CodeBase::eTargetsMovementState::FinalizingMovement: break;
        }
    }

    void Release() {
        _releaseDue.reset();
        if (_pointers.IsPressed()) {
            _pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = _pointers.Position()});
        }
    }

private:
    static const CodeBase::GeneralConfig& General(Engine::Container& services) {
        const auto general = services.Resolve<CodeBase::IConfigsService>().GetConfig<CodeBase::GeneralConfig>();
        if (!general) throw Engine::Error("the game has no general config");
        return *general;
    }

    /// Seconds of unscaled game time, in which the hand keeps its times.
    float Now() const { return _world.FrameClock().UnscaledTime(); }

    /// Seconds that the hand is off for the next press or release; negative is early.
    float DrawError() { return _handError > 0 ? _hand.Range(-_handError, _handError) : 0.0f; }

    /// With both feet down: presses once a stride can reach somewhere, as the hand's error for this press has it.
    void PressInTime(const CodeBase::Character& player) {
        if (!_pressError) _pressError = DrawError();
        if (!_pressDue && !ShouldWait(player, std::max(0.0f, -*_pressError))) {
            _pressDue = Now() + std::max(0.0f, *_pressError);
        }
        if (!_pressDue || Now() < *_pressDue) return;
        _pressDue.reset();
        _pressError.reset();
        Press();
    }

    void Press() {
        const Engine::Screen& screen = _world.Services().Resolve<Engine::Screen>();
        const Engine::Vec2 middle{static_cast<float>(screen.Width) / 2, static_cast<float>(screen.Height) / 2};
        _pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = middle});
    }

    void Swing(const CodeBase::Character& player) {
        const CodeBase::StiltsTargetsMover& mover = player.TargetsMover();
        const float footX = mover.CurrentMovingTargetPosition().x;
        // A press held through a landing starts the next swing at once, with the other foot.
        if (!_landing || _landing->Side != mover.CurrentMovingTarget()) {
            _lastFootX = footX;
            _releaseError = DrawError();
        }
        // Where the foot will be as the release takes effect, a frame on, and as much later again as an early hand
        // is ahead of it.
        const float frameStep = std::max(0.0f, footX - _lastFootX);
        const float frameSeconds = _world.FrameClock().UnscaledDelta();
        const float lead = std::max(0.0f, -_releaseError);
        const float nextX = footX + frameStep + (frameSeconds > 0 ? frameStep / frameSeconds * lead : 0.0f);
        _lastFootX = footX;
        const CodeBase::eSide support = CodeBase::eSideExtensions::Invert(mover.CurrentMovingTarget());
        if (const std::optional<Landing> landing =
                Plan(player, mover.CurrentMovingTargetPosition(), mover.SupportTargetPosition().x,
                     mover.GetNextMovePointConsideringSticking(), FootVelocity(support))) {
            _landing = landing;
            _landing->Side = mover.CurrentMovingTarget();
        } else if (!_landing || _landing->Side != mover.CurrentMovingTarget()) {
            // Nothing to stand on within reach: swing in full and hope.
            _landing = Landing{.Side = mover.CurrentMovingTarget(), .Hold = true};
        }
        // Time stands still mid-swing when a lesson asks for the release: give it, as a player would.
        const bool isAskedToRelease = _world.FrameClock().TimeScale() == 0;
        const bool isTime =
            isAskedToRelease || (!_landing->Hold && nextX >= _landing->LandAt && CanComeDownAt(player, footX, nextX));
        if (isTime && !_releaseDue && _pointers.IsPressed()) _releaseDue = Now() + std::max(0.0f, _releaseError);
        if (_releaseDue && Now() >= *_releaseDue) Release();
    }

    /// On fixed ground the aim stays ahead of the foot until the frame of the release. One that moving ground has
    /// left behind the foot is let go only over something to stand on; else the swing goes on toward its end.
    bool CanComeDownAt(const CodeBase::Character& player, float footX, float nextX) const {
        if (footX < _landing->LandAt) return true;
        const CodeBase::Vec3 foot = player.TargetsMover().CurrentMovingTargetPosition();
        return _ground.Below({nextX, foot.y, foot.z}, DescentSeconds) != Footing::None;
    }

    /// Before a press on moving ground: true while the next stride would find nothing to stand on, so that the
    /// walker waits on its feet for a platform to come within reach. It never waits in a pool, nor with its feet on
    /// ground that moves apart. It judges the ground as it will be `lead` seconds from now.
    bool ShouldWait(const CodeBase::Character& player, float lead) const {
        if (!_ground.HasMovingGround() || _machine.IsActiveExactly<CodeBase::EndSequenceGameState>()) return false;
        const CodeBase::IStiltsTargetsCoreMovement& feet = player.CoreMovement();
        const CodeBase::Vec3 left = feet.TargetLPosition();
        const CodeBase::Vec3 right = feet.TargetRPosition();
        if (_ground.IsInHazard(left.x) || _ground.IsInHazard(right.x)) return false;
        const CodeBase::Vec3 spreading = FootVelocity(CodeBase::eSide::Left) - FootVelocity(CodeBase::eSide::Right);
        if (glm::dot(spreading, spreading) > SteadySpeed * SteadySpeed) return false;
        // The rear foot swings, to a stride ahead of the front one.
        const bool isRightAhead = right.x >= left.x;
        const CodeBase::Vec3 support = isRightAhead ? right : left;
        const CodeBase::Vec3 swinging = isRightAhead ? left : right;
        return !Plan(player, swinging, support.x, player.TargetsMover().GetNextMovePoint(support),
                     FootVelocity(isRightAhead ? CodeBase::eSide::Right : CodeBase::eSide::Left), lead);
    }

    /// Measures how fast each standing foot went since the last frame, as a foot that rides a platform moves with
    /// it. A foot that swung or landed in the last frame has no such speed yet.
    void FollowFeet(const CodeBase::Character& player, float frameSeconds) {
        const CodeBase::IStiltsTargetsCoreMovement& feet = player.CoreMovement();
        const CodeBase::StiltsTargetsMover& mover = player.TargetsMover();
        const CodeBase::Vec3 now[] = {feet.TargetLPosition(), feet.TargetRPosition()};
        const CodeBase::eSide sides[] = {CodeBase::eSide::Left, CodeBase::eSide::Right};
        for (int i = 0; i < 2; ++i) {
            const bool isStanding = mover.CurrentState() == CodeBase::eTargetsMovementState::Idle ||
                                    mover.CurrentMovingTarget() != sides[i];
            if (frameSeconds > 0) {
                _feetVelocity[i] =
                    isStanding && _wasStanding[i] ? (now[i] - _feet[i]) / frameSeconds : CodeBase::Vec3(0);
            }
            _feet[i] = now[i];
            _wasStanding[i] = isStanding;
        }
    }

    CodeBase::Vec3 FootVelocity(CodeBase::eSide side) const {
        return _feetVelocity[side == CodeBase::eSide::Left ? 0 : 1];
    }

    /// Probes the ground along a swing from `foot` to `destination`, from just ahead of the support foot, as it will
    /// be when the foot passes over it, and aims well inside the furthest stretch of good ground, or failing that of
    /// ground in a pool. A support foot that rides a platform at `drift` takes the destination along with it. A
    /// swing that is yet to start, `lead` seconds from now, sees the ground as it will be by then. Null when there is
    /// nothing to stand on. On the staircase every swing is held.
    std::optional<Landing> Plan(const CodeBase::Character& player, CodeBase::Vec3 foot, float supportX,
                                CodeBase::Vec3 destination, CodeBase::Vec3 drift, float lead = 0) const {
        if (_machine.IsActiveExactly<CodeBase::EndSequenceGameState>()) {
            return Landing{.Hold = true, .LandAt = destination.x};
        }
        const float speed = std::max(player.SmartMover().GetCurrentSpeed(), 0.1f);
        // Where the support foot and the destination will be as the swing arrives.
        const CodeBase::Vec3 driftOnArrival = drift * (lead + glm::distance(foot, destination) / speed);
        destination += driftOnArrival;
        supportX += driftOnArrival.x;
        const float to = destination.x;
        Landing landing{.Hold = true, .LandAt = to};
        Stretch good;
        Stretch standing;
        for (float x = supportX + ShortestStride; x <= to + EdgeMargin; x += ProbeSpacing) {
            const CodeBase::Vec3 point = PathPoint(foot, destination, x);
            const float seconds = lead + glm::distance(foot, point) / speed + DescentSeconds;
            const Footing footing = _ground.Below(point, seconds);
            good.Probe(x, footing == Footing::Good, x > to);
            standing.Probe(x, footing != Footing::None, x > to);
            if (good.IsClosed && standing.IsClosed) break;
        }
        const Stretch& chosen = good.From ? good : standing;
        if (!chosen.From) return std::nullopt;
        const float aim = std::min(to, chosen.To - std::min(EdgeMargin, (chosen.To - *chosen.From) / 2));
        // Good ground under the destination and well past it: let the swing arrive by itself.
        if (aim >= to - ArrivalSlack) return landing;
        landing.Hold = false;
        landing.LandAt = aim;
        return landing;
    }

    /// Where the foot will be at `x` on its way from `foot` to `destination`, along the straight line it follows.
    static CodeBase::Vec3 PathPoint(CodeBase::Vec3 foot, CodeBase::Vec3 destination, float x) {
        const float span = destination.x - foot.x;
        // Past the destination the line goes on level, as ground beyond it would be seen from there.
        const float t = span > 1e-4f ? std::clamp((x - foot.x) / span, 0.0f, 1.0f) : 1.0f;
        return {x, foot.y + (destination.y - foot.y) * t, foot.z};
    }

    Engine::World& _world;
    Engine::Container& _services;
    CodeBase::IGameStateMachine& _machine;
    CodeBase::IGameRegistry& _registry;
    Engine::Pointers& _pointers;
    WalkGround _ground;
    std::optional<Landing> _landing;
    float _lastFootX = 0;
    CodeBase::Vec3 _feet[2] = {CodeBase::Vec3(0), CodeBase::Vec3(0)};  ///< Left, right.
    CodeBase::Vec3 _feetVelocity[2] = {CodeBase::Vec3(0), CodeBase::Vec3(0)};
    bool _wasStanding[2] = {false, false};
    Engine::Random _hand;
    float _handError = 0;              ///< Seconds.
    std::optional<float> _pressError;  ///< Of the next press, once drawn.
    std::optional<float> _pressDue;    ///< When the hand presses, in `Now`'s seconds.
    float _releaseError = 0;           ///< Of the swing under way.
    std::optional<float> _releaseDue;
};

/// Plays the current level by pressing and releasing until the run ends, completed or failed; a sprint runs until
/// the player falls.
void Walk(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(0, 2);
    const double handError = arguments.Count() >= 1 ? arguments.Number(0, 0, LargestHandError) : 0;
    const double limit = arguments.Count() == 2 ? arguments.Number(1, 0, 24 * 60 * 60) : DefaultLimit;
    Walker walker(driver, static_cast<float>(handError));
    if (!walker.IsRunning()) throw Engine::Error("no level is being played (state is {})", walker.StateName());
    WalkMenus menus(driver.Game().GameWorld());
    // The walker acts before each frame, in the test of whether the run is over.
    const bool ended = driver.WaitUntil(
        [&walker, &menus] {
            if (!walker.IsRunning()) return true;
            if (!menus.Clear()) walker.Act();
            return false;
        },
        limit);
    walker.Release();
    if (ended) return;
    const std::optional<float> footX = walker.FrontFootX();
    throw Engine::Error("the run did not end within {} s (state is {}, front foot at x {})", limit, walker.StateName(),
                        footX ? fmt::format("{:.2f}", *footX) : std::string("none"));
}

const Registration registration{{"walk",
                                 "walk [E [S]] (plays the level by pressing and releasing, each up to E seconds early "
                                 "or late, until the run ends, for at most S seconds; 0, 120)",
                                 &Walk}};

}  // namespace

}  // namespace Play
