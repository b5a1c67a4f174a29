/*
 * Plays the consent flow from the start scene until the game is let in, with a local web server
 * answering the country lookup. A test starts the scene for a country, steps frames until the
 * dialogue or the game appears, and taps objects by their path. It then compares the saved file,
 * the entries in the store and the static record, which must all tell the same. The SDK starter
 * stays disabled while the question is open, so its state and the game scene's root show whether
 * the player was let in.
 */
#include <chrono>
#include <thread>

#include "ConsentFixture.h"
#include "engine/scene/Scenes.h"
#include "sdk/cmp/views/GDPRView.h"
#include "sdk/cmp/views/PrivacySettingsView.h"
#include "sdk/services/OutsideServices.h"
#include "sdk/startup/SDKStarter.h"
#include "support/LoopbackServer.h"

namespace Halvoro {
namespace {

// Keeps the tracked events in the order they arrive, ignores ad revenue and reports that no
// attribution is known.
class RecordedAttribution final : public IAttribution {
public:
    void TrackEvent(const AttributionEvent& event) override { Events.push_back(event); }
    void TrackAdRevenue(const AdRevenue&) override {}
    std::optional<Attribution> CurrentAttribution() const override { return std::nullopt; }

    std::vector<AttributionEvent> Events;
};

void Answers(httplib::Server& server) {
    for (const char* country : {"DE", "US"}) {
        // The country is captured by value because the handler runs long after the loop has moved
        // on; the text it points to is a literal and lives as long as the program.
        server.Get(std::string("/") + country, [country](const httplib::Request&, httplib::Response& response) {
            response.set_content(country, "text/plain");
        });
    }
}

// One "id value," entry for each of the nine purposes, 2 to 10, with a comma after the last one
// too. Tests compare the whole text, so the order of the purposes counts.
constexpr const char* AllOff = "2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,10 0,";
constexpr const char* AllOn = "2 1,3 1,4 1,5 1,6 1,7 1,8 1,9 1,10 1,";

/// The start scene, with an empty scene as the game, for a player whose country the lookup names.
class ConsentFlowTest : protected Testing::LoopbackServer, public Testing::ConsentTest {
protected:
    // The server is the first base, so it is constructed before the world and destroyed after it.
    ConsentFlowTest() : LoopbackServer(Answers) {
        auto attribution = std::make_unique<RecordedAttribution>();
        // The pointer is taken before the move hands ownership to the services system.
        attributions = attribution.get();
        world.AddSystem<OutsideServices>().Attribution = std::move(attribution);
        InstallLocalServices(world);  // for the SDK root's managers, once the game is let in
        // Replaces the real game scene with a single named root, which is what IsGameIn looks for.
        AddAsset("scenes/Game.scene.json", R"({"children": [{"name": "GameRoot"}]})");
    }

    // The address has to be in the settings before the scene loads, because the settings may be
    // changed only until something reads them. A second call points starter at the newly loaded
    // scene's object.
    void Start(const std::string& country) {
        SetSetting("countryLookupAddress", "\"" + Url("/" + country) + "\"");
        world.AllScenes().LoadNow("Start");
        starter = &Find<SDKStarter>();
    }

    /// Plays frames, in real time while a request is open, until the check holds or ten seconds have passed.
    template <class Check>
    bool PlayUntil(Check check) {
        // The deadline is in real time because the server answers on real time, whatever the
        // world's clock says. The short sleep while a request is open keeps the loop from racing
        // through frames, and the check is made once more at the end, so success on the last frame
        // counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!check() && std::chrono::steady_clock::now() < deadline) {
            Step();
            if (http.HasOpenRequests()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return check();
    }

    template <class T>
    T* FindAny() {
        const std::vector<T*> found = world.AllScenes().FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T& Find() {
        T* found = FindAny<T>();
        // Throwing ends the test with an error when the object is missing, where FindAny would
        // hand back null.
        if (!found) throw Engine::Error("nothing of that kind");
        return *found;
    }

    // Waits for the dialogue, since it can appear only after the lookup has answered. If it never
    // comes, the expectation fails and Find then throws.
    GDPRView& Dialogue() {
        EXPECT_TRUE(PlayUntil([this] { return FindAny<GDPRView>() != nullptr; }));
        return Find<GDPRView>();
    }

    /// The record as the file holds it.
    TCData SavedRecord() {
        std::string error;
        std::ifstream file(RecordPath());
        // If the text can't be parsed, the expectation reports why and the caller gets a default
        // record, so its own checks still run.
        const auto record = TCDataFromJson({std::istreambuf_iterator<char>(file), {}}, error);
        EXPECT_TRUE(record) << error;
        return record.value_or(TCData{});
    }

    static int Consented(const std::vector<std::pair<int, bool>>& consents) {
        int count = 0;
        // Each true adds 1 and each false 0.
        for (const auto& [id, isConsented] : consents) count += isConsented;
        return count;
    }

    bool IsGameIn() {
        for (const Engine::Object* root : world.AllScenes().Active().Roots()) {
            if (root->Name() == "GameRoot") return true;
        }
        return false;
    }

    RecordedAttribution* attributions = nullptr;
    SDKStarter* starter = nullptr;
};

TEST_F(ConsentFlowTest, AcceptingAllInGermanyStoresEverySwitchOnAndLetsTheGameIn) {
    Start("DE");
    GDPRView& dialogue = Dialogue();
    EXPECT_EQ(dialogue.CurrentPageIndex(), 2);
    EXPECT_FALSE(starter->IsEnabled());
    // Without an answer, time passing alone must not open the game.
    Wait(2);
    EXPECT_FALSE(IsGameIn());

    TapObject(dialogue.Self(), "Page2/Body/AcceptAll");
    // The file is read right after the tap, so the answer must be on disk before the dialogue has
    // gone.
    const TCData saved = SavedRecord();
    EXPECT_TRUE(saved.IsAlreadyAsked);
    EXPECT_TRUE(saved.consentAll);
    EXPECT_EQ(saved.eventStatus, "useractioncomplete");
    // Nine purposes and nineteen vendors are the full lists, so accepting all leaves none out.
    EXPECT_EQ(Consented(saved.purposes.consents), 9);
    EXPECT_EQ(Consented(saved.vendors.consents), 19);
    EXPECT_TRUE(CMP::GetLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Halvoro"));
    // No switch was ever in view, and yet the store tells the same.
    EXPECT_EQ(Entry("IABConsent_ParsedPurposeConsents"), AllOn);
    // A vendor still switched off would leave " 0," after its id.
    EXPECT_EQ(Entry("IABConsent_ParsedVendorConsents").find(" 0,"), std::string::npos);

    Step();
    EXPECT_EQ(FindAny<GDPRView>(), nullptr);
    EXPECT_TRUE(starter->IsEnabled());
    EXPECT_TRUE(PlayUntil([this] { return IsGameIn(); }));
    // The extra wait leaves time for a repeated event to show up; exactly one may have been sent,
    // with the consent string as its first parameter.
    Wait(6);
    ASSERT_EQ(attributions->Events.size(), 1u);
    EXPECT_EQ(attributions->Events[0].CallbackParameters[0].second, TCData().tcString);
}

TEST_F(ConsentFlowTest, ConfirmingThePurposesUntouchedRefusesAllAndASecondStartDoesNotAsk) {
    Start("DE");
    GDPRView& dialogue = Dialogue();
    TapObject(dialogue.Self(), "Page2/Body/ChooseLink");
    Wait(0.3f);
    EXPECT_EQ(dialogue.CurrentPageIndex(), 3);
    // Merely opening the purposes page already publishes every purpose as off, before anything is
    // confirmed.
    EXPECT_EQ(Entry("IABConsent_ParsedPurposeConsents"), AllOff);
    TapObject(dialogue.Self(), "Page3/Body/ConfirmPurposes");

    const TCData saved = SavedRecord();
    EXPECT_TRUE(saved.IsAlreadyAsked);
    EXPECT_FALSE(saved.consentAll);
    // Counts can't be negative, so a sum of 0 proves that both lists are fully off.
    EXPECT_EQ(Consented(saved.purposes.consents) + Consented(saved.vendors.consents), 0);
    EXPECT_EQ(Entry("IABConsent_ParsedPurposeConsents"), AllOff);
    Step();
    EXPECT_TRUE(starter->IsEnabled());
    EXPECT_TRUE(PlayUntil([this] { return IsGameIn(); }));

    // The next start finds the answer: the game starts at once, and the lookup still runs for the settings.
    for (CMP* controller : world.AllScenes().FindAll<CMP>()) controller->Self().Destroy();
    Step();
    // Clearing the statics imitates a new process: the answer can now come only from the saved
    // file, and the region only from a new lookup.
    CMP::TCData = {};
    RegionIdentifier::region = nullptr;
    Start("DE");
    Step();
    EXPECT_TRUE(starter->IsEnabled());
    // A few more frames give the dialogue a chance to appear wrongly.
    Step(3);
    EXPECT_EQ(FindAny<GDPRView>(), nullptr);
    // The starter doesn't wait for the lookup this time, so the region may arrive after the game
    // has started.
    EXPECT_TRUE(PlayUntil([] { return RegionIdentifier::region != nullptr; }));
    EXPECT_TRUE(CheckGDPRCountry::CheckCountryForGDPR());
}

TEST_F(ConsentFlowTest, WithdrawingFromThePrivacyScreenStoresAndPublishesEverySwitchOff) {
    Start("DE");
    TapObject(Dialogue().Self(), "Page2/Body/AcceptAll");
    ASSERT_TRUE(PlayUntil([this] { return IsGameIn(); }));
    std::vector<std::string> events;
    // The listener is added after the acceptance, so that earlier answer isn't among the recorded
    // events.
    CMP::AddEventListener(&NewObject("Listener"), [&events](int version, const TCData& record, bool) {
        events.push_back(std::to_string(version) + " " + record.eventStatus.value_or(""));
    });

    CMP::OpenSettingsScreen();
    PrivacySettingsView& screen = Find<PrivacySettingsView>();
    TapObject(screen.Self(), "Panel/Body/Preferences");
    GDPRView& dialogue = Dialogue();
    EXPECT_EQ(dialogue.CurrentPageIndex(), 3);
    Step();
    const Engine::Object* allPurposes = dialogue.Self().FindObject("Page3/Body/AllPurposes/Switch");
    // TopAt names what a touch at that point would hit. It must be the switch, or the tap below
    // would land on something covering it.
    EXPECT_EQ(TopAt(allPurposes->Get<Engine::CanvasRect>().ScreenRect().Center()), "Switch");
    // All purposes were accepted before, so this switch starts on and one press turns them all
    // off.
    TapObject(dialogue.Self(), "Page3/Body/AllPurposes/Switch");
    TapObject(dialogue.Self(), "Page3/Body/PartnersButton");
    Wait(0.3f);
    EXPECT_EQ(dialogue.CurrentPageIndex(), 4);
    const Engine::Object* allPartners = dialogue.Self().FindObject("Page4/Body/AllPartners/Switch");
    EXPECT_EQ(TopAt(allPartners->Get<Engine::CanvasRect>().ScreenRect().Center()), "Switch");
    // The partners' switch stores nothing of its own, so it shows off until pressed: on, then off for all.
    TapObject(dialogue.Self(), "Page4/Body/AllPartners/Switch");
    Wait(0.2f);
    TapObject(dialogue.Self(), "Page4/Body/AllPartners/Switch");
    TapObject(dialogue.Self(), "Page4/Body/ConfirmPartners");

    const TCData saved = SavedRecord();
    EXPECT_EQ(Consented(saved.purposes.consents) + Consented(saved.vendors.consents), 0);
    // The legitimate interests must be withdrawn along with the consents, not just the two lists
    // counted above.
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Halvoro"));
    EXPECT_EQ(Entry("IABConsent_ParsedPurposeConsents"), AllOff);
    EXPECT_EQ(Entry("IABConsent_ParsedVendorConsents").find(" 1,"), std::string::npos);

    TapObject(screen.Self(), "Panel/Close");
    // The list is compared as a whole once the settings screen has closed, so a missing, repeated
    // or reordered event fails.
    EXPECT_EQ(events, (std::vector<std::string>{"2 cmpuishown", "2 useractioncomplete", "1 useractioncomplete"}));
}

TEST_F(ConsentFlowTest, OffTheListTheGameStartsAfterTheLookupWithNoDialogue) {
    Start("US");
    // The starter waits even for a country off the list, because the country isn't known until the
    // lookup has answered.
    EXPECT_FALSE(starter->IsEnabled());
    EXPECT_TRUE(PlayUntil([this] { return starter->IsEnabled(); }));
    EXPECT_EQ(FindAny<GDPRView>(), nullptr);
    // No question was asked, so no record may be written; a file here could pass for an answer
    // later.
    EXPECT_FALSE(std::filesystem::exists(RecordPath()));
}

TEST_F(ConsentFlowTest, WithoutAConsentTokenThereIsNoConsentFlowAtAll) {
    SetSetting("adjustConsentToken", "\"\"");
    // Loads the scene directly, because Start would also point the country lookup at the local
    // server.
    world.AllScenes().LoadNow("Start");
    Step(2);
    EXPECT_TRUE(Find<SDKStarter>().IsEnabled());
    EXPECT_EQ(FindAny<CMP>(), nullptr);
    EXPECT_FALSE(http.HasOpenRequests());
    EXPECT_EQ(RegionIdentifier::region, nullptr);
    // With no region looked up, the check has to cope with the null region and answer no.
    EXPECT_FALSE(CheckGDPRCountry::CheckCountryForGDPR());
}

}  // namespace
}  // namespace Halvoro
