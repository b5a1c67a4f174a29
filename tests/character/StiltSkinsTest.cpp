/*
 * Runs the configured stilts skins through the same life of parts: stacking, dropping, burning
 * and, for the match skin, keeping its head lowest. The skins come from the configuration, so a
 * new one is covered without a change here. Each is instantiated from its own asset, with no
 * character around it.
 */
#include "character/CharacterFixture.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "core/configs/CharacterConfigs.h"
#include "engine/particles/ParticleSystem.h"

namespace CodeBase::Testing {
namespace {

/// Every stilts skin of the configuration, the locked black one too, as the game factory makes it.
class StiltSkinsTest : public CharacterTest {
protected:
    std::vector<ShopIDAssetsRefPair> Skins() const {
        const StiltsConfig& config = *configs->GetConfig<StiltsConfig>();
        // A copy, so that the locked skin, which the configuration holds apart from the list, can
        // be appended without touching the configuration.
        std::vector<ShopIDAssetsRefPair> skins = config.Stilts;
        skins.push_back(config.LockedBlackStilts);
        return skins;
    }
    static Stilt& Make(const ShopIDAssetsRefPair& skin) { return Engine::Instantiate(skin.Asset).Get<Stilt>(); }
};

TEST_F(StiltSkinsTest, EverySkinStacksEvenPartsWhoseLastOneDropsAndBurns) {
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GE(Skins().size(), 17u);
    // Holds asset loads back, so the fire that Burn asks for arrives only when the test completes
    // it with its own particle system.
    feedback.HoldLoads = true;
    for (const ShopIDAssetsRefPair& skin : Skins()) {
        SCOPED_TRACE(Engine::NameOf(skin.ItemID));
        Stilt& stilt = Make(skin);
        // Measured before parts are added, so the later sums do not rely on one bare length for
        // all skins.
        const float bare = stilt.Length();
        // A half-length skin's parts are half a unit, so that its stilts still read as a count of parts.
        const float part = stilt.IsHalfLength() ? 0.5f : 1;
        for (int i = 0; i < 3; ++i) stilt.AddPart(false);
        Step();
        for (const Ref<StiltPart>& each : stilt.Parts()) EXPECT_NEAR(each->Length(), part, 1e-4f);
        EXPECT_NEAR(stilt.Length(), bare + 3 * part, 1e-4f);
        EXPECT_NEAR(stilt.StiltTip().LocalPosition().y, -stilt.Length(), 1e-4f) << "the tip under the lowest part";

        Ref<StiltPart> dropped(stilt.PeekLastPart());
        stilt.RemoveLastPart(false);
        StiltPart& lowest = *stilt.PeekLastPart();
        lowest.Burn();
        Engine::ParticleSystem& fire = Spawn(R"({"components": {"ParticleSystem": {}}})").Get<Engine::ParticleSystem>();
        feedback.Loading.back().Complete(Engine::Ref<Engine::ParticleSystem>(&fire));
        Step();
        EXPECT_EQ(fire.Self().Parent(), &lowest.Self()) << "the fire burns on the part";
        EXPECT_NEAR(fire.Self().LocalPosition().y, -part, 1e-4f) << "at its bottom";
        // Longer than the three seconds a dropped part lasts, so its Ref must have turned false.
        Wait(3.2f);
        EXPECT_FALSE(dropped) << "the dropped part fell and went";
        EXPECT_EQ(stilt.PartsCount(), 2);
        stilt.Self().Destroy();
    }
}

TEST_F(StiltSkinsTest, TheMatchHeadStaysLowestAndALostOneComesBackWithTheNextPart) {
    const auto skins = Skins();
    const auto match = std::ranges::find(skins, eShopItem::StiltsMatch, &ShopIDAssetsRefPair::ItemID);
    ASSERT_NE(match, skins.end());
    Stilt& stilt = Make(*match);
    const auto heads = [&stilt] {
        std::vector<bool> flags;
        for (const Ref<StiltPart>& part : stilt.Parts()) flags.push_back(part->IsLastPart());
        return flags;
    };
    for (int i = 0; i < 3; ++i) stilt.AddPart(true);
    EXPECT_THAT(heads(), testing::ElementsAre(false, false, true));
    // The head is the lowest part, so it goes first and is not replaced by the removal itself.
    stilt.RemoveLastPart(true);
    EXPECT_THAT(heads(), testing::ElementsAre(false, false));
    // The first addition brings the head back, and the second puts a plain part above it, which
    // makes three plain parts and then the head.
    stilt.AddPart(true);
    stilt.AddPart(true);
    EXPECT_THAT(heads(), testing::ElementsAre(false, false, false, true));
}

}  // namespace
}  // namespace CodeBase::Testing
