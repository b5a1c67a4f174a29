#pragma once

#include "common/Basics.h"
#include "core/Feedback.h"
#include "core/ShopItem.h"

namespace CodeBase {

class IEffectsPlayer;
class IPersistentProgressService;

/// Turns a character's steps into particles chosen by the stilts it wears: a landing effect where a foot comes
/// down, a break effect where a part breaks off, and the match stilts' flare as a step starts. The character's
/// step and break events reach it through the three `On...` calls.
class StiltsEffectsPlayer final : public Component {
public:
    /// Landings on ground so tagged puff a cloud whatever the stilts.
    static constexpr std::string_view CloudTag = "Cloud";

    static eEffects StiltIDToStepEffectID(eShopItem stiltID);
    static eEffects StiltIDToBreakEffectID(eShopItem stiltID);

    void Construct(IEffectsPlayer& effectsPlayer, IPersistentProgressService& progress);

    /// The stilts worn: those of the last replacement, else the ones chosen in the shop.
    eShopItem WornStilts(eShopItem replacedID) const;

    /// A step started; `lowestIsLastPart` tells whether the moving stilt's lowest part is its special last part.
    void OnStepStarted(eShopItem worn, bool hasParts, bool lowestIsLastPart, Vec3 tip);
    void OnStepFinished(eShopItem worn, bool success, Vec3 landing, const std::string& groundTag);
    void OnBreak(eShopItem worn, bool isLastPart, Vec3 partTop);

private:
    IEffectsPlayer* _effectsPlayer = nullptr;
    IPersistentProgressService* _progress = nullptr;
};

/// Cheers at the top of the screen after a step that almost reached the longest stride.
class EmojiPlayer final : public Component {
public:
    void Construct(IEffectsPlayer& effectsPlayer) { _effectsPlayer = &effectsPlayer; }

    /// With the position of the foot that was ahead as the step started.
    void OnStepStarted(Vec3 furthestTarget) { _stepStartPosition = furthestTarget; }
    void OnStepFinished(bool success, Vec3 landing, float maxStepDistance);

private:
    IEffectsPlayer* _effectsPlayer = nullptr;
    Vec3 _stepStartPosition{0};
};

}  // namespace CodeBase
