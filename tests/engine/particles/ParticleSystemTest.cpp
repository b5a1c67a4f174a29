/*
 * Checks the life of particle systems: when and how many particles they emit, how these change and
 * move, how playing, pausing and stopping pass to children, and when a system destroys itself.
 * Systems are spawned from JSON and moved on by Step and Wait, often with lifetimes so long that
 * the count of live particles equals the number emitted so far. The last tests check the error
 * messages of faulty templates and play the effects found among the assets.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/Particles.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

class ParticleSystemTest : public Testing::WorldTest {
protected:
    ParticleSystem& SpawnSystem(const std::string& settings, const std::string& children = "[]") {
        // The settings go in as arguments, so their own braces need no doubling; only those of the
        // outer frame do.
        return Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {}}}, "children": {}}})", settings, children))
            .Get<ParticleSystem>();
    }

    static int Count(const ParticleSystem& system) { return static_cast<int>(system.Live().size()); }
};

// Runs the same checks at 30, 60 and 120 frames a second, since the counts must come from the time
// passed and not from the number of frames.
class EmissionAtFrameRate : public ParticleSystemTest, public testing::WithParamInterface<int> {};

TEST_P(EmissionAtFrameRate, BurstsAndRateEmitTheSameCounts) {
    framesPerSecond = GetParam();
    // 25 at once, then 5 at 0.5, 0.75 and 1.0, and 10 a second for the two seconds.
    ParticleSystem& system = SpawnSystem(R"({"Duration": 2, "Looping": false, "StartLifetime": 10,
        "RateOverTime": 10, "Bursts": [{"Count": 25}, {"Time": 0.5, "Count": 5, "Cycles": 3, "Interval": 0.25}]})");
    EXPECT_EQ(Count(system), 0);  // Nothing before the first frame, so that settings made after play still hold.
    Step();
    EXPECT_EQ(Count(system), 25);
    // The first frame is taken off, so the clock stands at 0.9 s: the bursts of 5 at 0.5 and 0.75
    // are out, the one at 1.0 is not, and the rate has given 9.
    Wait(0.9f - 1.0f / framesPerSecond);
    EXPECT_EQ(Count(system), 25 + 10 + 9);
    Wait(1.6f);
    // At 2.5 s the third burst has come too, and the rate stopped at the duration of 2 s with 20.
    EXPECT_EQ(Count(system), 25 + 15 + 20);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    system.Play();  // Again, while the last particles live on.
    Step();
    EXPECT_EQ(Count(system), 60 + 25);  // The rate gives its first a tenth of a second in.
}

TEST_P(EmissionAtFrameRate, ALongFrameNeitherSkipsNorRepeatsABurstOfALoop) {
    framesPerSecond = GetParam();
    ParticleSystem& system = SpawnSystem(R"({"Duration": 0.5, "StartLifetime": 100, "MaxParticles": 100000,
        "RateOverTime": 0, "Bursts": [{"Time": 0.2, "Count": [3, 3]}]})");
    Wait(2.1f);  // Loops begin at 0, 0.5, 1 and 1.5 s, and then at 2.
    // Bursts fell at 0.2, 0.7, 1.2 and 1.7 s; the fifth loop has begun, but its burst is due at
    // 2.2.
    EXPECT_EQ(Count(system), 4 * 3);
    system.Advance(1.0f);  // A stall passes two loops in one step.
    // The step goes from 2.1 to 3.1 s and passes the bursts at 2.2 and 2.7, with the next at 3.2.
    EXPECT_EQ(Count(system), 6 * 3);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, EmissionAtFrameRate, testing::Values(30, 60, 120));

TEST_F(ParticleSystemTest, ALoopingSystemGoesOnAndOneThatEndsDestroysItselfWithItsChildren) {
    ParticleSystem& looping = SpawnSystem(R"({"Duration": 0.5, "StartLifetime": 0.3, "RateOverTime": 0,
        "Bursts": [{"Count": 4}], "StopAction": "Destroy"})");
    // The root is done after 0.5 s, but its child goes on emitting until 1 s, and its last particle lives on to 1.5.
    Object& effect = Spawn(R"({
        "components": {"ParticleSystem": {"Duration": 0.5, "Looping": false, "StartLifetime": 0.2,
            "RateOverTime": 0, "Bursts": [{"Count": 3}], "StopAction": "Destroy"}},
        "children": [{"name": "Sparks", "components": {"ParticleSystem": {"Duration": 1, "Looping": false,
            "StartLifetime": 0.5, "RateOverTime": 20}}}]})");
    // Plain references dangle once the effect has destroyed itself, so handles that can be tested
    // later are taken now.
    const Ref<Object> root(&effect);
    const Ref<Object> sparks(effect.FindObject("Sparks"));

    Wait(0.8f);
    EXPECT_FALSE(effect.IsPendingDestruction());
    EXPECT_TRUE(effect.Get<ParticleSystem>().IsAlive());
    // Asked without its children, the root is over: its particles lived 0.2 s and its duration
    // ended at 0.5.
    EXPECT_FALSE(effect.Get<ParticleSystem>().IsAlive(false));
    Wait(0.8f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(sparks);

    EXPECT_TRUE(looping.IsAlive());
    EXPECT_EQ(Count(looping), 4);  // The fourth loop's burst, since each lives 0.3 s.
    looping.Stop();
    const Ref<ParticleSystem> stopped(&looping);
    // The last burst, at 1.5 s, lives until 1.8; the wait ends at 2.0, so the looping system has
    // nothing left and its stop action has run.
    Wait(0.4f);
    EXPECT_FALSE(stopped);
}

TEST_F(ParticleSystemTest, ChildrenPlayStopAndPauseWithTheirParent) {
    ParticleSystem& root = SpawnSystem(R"({"PlaysOnAwake": false, "RateOverTime": 10})",
                                       R"([{"name": "Child", "components": {"ParticleSystem":
                                           {"PlaysOnAwake": false, "RateOverTime": 10}}}])");
    ParticleSystem& child = root.Self().FindObject("Child")->Get<ParticleSystem>();
    Wait(1);
    EXPECT_FALSE(root.IsAlive());
    root.Play();
    Wait(1);
    EXPECT_EQ(Count(child), 10);
    root.Pause();
    const Vec3 held = child.Live().front().Position;
    Wait(1);
    EXPECT_EQ(child.Live().front().Position, held);
    EXPECT_EQ(Count(child), 10);
    root.Play();
    root.Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root.IsAlive());
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverLife) {
    ParticleSystem& system = SpawnSystem(R"({"StartLifetime": 2, "StartSpeed": 0, "StartSize": 0.5, "RateOverTime": 0,
        "Bursts": [{"Count": 1}], "StartColor": "#808080",
        "ColorOverLife": [[0, "#FFFFFFFF"], [1, "#FF000000"]], "SizeOverLife": [[0, 1], [1, 3]]})");
    system.Self().SetLocalScale(Vec3(2));
    framesPerSecond = 10;
    Wait(1);
    const ParticleSprite sprite = system.Snapshot().Sprites.at(0);
    EXPECT_NEAR(sprite.Size, 0.5f * 2 * 2, 1e-4f);  // Half way: twice the start size, at the object's scale of 2.
    // Parsed and not written as 0.5, as 128/255 is off from half by more than the tolerance. Half
    // way between white and clear red the factors are 1 for red and 0.5 for green and alpha.
    const Color grey = Color::Parse("#808080").value();
    EXPECT_NEAR(sprite.Tint.R, grey.R, 1e-4f);
    EXPECT_NEAR(sprite.Tint.G, grey.G * 0.5f, 1e-4f);
    EXPECT_NEAR(sprite.Tint.A, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, AStartColourSetJustAfterPlayColoursWhatIsEmittedFromThen) {
    ParticleSystem& system = SpawnSystem(R"({"PlaysOnAwake": false, "StartLifetime": 10, "RateOverTime": 10,
        "Bursts": [{"Count": 5}]})");
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    system.Play();
    system.StartColor = ColorRange::Constant(red);
    Wait(0.5f);
    // The burst of 5 and half a second at 10 a second. The burst waits for the first frame, so it
    // takes the colour set after Play.
    ASSERT_EQ(Count(system), 10);
    system.StartColor = ColorRange::Constant(blue);
    Wait(0.5f);
    const auto colored = [&](Color color) {
        return std::ranges::count_if(system.Live(), [&](const Particle& p) { return p.StartColor == color; });
    };
    EXPECT_EQ(colored(red), 10);
    EXPECT_EQ(colored(blue), 5);

    // Either of two colours, as a stepped gradient gives them.
    Gradient pair{{{red, 0.5f}, {blue, 1}}, {{1, 0.5f}, {1, 1}}, true};
    system.StartColor = ColorRange::FromGradient(pair);
    system.Clear();
    system.Emit(400);
    EXPECT_EQ(colored(red) + colored(blue), 400);
    // With even odds the count spreads by sqrt(400 x 0.25) = 10 about 200, so 40 allows four of
    // those.
    EXPECT_NEAR(static_cast<float>(colored(red)), 200, 40);
}

TEST_F(ParticleSystemTest, WhileTheGameStandsStillOnlyAnUnscaledSystemPlays) {
    const std::string settings = R"({"StartLifetime": 10, "RateOverTime": 10, "UsesUnscaledTime": %})";
    const auto spawnWith = [&](const std::string& unscaled) -> ParticleSystem& {
        return SpawnSystem(std::string(settings).replace(settings.find('%'), 1, unscaled));
    };
    ParticleSystem& scaled = spawnWith("false");
    ParticleSystem& unscaled = spawnWith("true");
    world.FrameClock().SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(Count(scaled), 0);
    EXPECT_EQ(Count(unscaled), 10);
}

TEST_F(ParticleSystemTest, ACycleOrIntervalOfNothingSetInCodeNeitherHangsNorFloods) {
    ParticleSystem& system = SpawnSystem(R"({"StartLifetime": 10, "RateOverTime": 0, "MaxParticles": 100000,
        "Bursts": [{"Count": 1, "Cycles": 0}]})");
    Wait(0.5f);
    // Set on the component itself, since a template with a Duration of 0 is refused, as a test
    // below checks.
    system.Duration = 0;
    system.Bursts[0].Interval = 0;
    // A loop or a burst that takes no time must not repeat without end within this one step.
    Step();
    EXPECT_LE(Count(system), 20000);  // At most one for each millisecond that passed.
}

TEST_F(ParticleSystemTest, OneSeedGivesOneEffect) {
    const std::string settings = R"({"Duration": 1, "Looping": false, "StartSpeed": [1, 4], "StartSize": [0.1, 0.3],
        "StartColor": {"Between": ["#FF0000", "#00FF00"]}, "GravityModifier": 1, "RateOverTime": 30,
        "Bursts": [{"Count": [10, 20]}], "Shape": {"Kind": "Cone", "RandomizeDirection": 0.3}})";
    const auto run = [&](std::uint32_t seed) {
        // Starting the world's generator anew, before the system is spawned, is what makes two
        // runs alike.
        world.Generator() = Random(seed);
        ParticleSystem& system = SpawnSystem(settings);
        Wait(0.5f);
        std::vector<float> seen;
        for (const ParticleSprite& sprite : system.Snapshot().Sprites) {
            seen.insert(seen.end(),
                        {sprite.Position.x, sprite.Position.y, sprite.Position.z, sprite.Size, sprite.Tint.R});
        }
        system.Self().Destroy();
        Step();
        return seen;
    };
    const std::vector<float> first = run(7);
    EXPECT_EQ(run(7), first);
    // Also shows that the lists were not both empty, which would pass the check above.
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesFollow) {
    const auto spawnIn = [&](std::string_view space) -> ParticleSystem& {
        return SpawnSystem(fmt::format(R"({{"SimulationSpace": "{}", "StartSpeed": 0, "RateOverTime": 0,
            "Bursts": [{{"Count": 1}}], "GravityModifier": 1}})",
                                       space));
    };
    ParticleSystem& inWorld = spawnIn("World");
    ParticleSystem& inPlace = spawnIn("Local");
    // The burst goes off at the origin here; moving the objects first would place both particles
    // at x 5.
    Step();
    for (ParticleSystem* system : {&inWorld, &inPlace}) system->Self().SetPosition({5, 0, 0});
    Wait(1);
    const Vec3 left = inWorld.Snapshot().Sprites.at(0).Position;
    const Vec3 moved = inPlace.Snapshot().Sprites.at(0).Position;
    EXPECT_NEAR(left.x, 0, 1e-5f);
    EXPECT_NEAR(moved.x, 5, 1e-5f);
    // Both fall as a body does, about 5 in the first second.
    EXPECT_NEAR(left.y, moved.y, 1e-4f);
    EXPECT_NEAR(left.y, -5.1f, 0.3f);
}

TEST_F(ParticleSystemTest, AFaultyTemplateNamesItsField) {
    const auto problem = [&](std::string_view settings) {
        try {
            SpawnSystem(std::string(settings));
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        // Matches none of the fragments below, so a template that is accepted fails its check.
        return std::string("no error");
    };
    EXPECT_THAT(problem(R"({"Duration": 0})"), testing::HasSubstr("Duration"));
    EXPECT_THAT(problem(R"({"Shape": {"Kind": "Torus"}})"), testing::HasSubstr("Torus"));
    EXPECT_THAT(problem(R"({"Bursts": [{"Count": [5, 2]}]})"), testing::HasSubstr("Count"));
    EXPECT_THAT(problem(R"({"StartColor": {"Mixed": ["#FFFFFF", "#000000"]}})"), testing::HasSubstr("Mixed"));
    EXPECT_THAT(problem(R"({"Look": {"Image": "NoSuchImage"}})"), testing::HasSubstr("NoSuchImage"));
}

// A new effect has to meet the same terms: a particle system on its root, alive 0.1 s after its
// start and gone, with its object, some 10 s later. Handles are kept instead of references because
// the objects destroy themselves.
TEST_F(ParticleSystemTest, EveryEffectOfTheGamePlaysOutAndRemovesItself) {
    std::vector<Ref<Object>> effects;
    for (const AssetFile* file : Assets::Current().FilesWithLabel("effects")) {
        if (!file->Name.ends_with(".json")) continue;
        Object& effect = Instantiate(file->Name.substr(0, file->Name.size() - 5));
        ASSERT_NE(effect.Find<ParticleSystem>(), nullptr) << file->Name;
        effects.emplace_back(&effect);
    }
    // Without this, a label that matches nothing would let both loops pass with no effect checked.
    ASSERT_GE(effects.size(), 5u);
    Wait(0.1f);
    for (const Ref<Object>& effect : effects) EXPECT_TRUE(effect->Get<ParticleSystem>().IsAlive()) << effect->Name();
    // The longest, a zip line's sparks, may run for eight seconds unless its holder ends it.
    Wait(10);
    // The name is read only when the check fails, and then the object still exists.
    for (const Ref<Object>& effect : effects) EXPECT_FALSE(effect) << effect->Name();
}

}  // namespace
