/*
 * Supplies the settings behind windows, sounds, popup messages, highlights, progress displays and
 * the grid. The `Describe` functions pair field names with members, and the lookups search short
 * lists by key and report a missing entry through an empty reference or a null pointer. Sounds
 * choose between a fixed value and a random draw at each call, using the generator the caller
 * passes in. The grid methods all end in one snapping function and differ in the offset they give
 * it.
 */
#include "core/configs/PresentationConfigs.h"

#include <algorithm>
#include <cmath>

#include "common/math/MathExtensions.h"
#include "engine/base/Math.h"

namespace CodeBase {

void FlyingItemConfig::Describe(Engine::Fields<FlyingItemConfig>& fields) {
    fields("Key", &FlyingItemConfig::Key)("Sprite", &FlyingItemConfig::Sprite)("Size", &FlyingItemConfig::Size)(
        "Duration", &FlyingItemConfig::Duration)("Radius", &FlyingItemConfig::Radius)(
        "PreserveAspect", &FlyingItemConfig::PreserveAspect)("UseBurst", &FlyingItemConfig::UseBurst)(
        "Easing", &FlyingItemConfig::Easing);
}

Engine::TemplateRef UIConfig::GetWindow(eUIWindows key) const {
    // A linear search in list order, so when a key occurs twice the earlier entry wins. A key
    // without an entry gives an empty reference, which the caller has to expect.
    const auto found = std::ranges::find(_templates, key, &WindowConfig::Key);
    return found == _templates.end() ? Engine::TemplateRef{} : found->Template;
}

const FlyingItemConfig* UIConfig::GetFlyingItemConfig(eUIFlyingItems key) const {
    const auto found = std::ranges::find(_flyingItems, key, &FlyingItemConfig::Key);
    // The pointer leads into the list itself and is not a copy: it stays valid only as long as the
    // list is neither changed nor destroyed, and the caller must not delete it. It is null when no
    // entry has the key.
    return found == _flyingItems.end() ? nullptr : &*found;
}

void SoundConfig::Describe(Engine::Fields<SoundConfig>& fields) {
    // Fixed values and their random counterparts are both described. The flags `_randomClips`,
    // `_randomVolume` and `_randomPitch` decide when a value is read which of the two counts.
    fields("ID", &SoundConfig::ID)("Loop", &SoundConfig::Loop)("_randomClips", &SoundConfig::_randomClips)(
        "_audioClipReference", &SoundConfig::_audioClipReference)("_randomAudioClips", &SoundConfig::_randomAudioClips)(
        "_randomVolume", &SoundConfig::_randomVolume)("_volume", &SoundConfig::_volume)(
        "_volumeRandom", &SoundConfig::_volumeRandom)("_randomPitch", &SoundConfig::_randomPitch)(
        "_pitch", &SoundConfig::_pitch)("_pitchRandom", &SoundConfig::_pitchRandom)(
        "PlaybackType", &SoundConfig::PlaybackType)("Prewarm", &SoundConfig::Prewarm);
}

void SoundConfig::Validate(const Engine::JsonReader& source) const {
    // Both ends belong to the range, so a volume of exactly 0 or 1 passes, as does a pitch at
    // either limit.
    const auto isVolume = [](float value) { return value >= MinVolume && value <= MaxVolume; };
    const auto isPitch = [](float value) { return value >= MinPitch && value <= MaxPitch; };
    source.Require(isVolume(_volume), "_volume", "must lie in 0..1");
    // The random ranges are checked even when their flag is off, and the fixed values even when it
    // is on, so switching a flag later cannot bring in an unchecked number.
    source.Require(isVolume(_volumeRandom.x) && isVolume(_volumeRandom.y), "_volumeRandom", "must lie in 0..1");
    source.Require(isPitch(_pitch), "_pitch", "must lie in 0..3");
    source.Require(isPitch(_pitchRandom.x) && isPitch(_pitchRandom.y), "_pitchRandom", "must lie in 0..3");
    // `AudioClip` indexes the list without testing its size, so random clips need at least one
    // entry. With the flag off the list may be empty.
    source.Require(!_randomClips || !_randomAudioClips.empty(), "_randomAudioClips",
                   "must hold a clip when _randomClips is set");
}

SoundConfig::ClipRef SoundConfig::AudioClip(Engine::Random& random) const {
    if (!_randomClips) return _audioClipReference;
    const int last = static_cast<int>(_randomAudioClips.size()) - 1;
    // With 3 clips `last` is 2 and the call is `Range(0, 3)`. The index fits the list because the
    // upper bound is not itself drawn; a generator that included it could run one past the end.
    return _randomAudioClips[static_cast<std::size_t>(random.Range(0, last + 1))];
}

float SoundConfig::Volume(Engine::Random& random) const {
    // The generator is touched only when the volume is random. Turning the flag on or off
    // therefore shifts the later draws of a generator that is shared or seeded. `Pitch` behaves
    // the same way.
    return _randomVolume ? random.Range(_volumeRandom.x, _volumeRandom.y) : _volume;
}

float SoundConfig::Pitch(Engine::Random& random) const {
    return _randomPitch ? random.Range(_pitchRandom.x, _pitchRandom.y) : _pitch;
}

void PopupMessageConfig::Describe(Engine::Fields<PopupMessageConfig>& fields) {
    using Self = PopupMessageConfig;
    fields("ID", &Self::ID)("Template", &Self::Template)("TextFormat", &Self::TextFormat)("IsUI", &Self::IsUI)(
        "KeepUpdatingPosition", &Self::KeepUpdatingPosition)("RotateTowardsCamera", &Self::RotateTowardsCamera)(
        "DestroyAfterPlayed", &Self::DestroyAfterPlayed)("Duration", &Self::Duration)(
        "MoveUpDuration", &Self::MoveUpDuration)("ScaleMin", &Self::ScaleMin)("ScaleMax", &Self::ScaleMax)(
        "MoveUpDistance", &Self::MoveUpDistance)("Offset", &Self::Offset);
}

const PopupMessageConfig* PopupMessagesConfig::Get(ePopupMessages id) const {
    const auto found = std::ranges::find(_allConfigs, id, &PopupMessageConfig::ID);
    // Points into the list under the same terms as `GetFlyingItemConfig`: null for an unknown id,
    // and not to be kept across a change of the list.
    return found == _allConfigs.end() ? nullptr : &*found;
}

void HighlightConfig::Describe(Engine::Fields<HighlightConfig>& fields) {
    using Self = HighlightConfig;
    fields("_colorShaderId", &Self::_colorShaderId)("_blinkTime", &Self::_blinkTime)(
        "_highlightTime", &Self::_highlightTime)("_ease", &Self::_ease)("_normalColor", &Self::_normalColor)(
        "_blinkColor", &Self::_blinkColor)("_highlightColor", &Self::_highlightColor)("_materialIndex",
                                                                                      &Self::_materialIndex);
}

void StepHelperConfig::Describe(Engine::Fields<StepHelperConfig>& fields) {
    using Self = StepHelperConfig;
    fields("ColorOk", &Self::ColorOk)("ColorFail", &Self::ColorFail)("LineOverrideColor", &Self::LineOverrideColor)(
        "DistanceToCameraMinMax", &Self::DistanceToCameraMinMax)("LineWidthMinMax", &Self::LineWidthMinMax)(
        "TipsScaleMinMax", &Self::TipsScaleMinMax);
}

float StepHelperConfig::GetCameraDistance01(float distanceToCamera) const {
    const float near = DistanceToCameraMinMax.x;
    const float far = DistanceToCameraMinMax.y;
    // Equal limits would divide by zero below, so every distance counts as near and gives 0.
    if (near == far) return 0;
    // With limits of 5 and 25, a distance of 10 gives 5 / 20 = 0.25; anything nearer than 5 gives
    // 0 and anything beyond 25 gives 1. Limits in reverse order also work and turn the scale
    // round: from 25 to 5, the same distance gives -15 / -20 = 0.75.
    return std::clamp((distanceToCamera - near) / (far - near), 0.0f, 1.0f);
}

void NextSkinProgressUpdaterConfig::Describe(Engine::Fields<NextSkinProgressUpdaterConfig>& fields) {
    using Self = NextSkinProgressUpdaterConfig;
    fields("FirstItemFree", &Self::FirstItemFree)("FillDelay", &Self::FillDelay)("FillDuration", &Self::FillDuration)(
        "FillEase", &Self::FillEase)("FillColor", &Self::FillColor)("FillColorHighlight", &Self::FillColorHighlight)(
        "SilhouetteColor", &Self::SilhouetteColor)("SilhouetteColorHighlight", &Self::SilhouetteColorHighlight)(
        "FillingScaleUpValue", &Self::FillingScaleUpValue)("CharacterSkinSize", &Self::CharacterSkinSize)(
        "StiltsSkinSize", &Self::StiltsSkinSize);
}

void UIGameProgressBarConfig::Describe(Engine::Fields<UIGameProgressBarConfig>& fields) {
    using Self = UIGameProgressBarConfig;
    fields("Scope", &Self::Scope)("Margins", &Self::Margins)("Markers", &Self::Markers)(
        "CurrentLevelOutlineColor", &Self::CurrentLevelOutlineColor)("CompletedLevelOutlineColor",
                                                                     &Self::CompletedLevelOutlineColor);
}

void UILevelsProgressionMenuConfig::Describe(Engine::Fields<UILevelsProgressionMenuConfig>& fields) {
    using Self = UILevelsProgressionMenuConfig;
    fields("LevelNormalTemplate", &Self::LevelNormalTemplate)("LevelBossTemplate", &Self::LevelBossTemplate)(
        "LevelSecretTemplate", &Self::LevelSecretTemplate)("LevelHardrefab", &Self::LevelHardrefab)(
        "LevelsToShowBefore", &Self::LevelsToShowBefore)("LevelsToShowAhead", &Self::LevelsToShowAhead)(
        "LevelsScrollRectContentOffset", &Self::LevelsScrollRectContentOffset)(
        "ConnectionLineColorDefault", &Self::ConnectionLineColorDefault)("ConnectionLineColorFilled",
                                                                         &Self::ConnectionLineColorFilled)(
        "OutlineColorDefault", &Self::OutlineColorDefault)("OutlineColorSelected", &Self::OutlineColorSelected);
}

void UILevelsProgressionMenuConfig::Validate(const Engine::JsonReader& source) const {
    // Zero is allowed on both sides and asks for no levels before or ahead.
    source.Require(LevelsToShowBefore >= 0, "LevelsToShowBefore", "must not be negative");
    source.Require(LevelsToShowAhead >= 0, "LevelsToShowAhead", "must not be negative");
}

void GridConfig::Validate(const Engine::JsonReader& source) const {
    // The step is the spacing handed to each snap, and a grid with a spacing of zero or less has
    // no cells to snap to.
    source.Require(Step > 0, "Step", "must be above 0");
}

float GridConfig::Snap(float value, bool withOffset) const {
    // Without the offset the grid lines pass through 0; with it the whole grid is shifted by
    // `OriginOffset`.
    return MathExtensions::Snap(value, Step, withOffset ? OriginOffset : 0);
}

Engine::Vec3 GridConfig::Snap(Engine::Vec3 value, bool withOffset) const {
    // Each axis is snapped on its own with the same step and offset, height included.
    return {Snap(value.x, withOffset), Snap(value.y, withOffset), Snap(value.z, withOffset)};
}

Engine::Vec3 GridConfig::GetClosestCellCenter(Engine::Vec3 position) const { return Snap(position, true); }

Engine::Vec3 GridConfig::GetClosestCellCenter(Engine::Vec3 position, Engine::Vec3 size) const {
    const auto offsetFor = [this](float extent) {
        // An object an even number of cells wide has its middle on the border between two cells,
        // so it needs half a step more; an odd one sits on a cell centre. An extent of 2 gives
        // `OriginOffset + HalfStep()`, while 3 gives `OriginOffset`. The test compares exactly and
        // does not involve `Step`, so the extent counts cells, and a fractional one such as 2.5 is
        // treated like an odd one.
        return std::fmod(extent, 2.0f) == 0 ? OriginOffset + HalfStep() : OriginOffset;
    };
    // Only x and z depend on the size. The height uses the plain offset, so a tall object snaps to
    // the same heights as a flat one.
    return MathExtensions::Snap(position, Step, Engine::Vec3(offsetFor(size.x), OriginOffset, offsetFor(size.z)));
}

void JuiceAnimationsConfig::Describe(Engine::Fields<JuiceAnimationsConfig>& fields) {
    using Self = JuiceAnimationsConfig;
    fields("_popupAnimScale", &Self::_popupAnimScale)("_popupAnimTime", &Self::_popupAnimTime)(
        "_squashAnimScale", &Self::_squashAnimScale)("_squashAnimTime", &Self::_squashAnimTime);
}

void ShakeConfig::Describe(Engine::Fields<ShakeConfig>& fields) {
    fields("ShakeStrength", &ShakeConfig::ShakeStrength)("ShakeDuration", &ShakeConfig::ShakeDuration)(
        "ShakeVibro", &ShakeConfig::ShakeVibro)("ShakeElasticity", &ShakeConfig::ShakeElasticity);
}

void UIWindowConfigs::Describe(Engine::Fields<UIWindowConfigs>& fields) {
    using Self = UIWindowConfigs;
    fields("_openedScale", &Self::_openedScale)("_openTime", &Self::_openTime)("_closedScale", &Self::_closedScale)(
        "_closeTime", &Self::_closeTime)("_easeOutAmount", &Self::_easeOutAmount);
}

}  // namespace CodeBase
