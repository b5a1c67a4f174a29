/*
 * Verifies how a game event becomes a rumble: the event is looked up in the configs, its vibration
 * type is turned into a haptic preset, and the preset's pulses go to the motor. The fixture
 * replaces the motor with a recorder, and `Felt` works back from the recorded pulse to the preset.
 * The tests cover the type mapping alone, then the configs loaded through the assets provider,
 * then a small hand-written config with duplicate, silent and absent entries. The player's
 * vibration switch comes before all of this and must stop even the lookup.
 */
#include "world/feedback/VibrationsService.h"

#include <optional>
#include <vector>

#include "core/ReadRecord.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "support/WorldTest.h"
#include "world/feedback/FeedbackFixtures.h"

namespace CodeBase {
namespace {

using Engine::HapticPreset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class VibrationsServiceTest : public Testing::WorldTest {
protected:
    VibrationsServiceTest() {
        // The recorder captures `this`, so it may only run while the fixture is alive. It is
        // installed in the constructor body, when `pulses` has already been built.
        haptics.SetMotor([this](float low, float high, float seconds) {
            pulses.push_back({0, low, high, seconds});
            return true;
        });
    }

    /// The preset whose first pulse the motor felt last, if any.
    std::optional<HapticPreset> Felt() const {
        // An empty result has two meanings: nothing was felt, or the last pulse opens no known
        // preset. Tests that must prove silence therefore check `pulses` itself.
        if (pulses.empty()) return std::nullopt;
        for (const HapticPreset preset : Engine::AllValues<HapticPreset>()) {
            const Engine::RumblePulse first = Engine::PatternOf(preset).front();
            const Engine::RumblePulse& last = pulses.back();
            // Low, high and duration must match exactly, so this relies on the motor receiving the
            // pattern's numbers unchanged. If two presets opened with the same pulse, the one
            // listed first would be reported.
            if (first.Low == last.Low && first.High == last.High && first.Seconds == last.Seconds) return preset;
        }
        return std::nullopt;
    }

    Engine::Haptics& haptics = world.Services().Resolve<Engine::Haptics>();
    std::vector<Engine::RumblePulse> pulses;
    AssetsProvider provider;
    Testing::FakeProgress progress;
};

TEST_F(VibrationsServiceTest, EachKindPlaysItsPresetAndElsewhereTheLightKindsFeelAlike) {
    using Kind = eVibrationsTypes;
    // The second argument of `PresetOf` picks the column: true gives `Advanced`, false gives
    // `Elsewhere`. In the latter, selection, success, warning, failure, rigid and soft all fall
    // back to the light impact, while medium and heavy keep their own. The value 42 stands for a
    // number outside the listed kinds, which must give no preset rather than a default one.
    const struct {
        Kind Type;
        std::optional<HapticPreset> Advanced;
        std::optional<HapticPreset> Elsewhere;
    } cases[] = {
        {Kind::None, std::nullopt, std::nullopt},
        {Kind::Selection, HapticPreset::Selection, HapticPreset::LightImpact},
        {Kind::Success, HapticPreset::Success, HapticPreset::LightImpact},
        {Kind::Warning, HapticPreset::Warning, HapticPreset::LightImpact},
        {Kind::Failure, HapticPreset::Failure, HapticPreset::LightImpact},
        {Kind::LightImpact, HapticPreset::LightImpact, HapticPreset::LightImpact},
        {Kind::MediumImpact, HapticPreset::MediumImpact, HapticPreset::MediumImpact},
        {Kind::HeavyImpact, HapticPreset::HeavyImpact, HapticPreset::HeavyImpact},
        {Kind::RigidImpact, HapticPreset::RigidImpact, HapticPreset::LightImpact},
        {Kind::SoftImpact, HapticPreset::SoftImpact, HapticPreset::LightImpact},
        {static_cast<Kind>(42), std::nullopt, std::nullopt},
    };
    for (const auto& [type, advanced, elsewhere] : cases) {
        EXPECT_EQ(VibrationsService::PresetOf(type, true), advanced) << static_cast<int>(type);
        EXPECT_EQ(VibrationsService::PresetOf(type, false), elsewhere) << static_cast<int>(type);
    }
}

TEST_F(VibrationsServiceTest, EveryEventOfTheGameBuzzesAndTheSwitchHoldsThem) {
    ConfigsService configs(provider);
    VibrationsService vibrations(progress, configs, haptics);
    for (const eVibrations id : Engine::AllValues<eVibrations>()) {
        if (id == eVibrations::None) continue;
        SCOPED_TRACE(Engine::NameOf(id));
        // Without clearing, a pulse left by the previous event would hide an event that does not
        // buzz.
        pulses.clear();
        vibrations.Trigger(id);
        // `Felt` is asked without stepping the world, so the first pulse has to reach the motor
        // within `Trigger` itself.
        EXPECT_NE(Felt(), std::nullopt);
    }
    pulses.clear();
    progress.PlayerProgress().VibroToggle.SetValue(false);
    for (const eVibrations id : Engine::AllValues<eVibrations>()) vibrations.Trigger(id);
    // The extra frames would bring out pulses that were merely queued for later, which a check
    // straight after the calls would miss.
    Step(30);
    EXPECT_THAT(pulses, IsEmpty());
}

TEST_F(VibrationsServiceTest, TheFirstEntryWinsAndAMissingOneIsLoggedUnlessSwitchedOff) {
    // `Step` is listed twice with different types to show that the earlier entry is used.
    // `GemPickup` has an entry whose type is `None`, which is different from having no entry: it
    // is silent and logs nothing.
    Testing::FakeConfigs configs{{Testing::ReadRecord<VibrationsConfig>(R"({"_allVibrationsConfigs": [
        {"ID": "Step", "VibrationType": "HeavyImpact"},
        {"ID": "Step", "VibrationType": "LightImpact"},
        {"ID": "GemPickup", "VibrationType": "None"}]})")}};
    VibrationsService vibrations(progress, configs, haptics);

    vibrations.Trigger(eVibrations::Step);
    EXPECT_EQ(Felt(), HapticPreset::HeavyImpact);
    pulses.clear();
    vibrations.Trigger(eVibrations::GemPickup);
    // The `None` event has no entry in this config, yet it must not be reported as missing.
    vibrations.Trigger(eVibrations::None);
    EXPECT_THAT(pulses, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    vibrations.Trigger(eVibrations::DropDead);
    // Taking the errors also has to empty the log, because the check at the end of the test
    // expects to find nothing new.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("There is no Config for DropDead vibration! Setup it in Configs!")));
    EXPECT_THAT(pulses, IsEmpty());

    // The same event that was just logged as missing is triggered again, so the switch is the one
    // difference between the two outcomes.
    progress.PlayerProgress().VibroToggle.SetValue(false);
    vibrations.Trigger(eVibrations::DropDead);
    EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "no lookup while switched off";
}

}  // namespace
}  // namespace CodeBase
