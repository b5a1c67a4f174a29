#pragma once

#include <memory>
#include <vector>

#include "common/dynamics/SecondOrderDynamics.h"
#include "core/ShopItem.h"
#include "core/configs/Config.h"
#include "core/configs/PresentationConfigs.h"
#include "core/input/InputSettings.h"
#include "engine/render/Material.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"

namespace CodeBase {

/// The ids of the numbered eases that records store: 0 to 31, where 0 is in-quad and 21 linear.
inline constexpr int EaseInQuadId = 0;
inline constexpr int EaseLinearId = 21;
inline constexpr int LastEaseId = 31;

struct ShopIDAssetsRefPair {
    static void Describe(Engine::Fields<ShopIDAssetsRefPair>& fields) {
        fields("ItemID", &ShopIDAssetsRefPair::ItemID)("Asset", &ShopIDAssetsRefPair::Asset);
    }

    eShopItem ItemID = eShopItem::None;
    Engine::TemplateRef Asset;
};

class CharacterConfig final : public Config {
public:
    static void Describe(Engine::Fields<CharacterConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    float Angle() const { return _angle; }
    float InitialSpeed() const { return _initialSpeed; }
    int FinishMovementEasing() const { return _finishMovementEasing; }
    int StartMovementEasing() const { return _startMovementEasing; }
    const SecondOrderDynamicsParams& TargetBodySODParams() const { return _targetBodySODParams; }

    std::shared_ptr<HighlightConfig> StiltAddHighlightConfig;
    std::shared_ptr<HighlightConfig> StiltDropHighlightConfig;
    float EqualizeInterval = 0.1f;  ///< Seconds, per side.
    float EqualizeThreshold = 0.1f;
    bool DieOnLastRearStiltBreak = false;
    bool DieOnLastRearStiltBreakEndSequence = true;
    std::vector<ShopIDAssetsRefPair> Characters;
    ShopIDAssetsRefPair LockedDummyPreviewCharacter;
    std::vector<ShopIDAssetsRefPair> Bots;

private:
    float _angle = 20;        ///< Degrees.
    float _initialSpeed = 7;  ///< Before the speed upgrade.
    int _finishMovementEasing = EaseLinearId;
    int _startMovementEasing = EaseLinearId;
    SecondOrderDynamicsParams _targetBodySODParams;  ///< A frequency of 0 would never move.
};

class StiltsConfig final : public Config {
public:
    static void Describe(Engine::Fields<StiltsConfig>& fields) {
        fields("RefStiltPartTemplate", &StiltsConfig::RefStiltPartTemplate)("Stilts", &StiltsConfig::Stilts)(
            "LockedBlackStilts", &StiltsConfig::LockedBlackStilts);
    }

    Engine::TemplateRef RefStiltPartTemplate;  ///< Its length is the default length of a part.
    std::vector<ShopIDAssetsRefPair> Stilts;
    ShopIDAssetsRefPair LockedBlackStilts;
};

/// Tunes the probe that lets a foot landing just beside ground still count.
class NearMissRaycastProviderConfig final : public Config {
public:
    static void Describe(Engine::Fields<NearMissRaycastProviderConfig>& fields);
    /// The probe walks in steps, so a step of 0 would never end.
    void Validate(const Engine::JsonReader& source) const;

    float SafeDistanceFail() const { return _safeDistanceFail; }
    float SafeDistanceSuccess() const { return _safeDistanceSuccess; }
    float Step() const { return _step; }
    float SteepThreshold() const { return _steepThreshold; }
    Engine::LayerMask OverrideHitMask() const { return _overrideHitMask; }
    Engine::LayerMask OverrideCorrectMask() const { return _overrideCorrectMask; }

private:
    float _safeDistanceFail = 0.2f;
    float _safeDistanceSuccess = 0.1f;
    float _step = 0.03f;
    float _steepThreshold = 0.4f;
    Engine::LayerMask _overrideHitMask;
    Engine::LayerMask _overrideCorrectMask;
};

/// The input service's, the screen joystick's and the swipes' tuning, as the input side reads it.
class InputConfig final : public Config, public InputSettings {
public:
    static void Describe(Engine::Fields<InputConfig>& fields) { fields.Include<InputSettings>(); }
    void Validate(const Engine::JsonReader& source) const;
};

class PlatformMoverConfig final : public Config {
public:
    static void Describe(Engine::Fields<PlatformMoverConfig>&) {}
};

/// The materials of the number pickups that lower and raise the part count.
class PickupsConfig final : public Config {
public:
    static void Describe(Engine::Fields<PickupsConfig>& fields) {
        fields("RedGroundNumberPickup", &PickupsConfig::RedGroundNumberPickup)("GreenGroundNumberPickup",
                                                                               &PickupsConfig::GreenGroundNumberPickup);
    }
    void Validate(const Engine::JsonReader& source) const;

    /// The main colour of each material.
    Engine::Color GreenColor() const;
    Engine::Color RedColor() const;

    std::shared_ptr<Engine::Material> RedGroundNumberPickup;
    std::shared_ptr<Engine::Material> GreenGroundNumberPickup;
};

}  // namespace CodeBase
