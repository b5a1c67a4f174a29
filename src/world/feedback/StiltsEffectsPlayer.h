#pragma once

#include "common/Basics.h"
#include "common/Side.h"
#include "core/Feedback.h"
#include "core/ShopItem.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class Character;
class IEffectsPlayer;
class IPersistentProgressService;
class StiltPart;
class StiltsCollisionResponse;

/// Turns a character's steps into particles chosen by the stilts it wears: a landing effect where a foot comes
/// down, a break effect where a part breaks off, and the match stilts' flare as a step starts. It sits on the
/// character and hears its steps; a part about to break off reaches it through `OnBreak`.
class StiltsEffectsPlayer final : public Component {
public:
    /// Landings on ground so tagged puff a cloud whatever the stilts.
    static constexpr std::string_view CloudTag = "Cloud";

    static eEffects StiltIDToStepEffectID(eShopItem stiltID);
    static eEffects StiltIDToBreakEffectID(eShopItem stiltID);

    void Construct(IEffectsPlayer& effectsPlayer, IPersistentProgressService& progress);

    /// The stilts worn: those of the last replacement, else the ones chosen in the shop.
    eShopItem WornStilts(eShopItem replacedID) const;

    void OnBreak(const StiltPart& part);

    /// A step started; `lowestIsLastPart` tells whether the moving stilt's lowest part is its special last part.
    void PlayStepStart(eShopItem worn, bool hasParts, bool lowestIsLastPart, Vec3 tip);
    void PlayLanding(eShopItem worn, bool success, Vec3 landing, const std::string& groundTag);
    void PlayBreak(eShopItem worn, bool isLastPart, Vec3 partTop);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnStepStarted(eSide side);
    void OnStepFinished(eSide side, Vec3 landing, bool success, Engine::Collider* ground);
    void PartBreaking(StiltPart& part) { OnBreak(part); }
    eShopItem Replaced() const;

    Character* _character = nullptr;
    StiltsCollisionResponse* _breakResponse = nullptr;
    IEffectsPlayer* _effectsPlayer = nullptr;
    IPersistentProgressService* _progress = nullptr;
};

/// Cheers at the top of the screen after a step that almost reached the longest stride.
class EmojiPlayer final : public Component {
public:
    void Construct(IEffectsPlayer& effectsPlayer) { _effectsPlayer = &effectsPlayer; }

    /// With the position of the foot that was ahead as the step started.
    void RememberStart(Vec3 furthestTarget) { _stepStartPosition = furthestTarget; }
    void CheerLanding(bool success, Vec3 landing, float maxStepDistance);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnStepStarted(eSide side);
    void OnStepFinished(eSide side, Vec3 landing, bool success, Engine::Collider* ground);

    Character* _character = nullptr;
    IEffectsPlayer* _effectsPlayer = nullptr;
    Vec3 _stepStartPosition{0};
};

}  // namespace CodeBase
