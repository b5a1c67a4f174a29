/*
 * Tests the sound service by listening to it: a loopback mixer renders what each stepped frame
 * plays into `heard`, and the tests measure peaks and mean levels there. Alongside the samples
 * they check which source objects exist below the service, since each way of playing creates,
 * shares or removes them differently. GameSoundsTest uses the game's own configuration and
 * PlaybackTest a small one of its own; both load it in their constructors through Start. `heard`
 * keeps growing until a test clears it, so a measurement covers everything since the last clear.
 */
#include "world/feedback/SoundsService.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/ReadRecord.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "engine/audio/Audio.h"
#include "support/WorldTest.h"
#include "world/WorldComponents.h"
#include "world/feedback/FeedbackFixtures.h"

namespace CodeBase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Samples per channel in one frame at 60 frames per second. A stereo buffer needs twice as many.
constexpr int SamplesPerFrame = Engine::Audio::SampleRate / 60;

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The sum is kept in double so that many small samples do not lose precision. An empty span gives
// 0 instead of a division by zero.
float MeanLevel(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += std::abs(sample);
    return samples.empty() ? 0 : static_cast<float>(sum / static_cast<double>(samples.size()));
}

/// How loud a mix is in its last 2 ms before it falls silent for good: a cut leaves it as loud as before.
float LevelBeforeSilence(const std::vector<float>& stereo) {
    // Searching from the back skips the trailing zeros, so `end` is the index just past the last
    // sample that is not silent. With ten samples of which the last three are zero, `end` is 10 -
    // 3 = 7. If all are zero it is 0 and the level comes out as 0.
    const auto last = std::find_if(stereo.rbegin(), stereo.rend(), [](float sample) { return sample != 0; });
    const auto end = stereo.size() - static_cast<std::size_t>(last - stereo.rbegin());
    // A five-hundredth of a second is 2 ms, times two for the interleaved channels. The `min`
    // below shortens the window when less than that was heard.
    const std::size_t window = 2 * Engine::Audio::SampleRate / 500;
    return MeanLevel(std::span(stereo).subspan(end - std::min(end, window), std::min(end, window)));
}

class SoundsServiceTest : public Testing::WorldTest {
protected:
    SoundsServiceTest() {
        // ADD_FAILURE is used because the fatal assertions return from the function and cannot be
        // used in a constructor.
        if (!audio.Open(Engine::AudioOutput::Loopback)) ADD_FAILURE() << "no loopback mixer";
    }

    void Start(IConfigsService& configs) {
        const Engine::Task<> ready = sounds.Construct(provider, progress, configs);
        for (int i = 0; i < 600 && ready.IsRunning(); ++i) Run(1);
        // Throws if the loading failed, so a broken configuration is reported here and not later
        // as missing sound.
        ready.Result();
        heard.clear();
    }

    /// Steps frames and mixes what they play into `heard`, both channels interleaved.
    void Run(int frames) {
        // Exactly one frame of audio is rendered for each step, which keeps the mixer's time level
        // with game time: `Run(60)` is one second of both.
        for (int i = 0; i < frames; ++i) {
            Step();
            std::vector<float> stereo(SamplesPerFrame * 2);
            audio.Render(stereo);
            heard.insert(heard.end(), stereo.begin(), stereo.end());
        }
    }

    /// The objects below the service that carry a source, by name.
    std::multiset<std::string> Sources() const {
        // A multiset, because one sound may have several sources of the same name at once. Objects
        // already marked for destruction are left out, as they count as gone.
        std::multiset<std::string> names;
        for (const Engine::AudioSource* source : sounds.Self().FindAllInChildren<Engine::AudioSource>()) {
            if (!source->Self().IsPendingDestruction()) names.insert(source->Self().Name());
        }
        return names;
    }

    // Only for a source that exists: the object found is used without a check.
    Engine::AudioSource& Source(const std::string& name) const {
        return sounds.Self().FindObject(name)->Get<Engine::AudioSource>();
    }

    Engine::Audio& audio = world.Services().Resolve<Engine::Audio>();
    AssetsProvider provider;
    Testing::FakeProgress progress;
    SoundsService& sounds = NewObject("Sounds").Add<SoundsService>();
    std::vector<float> heard;
};

/// The game's own sounds, as the game configures them.
class GameSoundsTest : public SoundsServiceTest {
protected:
    GameSoundsTest() { Start(configs); }

    const std::vector<SoundConfig>& Entries() { return configs.GetConfig<SoundsConfig>()->AllConfigs(); }

    // Built before the constructor's body runs, so Start can already use it there.
    ConfigsService configs{provider};
};

TEST_F(GameSoundsTest, EverySoundIsSoftStartsAndEndsInSilenceAndPlaysThroughTheService) {
    // The names that may remain after each sound: the main source, plus one for every cached sound
    // played so far. Slide is not added, because it is stopped below with its source removed.
    std::multiset<std::string> kept{std::string(SoundsService::MainAudioSourceName)};
    for (const eSounds id : Engine::AllValues<eSounds>()) {
        if (id == eSounds::None) continue;
        SCOPED_TRACE(Engine::NameOf(id));
        // Exactly one entry is required first, so the search on the next line is sure to find
        // something to dereference.
        ASSERT_EQ(std::ranges::count(Entries(), id, &SoundConfig::ID), 1);
        const SoundConfig& entry = *std::ranges::find(Entries(), id, &SoundConfig::ID);
        if (entry.IsCachedSourcePlaybackType() && id != eSounds::Slide) kept.insert(Engine::NameOf(id));

        // A fixed seed, so a sound that chooses among several clips is measured on the same one in
        // each run.
        Engine::Random random(1);
        const auto clip = Engine::Assets::Current().Load<Engine::AudioClip>(entry.AudioClip(random).Address);
        const std::vector<float>& samples = clip->Samples();
        EXPECT_GT(Peak(samples), 0.2f);
        EXPECT_LE(Peak(samples), 0.5f);
        // The first and last eight samples have to be close to zero, because a jump from or to
        // silence is heard as a click.
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_LT(std::abs(samples[i]), 0.01f) << i;
            EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.01f) << i;
        }
        EXPECT_LT(clip->Seconds(), id == eSounds::Slide ? 10.0f : 1.5f);

        sounds.PlaySound(id);
        Run(20);
        EXPECT_GT(Peak(heard), 0.05f) << "heard through the service";
        // A loop never ends by itself, so without this stop its source would stay and the wait
        // below would run out.
        if (id == eSounds::Slide) sounds.Stop(id, true);
        // 120 frames are two seconds, longer than the 1.5 seconds allowed for a clip. The loop
        // ends as soon as only the lasting sources are left.
        for (int frame = 0; frame < 120 && Sources() != kept; ++frame) Run(1);
        EXPECT_EQ(Sources(), kept) << "the sounds on new sources are gone once they have ended";
        // A cached source never leaves, so the loop above does not wait for its sound. This second
        // lets it ring out before the next one is measured.
        Run(60);
        heard.clear();
    }
}

TEST_F(GameSoundsTest, ManySoundsAtOnceStayBelowFullScale) {
    for (const eSounds id : {eSounds::Step, eSounds::GemPickup, eSounds::Break, eSounds::PartsGroupPick,
                             eSounds::Checkpoint, eSounds::CoinsCollect, eSounds::ButtonDefaultUp}) {
        sounds.PlaySound(id);
    }
    Run(60);
    EXPECT_LT(Peak(heard), 0.9f) << "a busy moment of play is clear without the limiter";

    heard.clear();
    for (int round = 0; round < 3; ++round) {
        // Every sound is started three times, two frames apart, far more than play would bring.
        // The lower bound below makes sure the limiter does not pass by muting the mix.
        for (const eSounds id : Engine::AllValues<eSounds>()) sounds.PlaySound(id);
        Run(2);
    }
    Run(90);
    EXPECT_GT(Peak(heard), 0.3f);
    EXPECT_LE(Peak(heard), 1.0f) << "the mixer's limiter holds the rest";
}

TEST_F(GameSoundsTest, TheSlideLastsARideAndStopsWithoutAClick) {
    sounds.PlaySound(eSounds::Slide, 0.75f);
    const SoundConfig& slide = *std::ranges::find(Entries(), eSounds::Slide, &SoundConfig::ID);
    EXPECT_FLOAT_EQ(Source("Slide").Volume(), slide.Volume(world.Generator())) << "a loop ignores the multiplier";
    Run(5 * 60);
    EXPECT_TRUE(Source("Slide").IsPlaying()) << "a ride of five seconds";
    // The last 30 frames, half a second of stereo, serve as the level of the ride that the fade is
    // compared with.
    const std::vector<float> riding(heard.end() - SamplesPerFrame * 2 * 30, heard.end());
    EXPECT_GT(Peak(riding), 0.1f);

    heard.clear();
    sounds.Stop(eSounds::Slide, true);
    Run(10);
    // A hard cut would leave the last 2 ms about as loud as the ride. Less than a tenth of that
    // level means the sound was faded out before it ended.
    EXPECT_LT(LevelBeforeSilence(heard), MeanLevel(riding) * 0.1f) << "the stop fades rather than cuts";
    EXPECT_EQ(Peak({heard.end() - SamplesPerFrame * 2, heard.end()}), 0);
    EXPECT_EQ(Sources().count("Slide"), 0u);

    // The source is already gone, so this second stop must do nothing and must not prevent the
    // next ride.
    sounds.Stop(eSounds::Slide, true);
    sounds.PlaySound(eSounds::Slide);
    Run(1);
    EXPECT_EQ(Sources().count("Slide"), 1u) << "a fresh source for the next ride";
}

TEST_F(GameSoundsTest, WithTheSwitchOffNothingPlaysNorIsCreatedNorResumes) {
    progress.PlayerProgress().SoundToggle.SetValue(false);
    for (const eSounds id : Engine::AllValues<eSounds>()) sounds.PlaySound(id);
    Run(30);
    EXPECT_THAT(Sources(), ElementsAre(std::string(SoundsService::MainAudioSourceName)));
    // Turning the switch back on must not bring back the sounds asked for while it was off, so
    // everything heard in both halves is silence.
    progress.PlayerProgress().SoundToggle.SetValue(true);
    Run(30);
    EXPECT_EQ(Peak(heard), 0);
}

TEST_F(SoundsServiceTest, ContentPlacesTheServiceAndMayGiveItsMainSource) {
    // Registration has to come before Spawn, which finds the components by their names in the
    // content.
    RegisterWorldComponents(world.Types());
    Engine::Object& placed = Spawn(R"({"components": {"SoundsService": {"_mainAudioSource": "Speaker"}},
        "children": [{"name": "Speaker", "components": {"AudioSource": {}}}]})");
    Testing::FakeConfigs configs{{Testing::ReadRecord<SoundsConfig>("{}")}};
    // The configuration has no entries, so nothing needs loading and the result can be taken
    // without stepping a frame.
    placed.Get<SoundsService>().Construct(provider, progress, configs).Result();
    EXPECT_EQ(placed.FindObject(SoundsService::MainAudioSourceName), nullptr);
    // One source in total: the service took the placed Speaker and did not create a main source
    // beside it.
    EXPECT_EQ(placed.FindAllInChildren<Engine::AudioSource>().size(), 1u);
}

/// Each way of playing, on clips and entries of the test's own.
class PlaybackTest : public SoundsServiceTest {
protected:
    PlaybackTest() { Start(configs); }

    // Called while `configs` is being initialised, before the constructor's body runs Start, so
    // the sound files are in place when loading begins. Tick and Blip last 0.1 seconds and Hum
    // lasts 2.
    std::vector<std::shared_ptr<Config>> Records() {
        AddAsset("sounds/TestTick.sound.json", R"({"layers": [{"length": 0.1}]})");
        AddAsset("sounds/TestBlip.sound.json", R"({"layers": [{"length": 0.1}]})");
        AddAsset("sounds/TestHum.sound.json", R"({"layers": [{"length": 2}]})");
        // Step appears twice with clips of different length, so the time its source lives tells
        // which entry was used. Only the first Step entry is prewarmed; the other clips load when
        // they are first played.
        return {Testing::ReadRecord<SoundsConfig>(R"({"_allGameSoundsConfigs": [
            {"ID": "Step", "_audioClipReference": "TestTick", "Prewarm": true},
            {"ID": "Break", "_audioClipReference": "TestBlip"},
            {"ID": "BeepShort", "_audioClipReference": "TestHum", "PlaybackType": "CachedSource", "_volume": 0.5},
            {"ID": "ButtonDefaultUp", "_audioClipReference": "TestHum", "PlaybackType": "MainSource", "_volume": 0.6},
            {"ID": "Slide", "Loop": true, "_audioClipReference": "TestHum", "_volume": 0.9},
            {"ID": "Step", "_audioClipReference": "TestHum"}]})")};
    }

    Testing::FakeConfigs configs{Records()};
};

TEST_F(PlaybackTest, NewSourcesOverlapAndGoOnceSilentAndAPrewarmedOnePlaysInTheFrameOfTheCall) {
    sounds.PlaySound(eSounds::Step);
    sounds.PlaySound(eSounds::Step);
    sounds.PlaySound(eSounds::Break);
    EXPECT_EQ(Sources().count("Step"), 2u) << "two of the same name, at once";
    EXPECT_EQ(Sources().count("Break"), 0u) << "its clip is still loading";
    Run(1);
    EXPECT_EQ(Sources().count("Break"), 1u);
    // 0.1 seconds are six frames, so the short sounds have ended by now. Had the second Step entry
    // been used, its two-second clip would still be playing.
    Run(12);
    EXPECT_THAT(Sources(), ElementsAre("MainAudioSource")) << "gone within a frame of their end; the first entry won";
}

TEST_F(PlaybackTest, CachedMainAndLoopSoundsShareTheirSourceAndOnlyTheirOwnSourceStops) {
    sounds.PlaySound(eSounds::BeepShort);
    sounds.PlaySound(eSounds::ButtonDefaultUp, 0.5f);
    Run(1);
    sounds.PlaySound(eSounds::BeepShort, 0.5f);
    sounds.PlaySound(eSounds::Slide, 0.75f);
    Run(1);
    EXPECT_THAT(Sources(), ElementsAre("BeepShort", "MainAudioSource", "Slide"));
    // The entry's volume times the call's: 0.5 * 0.5 = 0.25 here and 0.6 * 0.5 = 0.3 for the main
    // source. The loop keeps its own 0.9 despite the 0.75 passed.
    EXPECT_FLOAT_EQ(Source("BeepShort").Volume(), 0.25f) << "the last call's volume, for both";
    EXPECT_FLOAT_EQ(Source("MainAudioSource").Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Source("Slide").Volume(), 0.9f) << "a loop ignores the multiplier";

    // Three stops with three outcomes: the sound on the main source plays on, Slide falls silent
    // but keeps its source because of `false`, and BeepShort loses its source because of `true`.
    sounds.Stop(eSounds::ButtonDefaultUp, true);
    sounds.Stop(eSounds::Slide, false);
    sounds.Stop(eSounds::BeepShort, true);
    Run(1);
    EXPECT_TRUE(Source("MainAudioSource").IsPlaying()) << "the main source can't be stopped";
    EXPECT_FALSE(Source("Slide").IsPlaying());
    EXPECT_THAT(Sources(), ElementsAre("MainAudioSource", "Slide"));
    // 150 frames are 2.5 seconds, longer than the two-second clip, so the main source has finished
    // playing and is still there.
    Run(150);
    EXPECT_THAT(Sources(), ElementsAre("MainAudioSource", "Slide")) << "cached sources stay after their sound ends";
}

TEST_F(PlaybackTest, AMissingEntryIsLoggedAndPlaysNothing) {
    sounds.PlaySound(eSounds::Reward);
    // PlaySound logs the missing entry, while Prewarm throws it from the result, so the log below
    // holds a single message.
    EXPECT_THROW(sounds.Prewarm(eSounds::Reward).Result(), Engine::Error);
    Run(2);
    EXPECT_THAT(Sources(), ElementsAre("MainAudioSource"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no config for the sound Reward")));

    // Playing None and stopping a sound that was never started are both allowed and must leave no
    // error in the log.
    sounds.PlaySound(eSounds::None);
    sounds.Stop(eSounds::Break, true);
    Run(1);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace CodeBase
