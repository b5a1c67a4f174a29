/*
 * Ties the members of the character and near-miss records to their JSON keys, checks loaded values
 * against their limits, and picks display colours out of the pickup materials. Describe has to
 * fill a record before Validate can judge it, and Validate reports through the reader under the
 * key of the field at fault. The colour getters lean on that check, since they dereference the
 * materials it requires.
 */
#include "core/configs/CharacterConfigs.h"

namespace CodeBase {

// The strings are the keys in the record files, so renaming a member here must leave its string
// alone, or existing files no longer match it.
void CharacterConfig::Describe(Engine::Fields<CharacterConfig>& fields) {
    fields("_angle", &CharacterConfig::_angle)("_initialSpeed", &CharacterConfig::_initialSpeed)(
        "_finishMovementEasing", &CharacterConfig::_finishMovementEasing)("_startMovementEasing",
                                                                          &CharacterConfig::_startMovementEasing)(
        "_targetBodySODParams", &CharacterConfig::_targetBodySODParams)("StiltAddHighlightConfig",
                                                                        &CharacterConfig::StiltAddHighlightConfig)(
        "StiltDropHighlightConfig", &CharacterConfig::StiltDropHighlightConfig)("EqualizeInterval",
                                                                                &CharacterConfig::EqualizeInterval)(
        "EqualizeThreshold", &CharacterConfig::EqualizeThreshold)("DieOnLastRearStiltBreak",
                                                                  &CharacterConfig::DieOnLastRearStiltBreak)(
        "DieOnLastRearStiltBreakEndSequence", &CharacterConfig::DieOnLastRearStiltBreakEndSequence)(
        "Characters", &CharacterConfig::Characters)(
        "LockedDummyPreviewCharacter", &CharacterConfig::LockedDummyPreviewCharacter)("Bots", &CharacterConfig::Bots);
}

void CharacterConfig::Validate(const Engine::JsonReader& source) const {
    // Both ends count: 0 and 31 pass, -1 and 32 do not.
    const auto isEase = [](int id) { return id >= 0 && id <= LastEaseId; };
    source.Require(isEase(_finishMovementEasing), "_finishMovementEasing", "must be an ease id from 0 to 31");
    source.Require(isEase(_startMovementEasing), "_startMovementEasing", "must be an ease id from 0 to 31");
    source.Require(_initialSpeed > 0, "_initialSpeed", "must be above 0");
    source.Require(_targetBodySODParams.Frequency > 0, "_targetBodySODParams",
                   "must have a Frequency above 0, or the body never follows");
    // Zero passes for the interval and for the threshold; only the speed and the body's frequency
    // must be strictly positive.
    source.Require(EqualizeInterval >= 0, "EqualizeInterval", "must not be negative");
    source.Require(EqualizeThreshold >= 0, "EqualizeThreshold", "must not be negative");
}

void NearMissRaycastProviderConfig::Describe(Engine::Fields<NearMissRaycastProviderConfig>& fields) {
    using Self = NearMissRaycastProviderConfig;
    fields("_safeDistanceFail", &Self::_safeDistanceFail)("_safeDistanceSuccess", &Self::_safeDistanceSuccess)(
        "_step", &Self::_step)("_steepThreshold", &Self::_steepThreshold)("_overrideHitMask", &Self::_overrideHitMask)(
        "_overrideCorrectMask", &Self::_overrideCorrectMask);
}

// Distances of 0 are accepted, while the step must be strictly positive. The steep threshold and
// both masks are taken as they come.
void NearMissRaycastProviderConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(_step > 0, "_step", "must be above 0");
    source.Require(_safeDistanceFail >= 0, "_safeDistanceFail", "must not be negative");
    source.Require(_safeDistanceSuccess >= 0, "_safeDistanceSuccess", "must not be negative");
}

// The members checked here come from InputSettings. An empty layer list passes, because the loop
// then has nothing to test.
void InputConfig::Validate(const Engine::JsonReader& source) const {
    for (const int layer : UILayersIndices) {
        source.Require(layer >= 0 && layer < 32, "UILayersIndices", "must hold layers from 0 to 31");
    }
    source.Require(PointerMovedThreshold >= 0, "PointerMovedThreshold", "must not be negative");
    source.Require(SwipeCooldownTime >= 0, "SwipeCooldownTime", "must not be negative");
}

namespace {

/// "_Color", else "_TintColor", else "_ColorLight".
Engine::Color MainColor(const Engine::Material& material) {
    // The order decides for a material that has several of these: with both "_Color" and
    // "_TintColor", the first wins. "_ColorLight" is the last resort and is read without asking
    // whether the material has it.
    for (const char* name : {"_Color", "_TintColor"}) {
        if (material.HasProperty(name)) return material.GetColor(name);
    }
    return material.GetColor("_ColorLight");
}

}  // namespace

void PickupsConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(RedGroundNumberPickup != nullptr, "RedGroundNumberPickup", "must name a material");
    source.Require(GreenGroundNumberPickup != nullptr, "GreenGroundNumberPickup", "must name a material");
}

// The dereference needs a material to be set, which Validate requires of a loaded record; a record
// built in code must set it before asking for a colour.
Engine::Color PickupsConfig::GreenColor() const { return MainColor(*GreenGroundNumberPickup); }

Engine::Color PickupsConfig::RedColor() const { return MainColor(*RedGroundNumberPickup); }

}  // namespace CodeBase
