/*
 * Checks that the privacy button mutes the game and stops the interstitial timer while the consent
 * screen is open, and gives both back when the consent callback reports or the button is switched
 * off. Meanwhile the player's own sound setting is kept in SoundToggleWhileMuted, and the last
 * test checks that a save made in that time writes the kept value. Region, timer and callback are
 * global and outlast a test, so the fixture sets region and timer at the start and clears the
 * region at the end.
 */
#include "menus/settings/ConsentButtonFacade.h"

#include "core/configs/MetaConfigs.h"
#include "core/save/ISaveLoadService.h"
#include "menus/MenusFixture.h"
#include "sdk/ads/AdvertisementManager.h"
#include "sdk/cmp/CMP.h"
#include "sdk/cmp/RegionIdentifier.h"
#include "sdk/cmp/views/PrivacySettingsView.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {
namespace {

/// The settings window's privacy button for a player in Germany.
class ConsentButtonFacadeTest : public Testing::GameWindowsTest {
protected:
    ConsentButtonFacadeTest() {
        Halvoro::RegionIdentifier::region = Halvoro::FindRegion("DE");
        Halvoro::AdvertisementManager::ResumeInterstitialTimer();
    }
    ~ConsentButtonFacadeTest() override { Halvoro::RegionIdentifier::region = nullptr; }

    // Set the region and the configuration before calling this, since the button is expected to
    // have decided whether to hide by the time it returns.
    Engine::Object& SpawnButton() {
        Engine::Object& canvas = SpawnCanvas(R"({"name": "Privacy", "template": "ui/settings/PrivacyButton"})");
        Step();
        return *canvas.FindObject("Privacy");
    }

    void Press(Engine::Object& button) {
        Tap(button.Get<Engine::CanvasRect>().ScreenRect().Center());
        Step();
    }

    std::size_t Screens() { return world.AllScenes().FindAll<Halvoro::PrivacySettingsView>().size(); }

    ReactiveBool& Sound() { return progress.PlayerProgress().SoundToggle; }
};

TEST_F(ConsentButtonFacadeTest, MutesUntilTheScreenReportsBackAndASecondPressOpensNothing) {
    Engine::Object& button = SpawnButton();
    Press(button);
    EXPECT_EQ(Screens(), 1u);
    // The live switch goes off while SoundToggleWhileMuted remembers that it was on. That field is
    // optional, and an empty one means that no mute is in force.
    EXPECT_FALSE(Sound().Value());
    EXPECT_EQ(progress.PlayerProgress().SoundToggleWhileMuted, true);
    EXPECT_FALSE(Halvoro::AdvertisementManager::isInterstitialTimer);

    button.Get<AdvancedButton>().OnUp();  // the screen covers the button, so only a stray release comes
    Step();
    EXPECT_EQ(Screens(), 1u);

    // Plays the consent library's report by calling the handler directly, which is what ends the
    // mute here.
    Halvoro::CMP::eventHandler(1, Halvoro::CMP::TCData, true);
    EXPECT_TRUE(Sound().Value());
    EXPECT_FALSE(progress.PlayerProgress().SoundToggleWhileMuted);
    EXPECT_TRUE(Halvoro::AdvertisementManager::isInterstitialTimer);
    Halvoro::CMP::eventHandler(1, Halvoro::CMP::TCData, true);
    EXPECT_TRUE(Sound().Value()) << "heard once";
}

TEST_F(ConsentButtonFacadeTest, GoingAwayWhileMutedGivesBackTheSoundAndTheTimer) {
    // Starts with the sound off, so that giving back the old value can be told apart from simply
    // switching the sound on.
    Sound().SetValue(false);
    Engine::Object& button = SpawnButton();
    Press(button);
    // No report comes in this case, so switching the button off has to undo the mute by itself, or
    // the timer would stay stopped.
    button.SetActive(false);
    EXPECT_FALSE(Sound().Value()) << "it was off before";
    EXPECT_TRUE(Halvoro::AdvertisementManager::isInterstitialTimer);
    EXPECT_FALSE(progress.PlayerProgress().SoundToggleWhileMuted);
    // Switched on by hand, so that a late report restoring the remembered "off" would show.
    Sound().SetValue(true);
    Halvoro::CMP::eventHandler(1, Halvoro::CMP::TCData, true);
    EXPECT_TRUE(Sound().Value()) << "no longer listening";
}

TEST_F(ConsentButtonFacadeTest, HiddenOutsideTheConsentCountries) {
    Halvoro::RegionIdentifier::region = Halvoro::FindRegion("US");
    EXPECT_FALSE(SpawnButton().IsActiveSelf());
}

TEST_F(ConsentButtonFacadeTest, HiddenWhenTheConfigurationLeavesItOut) {
    for (const auto& record : configs.Records) {
        if (auto ads = std::dynamic_pointer_cast<AdsConfig>(record)) {
            // The records are shared pointers, so the change goes into a copy and the loaded
            // record stays as it is.
            auto hidden = std::make_shared<AdsConfig>(*ads);
            hidden->ShowGDPROptionInSettings = false;
            UseConfig(hidden);
            // Leaves the loop at once, so it does not matter whether UseConfig changes the list
            // being walked.
            break;
        }
    }
    EXPECT_FALSE(SpawnButton().IsActiveSelf());
}

/// Keeps the texts that are saved.
class SavedTexts final : public ISaveLoadService {
public:
    void RemoveKey(const std::string&) override {}
    std::string Last;

protected:
    void SaveText(const std::string&, std::string text) override { Last = std::move(text); }
    std::optional<std::string> LoadText(const std::string&) override { return std::nullopt; }
    void SetAsideUnreadable(const std::string&, const std::string&, std::string_view) override {}
};

TEST(PassingMute, ASaveWritesThePlayersOwnSoundSwitch) {
    SavedTexts saves;
    PersistentProgressService service(saves);
    service.SetPlayerProgress(std::make_unique<PlayerProgress>());
    PlayerProgress& progress = service.PlayerProgress();
    progress.SoundToggleWhileMuted = true;
    progress.SoundToggle.SetValue(false);
    int heard = 0;
    Engine::Tracked owner;
    // Counting the change events catches a save that briefly switches the sound back on in order
    // to write it, even if the value is right again afterwards.
    progress.SoundToggle.OnChanged.Add(&owner, [&heard](bool) { ++heard; });

    service.SavePlayerProgress();
    // The remembered true is written although the live switch reads false, so a record loaded from
    // this save has the sound on.
    EXPECT_NE(saves.Last.find(R"("SoundToggle":{"_value":true})"), std::string::npos) << saves.Last;
    EXPECT_FALSE(progress.SoundToggle.Value());
    EXPECT_EQ(heard, 0);

    // With nothing remembered the live value is the player's own, so the next save writes false.
    progress.SoundToggleWhileMuted.reset();
    service.SavePlayerProgress();
    EXPECT_NE(saves.Last.find(R"("SoundToggle":{"_value":false})"), std::string::npos);
}

}  // namespace
}  // namespace CodeBase
