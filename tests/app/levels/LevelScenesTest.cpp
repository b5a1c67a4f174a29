/*
 * Loads the configured levels, the sprint and the moving-platform courses, and checks by scene
 * lookups and rays cast straight down that they can be played from start to end. Spans turns what
 * lies under the player's lane into a list of ground and failing stretches, ExpectCrossable
 * measures the gaps in that list, and WidestGapAfter and SureParts decide how wide a gap may be at
 * a given place. These helpers look at the scene that is loaded when they are called, so a test
 * loads its level and takes a step before it asks them anything.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

#include "app/AppComponents.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/LevelsConfig.h"
#include "core/input/IInputService.h"
#include "core/registry/IGameRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "world/LevelFixture.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/feedback/FakeUIMediator.h"
#include "world/hazards/BigGapFacade.h"
#include "world/pickups/MultiplePickupNumbers.h"
#include "world/pickups/PickupNumberFacade.h"
#include "world/platforms/SlidingPlatformMovers.h"
#include "world/platforms/SwayingPlatformMover.h"
#include "world/tutorials/TutorialLevels.h"

namespace CodeBase {
namespace {

// A stride with `parts` parts of 1.0 on each stilt, each reaching 1.87 beyond its parts: a step of 0.8 of both
// reaches sent 20 degrees upwards.
float StrideWith(float parts) { return 0.8f * 2 * (1.87f + parts * 1.0f) * std::cos(20.0f * 3.14159265f / 180); }
// A new player's stilts have three parts.
constexpr float NewParts = 3;
// With three parts this is 0.8 x 2 x (1.87 + 3) x cos 20 degrees, about 7.32, which makes
// WidestGap about 5.13. The value is computed at start-up, in order of definition, so it has to
// stay above WidestGap, which reads it.
const float Stride = StrideWith(NewParts);

// A gap leaves room for a step taken short of the edge.
const float WidestGap = 0.7f * Stride;
// The landing cast starts one unit above the swinging foot, which rises 0.36 a unit along its path.
constexpr float HighestRise = 1.2f;
// The foot falls about 7 units a second, so a missed step ends within about a second.
constexpr float DeepestFall = 4.0f;
constexpr float LowestTop = 0.4f;
// The distance between two neighbouring rays in Spans. Ground or a gap narrower than this can fall
// between two rays and go unseen, while a smaller value makes the scan of a long course slower.
constexpr float Sample = 0.05f;

/// A stretch of the course with ground, or with a failing surface, below it; `Top` is its highest point.
struct Span {
    // Set when the stretch was hit on the GroundFail layer, which makes it a gap for the player.
    bool Fails = false;
    float From = 0;
    float To = 0;
    // Starts at minus infinity so that the first hit replaces it, whatever its height.
    float Top = -Engine::Infinity;
};

/// No pointer at all: the levels' tutorials only read it.
class NoInput final : public IInputService {
public:
    Engine::Vec3 PointerPosition() const override { return {}; }
    Engine::Vec2 PointerDelta() const override { return {}; }
    bool IsPointerOverUI() override { return false; }
    bool PointerDownPerformed() const override { return false; }
    bool PointerPressed() const override { return false; }
    bool PointerUpPerformed() const override { return false; }
    // The return type needs its namespace because the method's own name hides it inside the class.
    // A tutorial that asked for actions would end the test with this error instead of going on
    // with made-up ones.
    CodeBase::MainActions MainActions() override { throw Engine::Error("no actions"); }
    bool IsPointerMoved() const override { return false; }
    bool PointerClickPerformed() const override { return false; }
    Engine::Vec2 JoystickGetAxis() const override { return {}; }
    eControlScheme CurrentControlScheme() const override { return eControlScheme::Pointers; }
    CodeBase::UIActions UIActions() override { throw Engine::Error("no actions"); }
};

// Tests built on this fixture get a new world and new services each, so nothing a level leaves
// behind reaches the next test. Within one test the levels are loaded one after another into the
// same world.
class LevelScenesTest : public Testing::LevelTest {
protected:
    // The members below are already built when this body runs, so they can be bound here, before a
    // test loads its first level.
    LevelScenesTest() {
        RegisterAppComponents(world.Types());
        // What a level's tutorial is given; with no player registered it waits.
        Engine::Container& services = world.AllScenes().ProjectServices();
        services.BindInstance<IGameRegistry>(registry);
        services.BindInstance<IUIMediator>(ui);
        services.BindInstance<IInputService>(input);
    }

    std::vector<std::string> Levels() {
        std::vector<std::string> addresses;
        for (const LevelConfig& level : LevelConfigs()) addresses.push_back(level.LevelAsset.Address);
        return addresses;
    }
    // The configs service lives only for this call, so the list is returned by value and stays
    // valid after the service is gone.
    std::vector<LevelConfig> LevelConfigs() {
        ConfigsService records(provider);
        return records.GetConfig<LevelsConfig>()->Levels();
    }

    /// Whether the course at x has ground under it, in the player's lane or `z` beside it.
    bool StandsOnGround(float x, float z = 0) {
        // GroundFail is left out, so the ray passes through a failing surface and a point over
        // water does not count as ground.
        const auto any = Engine::LayerMask::Of(Engine::LayerNamed("Ground")) |
                         Engine::LayerMask::Of(Engine::LayerNamed("GroundMoving"));
        // The ray starts at height 50 and has no length limit, so ground at any depth below that
        // height is found, but nothing above it.
        return physics.Raycast({{x, 50, z}, Engine::Axis::Down}, Engine::Infinity, {.Layers = any}).has_value();
    }
    /// Where the course ends: the staircase, or a race's finish line.
    float CourseEnd() {
        // A level with stairs is scanned up to them. A race has none, so its scan goes one new
        // player's stride, about 7.32, past the finish. Without a finish checkpoint the end is
        // minus infinity, which gives Spans nothing to scan and makes the caller's check for an
        // empty list fail.
        if (const Engine::Object* stairs = world.AllScenes().FindWithTag("EndSequenceStairs")) {
            return stairs->Position().x;
        }
        const Checkpoint* finish =
            world.AllScenes().FindWithTag("CheckpointsParent")->Get<CheckpointsRegistry>().Get(FinishNumber);
        return finish ? finish->Position() + Stride : -Engine::Infinity;
    }

    // In a race the checkpoint numbers stand for roles and not for places in a row: 1 is the
    // player's start, 2 the finish and 6 the opponent's start.
    static constexpr int FinishNumber = 2;
    static constexpr int OpponentStartNumber = 6;

    /// The course from x `from` to `to` as seen by rays straight down, or the first x with nothing below.
    std::variant<std::vector<Span>, float> Spans(float from, float to) {
        const auto layer = [](const char* name) { return Engine::LayerMask::Of(Engine::LayerNamed(name)); };
        const Engine::LayerMask fails = layer("GroundFail");
        const Engine::LayerMask any = layer("Ground") | layer("GroundMoving") | fails;
        std::vector<Span> spans;
        // Each x is worked out from the index; adding Sample over and over would let rounding
        // errors pile up along a course of a thousand units.
        for (int i = 0; from + Sample * static_cast<float>(i) < to; ++i) {
            const float x = from + Sample * static_cast<float>(i);
            const auto hit = physics.Raycast({{x, 50, 0}, Engine::Axis::Down}, Engine::Infinity, {.Layers = any});
            // One ray without a hit ends the scan, and its x takes the place of the whole list so
            // that the test can name the spot.
            if (!hit) return x;
            const bool failing =
                (fails & Engine::LayerMask::Of(hit->HitCollider->Self().Layer())) != Engine::LayerMask{};
            // A change of kind opens a new stretch at this x. With ground up to 10.00 and water
            // from 10.05 to 12.00, the next ground opens at 12.05 and the gap is measured as 2.05,
            // from the last ray on ground to the first one on ground again. Measured this way a
            // gap comes out slightly too wide, never clearly too narrow.
            if (spans.empty() || spans.back().Fails != failing) spans.push_back({failing, x, x});
            spans.back().To = x;
            spans.back().Top = std::max(spans.back().Top, hit->Point.y);
        }
        return spans;
    }

    /// Loads the level; null unless it holds exactly one `T`.
    template <class T>
    T* OnlyOne(const std::string& level) {
        // The level is loaded here, so a caller can go on to cast rays into it. No match and
        // several matches both give null.
        world.AllScenes().LoadNow(level);
        Step();
        const std::vector<T*> found = world.AllScenes().FindAll<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    /// The parts on each stilt that a player is sure to hold at x: a new player's, changed in course order by each
    /// helpful pickup before x, and by the alternative of a choice that helps least. A harmful one can be stepped
    /// around.
    float SureParts(float x) {
        // One entry for each pickup, or choice of pickups, that helps before x, paired with the
        // position of its nearest helpful alternative.
        std::vector<std::pair<float, std::vector<const PickupNumberFacade*>>> takes;
        std::vector<const PickupNumberFacade*> chosen;
        const auto take = [&](std::vector<PickupNumberFacade*> alternatives) {
            std::vector<const PickupNumberFacade*> helpful;
            float at = Engine::Infinity;
            for (const PickupNumberFacade* pickup : alternatives) {
                // Recorded before the filter below, so that a harmful alternative, or one past x,
                // still counts as part of its choice and is not taken again as a single pickup.
                chosen.push_back(pickup);
                if (!pickup->IsPositive() || pickup->Self().Position().x >= x) continue;
                helpful.push_back(pickup);
                at = std::min(at, pickup->Self().Position().x);
            }
            // A choice with nothing helpful before x adds no entry; its infinite position would
            // otherwise sort it last and set the parts to infinity.
            if (!helpful.empty()) takes.push_back({at, helpful});
        };
        // Choices go first because they fill `chosen`, which the loop over single pickups needs
        // complete.
        for (const MultiplePickupNumbers* choice : world.AllScenes().FindAll<MultiplePickupNumbers>()) {
            take(choice->Self().FindAllInChildren<PickupNumberFacade>());
        }
        for (PickupNumberFacade* pickup : world.AllScenes().FindAll<PickupNumberFacade>()) {
            if (std::find(chosen.begin(), chosen.end(), pickup) == chosen.end()) take({pickup});
        }
        // Order matters since adding and multiplying do not commute: three parts with +2 and then
        // x2 become 10, but with x2 and then +2 only 8.
        std::sort(takes.begin(), takes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        float parts = NewParts;
        for (const auto& [at, alternatives] : takes) {
            float least = Engine::Infinity;
            for (const PickupNumberFacade* pickup : alternatives) {
                const bool adds = pickup->Operation() == ePickupNumbersOperations::Add;
                // The alternatives are compared by their result for the parts held at that point.
                // With three parts, +2 gives 5 and x2 gives 6, so the choice counts as 5; with one
                // part, x2 would give 2 and be the lesser.
                least = std::min(least, adds ? parts + pickup->Value() : parts * pickup->Value());
            }
            parts = least;
        }
        return parts;
    }

    /// The widest gap that may follow ground ending at x: one a new stride crosses, or under a big gap one that the
    /// stilts sure to be held by then cross.
    float WidestGapAfter(float x) {
        for (const BigGapFacade* gap : world.AllScenes().FindAll<BigGapFacade>()) {
            const float middle = gap->Self().Position().x;
            const float half = gap->BoxCollider1()->Size().x / 2;
            // The ground may end up to half a unit before the box and still belong to the big gap.
            // For a box 20 wide centred on x 100 that means ends between 89.5 and 110. With ten
            // sure parts the limit there is about 12.5 instead of 5.13.
            if (x > middle - half - 0.5f && x < middle + half) return 0.7f * StrideWith(SureParts(x));
        }
        return WidestGap;
    }

    /// Every gap between two stretches of ground is one stride wide at most, and the ground lies well above the water.
    void ExpectCrossable(const std::string& level, const std::vector<Span>& spans) {
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const Span& span = spans[i];
            const std::string where = fmt::format("{} from x {:.2f} to {:.2f}", level, span.From, span.To);
            if (!span.Fails) {
                EXPECT_GT(span.Top, LowestTop) << where;
                continue;
            }
            // A failing stretch at either end of the list has ground on one side at most, so there
            // is no gap to measure. The sprint relies on this for the sea behind its last ground.
            if (i == 0 || i + 1 == spans.size()) continue;
            const Span& before = spans[i - 1];
            const Span& after = spans[i + 1];
            EXPECT_LE(after.From - before.To, WidestGapAfter(before.To)) << where;
            // Only a climb is limited; landing lower than the take-off passes. The heights
            // compared are the highest points of the two stretches.
            EXPECT_LE(after.Top - before.Top, HighestRise) << where;
            EXPECT_LE(std::min(before.Top, after.Top) - span.Top, DeepestFall) << where;
        }
    }

    AssetsProvider provider;
    GameRegistry registry;
    // Has to be declared before `ui`, which is built from it.
    Engine::Object& windows = NewObject("Windows");
    Testing::FakeUIMediator ui{windows};
    NoInput input;
    Engine::Physics& physics = world.Services().Resolve<Engine::Physics>();
};

// Races are left to the next test, as their checkpoint numbers do not follow the course and they
// have no stairs.
TEST_F(LevelScenesTest, EveryLevelLoadsWithItsCheckpointsAndItsStairs) {
    const std::vector<LevelConfig> levels = LevelConfigs();
    // Without this an empty config would pass, as the loop would check nothing.
    ASSERT_FALSE(levels.empty());
    for (const LevelConfig& config : levels) {
        if (config.LevelType == eLevelTypes::Competition) continue;
        const std::string& level = config.LevelAsset.Address;
        world.AllScenes().LoadNow(level);
        Step();
        Engine::Object* parent = world.AllScenes().FindWithTag("CheckpointsParent");
        ASSERT_NE(parent, nullptr) << level;
        const auto& checkpoints = parent->Get<CheckpointsRegistry>().Checkpoints();
        EXPECT_GE(checkpoints.size(), 2u) << level;
        EXPECT_NE(world.AllScenes().FindWithTag("MainCamera"), nullptr) << level;
        const Engine::Object* stairs = world.AllScenes().FindWithTag("EndSequenceStairs");
        ASSERT_NE(stairs, nullptr) << level;

        // Numbered from 1 in course order, each on ground, and the last before the stairs.
        float previous = -Engine::Infinity;
        for (std::size_t i = 0; i < checkpoints.size(); ++i) {
            const Checkpoint& checkpoint = *checkpoints[i];
            EXPECT_EQ(checkpoint.NumberID(), static_cast<int>(i) + 1) << level;
            EXPECT_GT(checkpoint.Position(), previous) << level << ": checkpoint " << checkpoint.NumberID();
            previous = checkpoint.Position();
            EXPECT_TRUE(StandsOnGround(previous))
                << level << ": checkpoint " << checkpoint.NumberID() << " stands over the sea";
        }
        EXPECT_LT(previous, stairs->Position().x) << level;
    }
}

TEST_F(LevelScenesTest, EveryRaceRunsFromItsStartToItsFinishWithTheOpponentStartingInALaneOfItsOwn) {
    // Counted so that the test fails when the configs hold no race at all.
    int races = 0;
    for (const LevelConfig& config : LevelConfigs()) {
        if (config.LevelType != eLevelTypes::Competition) continue;
        ++races;
        const std::string& level = config.LevelAsset.Address;
        world.AllScenes().LoadNow(level);
        Step();
        EXPECT_EQ(world.AllScenes().FindWithTag("EndSequenceStairs"), nullptr) << level << ": a race has no stairs";
        // This name hides the fixture's game registry for the rest of the loop.
        const CheckpointsRegistry& registry =
            world.AllScenes().FindWithTag("CheckpointsParent")->Get<CheckpointsRegistry>();
        const Checkpoint* start = registry.Get(1);
        const Checkpoint* finish = registry.Get(FinishNumber);
        const Checkpoint* opponent = registry.Get(OpponentStartNumber);
        ASSERT_TRUE(start && finish && opponent) << level;
        EXPECT_EQ(registry.Checkpoints().front().Get(), start) << level << ": the player starts at the first";
        // No checkpoint's number is the count, so none starts an end sequence.
        for (const auto& checkpoint : registry.Checkpoints()) {
            EXPECT_NE(checkpoint->NumberID(), registry.Count()) << level;
        }
        EXPECT_LT(start->Position(), finish->Position()) << level;
        EXPECT_TRUE(StandsOnGround(start->Position())) << level;
        EXPECT_TRUE(StandsOnGround(finish->Position())) << level;
        const float lane = opponent->StiltPositionL().z;
        // The sign matters: the opponent's lane has to lie on the side of larger z, by more than
        // two units.
        EXPECT_GT(lane - start->StiltPositionL().z, 2.0f) << level << ": the lanes are apart";
        EXPECT_TRUE(StandsOnGround(opponent->Position(), lane)) << level;
        // The finish's x is used with the opponent's z, so a finish that spans only the player's
        // lane fails here.
        EXPECT_TRUE(StandsOnGround(finish->Position(), lane)) << level << ": the opponent's lane reaches the finish";
    }
    EXPECT_GT(races, 0);
}

TEST_F(LevelScenesTest, EachMovingGroundCourseLoadsWithItsPlatformMoving) {
    const auto slider = [this] { return OnlyOne<HorizontalPlatformMover>("scenes/SlidingCourse"); };
    const auto lift = [this] { return OnlyOne<VerticalPlatformMover>("scenes/LiftingCourse"); };
    const struct {
        // The loaders are stored as functions so that a course is loaded only when its turn comes
        // and its platform is measured right after that.
        std::string name;
        std::function<Engine::Component*()> load;
        // An index into the position: 0 is x for the slider, 1 is y for the lift.
        int axis;
    } courses[] = {{"sliding", slider, 0}, {"lifting", lift, 1}};
    for (const auto& course : courses) {
        Engine::Component* mover = course.load();
        ASSERT_NE(mover, nullptr) << course.name;
        const float before = mover->Self().Position()[course.axis];
        Wait(1);
        // The platform may set off either way, so only the distance counts.
        EXPECT_GT(std::abs(mover->Self().Position()[course.axis] - before), 0.3f) << course.name;
        EXPECT_EQ(mover->Self().Layer(), Engine::LayerNamed("GroundMoving")) << course.name;
    }
    EXPECT_NE(OnlyOne<SwayingPlatformMover>("scenes/SwayingCourse"), nullptr);
}

TEST_F(LevelScenesTest, EveryGapCanBeCrossedInOneStrideAndHasWaterCloseBelow) {
    for (const std::string& level : Levels()) {
        world.AllScenes().LoadNow(level);
        Step();
        const float start = world.AllScenes()
                                .FindWithTag("CheckpointsParent")
                                ->Get<CheckpointsRegistry>()
                                .Checkpoints()
                                .front()
                                ->Position();
        const float end = CourseEnd();
        const auto found = Spans(start, end);
        // The message asks the variant for its float, which would throw while it holds the list;
        // the macro evaluates the message only when the check has failed.
        ASSERT_TRUE(std::holds_alternative<std::vector<Span>>(found))
            << level << ": nothing below x " << std::get<float>(found);
        const auto& spans = std::get<std::vector<Span>>(found);
        // The checks after this one read the first and last stretch, which an empty list does not
        // have.
        ASSERT_FALSE(spans.empty()) << level;
        EXPECT_FALSE(spans.front().Fails) << level << ": the first checkpoint stands on ground";
        EXPECT_FALSE(spans.back().Fails) << level << ": the stairs stand on ground";
        ExpectCrossable(level, spans);
    }
}

TEST_F(LevelScenesTest, TheSprintRunsAThousandUnitsOverTenCheckpointsWithEveryGapCrossable) {
    ConfigsService records(provider);
    const std::string sprint = records.GetConfig<SprintModeConfig>()->MainLevel.Address;
    world.AllScenes().LoadNow(sprint);
    Step();
    const auto& checkpoints =
        world.AllScenes().FindWithTag("CheckpointsParent")->Get<CheckpointsRegistry>().Checkpoints();
    ASSERT_EQ(checkpoints.size(), 10u);
    EXPECT_LT(std::abs(checkpoints.front()->StiltPositionR().x), 0.01f) << "the front foot starts a sprint at 0";
    for (std::size_t i = 0; i < checkpoints.size(); ++i) EXPECT_EQ(checkpoints[i]->NumberID(), static_cast<int>(i) + 1);
    // The scan runs 80 units past the thousand the course must reach, so that it ends over the
    // sea.
    const auto found = Spans(checkpoints.front()->Position(), 1080);
    ASSERT_TRUE(std::holds_alternative<std::vector<Span>>(found)) << "nothing below x " << std::get<float>(found);
    const auto& spans = std::get<std::vector<Span>>(found);
    ASSERT_TRUE(spans.back().Fails) << "the sea lies past the course";
    // Kinds alternate, so the stretch before the closing sea is the last ground.
    EXPECT_GE(spans[spans.size() - 2].To, 1000) << "the last ground";
    ExpectCrossable(sprint, spans);
}

TEST_F(LevelScenesTest, TheFirstThreeLevelsTeachTheStepWithTheirMarksOnTheGroundInCourseOrder) {
    const std::vector<std::string> levels = Levels();
    ASSERT_GE(levels.size(), 3u);
    const auto expectTutorial = [this](const std::string& level, auto* tutorial, int marks) {
        // A failed assertion leaves only this lambda, so the other levels are still checked.
        ASSERT_NE(tutorial, nullptr) << level << " has no tutorial of its own";
        float previous = -Engine::Infinity;
        for (int i = 1; i <= marks; ++i) {
            const Engine::Object* mark = tutorial->Self().FindObject(fmt::format("Anchor{}", i));
            ASSERT_NE(mark, nullptr) << level << ": mark " << i;
            const Vec3 at = mark->Position();
            EXPECT_GT(at.x, previous) << level << ": mark " << i;
            previous = at.x;
            // A range of half a sample holds exactly one ray, the one at the mark itself, so the
            // list has a single stretch.
            const auto below = Spans(at.x, at.x + Sample / 2);
            ASSERT_TRUE(std::holds_alternative<std::vector<Span>>(below)) << level << ": mark " << i;
            const Span& ground = std::get<std::vector<Span>>(below).front();
            EXPECT_FALSE(ground.Fails) << level << ": mark " << i << " lies over a gap";
            EXPECT_NEAR(ground.Top, at.y, 0.05f) << level << ": mark " << i << " floats or sinks";
        }
    };
    // The argument loads the level before the lambda's body runs, so the rays there hit the right
    // scene. With no marks to find, only the tutorial's presence is checked.
    expectTutorial(levels[0], OnlyOne<TutorialLevel1>(levels[0]), 0);
    expectTutorial(levels[1], OnlyOne<TutorialLevel2>(levels[1]), 2);
    expectTutorial(levels[2], OnlyOne<TutorialLevel3>(levels[2]), 2);
}

}  // namespace
}  // namespace CodeBase
