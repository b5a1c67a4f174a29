/*
 * Checks how the registry lists windows under keys and when it reports one destroyed. Both tests
 * register windows, destroy them and run a Step, since the lists and the counter are read only
 * after destruction has gone through.
 */
#include "ui/windows/UIWindowsRegistry.h"

#include "support/WorldTest.h"
#include "ui/UIComponents.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {
namespace {

class UIWindowsRegistryTest : public Testing::WorldTest {
protected:
    UIWindowsRegistryTest() {
        RegisterUIComponents(world.Types());
        registry.OnWindowDestroyed.Add(&registry, [this](UIWindow&) { ++destroyed; });
    }

    UIWindow& NewWindow() { return Spawn(R"({"template": "ui/Window"})").Get<UIWindow>(); }

    UIWindowsRegistry registry;
    int destroyed = 0;
};

TEST_F(UIWindowsRegistryTest, AWindowIsListedOnceAKeyAndLeavesEveryListWhenDestroyed) {
    UIWindow& window = NewWindow();
    UIWindow& other = NewWindow();
    registry.Register(eUIWindows::Settings, window);
    // A repeat under the same key adds nothing, which is why the list below has two entries and
    // not three.
    registry.Register(eUIWindows::Settings, window);
    registry.Register(eUIWindows::Settings, other);
    registry.Register(eUIWindows::Missions, window);
    EXPECT_EQ(registry.GetWindowsByKey(eUIWindows::Settings).size(), 2u);
    EXPECT_EQ(registry.GetWindowByKey(eUIWindows::Settings), &window);

    window.Destroy();
    Step();
    // Reported once, although the window stood under two keys.
    EXPECT_EQ(destroyed, 1);
    // With the first window gone, the next one registered under the key takes its place.
    EXPECT_EQ(registry.GetWindowByKey(eUIWindows::Settings), &other);
    EXPECT_TRUE(registry.GetWindowsByKey(eUIWindows::Missions).empty());
    EXPECT_FALSE(registry.GetWindowByKey(eUIWindows::HUD));
}

TEST_F(UIWindowsRegistryTest, AWindowIsFollowedUntilItIsUnregisteredFromItsLastKey) {
    UIWindow& kept = NewWindow();
    UIWindow& dropped = NewWindow();
    registry.Register(eUIWindows::Settings, kept);
    registry.Register(eUIWindows::Missions, kept);
    registry.Register(eUIWindows::Settings, dropped);
    registry.Unregister(eUIWindows::Settings, kept);
    // This was its only key, so its destruction goes unreported, while the other window is still
    // listed under Missions and makes the count 1.
    registry.Unregister(eUIWindows::Settings, dropped);
    EXPECT_TRUE(registry.GetWindowsByKey(eUIWindows::Settings).empty());

    kept.Destroy();
    dropped.Destroy();
    Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(registry.GetWindowsByKey(eUIWindows::Missions).empty());
}

}  // namespace
}  // namespace CodeBase
