/*
 * Drives an input configuration built on the world's Engine::Input through lookups, enabling,
 * masking, device narrowing, receivers and construction from explicit data. The fixture makes a
 * fresh config for each test; raw control values fed into the input come out as action state or as
 * calls on a Recorder. A map has to be enabled before its actions are expected to react.
 */
#include "core/input/MainInputConfig.h"
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::DeviceKind;
using Engine::Vec2;

/// Writes down which operations it heard, in order.
class Recorder final : public Engine::Tracked, public IMainActions {
public:
    void OnPointerClick(const InputContext& context) override { Heard += "C" + Phase(context); }
    void OnPointerDown(const InputContext& context) override { Heard += "D" + Phase(context); }
    void OnPointerUp(const InputContext& context) override { Heard += "U" + Phase(context); }
    void OnPointerPosition(const InputContext&) override { Heard += "P"; }
    void OnPointerDelta(const InputContext&) override {}
    void OnPanTODO(const InputContext&) override {}
    void OnPitchTODO(const InputContext&) override {}
    void OnSwipeTODO(const InputContext&) override {}

    // A letter per operation, followed by + for Performed and . for other phases; "C.C+" is a
    // click heard first in another phase and then performed.
    std::string Heard;

private:
    static std::string Phase(const InputContext& context) {
        return context.Phase() == Engine::ActionPhase::Performed ? "+" : ".";
    }
};

class MainInputConfigTest : public Testing::WorldTest {
protected:
    void Click() {
        input.Feed({DeviceKind::Touchscreen, "press", Vec2(1, 0)});
        input.Feed({DeviceKind::Touchscreen, "press", Vec2(0)});
    }

    // Declared before config, because members are initialised in this order and config is built
    // from this reference.
    Engine::Input& input = world.Services().Resolve<Engine::Input>();
    MainInputConfig config{input};
};

TEST_F(MainInputConfigTest, EveryViewNamesItsActionsInTableOrder) {
    EXPECT_EQ(config.Main().PointerClick().Name(), "PointerClick");
    EXPECT_EQ(config.Main().SwipeTODO().Name(), "SwipeTODO");
    EXPECT_EQ(config.Debug().CompleteLevel().Name(), "CompleteLevel");
    EXPECT_EQ(config.Debug().DropParts().Name(), "DropParts");
    EXPECT_EQ(config.UI().TrackedDeviceOrientation().Name(), "TrackedDeviceOrientation");
    EXPECT_EQ(config.UI().SubmitUp().Name(), "SubmitUp");
    EXPECT_EQ(config.Actions().size(), 30u);
    EXPECT_TRUE(config.Contains(config.UI().Cancel()));
    EXPECT_EQ(config.FindAction("Nothing"), nullptr);
    // The second argument turns a failed lookup from a null result into a thrown error.
    EXPECT_THROW(config.FindAction("Nothing", true), Engine::Error);
    EXPECT_EQ(config.GamepadScheme().BindingGroup, "Gamepad");
    EXPECT_EQ(config.KeyboardScheme().Devices[0].DevicePath, "<Keyboard>");
    EXPECT_EQ(&config.PointersScheme(), &config.PointersScheme());

    config.Debug().Enable();
    EXPECT_TRUE(config.Debug().enabled());
    EXPECT_FALSE(config.Main().enabled());
    // Only the pointers' bindings count under their mask.
    config.Main().Enable();
    config.SetBindingMask("Pointers");
    // Space also presses PointerClick, as the next test shows, so the mask alone keeps it
    // unpressed here.
    input.Feed({DeviceKind::Keyboard, "space", Vec2(1, 0)});
    EXPECT_FALSE(config.Main().PointerClick().IsPressed());
}

TEST_F(MainInputConfigTest, BindingsAreFoundByMaskAndDevicesCanBeNarrowed) {
    const std::vector<Engine::BindingData> bindings = config.bindings();
    EXPECT_EQ(bindings.front().Path, "<Mouse>/leftButton");
    EXPECT_EQ(bindings.back().Path, "<Gamepad>/buttonSouth");
    const Engine::BindingMatch complete = config.FindBinding({.Path = "<Keyboard>/c"});
    ASSERT_EQ(complete.Action, &config.Debug().CompleteLevel());
    // The index counts within the action's own bindings: this one is 0 although the whole list
    // begins with a mouse binding.
    EXPECT_EQ(complete.Index, 0);
    // Space is bound to more than one action, so the action's name is needed to pick the binding
    // that is meant.
    EXPECT_EQ(config.FindBinding({.Path = "<Keyboard>/space", .Action = "PointerUp"}).Index, 4);

    config.Main().Enable();
    config.SetDevices(std::vector{DeviceKind::Keyboard});
    EXPECT_EQ(config.devices()->size(), 1u);
    input.Feed({DeviceKind::Touchscreen, "press", Vec2(1, 0)});
    EXPECT_FALSE(config.Main().PointerClick().IsPressed());
    input.Feed({DeviceKind::Keyboard, "space", Vec2(1, 0)});
    EXPECT_TRUE(config.Main().PointerClick().IsPressed());
}

TEST_F(MainInputConfigTest, AReceiverHearsEveryPhaseOnceHoweverOftenItIsAdded) {
    config.Main().Enable();
    Recorder recorder;
    Recorder other;
    config.Main().AddCallbacks(&recorder);
    config.Main().AddCallbacks(&recorder);
    config.Main().AddCallbacks(nullptr);
    // Adding null and removing a receiver that was never added must both pass without effect.
    config.Main().RemoveCallbacks(&other);
    Click();
    // Click and down perform early, while up performs last, after the closing phases of the other
    // two. A receiver registered twice would show each entry doubled.
    EXPECT_EQ(recorder.Heard, "C.C+D.D+U.C.D.U+");

    // SetCallbacks replaces the receivers added before, unlike AddCallbacks, so recorder falls
    // silent without being removed.
    config.Main().SetCallbacks(&other);
    recorder.Heard.clear();
    Click();
    EXPECT_EQ(recorder.Heard, "");
    EXPECT_EQ(other.Heard, "C.C+D.D+U.C.D.U+");
    config.Main().RemoveCallbacks(&other);
    other.Heard.clear();
    Click();
    EXPECT_EQ(other.Heard, "");
}

TEST_F(MainInputConfigTest, AMapOrActionMissingFromTheFileStopsTheStart) {
    // The loaded asset is copied, so cutting the data down here leaves the asset itself whole for
    // other tests.
    Engine::ActionMapsData data = *Engine::Assets::Current().Load<Engine::ActionMapsData>("MainInputConfig");
    data.Maps[1].Actions.pop_back();
    // One absent action is enough to refuse construction, even though its map is still there.
    EXPECT_THROW(MainInputConfig(input, data), Engine::Error);
    data.Maps.pop_back();
    EXPECT_THROW(MainInputConfig(input, data), Engine::Error);
}

}  // namespace
