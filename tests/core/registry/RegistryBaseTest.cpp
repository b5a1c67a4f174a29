/*
 * Checks that a registry of components holds an entry once, finds the first and the closest, and
 * lets go of entries whose objects are destroyed. It also checks that a reference in the game
 * registry tests false once its object is gone. Shell is a small component made for this, and its
 * end is announced through OnDestroyed.
 */
#include "core/registry/RegistryBase.h"

#include "core/registry/IGameRegistry.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

class Shell final : public Engine::Component, public IDestroyable {
public:
    // Destroys the whole object, not just this component.
    void Destroy() override { Self().Destroy(); }

private:
    void WhenDestroyed() override { OnDestroyed(*this); }
};

class Shells final : public RegistryBase<Shell> {};

class RegistryBaseTest : public Testing::WorldTest {
protected:
    Shell& MakeShell(Engine::Vec3 at) {
        Engine::Object& object = NewObject("Shell");
        object.SetPosition(at);
        return object.Add<Shell>();
    }
};

TEST_F(RegistryBaseTest, KeepsAnEntryOnceAndForgetsItWhenItsObjectIsDestroyed) {
    Shells shells;
    Shell& near = MakeShell({1, 0, 0});
    Shell& far = MakeShell({9, 0, 0});
    shells.Register(near);
    shells.Register(far);
    shells.Register(near);
    EXPECT_EQ(shells.Count(), 2);
    EXPECT_EQ(shells.GetFirst(), &near);
    // From 7, near at 1 is 6 away and far at 9 only 2.
    EXPECT_EQ(shells.GetClosest({7, 0, 0}), &far);

    near.Destroy();
    Step();
    EXPECT_EQ(shells.Count(), 1);
    EXPECT_EQ(shells.GetFirst(), &far);

    // CleanAll empties the list while far's object lives on; an empty registry then answers null.
    shells.CleanAll();
    EXPECT_EQ(shells.Count(), 0);
    Step();
    EXPECT_EQ(shells.GetClosest({0, 0, 0}), nullptr);
}

TEST_F(RegistryBaseTest, TheGameRegistryHoldsNothingAtFirstAndAGoneEntryTestsFalse) {
    GameRegistry registry;
    EXPECT_FALSE(registry.MainCharacter());
    EXPECT_FALSE(registry.CheckpointsRegistry());
    Engine::Object& stairs = NewObject("Stairs");
    registry.RegisterEndSequenceStairs(&stairs);
    EXPECT_TRUE(registry.EndSequenceStairs());
    stairs.Destroy();
    Step();
    EXPECT_FALSE(registry.EndSequenceStairs());
}

}  // namespace
}  // namespace CodeBase
