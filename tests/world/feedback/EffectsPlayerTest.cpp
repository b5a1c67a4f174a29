/*
 * Plays effects from small templates and a configuration written into in-memory assets, then
 * inspects the instances that appear. AddContent must run before the configuration service is
 * built, and a test must finish Start before it plays anything. Finish steps the frames a play
 * needs and hands back its root system. The first test runs the loading itself instead of calling
 * Start, to see the state halfway through.
 */
#include "world/feedback/EffectsPlayer.h"

#include <optional>

#include "EffectsTest.h"
#include "core/configs/ConfigsService.h"

namespace CodeBase {
namespace {

using Engine::Color;
using Engine::ParticleSystem;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;
using testing::HasSubstr;

/// A small system that plays out in a fifth of a second.
constexpr const char* Burst =
    R"("ParticleSystem": {"Duration": 0.2, "Looping": false, "StartLifetime": 0.2, "RateOverTime": 0,
                          "Bursts": [{"Count": 3}], "StartColor": "#102030"})";

class EffectsPlayerTest : public EffectsTest {
protected:
    // The order matters: the files have to exist before the service that reads the configuration
    // is created, which is why `configs` is an optional filled in here and not a plain member.
    EffectsPlayerTest() {
        AddContent();
        configs.emplace(provider);
    }

    void AddContent() {
        // Nested holds four systems: on the root, on Sparks, on the inactive Hidden, and on Deep
        // below a child that has none. Doubled braces are literal ones for `fmt`, and {0} puts the
        // same burst in each place.
        assets.AddFile("effects/Nested.json", fmt::format(R"({{
            "rotation": [0, 90, 0], "components": {{ {0} }},
            "children": [
                {{ "name": "Sparks", "components": {{ {0} }} }},
                {{ "name": "Hidden", "active": false, "components": {{ {0} }} }},
                {{ "name": "Plain", "children": [{{ "name": "Deep", "components": {{ {0} }} }}] }}
            ]}})",
                                                          Burst));
        assets.AddFile("effects/Second.json", fmt::format(R"({{"components": {{ {} }}}})", Burst));
        // The only system sits on a child, so this template loads well but cannot be played.
        assets.AddFile("effects/Bare.json", fmt::format(R"({{"children": [{{"components": {{ {} }}}}]}})", Burst));
        // CoinsBurst is listed twice to show that the first entry wins. Nested and Second are each
        // marked for prewarming by one entry, Bare by none.
        assets.AddFile("configs/Effects.config.json", R"({"type": "EffectsConfig", "_allEffectsConfigs": [
            {"ID": "CoinsBurst", "Template": "Nested", "Prewarm": true},
            {"ID": "CoinsBurst", "Template": "Second"},
            {"ID": "Step", "Template": "Second", "Prewarm": true},
            {"ID": "Break", "Template": "Bare"}]})");
    }

    Engine::Assets assets{""};
    std::optional<ConfigsService> configs;
};

TEST_F(EffectsPlayerTest, TheBootLoadsTheMarkedEffectsOneAfterAnotherAndNoOthers) {
    // No frame is stepped before the first two checks, so they see the loading just after it
    // began: the first template is requested and the second is not yet.
    const Engine::Task<> construct = player.Construct(provider, *configs, ui);
    EXPECT_EQ(provider.TrackedCount("ref:Nested"), 1);
    EXPECT_EQ(provider.TrackedCount("ref:Second"), 0) << "the next load waits for the one before";
    // The limit of ten frames turns a load that never ends into a failed assertion below instead
    // of an endless loop.
    for (int frame = 0; frame < 10 && construct.IsRunning(); ++frame) Step();
    ASSERT_TRUE(construct.HasSucceeded());
    EXPECT_EQ(provider.TrackedCount("ref:Second"), 1);
    EXPECT_EQ(provider.TrackedCount("ref:Bare"), 0);

    // Break is not marked for prewarming, so its template is loaded only now, on request.
    const auto warm = player.Warmup(eEffects::Break);
    Step(2);
    EXPECT_TRUE(warm.HasSucceeded());
    EXPECT_EQ(provider.TrackedCount("ref:Bare"), 1);
}

TEST_F(EffectsPlayerTest, AnEffectStartsAtItsPointAsTheFirstEntryOfItsIdTurnedOnlyByADirection) {
    Start(*configs);
    // Only the direction of the vector counts, not its length: 5 and 0.001 both turn the effect
    // fully, and (-2, 0, 2) gives the unit vector (-1, 0, 1) / √2. A zero vector leaves the
    // template's 90 degrees about y, which point forward along +x.
    const struct {
        Vec3 Direction;
        Vec3 Forward;
    } cases[] = {
        {NoTurn, {1, 0, 0}},  // the template's own turn
        {{0, 0, 5}, {0, 0, 1}},
        {{0, 0.001f, 0}, {0, 1, 0}},
        {{-2, 0, 2}, Engine::Normalized(Vec3(-1, 0, 1))},
    };
    for (const auto& each : cases) {
        const Vec3 at{1, 2, 3};
        const Ref<ParticleSystem> system = Finish(player.PlayAsync(eEffects::CoinsBurst, at, each.Direction));
        const Engine::Object& instance = system->Self();
        EXPECT_EQ(instance.Name(), "Nested") << "the first entry of the id";
        EXPECT_EQ(instance.Parent(), nullptr);
        EXPECT_NEAR(glm::distance(instance.Position(), at), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(instance.Forward(), each.Forward), 0, 1e-4f) << each.Direction.y;
        EXPECT_TRUE(system->IsPlaying());
    }
}

TEST_F(EffectsPlayerTest, ATintColoursEveryNestedSystemInactiveOnesTooAndAPlainPlayNone) {
    Start(*configs);
    const Color tint(1, 0.5f, 0, 1);
    const Ref<ParticleSystem> tinted = Finish(player.PlayAsync(eEffects::CoinsBurst, {}, tint, NoTurn));
    // Without `Include` the system on Hidden would be missing from the list and its tint
    // unchecked.
    const std::vector<ParticleSystem*> systems =
        tinted->Self().FindAllInChildren<ParticleSystem>(Engine::Inactive::Include);
    ASSERT_EQ(systems.size(), 4u);
    for (const ParticleSystem* system : systems) EXPECT_EQ(system->StartColor.A, tint) << system->Self().Name();

    const Ref<ParticleSystem> plain = Finish(player.PlayAsync(eEffects::CoinsBurst, {}, NoTurn));
    // Played after the tinted one from the same template, this also shows that a tint stays on its
    // own instance and does not colour the template.
    EXPECT_NE(plain->StartColor.A, tint);
}

TEST_F(EffectsPlayerTest, OnTheUIAnEffectStandsUnderTheWindowsContainerAtTheConvertedPoint) {
    Start(*configs);
    Step();  // the canvas takes its scale
    const Ref<ParticleSystem> fromLevel = Finish(player.PlayAtUI(eEffects::Step, {3, 4}, NoTurn));
    EXPECT_EQ(ui.ScenePoints, std::vector<Vec3>{Vec3(3, 4, 0)});
    EXPECT_EQ(fromLevel->Self().Parent(), &ui.WindowsContainer());
    // The fake mediator maps (3, 4) to 3 * 10 + 100 = 130 and 4 * 10 + 200 = 240.
    EXPECT_NEAR(glm::distance(fromLevel->Self().Position(), Vec3(130, 240, 0)), 0, 1e-3f);
    EXPECT_NEAR(fromLevel->Self().LossyScale().x,
                EffectsPlayer::UIUnitsPerWorldUnit * ui.WindowsContainer().LossyScale().x, 1e-3f);

    const Ref<ParticleSystem> fromViewport = Finish(player.PlayAtUIViewport(eEffects::Step, {0.5f, 0.8f}, {0, 1, 0}));
    EXPECT_EQ(ui.ViewportPoints, std::vector<Vec2>{Vec2(0.5f, 0.8f)});
    // The fake multiplies the viewport point by the screen's size, here 540 by 960: 0.5 * 540 =
    // 270 and 0.8 * 960 = 768.
    EXPECT_NEAR(glm::distance(fromViewport->Self().Position(), Vec3(270, 768, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(fromViewport->Self().Forward(), Vec3(0, 1, 0)), 0, 1e-4f);
}

TEST_F(EffectsPlayerTest, AnIdWithoutAnEntryOrAnEffectWithoutARootSystemFailsAndLeavesNothing) {
    Start(*configs);
    const std::size_t objectsBefore = world.AllScenes().ObjectCount();

    // A caller that holds the operation gets the error thrown from `Result`. Play returns nothing
    // to ask, so its errors go to the log, which is why five calls leave three messages, in the
    // order of the Play calls.
    EXPECT_THROW(player.PlayAsync(eEffects::GemPickup, {}, NoTurn).Result(), Engine::Error);
    EXPECT_THROW(player.Warmup(eEffects::None).Result(), Engine::Error);
    player.Play(eEffects::None, {}, NoTurn);
    player.Play(eEffects::GemPickup, {}, Color::White(), NoTurn);
    player.Play(eEffects::Break, {}, NoTurn);
    Step(3);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(HasSubstr("There is no effect None in EffectsConfig"),
                                     HasSubstr("There is no effect GemPickup in EffectsConfig"),
                                     HasSubstr("Bare: the effect Break has no particle system on its root")));
    // The count was taken after loading, so an instance of Bare left over from its failed play
    // would show up here.
    EXPECT_EQ(world.AllScenes().ObjectCount(), objectsBefore);
}

}  // namespace
}  // namespace CodeBase
