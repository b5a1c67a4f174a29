/*
 * Checks the lookups and small calculations that drive presentation: windows and flying icons by
 * key, sound settings drawn or fixed, camera distance as a fraction, and snapping to grid cells.
 * Records are read from JSON and asked directly, with no scene objects involved.
 */
#include "core/configs/PresentationConfigs.h"

#include "ReadRecord.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

using Testing::ReadRecord;

class PresentationConfigsTest : public Testing::WorldTest {};

TEST_F(PresentationConfigsTest, WindowsAndFlyingIconsAreFoundInTheirOwnListsFirstEntryFirst) {
    AddAsset("test/WindowA.json", "{}");
    AddAsset("test/WindowB.json", "{}");
    const auto ui = ReadRecord<UIConfig>(R"({
        "_templates": [{"Key": "HUD", "Template": "test/WindowA"}, {"Key": "HUD", "Template": "test/WindowB"}],
        "_flyingItems": [{"Key": "GemPicked"}, {"Key": "DiamondPicked"}, {"Key": "GemsRewardFly", "Size": [10, 20]}]})");
    // HUD is listed twice and the first entry wins. A key with no entry gives a reference that
    // tests as false.
    EXPECT_EQ(ui->GetWindow(eUIWindows::HUD).Address, "test/WindowA");
    EXPECT_FALSE(ui->GetWindow(eUIWindows::Missions));
    ASSERT_NE(ui->GetFlyingItemConfig(eUIFlyingItems::GemsRewardFly), nullptr);
    EXPECT_EQ(ui->GetFlyingItemConfig(eUIFlyingItems::GemsRewardFly)->Size, Engine::Vec2(10, 20));
    EXPECT_EQ(ui->GetFlyingItemConfig(eUIFlyingItems::DiamondsRewardFly), nullptr);
}

TEST_F(PresentationConfigsTest, ASoundDrawsItsClipVolumeAndPitchOnlyWhenAskedTo) {
    // One clip in the list and a range of 0.5 to 0.5 leave a single possible outcome, so the drawn
    // values can be compared exactly whatever the seed.
    const auto sounds = ReadRecord<SoundsConfig>(R"({"_allGameSoundsConfigs": [
        {"_randomClips": true, "_randomAudioClips": ["Step"], "_randomVolume": true, "_volumeRandom": [0.5, 0.5]},
        {"_audioClipReference": "GemPickup", "_volume": 0.7, "_pitch": 1.2, "PlaybackType": "CachedSource"}]})");
    Engine::Random random(7);
    const SoundConfig& drawn = sounds->AllConfigs()[0];
    const SoundConfig& fixed = sounds->AllConfigs()[1];
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(drawn.AudioClip(random).Address, "Step");
        EXPECT_EQ(drawn.Volume(random), 0.5f);
    }
    EXPECT_EQ(fixed.AudioClip(random).Address, "GemPickup");
    EXPECT_EQ(fixed.Volume(random), 0.7f);
    EXPECT_EQ(fixed.Pitch(random), 1.2f);
    EXPECT_TRUE(fixed.IsCachedSourcePlaybackType());
}

TEST_F(PresentationConfigsTest, TheStepHelperDistanceAndTheGridSnapHoldToTheirRanges) {
    const auto helper = ReadRecord<StepHelperConfig>(R"({"DistanceToCameraMinMax": [10, 20]})");
    EXPECT_EQ(helper->GetCameraDistance01(5), 0);
    // The fraction is (15 - 10) / (20 - 10) = 0.5, held to 0..1 outside the range. Equal limits
    // would divide by zero and give 0 instead.
    EXPECT_EQ(helper->GetCameraDistance01(15), 0.5f);
    EXPECT_EQ(helper->GetCameraDistance01(25), 1);
    EXPECT_EQ(ReadRecord<StepHelperConfig>(R"({"DistanceToCameraMinMax": [10, 10]})")->GetCameraDistance01(15), 0);

    const auto grid = ReadRecord<GridConfig>(R"({"Step": 1, "OriginOffset": 0})");
    // An even size centres between two grid points, so 0.3 on x goes to 0.5, while the odd sizes
    // on y and z go to the nearest whole step, 0. Without a size each axis simply rounds.
    EXPECT_EQ(grid->GetClosestCellCenter({0.3f, 0.3f, 0.3f}, {2, 1, 3}), Engine::Vec3(0.5f, 0, 0));
    EXPECT_EQ(grid->GetClosestCellCenter({1.4f, 2.6f, -0.6f}), Engine::Vec3(1, 3, -1));
    EXPECT_EQ(grid->HalfStep(), 0.5f);
}

}  // namespace
}  // namespace CodeBase
