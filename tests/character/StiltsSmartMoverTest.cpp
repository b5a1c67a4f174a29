/*
 * Gives movement orders to the feet of a standing character and checks where a foot ends up and
 * how often the order's callback runs. An order takes effect over the frames that follow, so a
 * test gives it, steps the world and then reads the foot. The cases cover arrival, a foot that
 * can't get there, interruption by a newer order and a destination that moves.
 */
#include <fmt/format.h>

#include "character/CharacterFixture.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/movement/TargetMovementInfo.h"

namespace CodeBase::Testing {
namespace {

class StiltsSmartMoverTest : public CharacterTest {
protected:
    StiltsSmartMoverTest() {
        Ground(-5, 30);
        MakeCharacter();
    }

    // Sets the common fields and leaves the others, such as Speed and IsLeading, at their defaults
    // for a test to change before handing the order over. The counter is held by pointer and must
    // outlive the order.
    TargetMovementInfoPtr Order(eTargetMovement movement, Vec3 destination, int* calls = nullptr,
                                eCallbackInvocationMethod method = eCallbackInvocationMethod::DonInvokeOnInterrupt) {
        auto order = std::make_shared<TargetMovementInfo>();
        order->Movement = movement;
        order->DestinationPointStatic = destination;
        order->CallbackInvocationMethod = method;
        if (calls) order->Callback = [calls] { ++*calls; };
        return order;
    }

    StiltsSmartMover& Mover() { return character->SmartMover(); }
    Vec3 Foot(eSide side) const { return character->CoreMovement().GetTargetPosition(side); }
};

TEST_F(StiltsSmartMoverTest, EachKindOfMovementReachesItsDestinationAndCallsBackOnce) {
    struct Case {
        eTargetMovement Movement;
        int Frames;  ///< Enough to arrive within 0.05 at 60 frames a second.
    };
    const Vec3 start = Foot(eSide::Left);
    // The way is about 0.54 long. At 7 units a second and 60 frames, Linear covers 0.117 a frame
    // and arrives in the fifth, well within its 10.
    for (const Case& entry :
         {Case{eTargetMovement::Now, 1}, Case{eTargetMovement::Linear, 10}, Case{eTargetMovement::Lerp, 60}}) {
        SCOPED_TRACE(Engine::NameOf(entry.Movement));
        const Vec3 destination = start + Vec3(0.5f, 0.2f, 0);
        int calls = 0;
        // Puts the foot back at the start, and the step applies it, so that each kind covers the
        // same way.
        Mover().MoveTarget(eSide::Left, Order(eTargetMovement::Now, start));
        Step();
        Mover().MoveTarget(eSide::Left, Order(entry.Movement, destination, &calls));
        Step(entry.Frames);
        EXPECT_EQ(calls, 1);
        EXPECT_LT(glm::distance(Foot(eSide::Left), destination), 0.05f);
        Step(30);
        EXPECT_EQ(calls, 1) << "once only";
    }
    // Linear keeps its speed: 7 units a second from the speed upgrade, or the order's own.
    int calls = 0;
    Mover().MoveTarget(eSide::Left, Order(eTargetMovement::Now, start));
    Step();
    auto slow = Order(eTargetMovement::Linear, start + Vec3(0.5f, 0, 0), &calls);
    slow->Speed = 1;
    Mover().MoveTarget(eSide::Left, slow);
    // At the order's own speed of 1 this covers 0.25 of the 0.5, so the callback is not yet due.
    // At 7 the foot would have arrived.
    Wait(0.25f);
    EXPECT_NEAR(Foot(eSide::Left).x - start.x, 0.25f, 1e-4f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(Mover().GetCurrentSpeed(), 7);
}

TEST_F(StiltsSmartMoverTest, AFootHeldAtTheLimitOfReachIsStuckAfterTwoSecondsOfFrames) {
    // At this rate 120 frames last four seconds, so a count kept in seconds would end too early.
    framesPerSecond = 30;
    int calls = 0;
    auto far = Order(eTargetMovement::Linear, Foot(eSide::Left) + Vec3(30, 0, 0), &calls);
    // Leading, it is the foot that the solver holds back.
    far->IsLeading = true;
    Mover().MoveTarget(eSide::Left, far);
    Step(60);
    const Vec3 held = Foot(eSide::Left);
    EXPECT_LT(held.x, 10.0f) << "the solver holds the foot within reach";
    // The count is in frames, 120 of them whatever the frame rate, restarted by a new order for either foot.
    Step(50);
    Mover().MoveTarget(eSide::Right, Order(eTargetMovement::None, Vec3(0)));
    // At most 110 frames were counted before the right foot's order. Without a restart the
    // callback would come early in these 100; with it, the count passes 120 only in the next 25.
    Step(100);
    EXPECT_EQ(calls, 0);
    Step(25);
    EXPECT_EQ(calls, 1);
    // Being stuck ends the order where the foot stands; it is not moved on to the destination.
    EXPECT_EQ(Foot(eSide::Left), held);
}

TEST_F(StiltsSmartMoverTest, AnInterruptedOrderCallsBackOnlyWhenItAsksToAndANewerOrderItGivesStands) {
    const Vec3 left = Foot(eSide::Left);
    int quiet = 0;
    int loud = 0;
    Mover().MoveTarget(eSide::Left, Order(eTargetMovement::None, left, &quiet));
    Mover().MoveTarget(eSide::Left,
                       Order(eTargetMovement::None, left, &loud, eCallbackInvocationMethod::InvokeOnInterrupt));
    EXPECT_EQ(quiet, 0);
    // Interrupted, it gives its own foot a newer order, which stands over the one that interrupted it.
    const Vec3 newer = left + Vec3(0.3f, 0, 0);
    auto interrupted = Order(eTargetMovement::None, left, nullptr, eCallbackInvocationMethod::InvokeOnInterrupt);
    // Guarded by a state, as the stepping handlers are: the newer order interrupts this one again.
    bool isHandled = false;
    interrupted->Callback = [&] {
        // The exchange returns false on the first call and true afterwards. Without it the order
        // given below would interrupt this one and call back again without end.
        if (std::exchange(isHandled, true)) return;
        ++loud;
        Mover().MoveTarget(eSide::Left, Order(eTargetMovement::Now, newer));
    };
    Mover().MoveTarget(eSide::Left, interrupted);
    EXPECT_EQ(loud, 1);
    Mover().MoveTarget(eSide::Left, Order(eTargetMovement::Now, left - Vec3(0.3f, 0, 0)));
    EXPECT_EQ(loud, 2);
    Step();
    // The foot is at +0.3 and not at -0.3, so the order given inside the callback was not
    // overwritten by the one that caused the interruption.
    EXPECT_EQ(Foot(eSide::Left), newer);
    // A callback that has fired is not called again on interruption.
    int fired = 0;
    Mover().MoveTarget(eSide::Left,
                       Order(eTargetMovement::Now, newer, &fired, eCallbackInvocationMethod::InvokeOnInterrupt));
    Step();
    Mover().MoveTarget(eSide::Left, Order(eTargetMovement::Now, newer));
    EXPECT_EQ(fired, 1);
}

TEST_F(StiltsSmartMoverTest, ADynamicDestinationIsFollowedAndSODIsRefused) {
    Vec3 moving = Foot(eSide::Left);
    // The static point is the origin; a foot that went there would show that the dynamic one was
    // ignored.
    auto follow = Order(eTargetMovement::Now, Vec3(0));
    follow->DestinationEvalType = eTargetMovementDestinationEvalType::Dynamic;
    follow->DestinationPointDynamic = [&moving] { return moving; };
    Mover().MoveTarget(eSide::Left, follow);
    for (int i = 0; i < 5; ++i) {
        moving.x += 0.05f;
        Step();
        // Compared exactly: the destination is asked for again in each frame, and the order goes
        // on after it has arrived once.
        EXPECT_EQ(Foot(eSide::Left), moving);
    }
    Mover().MoveTarget(eSide::Left, Order(eTargetMovement::SOD, moving));
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("eTargetMovement.SOD not implemented")));
}

}  // namespace
}  // namespace CodeBase::Testing
