/*
 * Exercises how stilts gain and lose parts, first through the character-wide StiltsAddRemove and
 * then on a single Stilt spawned from a template. The first fixture stands a character on flat
 * ground and records count changes and drops in two vectors, which the tests compare with expected
 * sequences. The second makes no character, and its tests read flags, glow and positions straight
 * from the stilt and its parts. Effects that are due at once are checked before any stepping, and
 * timed ones after Step or Wait.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltPart.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "core/configs/CharacterConfigs.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

namespace CodeBase::Testing {
namespace {

struct Change {
    eSide Side;
    int Delta;
    // Memberwise equality lets whole vectors of reports be compared, so a wrong side, delta or
    // order, or one report too many, fails the same check.
    bool operator==(const Change&) const = default;
};

class PartsTest : public CharacterTest {
protected:
    PartsTest() {
        Ground(-5, 30);
        MakeCharacter({0, 0.5f, 0}, {0.6f, 0.5f, 0}, 0);
        // Both subscriptions come after MakeCharacter, because Parts() goes through the character
        // and needs it to exist.
        Parts().OnPartsCountChanged.Add(&owner, [this](eSide side, int delta) { changes.push_back({side, delta}); });
        Parts().OnPartDropped.Add(&owner, [this](eSide side) { dropped.push_back(side); });
    }

    StiltsAddRemove& Parts() { return character->StiltsPartsAddRemove(); }
    Stilt& Left() { return *character->StiltsInfo().StiltL(); }
    Stilt& Right() { return *character->StiltsInfo().StiltR(); }
    // Brings both stilts to a known count, lets one step pass and then forgets the count reports
    // this caused. The dropped list is left alone, so a test that counts drops over several rounds
    // has to clear it itself.
    void Counts(int left, int right) {
        Parts().SetPartsToCount(eSide::Left, left, false);
        Parts().SetPartsToCount(eSide::Right, right, false);
        Step();
        changes.clear();
    }

    Engine::Tracked owner;
    std::vector<Change> changes;
    std::vector<eSide> dropped;
};

// Positions here are local to the stilt, with y running downward from 0. The bare stick of length
// 1 puts the tip at -1, and three parts of length 1 take the length to 4 and the tip to -4.
TEST_F(PartsTest, AStiltsTipAndColliderFollowItsStackOfParts) {
    Stilt& stilt = Left();
    EXPECT_EQ(stilt.Length(), 1) << "the bare stick";
    EXPECT_EQ(stilt.StiltTip().LocalPosition().y, -1);
    Parts().AddStiltPartsL(3);
    EXPECT_EQ(stilt.PartsCount(), 3);
    EXPECT_FLOAT_EQ(stilt.Length(), 4);
    EXPECT_FLOAT_EQ(stilt.OnlyPartsLength(), 3);
    EXPECT_FLOAT_EQ(stilt.StiltTip().LocalPosition().y, -4);
    // The box has to span the whole stilt from 0 to -4, so its height is 4 and its centre lies at
    // half of that, -2.
    auto* collider = &stilt.Self().FindObject("Collider")->Get<Engine::BoxCollider>();
    EXPECT_FLOAT_EQ(collider->Center().y, -2);
    EXPECT_FLOAT_EQ(collider->Size().y, 4);
    std::vector<float> tops;
    for (const Ref<StiltPart>& part : stilt.Parts()) tops.push_back(part->Self().LocalPosition().y);
    // The first part hangs at -1, right under the bare stick, and each next one sits a unit lower,
    // so Parts() runs from the top down and its back is the lowest part.
    EXPECT_THAT(tops, testing::ElementsAre(-1, -2, -3));
    // Only as many as there are go.
    stilt.RemoveLastParts(5, true);
    // Asking for five of three parts empties the stack, and the length falls back to the stick's
    // own 1.
    EXPECT_EQ(stilt.PartsCount(), 0);
    EXPECT_EQ(stilt.Length(), 1);
}

TEST_F(PartsTest, SettingTheCountChangesEachStiltAndReportsOnce) {
    struct Case {
        int Left;
        int Right;
        std::vector<Change> Expected;
    };
    // Starting from 3 and 7, the sides change by +2 and -2, and a single report for Both with 0
    // comes out. From 5 and 3 only the right side changes, so it is named alone with 2. From 5 and
    // 5 nothing changes and nothing is reported.
    for (const Case& entry : {Case{3, 7, {{eSide::Both, 0}}}, Case{5, 3, {{eSide::Right, 2}}}, Case{5, 5, {}},
                              Case{2, 5, {{eSide::Left, 3}}}}) {
        SCOPED_TRACE(fmt::format("{} and {}", entry.Left, entry.Right));
        Counts(entry.Left, entry.Right);
        Parts().SetPartsToCount(5, false);
        EXPECT_EQ(changes, entry.Expected);
        EXPECT_EQ(Left().PartsCount(), 5);
        EXPECT_EQ(Right().PartsCount(), 5);
        // Going down from 7 to 5 takes parts away without raising OnPartDropped, so setting a
        // count is not treated as a drop.
        EXPECT_TRUE(dropped.empty());
    }
}

TEST_F(PartsTest, DroppingReportsWhatItWasAskedAndMovesTheFeetToTheNewTips) {
    Counts(2, 6);
    // Each side is asked for 4. The left has only 2 and ends at 0, the right goes from 6 to 2, and
    // the one report still says -4, the amount asked for and not the amount lost on each side.
    Parts().DropParts(4, 0);
    EXPECT_EQ(Left().PartsCount(), 0);
    EXPECT_EQ(Right().PartsCount(), 2);
    EXPECT_EQ(dropped, std::vector<eSide>{eSide::Both});
    EXPECT_EQ(changes, (std::vector<Change>{{eSide::Both, -4}}));

    struct Case {
        int Silent;
        std::size_t Dropped;
        std::size_t Changes;
    };
    // The second argument of the drop selects what is announced: 2 raises the drop but no count
    // change, 3 raises neither, and 1 raises only the count change. The call above with 0 raised
    // both. The parts go in each case.
    for (const Case& entry : {Case{2, 1, 0}, Case{3, 0, 0}, Case{1, 0, 1}}) {
        Counts(0, 4);
        dropped.clear();
        // Compared again right after the drop with no step in between, so the foot target has to
        // move inside DropPartsR itself.
        const float before = character->CoreMovement().TargetRPosition().y;
        Parts().DropPartsR(2, entry.Silent);
        EXPECT_EQ(dropped.size(), entry.Dropped) << entry.Silent;
        EXPECT_EQ(changes.size(), entry.Changes) << entry.Silent;
        // Two parts shorter, the foot rises to the stilt's new tip as far as the body allows.
        EXPECT_GT(character->CoreMovement().TargetRPosition().y, before + 0.5f) << entry.Silent;
        Step(3);
    }
    // An empty stilt, or nothing to drop, changes nothing.
    Counts(0, 1);
    Parts().DropPartsL(2, 0);
    Parts().DropParts(0, 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PartsTest, AddedPartsLiftTheBodyAtOnceAndDroppedOnesFallAndGo) {
    // Gives the body time to settle, so that the rise measured below comes from the added parts
    // and not from leftover motion.
    Step(60);
    const float body = character->TargetBody().Position().y;
    Parts().AddStiltsParts(2);
    // No step has run since the parts were added, so the lift happens within the call. Two parts
    // of length 1 raise the body by 2.
    EXPECT_NEAR(character->TargetBody().Position().y, body + 2, 0.1f) << "the feet stay, the body rises";
    EXPECT_EQ(changes, (std::vector<Change>{{eSide::Both, 2}}));
    // Unlike SetPartsToCount, which stays quiet when both counts already match, adding zero still
    // raises a report.
    Parts().AddStiltsParts(0);
    EXPECT_EQ(changes.back(), (Change{eSide::Both, 0})) << "even none is reported";

    // Taken before the drop, since afterwards the stilt no longer lists this part. The Ref turns
    // false once the part is destroyed, which is how its end is noticed.
    Ref<StiltPart> lowest(Left().PeekLastPart());
    const Vec3 where = lowest->Self().Position();
    Parts().DropPartsL(1, 0);
    Wait(1);
    ASSERT_TRUE(lowest);
    EXPECT_LT(lowest->Self().Position().y, where.y - 1) << "it falls";
    // Detached from the stilt, the part is not taken along when the character is destroyed below.
    EXPECT_EQ(lowest->Self().Parent(), nullptr);
    // It keeps falling after its character is gone, shrinks, and is gone three seconds after the drop.
    character->Self().Destroy();
    // Counted from the drop, this makes 1 + 1.5 = 2.5 seconds, when the part is still there but
    // already shrinking. The 0.6 that follows brings it to 3.1, just past its three seconds.
    Wait(1.5f);
    ASSERT_TRUE(lowest);
    EXPECT_LT(lowest->Self().LocalScale().x, 1);
    Wait(0.6f);
    EXPECT_FALSE(lowest);
}

}  // namespace
}  // namespace CodeBase::Testing

namespace CodeBase::Testing {
namespace {

class StiltTest : public CharacterTest {
protected:
    // Derives a part template with the last-part flag set, then spawns a stilt that names it as
    // its custom last part. The asset is added first so that its path can be found whenever the
    // stilt looks it up.
    Stilt& MakeStilt() {
        AddAsset("tests/LastPart.json", R"({"template": "tests/StiltPart", "components": {"StiltPart": {
            "_renderer": "Mesh", "_isLastPart": true}}})");
        return Spawn(R"({"template": "tests/Stilt", "components": {"Stilt": {"useCustomLastPart": true,
            "customLastPartTemplate": "tests/LastPart"}}})")
            .Get<Stilt>();
    }
};

TEST_F(StiltTest, ACustomLastPartStaysLowestAndComesBackAfterItIsGone) {
    Stilt& stilt = MakeStilt();
    // Gives one flag per part from top to bottom, so the layout of the whole stack is compared at
    // once.
    const auto lastFlags = [&stilt] {
        std::vector<bool> flags;
        for (const Ref<StiltPart>& part : stilt.Parts()) flags.push_back(part->IsLastPart());
        return flags;
    };
    stilt.AddPart(true);
    EXPECT_THAT(lastFlags(), testing::ElementsAre(true));
    stilt.AddPart(true);
    stilt.AddPart(true);
    EXPECT_THAT(lastFlags(), testing::ElementsAre(false, false, true));
    EXPECT_FLOAT_EQ(stilt.Parts().back()->Self().LocalPosition().y, -3) << "placed at the bottom of the stack";
    // The lowest part is the custom one, so this takes it away and leaves two plain parts. The
    // next addition has to bring it back at the bottom instead of stacking a third plain one.
    stilt.RemoveLastPart(true);
    stilt.AddPart(true);
    EXPECT_THAT(lastFlags(), testing::ElementsAre(false, false, true));
    // A box that only touches a part counts it.
    const Engine::Bounds touching{stilt.StiltStick().Position() + Vec3(0, -1.5f, 0.5f), Vec3(0.2f, 0.1f, 0.43f)};
    EXPECT_EQ(stilt.GetCountOfAllPartsIntersectingWithBounds(touching), 1);
}

TEST_F(StiltTest, AnAddedPartFlashesGreenADroppedOneRedAndEveryChangeIsReported) {
    Stilt& stilt = Spawn(R"({"template": "skins/DefaultStilts"})").Get<Stilt>();
    Engine::Tracked owner;
    int counted = 0;
    int emptied = 0;
    std::vector<StiltPart*> dropped;
    // This event and OnOutOfParts belong to the class, so their handlers hear every stilt, while
    // OnPartDropped below is subscribed on this one stilt.
    Stilt::OnPartsCountChanged.Add(&owner, [&counted](Stilt&) { ++counted; });
    Stilt::OnOutOfParts.Add(&owner, [&emptied](Stilt&) { ++emptied; });
    stilt.OnPartDropped.Add(&owner, [&dropped](StiltPart& part) { dropped.push_back(&part); });
    const CharacterConfig& config = *configs->GetConfig<CharacterConfig>();
    // How far the part's glow is toward the flash of `highlight`: 0 at rest, 1 at its height.
    const auto flash = [](const StiltPart& part, const HighlightConfig& highlight) {
        const auto& wood = part.Self().FindObject("Wood")->Get<Engine::MeshRenderer>();
        // A part whose property block holds no such colour is read as Clear.
        const Color glow = wood.GetPropertyBlock().FindColor(highlight.ColorShaderId()).value_or(Color::Clear());
        const Color normal = highlight.NormalColor();
        const Color peak = highlight.BlinkColor() - normal;
        const Color at = glow - normal;
        // Projects the glow onto the line from the normal to the blink colour and divides by that
        // line's squared length, so the normal colour gives 0 and the blink colour 1. Alpha plays
        // no part. The two colours must differ, or the divisor is zero.
        return (at.R * peak.R + at.G * peak.G + at.B * peak.B) / (peak.R * peak.R + peak.G * peak.G + peak.B * peak.B);
    };

    stilt.AddPart(true);
    Step();
    EXPECT_NEAR(flash(*stilt.Parts()[0], *config.StiltAddHighlightConfig), 0, 1e-3f) << "one placed at once";
    stilt.AddPart(false);
    Ref<StiltPart> added(stilt.PeekLastPart());
    // A third of the way through the blink the glow must be near its height. After one more full
    // blink time, 4/3 in all, it must be back at rest.
    Wait(config.StiltAddHighlightConfig->BlinkTime() / 3);
    EXPECT_GT(flash(*added, *config.StiltAddHighlightConfig), 0.8f);
    Wait(config.StiltAddHighlightConfig->BlinkTime());
    EXPECT_NEAR(flash(*added, *config.StiltAddHighlightConfig), 0, 1e-3f) << "and back";

    stilt.RemoveLastPart(false);
    Wait(config.StiltDropHighlightConfig->BlinkTime() / 3);
    ASSERT_TRUE(added);
    EXPECT_GT(flash(*added, *config.StiltDropHighlightConfig), 0.8f) << "red as it falls";
    EXPECT_EQ(dropped, std::vector<StiltPart*>{added.Get()});
    EXPECT_EQ(emptied, 0);
    // Two parts were added and one removed, so this takes the last one and raises OnOutOfParts for
    // the first time.
    stilt.RemoveLastPart(true);
    EXPECT_EQ(emptied, 1);
    stilt.RemoveLastPart(true);
    EXPECT_EQ(emptied, 1) << "an empty stilt raises nothing";
    // Two additions and two removals make four. The third removal found the stilt empty and is not
    // counted.
    EXPECT_EQ(counted, 4);
}

TEST_F(StiltTest, AGlideLandsStraightAndOneCutOffStillCallsItsCallback) {
    StiltPart& part = Spawn(R"({"template": "tests/StiltPart", "rotation": [0, 0, 40]})").Get<StiltPart>();
    std::vector<std::string> calls;
    part.DoLocalMove({4, 0, 0}, 1, Vec3(0), true, [&calls] { calls.emplace_back("first"); });
    Wait(0.5f);
    // The glide's target has y 0, so at half time this height can only come from the arc.
    EXPECT_GT(part.Self().LocalPosition().y, 1.5f) << "over an arc";
    // Starting a second glide cuts off the first, whose callback runs within this very call,
    // before any step. Work that hangs on a glide's end is therefore not lost when it is
    // interrupted.
    part.DoLocalMove({0, 2, 0}, 0.5f, Vec3(2), false, [&calls] { calls.emplace_back("second"); });
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Wait(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Compared exactly, because after 0.6 seconds a glide of 0.5 must have landed on its target
    // values and not merely close to them.
    EXPECT_EQ(part.Self().LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(part.Self().LocalScale(), Vec3(2));
    // The dot product of two unit quaternions is 1 when they are the same rotation, so the 40
    // degree tilt from the spawn is gone.
    EXPECT_NEAR(glm::dot(part.Self().LocalRotation(), Quat(1, 0, 0, 0)), 1, 1e-5f);
}

}  // namespace
}  // namespace CodeBase::Testing
