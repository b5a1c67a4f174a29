/*
 * Swaps a character's stilts through a factory that withholds its results: a request for a pair is
 * recorded and left pending until the test completes it, so the test picks the moment and order of
 * arrival. The fixture binds that factory, builds the character and counts the replacer's events.
 * A test asks for stilts, directly or by changing the chosen shop item, delivers a pair by the
 * index of its request, then reads what the character wears.
 */
#include "character/CharacterFixture.h"
#include "character/IGameFactory.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/movement/StiltsMovementComputer.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "character/stilts/StiltsReplacer.h"
#include "common/physics/CollisionDetector.h"
#include "engine/physics/Collider.h"

namespace CodeBase::Testing {
namespace {

/// Hands out each requested pair only when the test says so.
class HeldFactory final : public Engine::Tracked, public IGameFactory {
public:
    void Cleanup() override {}
    void SetContainer(Engine::Container&) override {}
    Task<Ref<WorldTutorialFinger>> CreteTutorialFinger() override { return Refused<Ref<WorldTutorialFinger>>(); }
    Task<Ref<CameraRigSetup>> CreteCameraRigSetup() override { return Refused<Ref<CameraRigSetup>>(); }
    Task<Ref<StepHelper>> CreteStepHelper() override { return Refused<Ref<StepHelper>>(); }
    Task<Ref<DistanceMarkerCurrent>> CreateDistanceMarkerCurrent() override {
        return Refused<Ref<DistanceMarkerCurrent>>();
    }
    Task<Ref<DistanceMarkerBest>> CreateDistanceMarkerBest() override { return Refused<Ref<DistanceMarkerBest>>(); }
    Task<Ref<FlagAnimations>> CreateFlag(Engine::Vec3) override { return Refused<Ref<FlagAnimations>>(); }
    Task<Ref<Engine::Object>> CreateStiltsPartsGroup() override { return Refused<Ref<Engine::Object>>(); }
    Task<Ref<Stilt>> CreateStilt(eShopItem) override { return Refused<Ref<Stilt>>(); }
    Task<StiltsPair> CreateStiltsPair(eShopItem id) override {
        // Both lists grow together and are never erased, so the position of an id in Requests is
        // also the index that Deliver takes.
        Requests.push_back(id);
        _pending.emplace_back();
        return _pending.back().AsTask();
    }

    /// The pair of the request at `index`, untagged.
    StiltsPair Deliver(std::size_t index, std::string_view address = "tests/Stilt") {
        const auto make = [address] {
            Stilt& stilt = Engine::Instantiate(address).Get<Stilt>();
            // Cleared so that the tags 1 and 2 found on worn stilts can only have been set after
            // delivery.
            stilt.CollisionDetector()->UpdateCustomTag(0);
            return &stilt;
        };
        StiltsPair pair{make(), make()};
        // Completing the request resumes whoever awaits it before Deliver returns: the half-length
        // test reads the new reach with no frame in between. An index that was never requested
        // throws from at().
        _pending.at(index).Complete(pair);
        return pair;
    }

    std::vector<eShopItem> Requests;

private:
    /// The replacer asks for pairs alone.
    template <class T>
    static Task<T> Refused() {
        // Thrown from the call itself rather than stored in a task, so an unexpected request fails
        // where it is made.
        throw Engine::Error("the stilts replacer asked for something other than a pair");
    }

    std::vector<Engine::Completion<StiltsPair>> _pending;
};

class StiltsReplacerTest : public CharacterTest {
protected:
    StiltsReplacerTest() {
        // Bound before the character is made, so that a component looking up the factory during
        // its setup finds this one.
        world.AllScenes().ProjectServices().BindInstance<IGameFactory>(factory);
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 1,
                      R"("StiltsReplacer": {}, "StiltsSkinsAutoSwitcher": {}, "CharacterCollisionsDetector": {},
                         "PlayerLengthUpdater": {})");
        replacer = &character->Self().Get<StiltsReplacer>();
        replacer->OnReplaced.Add(&owner, [this](Stilt&, Stilt&) { ++replaced; });
    }

    Stilt* Left() const { return character->StiltsInfo().StiltL(); }
    Stilt* Right() const { return character->StiltsInfo().StiltR(); }

    HeldFactory factory;
    StiltsReplacer* replacer = nullptr;
    int replaced = 0;
    Engine::Tracked owner;
};

TEST_F(StiltsReplacerTest, OfTwoOverlappingSwapsTheLaterRequestWinsWhicheverPairArrivesFirst) {
    for (const bool laterArrivesFirst : {true, false}) {
        SCOPED_TRACE(laterArrivesFirst ? "the later pair first" : "the earlier pair first");
        // The second pass continues on the same character and factory, so the indexes follow the
        // requests so far: 0 and 1 in the first pass, 2 and 3 in the second.
        const std::size_t earlier = factory.Requests.size();
        const std::size_t later = earlier + 1;
        replaced = 0;
        replacer->ReplaceAsync(eShopItem::StiltsBlue);
        replacer->ReplaceAsync(eShopItem::DefaultStilts);
        EXPECT_EQ(replacer->CurrentStiltsID(), eShopItem::DefaultStilts) << "from the moment it is asked for";
        // Both requests have reached the factory with no frame passed; the second does not wait
        // for the first to be answered.
        ASSERT_EQ(factory.Requests.size(), later + 1);
        EXPECT_EQ(factory.Requests[later], eShopItem::DefaultStilts);

        StiltsPair kept;
        StiltsPair dropped;
        if (laterArrivesFirst) {
            kept = factory.Deliver(later);
            dropped = factory.Deliver(earlier);
        } else {
            dropped = factory.Deliver(earlier);
            kept = factory.Deliver(later);
        }
        Step();
        // Two requests but one event: the overtaken pair must not be announced, even when it
        // arrives first.
        EXPECT_EQ(replaced, 1);
        EXPECT_EQ(Left(), kept.Left.Get());
        EXPECT_EQ(Right(), kept.Right.Get());
        EXPECT_FALSE(dropped.Left) << "the overtaken pair is destroyed";
        EXPECT_FALSE(dropped.Right);
        EXPECT_EQ(Left()->Self().Parent(), character->Self().FindObject("Body/Skin/Hips/LeftUpLeg/LeftLeg"));
        // Deliver left both tags at 0, so these values show that the swap tagged the new stilts by
        // side.
        EXPECT_EQ(Left()->CollisionDetector()->CustomTag(), 1);
        EXPECT_EQ(Right()->CollisionDetector()->CustomTag(), 2);
        EXPECT_EQ(Left()->PartsCount(), 3) << "the bought length comes back";
        EXPECT_EQ(Right()->PartsCount(), 3);
    }
}

TEST_F(StiltsReplacerTest, TheNewStiltsReportTheirSidesAndAChosenStiltsSkinSwapsAtOnce) {
    Engine::Collider& lava =
        Spawn(R"({"tag": "Lava", "components": {"BoxCollider": {"IsTrigger": true}}})").Get<Engine::Collider>();
    std::vector<eSide> sides;
    character->CollisionsDetector()->OnCollidedWithLava.Add(&owner,
                                                            [&sides](eSide side, Vec3) { sides.push_back(side); });

    ShopItemsData& shop = progress.PlayerProgress().ShopItemsData;
    shop.ChosenItems().Set(eShopTab::Characters, eShopItem::Karen);
    EXPECT_TRUE(factory.Requests.empty()) << "a character skin is not the switcher's";
    shop.ChosenItems().Set(eShopTab::Stilts, eShopItem::DefaultStilts);
    ASSERT_EQ(factory.Requests, std::vector<eShopItem>{eShopItem::DefaultStilts}) << "the worn skin too";
    factory.Deliver(0);
    Step();
    ASSERT_EQ(replaced, 1);
    // The relay's event is raised by hand, so no real overlap with the lava is needed. A stilt
    // subscribed twice would add its side twice and fail the comparison below.
    for (Stilt* stilt : {Left(), Right()}) {
        CollisionDetector& relay = *stilt->CollisionDetector();
        relay.OnTriggerEnterEvent(lava, relay);
    }
    EXPECT_EQ(sides, (std::vector<eSide>{eSide::Left, eSide::Right})) << "heard once each";

    // This request is left pending; what counts is the id it asks for.
    shop.ChosenItems().Set(eShopTab::Stilts, eShopItem::LockedDummy);
    EXPECT_EQ(factory.Requests.back(), eShopItem::DefaultStilts) << "a skin without stilts falls back to the default";
}

TEST_F(StiltsReplacerTest, HalfLengthStiltsShortenTheReachBeforeTheLengthIsSetAgain) {
    AddAsset("tests/HalfStilt.json",
             R"({"template": "tests/Stilt", "components": {"Stilt": {"_isHalfLength": true}}})");
    StiltsMovementComputer& computer = character->Self().Get<StiltsMovementComputer>();
    const float reach = computer.MaxInitialRadius();
    // Starts at 0 so that a parts event that never comes fails the last check. The handler
    // overwrites it, so the last event counts.
    float reachWhenLengthened = 0;
    character->StiltsPartsAddRemove().OnPartsCountChanged.Add(
        &owner, [&](eSide, int) { reachWhenLengthened = computer.MaxInitialRadius(); });
    replacer->ReplaceAsync(eShopItem::StiltsBlue);
    factory.Deliver(0, "tests/HalfStilt");
    EXPECT_FLOAT_EQ(computer.MaxInitialRadius(), reach - 0.5f);
    // Had the length been set before the reach was shortened, the handler would have recorded the
    // full reach.
    EXPECT_FLOAT_EQ(reachWhenLengthened, reach - 0.5f);
}

}  // namespace
}  // namespace CodeBase::Testing
