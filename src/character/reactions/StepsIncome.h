#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class CharacterCollisionsDetector;
class IConfigsService;
class IPersistentProgressService;
class IPopupMessagesService;
class IStiltsTargetsCoreMovement;
class StiltsTargetsMover;

/// Pays gems for every step that ends ahead of where the front foot was when it began: R(dx), at least 1, times a
/// fresh step-multiplier section's value for the first step landing in it, scaled by the income upgrade and
/// truncated. A fatal step pays for its distance too.
class StepsIncome final : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgressService, IPopupMessagesService& popupMessagesService,
                   IConfigsService& configsService);

    void StiltsTargetsMover_OnStarted(eSide side);
    void StiltsTargetsMover_OnFinished(eSide side, Vec3 position, bool isSuccessful, Engine::Collider* raycastCollider);
    Vec3 GetFurthestTargetPosition() const;
    /// 1 below a unit, else the distance rounded halves to even.
    static int ConvertDistanceToMoney(float stepDistance);
    int ApplyMultiplier(Vec3 position, int earned) const;
    float GetCurrentUpgradeMultiplier() const;
    void PlayPopupMessage(int earned, Vec3 position);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    IPersistentProgressService* _persistentProgressService = nullptr;
    IPopupMessagesService* _popupMessagesService = nullptr;
    IConfigsService* _configsService = nullptr;
    StiltsTargetsMover* _stiltsTargetsMover = nullptr;
    IStiltsTargetsCoreMovement* _stiltsTargetsCoreMovement = nullptr;
    CharacterCollisionsDetector* _collisionsDetector = nullptr;
    Vec3 _stepStartPosition{0};
    Vec3 _stepFinishedPosition{0};
};

}  // namespace CodeBase
