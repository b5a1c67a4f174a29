/*
 * Runs the real state machine over a handful of tiny states and checks which state is active and
 * in what order entries, exits and notifications happen. The states and an OnEnter listener write
 * to one journal, so a single list shows how they interleave. The factory counts how often it is
 * asked for states and passes the machine to the state that switches from inside its own entry.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/states/GameStateMachine.h"
#include "engine/base/Error.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

// Shared by the whole file so that states made by the factory can write to it; the fixture empties
// it for each test.
std::vector<std::string> journal;

class First : public IGameState {
public:
    void Enter() override { journal.push_back("enter First"); }
    void Exit() override { journal.push_back("exit First"); }
};

// Overrides only the entry, so leaving this state writes "exit First".
class Derived final : public First {
public:
    void Enter() override { journal.push_back("enter Derived"); }
};

// Declared without a body because it serves only as a type to ask for; the factory makes no state
// for it.
class Unmade;

/// Enters `First` from inside its own entry.
class Hopping final : public IGameState {
public:
    // Refers to the factory's pointer instead of copying it, so the machine is looked up on entry
    // and may be set after this state is made.
    explicit Hopping(IGameStateMachine*& machine) : _machine(machine) {}
    void Enter() override {
        journal.push_back("enter Hopping");
        _machine->Enter<First>();
    }
    void Exit() override { journal.push_back("exit Hopping"); }

private:
    IGameStateMachine*& _machine;
};

class Factory final : public IGameStatesFactory {
public:
    std::vector<MadeState> CreateStates() override {
        ++Made;
        std::vector<MadeState> states;
        states.push_back(MadeState::Of<First>(std::make_unique<First>()));
        // The second type names the base, which is what lets IsActive<First> hold while Derived is
        // active.
        states.push_back(MadeState::Of<Derived, First>(std::make_unique<Derived>()));
        states.push_back(MadeState::Of<Hopping>(std::make_unique<Hopping>(Machine)));
        return states;
    }

    IGameStateMachine* Machine = nullptr;
    int Made = 0;
};

class GameStateMachineTest : public testing::Test, public Engine::Tracked {
protected:
    GameStateMachineTest() {
        journal.clear();
        // The machine is constructed from the factory, so the factory can learn its address only
        // afterwards.
        factory.Machine = &machine;
        machine.OnEnter.Add(this, [](IExitableGameState& state) {
            journal.push_back(dynamic_cast<Derived*>(&state) ? "seen Derived" : "seen");
        });
    }

    Testing::LogCapture log;
    Factory factory;
    GameStateMachine machine{factory};
};

TEST_F(GameStateMachineTest, MakesTheStatesOnceAndReentersTheActiveOne) {
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_FALSE(machine.IsActive<First>());

    machine.Enter<First>();
    machine.Enter<First>();

    EXPECT_EQ(factory.Made, 1);
    // Entering the active state again leaves it first, and the listener is told before the state's
    // own Enter runs.
    EXPECT_THAT(journal, testing::ElementsAre("seen", "enter First", "exit First", "seen", "enter First"));
    EXPECT_THAT(log.Infos(), testing::Contains("GSM State enter: First"));
}

TEST_F(GameStateMachineTest, ADerivedStateCountsAsItsBaseButNotTheOtherWay) {
    machine.Enter<Derived>();
    EXPECT_TRUE(machine.IsActive<Derived>());
    EXPECT_TRUE(machine.IsActive<First>());
    EXPECT_FALSE(machine.IsActiveExactly<First>());

    machine.Enter<First>();
    EXPECT_FALSE(machine.IsActive<Derived>());
}

TEST_F(GameStateMachineTest, AStateEnteredFromAnEntryIsActiveAfterwardsAndBothWereSeenInOrder) {
    machine.Enter<Hopping>();

    EXPECT_TRUE(machine.IsActiveExactly<First>());
    // The nested switch runs in full inside Hopping's Enter, so Hopping is exited before that
    // Enter has returned.
    EXPECT_THAT(journal, testing::ElementsAre("seen", "enter Hopping", "exit Hopping", "seen", "enter First"));
}

TEST_F(GameStateMachineTest, AStateThatWasNotMadeIsAnErrorNamingIt) {
    machine.Enter<First>();
    EXPECT_THAT([&] { machine.Enter<Unmade>(); }, testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("Unmade")));
}

}  // namespace
}  // namespace CodeBase
