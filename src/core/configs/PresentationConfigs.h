/*
 * Holds the designers' tuning data for windows, flying items, sounds, effects, vibrations, popup
 * messages, highlights, menus, the grid and animations. Each type has a static Describe that pairs
 * field names with members. Plain entry types such as WindowConfig sit by value in vectors inside
 * a Config subclass, which hands them out by const reference, so readers share the record's own
 * data. The initialisers give the values a field has until something writes it. Three types also
 * declare a Validate for rules that the member types cannot express.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/UIFlyingItems.h"
#include "core/Feedback.h"
#include "core/UIWindows.h"
#include "core/configs/Config.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

namespace CodeBase {

// One row of UIConfig::_templates. Nothing in the row itself makes its key unique; that matters
// when the list is searched.
struct WindowConfig {
    static void Describe(Engine::Fields<WindowConfig>& fields) {
        // Each call binds one quoted name to one member and returns something that can be called
        // again, which is what lets the pairs chain. A member added to the struct stays
        // undescribed until it gets a pair here.
        fields("Key", &WindowConfig::Key)("Template", &WindowConfig::Template);
    }

    eUIWindows Key = eUIWindows::None;
    Engine::TemplateRef Template;
};

struct FlyingItemConfig {
    static void Describe(Engine::Fields<FlyingItemConfig>& fields);

    eUIFlyingItems Key = eUIFlyingItems::None;
    Engine::AssetRef<Engine::Texture> Sprite;
    Engine::Vec2 Size{54, 54};          ///< On the canvas.
    Engine::Vec2 Duration{0.8f, 1.2f};  ///< Seconds, the least and the most.
    Engine::Vec2 Radius{1, 3};          ///< Of the burst, the least and the most.
    bool PreserveAspect = false;
    bool UseBurst = false;
    int Easing = 0;  ///< A numbered ease; 0 is in-quad.
};

class UIConfig final : public Config {
public:
    // The names carry the leading underscore of the private members, unlike the names in
    // WindowConfig. They are plain strings, so renaming a member does not change them.
    static void Describe(Engine::Fields<UIConfig>& fields) {
        fields("_templates", &UIConfig::_templates)("_flyingItems", &UIConfig::_flyingItems);
    }

    const std::vector<WindowConfig>& Templates() const { return _templates; }
    const std::vector<FlyingItemConfig>& FlyingItems() const { return _flyingItems; }

    /// Of the first entry with the key; empty when none has it.
    Engine::TemplateRef GetWindow(eUIWindows key) const;
    const FlyingItemConfig* GetFlyingItemConfig(eUIFlyingItems key) const;

private:
    // A vector allows two rows with the same key. Since GetWindow takes the first match, a later
    // duplicate is hidden, and the order of the rows matters.
    std::vector<WindowConfig> _templates;
    std::vector<FlyingItemConfig> _flyingItems;
};

/// Which audio source plays a sound: a new one each time, one kept for the sound, or the main one.
ENGINE_ENUM(PlaybackTypes, NewSource = 0, CachedSource = 1, MainSource = 2);

// Clip, volume and pitch are each stored as a trio: a flag, a fixed value and a random
// alternative. The trios are private, so a player goes through AudioClip, Volume and Pitch and
// need not know which form an entry uses. The generator is passed in, so the record holds no
// random state and can stay const.
class SoundConfig {
public:
    using PlaybackTypes = CodeBase::PlaybackTypes;
    using ClipRef = Engine::AssetRef<Engine::AudioClip>;

    // Shared limits for the fixed values and the random ranges. The default ranges of 0.5 to 1 lie
    // inside both the volume limits and the pitch limits.
    static constexpr float MinVolume = 0, MaxVolume = 1, MinPitch = 0, MaxPitch = 3;

    static void Describe(Engine::Fields<SoundConfig>& fields);
    // Takes the reader so that a broken rule can be tied to a field name, the way
    // RemoteConfig::Validate does with source.Require.
    void Validate(const Engine::JsonReader& source) const;

    /// With random clips, one of them drawn on every call.
    ClipRef AudioClip(Engine::Random& random) const;
    // With a random range in use, two calls may give different results. Code that needs the same
    // volume twice has to keep the first result.
    float Volume(Engine::Random& random) const;
    float Pitch(Engine::Random& random) const;

    // These three tests compare one enum field, so exactly one of them is true for any declared
    // PlaybackTypes value. A new enumerator would make all three false until it gets a test of its
    // own.
    bool IsNewSourcePlaybackType() const { return PlaybackType == PlaybackTypes::NewSource; }
    bool IsCachedSourcePlaybackType() const { return PlaybackType == PlaybackTypes::CachedSource; }
    bool IsMainSourceSourcePlaybackType() const { return PlaybackType == PlaybackTypes::MainSource; }

    eSounds ID = eSounds::None;
    bool Loop = false;
    PlaybackTypes PlaybackType = PlaybackTypes::NewSource;
    bool Prewarm = false;  ///< Loaded when the sounds start.

private:
    bool _randomClips = false;
    ClipRef _audioClipReference;
    std::vector<ClipRef> _randomAudioClips;
    // The flag starts false, so a default entry has the fixed volume of 1 and the range below is
    // merely a starting point for when the flag is turned on.
    bool _randomVolume = false;
    float _volume = 1;
    Engine::Vec2 _volumeRandom{0.5f, 1};
    bool _randomPitch = false;
    float _pitch = 1;
    Engine::Vec2 _pitchRandom{0.5f, 1};
};

class SoundsConfig final : public Config {
public:
    static void Describe(Engine::Fields<SoundsConfig>& fields) {
        fields("_allGameSoundsConfigs", &SoundsConfig::_allGameSoundsConfigs);
    }
    // There is no lookup by ID in this class, so a reader walks the list or builds an index of its
    // own. The reference is good for as long as the record lives.
    const std::vector<SoundConfig>& AllConfigs() const { return _allGameSoundsConfigs; }

private:
    std::vector<SoundConfig> _allGameSoundsConfigs;
};

struct EffectConfig {
    static void Describe(Engine::Fields<EffectConfig>& fields) {
        fields("ID", &EffectConfig::ID)("Template", &EffectConfig::Template)("Prewarm", &EffectConfig::Prewarm);
    }

    // None marks an entry whose ID has not been filled in, which keeps it apart from a real
    // effect.
    eEffects ID = eEffects::None;
    Engine::TemplateRef Template;
    bool Prewarm = false;
};

class EffectsConfig final : public Config {
public:
    static void Describe(Engine::Fields<EffectsConfig>& fields) {
        fields("_allEffectsConfigs", &EffectsConfig::_allEffectsConfigs);
    }
    const std::vector<EffectConfig>& AllConfigs() const { return _allEffectsConfigs; }

private:
    std::vector<EffectConfig> _allEffectsConfigs;
};

// Maps the id that game code uses to a kind of vibration. The two are separate enums, so several
// ids can share one kind, and an id can change its feel without touching its callers.
struct VibrationConfig {
    static void Describe(Engine::Fields<VibrationConfig>& fields) {
        fields("ID", &VibrationConfig::ID)("VibrationType", &VibrationConfig::VibrationType);
    }

    eVibrations ID = eVibrations::None;
    eVibrationsTypes VibrationType = eVibrationsTypes::None;
};

class VibrationsConfig final : public Config {
public:
    static void Describe(Engine::Fields<VibrationsConfig>& fields) {
        fields("_allVibrationsConfigs", &VibrationsConfig::_allVibrationsConfigs);
    }
    const std::vector<VibrationConfig>& AllConfigs() const { return _allVibrationsConfigs; }

private:
    std::vector<VibrationConfig> _allVibrationsConfigs;
};

struct PopupMessageConfig {
    static void Describe(Engine::Fields<PopupMessageConfig>& fields);

    ePopupMessages ID = ePopupMessages::None;
    Engine::TemplateRef Template;
    std::string TextFormat;
    bool IsUI = false;
    bool KeepUpdatingPosition = false;
    bool RotateTowardsCamera = true;
    bool DestroyAfterPlayed = true;
    float Duration = 0.5f;        ///< Seconds.
    float MoveUpDuration = 0.5f;  ///< Seconds.
    float ScaleMin = 0.5f;
    float ScaleMax = 1.5f;
    float MoveUpDistance = 2;
    Engine::Vec3 Offset{0, 0, 0};
};

// UILayer is one mask for the whole list, while IsUI is chosen for each message. Ids may repeat in
// the vector; Get then finds the earlier entry.
class PopupMessagesConfig final : public Config {
public:
    static void Describe(Engine::Fields<PopupMessagesConfig>& fields) {
        fields("UILayer", &PopupMessagesConfig::UILayer)("_allConfigs", &PopupMessagesConfig::_allConfigs);
    }

    const std::vector<PopupMessageConfig>& AllConfigs() const { return _allConfigs; }
    /// The first with the id, or null.
    const PopupMessageConfig* Get(ePopupMessages id) const;

    Engine::LayerMask UILayer;

private:
    std::vector<PopupMessageConfig> _allConfigs;
};

/// A blink of a renderer's colour; referenced by the records and components that use it.
class HighlightConfig final : public Config {
public:
    static void Describe(Engine::Fields<HighlightConfig>& fields);

    // The string and the curve are returned by reference to avoid a copy, so they must not outlive
    // the record. The numbers and colours below are returned by value.
    const std::string& ColorShaderId() const { return _colorShaderId; }
    float BlinkTime() const { return _blinkTime; }
    float HighlightTime() const { return _highlightTime; }
    // A full curve, not the Engine::Ease enum that NextSkinProgressUpdaterConfig uses for its
    // fill, so the two settings are not interchangeable.
    const Engine::Curve& Ease() const { return _ease; }
    Engine::Color NormalColor() const { return _normalColor; }
    Engine::Color BlinkColor() const { return _blinkColor; }
    Engine::Color HighlightColor() const { return _highlightColor; }
    /// -1 tints the whole renderer.
    int MaterialIndex() const { return _materialIndex; }

private:
    std::string _colorShaderId;
    float _blinkTime = 0;      ///< Seconds.
    float _highlightTime = 0;  ///< Seconds.
    Engine::Curve _ease;
    Engine::Color _normalColor;
    Engine::Color _blinkColor;
    Engine::Color _highlightColor;
    // -1 is a marker and not an index, so test for it before indexing materials; 0 already means
    // the first one.
    int _materialIndex = -1;
};

class StepHelperConfig final : public Config {
public:
    static void Describe(Engine::Fields<StepHelperConfig>& fields);

    /// Where the distance lies in `DistanceToCameraMinMax`, clamped to 0..1; 0 for a range of no width.
    float GetCameraDistance01(float distanceToCamera) const;

    Engine::Color ColorOk;
    Engine::Color ColorFail;
    Engine::Color LineOverrideColor;
    // For a range of 10 to 30, a distance of 15 gives (15 - 10) / (30 - 10) = 0.25, while 5 gives
    // 0 and 40 gives 1. The default range has no width, so it gives 0 instead of dividing by zero.
    Engine::Vec2 DistanceToCameraMinMax{0, 0};
    Engine::Vec2 LineWidthMinMax{0, 0};
    Engine::Vec2 TipsScaleMinMax{0, 0};
};

struct MarkerConfig {
    static void Describe(Engine::Fields<MarkerConfig>& fields) {
        fields("ID", &MarkerConfig::ID)("TemplateRef", &MarkerConfig::TemplateRef);
    }

    // A plain int, unlike the enum ids of the other entries, so there is no None value and an
    // unfilled ID cannot be told from a real 0.
    int ID = 0;
    // The member has the name of its type. Within this struct the bare name means the member, so
    // the type needs its Engine:: qualifier.
    Engine::TemplateRef TemplateRef;
};

class UIGameProgressBarConfig final : public Config {
public:
    static void Describe(Engine::Fields<UIGameProgressBarConfig>& fields);

    Engine::Vec2 Scope{0, 1};
    Engine::Vec2 Margins{0, 1};
    std::vector<MarkerConfig> Markers;
    Engine::Color CurrentLevelOutlineColor;
    Engine::Color CompletedLevelOutlineColor;
};

/// How the Completed window fills the silhouette of the next shop item given by level.
class NextSkinProgressUpdaterConfig final : public Config {
public:
    static void Describe(Engine::Fields<NextSkinProgressUpdaterConfig>& fields);

    bool FirstItemFree = true;   ///< The first item given by level costs no video.
    float FillDelay = 0.5f;      ///< Seconds of game time before the fill.
    // Runs after FillDelay: with the defaults the fill begins at 0.5 seconds and ends at 0.5 +
    // 0.25 = 0.75 seconds.
    float FillDuration = 0.25f;  ///< Seconds, of the fill and of its highlights.
    Engine::Ease FillEase = Engine::Ease::OutCubic;
    Engine::Color FillColor;
    Engine::Color FillColorHighlight;
    Engine::Color SilhouetteColor;
    Engine::Color SilhouetteColorHighlight;
    float FillingScaleUpValue = 1.1f;
    Engine::Vec2 CharacterSkinSize;  ///< Canvas units, of a character's silhouette.
    Engine::Vec2 StiltsSkinSize;     ///< Of any other tab's.
};

class UILevelsProgressionMenuConfig final : public Config {
public:
    static void Describe(Engine::Fields<UILevelsProgressionMenuConfig>& fields);
    void Validate(const Engine::JsonReader& source) const;

    Engine::TemplateRef LevelNormalTemplate;
    Engine::TemplateRef LevelBossTemplate;
    Engine::TemplateRef LevelSecretTemplate;
    Engine::TemplateRef LevelHardrefab;
    // These counts are signed, so the type itself does not rule out a negative number.
    int LevelsToShowBefore = 5;
    int LevelsToShowAhead = 5;
    int LevelsScrollRectContentOffset = 3;  ///< In elements.
    Engine::Color ConnectionLineColorDefault{0, 0, 0, 0.8f};
    Engine::Color ConnectionLineColorFilled{1, 0.7593017f, 0.08018869f, 1};
    Engine::Color OutlineColorDefault{1, 0.7671117f, 0, 1};
    Engine::Color OutlineColorSelected{1, 0.9028672f, 0.5801887f, 1};
};

class FlagsConfig final : public Config {
public:
    static void Describe(Engine::Fields<FlagsConfig>& fields) { fields("Flags", &FlagsConfig::Flags); }

    /// An editing aid: removes the empty entries, from the last to the first.
    void EditorClearMissing() {
        // The index is unsigned, so the test comes before the decrement. With three entries the
        // body sees 2, 1 and 0, then stops; with none it never runs. A condition of i >= 0 would
        // always hold.
        for (std::size_t i = Flags.size(); i-- > 0;) {
            // Erasing moves the later entries down by one, and those have already been checked. A
            // forward walk would skip the entry that slides into the gap. For A, empty, empty, B
            // the steps are: keep B, erase index 2, erase index 1, keep A, leaving A, B. The order
            // survives but B moves from index 3 to 1, so indices stored elsewhere change meaning.
            if (!Flags[i]) Flags.erase(Flags.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<Engine::AssetRef<Engine::Texture>> Flags;
};

/// The name lists of the competition opponents; only the nicknames are drawn.
class NamesConfig final : public Config {
public:
    static void Describe(Engine::Fields<NamesConfig>& fields) {
        fields("FemaleNames", &NamesConfig::FemaleNames)("MaleNames", &NamesConfig::MaleNames)("Nicknames",
                                                                                               &NamesConfig::Nicknames);
    }

    // The three lists are independent: they may differ in length, and equal positions imply no
    // link between the names.
    std::vector<std::string> FemaleNames;
    std::vector<std::string> MaleNames;
    std::vector<std::string> Nicknames;
};

/// The editor grid; referenced by the components that snap to it.
class GridConfig final : public Config {
public:
    static void Describe(Engine::Fields<GridConfig>& fields) {
        fields("Step", &GridConfig::Step)("OriginOffset", &GridConfig::OriginOffset);
    }
    void Validate(const Engine::JsonReader& source) const;

    // With a Step of 2 this is 1 and StepAndHalf is 3. Both are computed on each call, so they
    // follow a changed Step.
    float HalfStep() const { return Step * 0.5f; }
    float StepAndHalf() const { return Step * 1.5f; }

    Engine::Vec3 GetClosestCellCenter(Engine::Vec3 position) const;
    /// An even size along x or z puts the centre between two cells on that axis.
    Engine::Vec3 GetClosestCellCenter(Engine::Vec3 position, Engine::Vec3 size) const;
    float Snap(float value, bool withOffset = false) const;
    Engine::Vec3 Snap(Engine::Vec3 value, bool withOffset = false) const;

    float Step = 1;  ///< Cell size.
    float OriginOffset = 0;
};

/// Presets kept for the editing tools.
class JuiceAnimationsConfig final : public Config {
public:
    static void Describe(Engine::Fields<JuiceAnimationsConfig>& fields);

    Engine::Vec3 _popupAnimScale{0, 0, 0};
    float _popupAnimTime = 0.2f;
    Engine::Vec3 _squashAnimScale{0, 0, 0};
    float _squashAnimTime = 0.2f;
};

class ShakeConfig final : public Config {
public:
    static void Describe(Engine::Fields<ShakeConfig>& fields);

    float ShakeStrength = 0.1f;
    float ShakeDuration = 0.5f;
    int ShakeVibro = 10;
    float ShakeElasticity = 1;
};

// Its default ranges equal those of Duration and Radius in FlyingItemConfig, but they are separate
// copies, so a change to one does not reach the other. The getters return by value, which keeps
// readers from altering the record.
class CoinsBurstItemConfig final : public Config {
public:
    static void Describe(Engine::Fields<CoinsBurstItemConfig>& fields) {
        fields("_duration", &CoinsBurstItemConfig::_duration)("_radius", &CoinsBurstItemConfig::_radius);
    }

    Engine::Vec2 Duration() const { return _duration; }
    Engine::Vec2 Radius() const { return _radius; }

private:
    Engine::Vec2 _duration{0.8f, 1.2f};
    Engine::Vec2 _radius{1, 3};
};

// Not to be confused with UIConfig, which says which template a window uses; this holds one set of
// opening and closing values. By default the closed scale is 0.9 of the opened one, and closing
// takes 0.15 against 0.2 for opening.
class UIWindowConfigs final : public Config {
public:
    static void Describe(Engine::Fields<UIWindowConfigs>& fields);

    Engine::Vec3 _openedScale{1, 1, 1};
    float _openTime = 0.2f;
    Engine::Vec3 _closedScale{0.9f, 0.9f, 0.9f};
    float _closeTime = 0.15f;
    float _easeOutAmount = 1.7f;
};

}  // namespace CodeBase
