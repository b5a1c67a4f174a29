#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/Basics.h"
#include "common/Side.h"
#include "engine/spline/Spline.h"

namespace CodeBase {

class Character;
class CharacterCollisionsDetector;
class IEffectsPlayer;
class ISoundsService;
class IStiltsTargetsCoreMovement;
class IVibrationsService;
class StiltsAddRemove;
class StiltsSmartMover;
class StiltsTargetsMover;

/// Slides a foot that stands or lands in a zip line's trigger along the line to its far end, with sparks, a slide
/// sound and a buzz. On the first line of the character's life the other foot is given as many parts and brought
/// along. While the support foot slides, the other foot's steps run faster.
class CharacterZipLineMover final : public Component {
public:
    static void Describe(Fields<CharacterZipLineMover>& fields) {
        fields("_slideSpeedMultiplier", &CharacterZipLineMover::_slideSpeedMultiplier)(
            "_slideMoveSpeedMultiplier", &CharacterZipLineMover::_slideMoveSpeedMultiplier);
    }

    void Construct(IEffectsPlayer& effectsPlayer, ISoundsService& soundsService, IVibrationsService& vibrationsService);

    bool IsMovingOnZipline(eSide side) const { return _splineSlideCalculators.contains(side); }
    /// A step's swing and landing run at the current speed times this while the support foot slides.
    float SlideMoveSpeedMultiplier() const { return _slideMoveSpeedMultiplier; }
    /// Whether a foot has ridden the latest line to its end.
    bool IsAnyTargetFinishedLatestZipline() const;

    /// Where a foot sliding on a line is along it, and how fast it goes.
    class SplineSlideCalculator {
    public:
        /// Starts at the point of the line nearest to `footPosition`; `speed` is in units a second along it.
        SplineSlideCalculator(Engine::Spline& spline, Vec3 footPosition, float speed, std::function<void()> onFinished);

        /// Moves on by a frame's travel and gives the point there; `onFinished` runs once, near the far end.
        Vec3 GetNext();
        Vec3 GetCurrentSample() const;
        bool IsFinished() const { return _isFinished; }

    private:
        Ref<Engine::Spline> _spline;
        float _speed = 0;
        std::function<void()> _onFinished;
        double _currentPercent = 0;
        bool _isFinished = false;
    };

private:
    using Calculator = std::shared_ptr<SplineSlideCalculator>;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ZipLineStayed(eSide side, Object& line);
    void StepStarted(eSide side);
    void CharacterDied();
    void StartTargetSliding(eSide side, Engine::Spline& spline);
    void TryMoveOppositeLeg(eSide side, Engine::Spline& spline);
    bool CheckIfTargetFinishedSlidingForZipline(eSide side, const Engine::Spline& spline) const;
    void FinishSliding(eSide side, Engine::Spline* spline);
    Vec3 SlideDestination(eSide side);
    Task<> PlaySparks(eSide side);
    Task<> PlayVibration();

    float _slideSpeedMultiplier = 1.1f;
    float _slideMoveSpeedMultiplier = 2;
    IEffectsPlayer* _effectsPlayer = nullptr;
    ISoundsService* _soundsService = nullptr;
    IVibrationsService* _vibrationsService = nullptr;
    CharacterCollisionsDetector* _characterCollisionsDetector = nullptr;
    StiltsSmartMover* _smartMover = nullptr;
    IStiltsTargetsCoreMovement* _coreMovement = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    Character* _character = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    /// The feet that rode each line to its end; kept for the character's life.
    std::vector<std::pair<Ref<Engine::Spline>, std::vector<eSide>>> _finishedSlidingTargets;
    std::map<eSide, Task<>> _sparksCor;
    Task<> _playVibrationCor;
    Ref<Engine::Spline> _latestZipline;
    std::map<eSide, Calculator> _splineSlideCalculators;
    /// Lines on which the other foot was brought along.
    std::vector<Ref<Engine::Spline>> _movedOppositeLegs;
};

}  // namespace CodeBase
