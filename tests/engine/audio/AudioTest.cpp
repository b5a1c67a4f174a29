/*
 * Plays clips through a mixer opened in loopback mode and judges the samples it renders, so no
 * sound card is needed. The tests move the mix on by asking for frames, then measure loudness by
 * root mean square or peak and pitch by counting sign changes. Most measurements first throw away
 * some frames, because the mixer fades after each change. Later tests reach the same mixer through
 * source components, and the last two check sound recipes loaded as assets.
 */
#include <cmath>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/WorldTest.h"

namespace {

using Engine::Audio;
using Engine::AudioClip;

/// Two seconds of a steady tone at half scale.
std::shared_ptr<const AudioClip> Tone(float frequency = 441) {
    std::vector<float> samples(2 * AudioClip::SampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // At 44100 samples a second, 441 Hz repeats every 100 samples, a length the checks below
        // can count on.
        samples[i] = 0.5f * std::sin(2 * Engine::Pi * frequency * static_cast<float>(i) / AudioClip::SampleRate);
    }
    return std::make_shared<AudioClip>("tone", std::move(samples));
}

/// The left channel of the next mixed frames.
std::vector<float> Mix(Audio& audio, int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    audio.Render(stereo);
    std::vector<float> left(static_cast<std::size_t>(frames));
    // Left and right samples alternate, so the left ones are at the even positions.
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[i * 2];
    return left;
}

// A sine of height 0.5 gives about 0.354, its height divided by the root of 2. The list must not
// be empty, since the sum is divided by its size.
float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Counts sign changes between neighbours, two for each full wave. Zero counts as positive, so
// touching it from above adds nothing.
int Crossings(const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += (samples[i - 1] < 0) != (samples[i] < 0);
    return count;
}

class AudioTest : public Testing::WorldTest {
protected:
    AudioTest() {
        // The ASSERT macros return from the function and cannot be used in a constructor, so the
        // failure is only recorded here.
        if (!audio.Open(Engine::AudioOutput::Loopback)) ADD_FAILURE() << "no loopback mixer";
    }

    /// The mix a little after a change, once the mixer's own fades have passed.
    std::vector<float> Settled(int frames = 11025) {
        Mix(audio, 4096);
        return Mix(audio, frames);
    }

    // This is the world's own mixer, so sounds from components on its objects end up in the same
    // mix that the tests read.
    Audio& audio = world.Services().Resolve<Audio>();
};

TEST_F(AudioTest, TheMixShowsVolumeAndPitchAndFallsSilentAfterStop) {
    const auto tone = Tone();
    const Audio::Voice voice = audio.Play(tone, {.Volume = 1, .Pitch = 1});
    ASSERT_NE(voice, Audio::Voice{0});
    const std::vector<float> full = Settled();
    // 11025 frames are a quarter of a second, so 441 waves a second with two crossings each give
    // about 220.
    EXPECT_NEAR(Crossings(full), 2 * 441 / 4, 3);

    audio.Set(voice, {.Volume = 0.5f, .Pitch = 1});
    // Comparing with the first measurement cancels any gain the mixer applies by itself.
    EXPECT_NEAR(Rms(Settled()) / Rms(full), 0.5f, 0.02f);

    // Double pitch uses up the clip twice as fast. Each Settled call takes 15121 frames, so the
    // three together need about 60484 of the 88200 samples, and the tone cannot run out before
    // Stop.
    audio.Set(voice, {.Volume = 1, .Pitch = 2});
    const std::vector<float> high = Settled();
    EXPECT_NEAR(Crossings(high), 2 * 882 / 4, 4);
    EXPECT_NEAR(Rms(high) / Rms(full), 1, 0.05f);

    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(Peak(Settled()), 0);
}

TEST_F(AudioTest, AStoppedVoiceFadesOutRatherThanCutsAndThenFreesItsChannel) {
    const auto tone = Tone();
    const Audio::Voice voice = audio.Play(tone, {});
    const std::vector<float> steady = Settled(4096);
    // The largest step between two neighbouring samples, which is how a click would show.
    const auto jump = [](const std::vector<float>& samples) {
        float most = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) most = std::max(most, std::abs(samples[i] - samples[i - 1]));
        return most;
    };
    audio.Stop(voice);
    // The voice counts as stopped at once, although its fade is still to be heard.
    EXPECT_FALSE(audio.IsPlaying(voice));
    // Setting a stopped voice must not bring it back or disturb its fade.
    audio.Set(voice, {.Volume = 1});
    std::vector<float> fading;
    // Six frames of 735 samples stand for a tenth of a second at 60 frames a second, with Update
    // after each as in a running game.
    for (int frame = 0; frame < 6; ++frame) {
        const std::vector<float> mixed = Mix(audio, 735);
        fading.insert(fading.end(), mixed.begin(), mixed.end());
        audio.Update();
    }
    // A cut would leap from the tone's level to nothing between two samples.
    EXPECT_LE(jump(fading), jump(steady) * 1.05f);
    // Any 64 samples in a row hold a crest or a trough, since half a wave is 50. The peak
    // therefore shows that the fade starts near full level.
    EXPECT_GT(Peak({fading.begin(), fading.begin() + 64}), Peak(steady) * 0.8f);
    // The last 735 samples are silent, so the fade has to be over within the first five frames.
    EXPECT_EQ(Peak({fading.end() - 735, fading.end()}), 0);

    // The channel is free again: a new voice takes it.
    const Audio::Voice next = audio.Play(tone, {});
    // Only the low 32 bits are compared, the part that stays equal when a channel is used again.
    EXPECT_EQ(next & 0xFFFFFFFFu, voice & 0xFFFFFFFFu);
}

TEST_F(AudioTest, AVoiceThatEndedStaysEndedWhenItsChannelIsReused) {
    const auto blip = std::make_shared<AudioClip>("blip", std::vector<float>(100, 0.1f));
    const Audio::Voice first = audio.Play(blip, {});
    // The blip has 100 samples, so 4096 frames run well past its end.
    Mix(audio, 4096);
    audio.Update();
    EXPECT_FALSE(audio.IsPlaying(first));
    const Audio::Voice second = audio.Play(Tone(), {});
    EXPECT_NE(second, first);
    // The old voice shares a channel with the new one at most, and stopping it must leave the new
    // sound alone.
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_GT(Peak(Settled()), 0.1f);
}

TEST_F(AudioTest, ManyLoudVoicesTogetherStayBelowFullScale) {
    const auto tone = Tone();
    // Twelve equal tones of height 0.5 would add up to 6, far above full scale, if nothing held
    // the mix down.
    for (int i = 0; i < 12; ++i) audio.Play(tone, {});
    const std::vector<float> mix = Settled(22050);
    EXPECT_GT(Peak(mix), 0.3f);
    EXPECT_LE(Peak(mix), 1.0f);
}

TEST_F(AudioTest, ASourcesOneShotsOverlapShareItsVolumeAndStopTogether) {
    Engine::AudioSource& source = NewObject().Add<Engine::AudioSource>();
    const auto tone = Tone();
    source.PlayOneShot(tone);
    const float one = Rms(Settled());
    // Two tones of different pitch add in power.
    source.PlayOneShot(Tone(661.5f));
    EXPECT_NEAR(Rms(Settled()) / one, std::sqrt(2.0f), 0.1f);
    EXPECT_TRUE(source.IsPlaying());

    // The volume must reach both shots that are already playing, not only later ones.
    source.SetVolume(0);
    EXPECT_LT(Rms(Settled()), one * 0.01f);
    source.SetVolume(1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Settled()), 0);
    // The second argument scales this one shot on top of the source's volume, which is 1 again.
    source.PlayOneShot(tone, 0.5f);
    EXPECT_NEAR(Rms(Settled()) / one, 0.5f, 0.03f);
    source.Stop();

    // Play replaces what played before; destroying the object silences it.
    source.SetClip(tone);
    source.Play();
    // If the first tone went on beside the second, the loudness would be well above 1.
    source.Play();
    EXPECT_NEAR(Rms(Settled()) / one, 1, 0.05f);
    source.Self().Destroy();
    // The destruction takes effect with the world's step, so the silence is measured after it.
    Step();
    EXPECT_EQ(Peak(Settled()), 0);
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromWhereItStands) {
    NewObject("Ear").Add<Engine::AudioListener>();
    Engine::Object& speaker = Spawn(R"({"components": {"AudioSource": {"_spatial": true, "_range": 1}}})");
    speaker.SetPosition({5, 0, 0});
    Engine::AudioSource& source = speaker.Get<Engine::AudioSource>();
    source.SetClip(Tone());
    source.Play();
    Step();
    std::vector<float> stereo(2 * 8192);
    // Drops the first frames, so the fade at the start does not count in the sums.
    Mix(audio, 2048);
    audio.Render(stereo);
    double left = 0;
    double right = 0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        left += stereo[i] * stereo[i];
        right += stereo[i + 1] * stereo[i + 1];
    }
    // The sums are energies, so four times as much means at least twice the height on the right,
    // the side where the speaker stands at x = 5.
    EXPECT_GT(right, left * 4);
}

TEST_F(AudioTest, WithNoSoundCardEverythingIsQuietlyNothing) {
    // This mixer is never opened. Play then returns 0, and the other calls must accept that voice
    // and do nothing.
    Audio silent;
    EXPECT_TRUE(silent.IsSilent());
    const Audio::Voice voice = silent.Play(Tone(), {});
    EXPECT_EQ(voice, Audio::Voice{0});
    silent.Set(voice, {});
    silent.Stop(voice);
    EXPECT_FALSE(silent.IsPlaying(voice));
    silent.Update();

    // Opening the shared mixer again without an output must make the sources on objects just as
    // quiet.
    audio.Open(Engine::AudioOutput::None);
    Engine::AudioSource& source = NewObject().Add<Engine::AudioSource>();
    source.PlayOneShot(Tone());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheGamesRecipesAreShortSoftAndStartAndEndInSilence) {
    for (const char* name : {"Step", "GemPickup", "ButtonUp"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<AudioClip> clip = Engine::Assets::Current().Load<AudioClip>(name);
        const std::vector<float>& samples = clip->Samples();
        // The loop below reads 8 samples from each end, so a clip that is too short has to end the
        // test here.
        ASSERT_GT(samples.size(), 100u);
        EXPECT_LT(clip->Seconds(), 0.5f);
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.5f);
        // A click is a jump: the ends are near silence and no sample leaps from the one before.
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_LT(std::abs(samples[i]), 0.01f) << i;
            EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.01f) << i;
        }
        float jump = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LT(jump, 0.3f);
    }
}

TEST_F(AudioTest, AMalformedRecipeNamesItsFileAndField) {
    // Each row pairs a recipe with the word its error must contain, either the field at fault or
    // the unknown value.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"wave": "Hum"}]})", "Hum"},
        {R"({"layers": [{"length": -1}]})", "length"},
        {R"({"layers": [{"frequency": 0}]})", "frequency"},
        {R"({"peak": 1, "layers": [{}]})", "peak"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"wave": "Noise", "harmonics": [0.5]}]})", "harmonics"},
        {R"({"layers": [{"loudness": 1}]})", "loudness"},
    };
    int index = 0;
    for (const auto& [text, problem] : cases) {
        // Every row gets a new name (bad0, bad1 and so on), so no load can meet the file of an
        // earlier row.
        const std::string name = fmt::format("bad{}", index++);
        AddAsset(name + ".sound.json", text);
        try {
            Engine::Assets::Current().Load<AudioClip>(name);
            ADD_FAILURE() << text << " was read";
        } catch (const Engine::DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(name + ".sound.json")) << text;
            EXPECT_THAT(error.what(), testing::HasSubstr(problem)) << text;
        }
    }
}

}  // namespace
