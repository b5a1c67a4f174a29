/*
 * Checks how raw control changes become action events and values. ActionsTest writes action maps
 * as JSON, parses them into an ActionSet on the test world's Input and counts what the three click
 * actions raise. Its tests feed changes through Input or Pointers and read the results at once,
 * calling Step where the end of a frame matters. GameActionsTest drives the game's own stored maps
 * in the same way, and one test without a fixture checks the errors for malformed maps.
 */
#include <memory>

#include "engine/input/ActionSet.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "support/WorldTest.h"

namespace {

using Engine::ControlChange;
using Engine::DeviceKind;
using Engine::Vec2;

// Doubled braces are fmt's escape for literal ones. The text ends in a comma so that entries can
// be joined by plain concatenation; whoever closes the list has to drop the last one, as Maps
// does.
std::string Binding(std::string_view action, std::string_view path, std::string_view group,
                    std::string_view extra = "") {
    // The arguments follow the placeholders, not the parameters: path, processors, groups, action.
    return fmt::format(R"({{"name": "", "id": "", "path": "{}", "interactions": "", "processors": "{}",
        "groups": "{}", "action": "{}", "isComposite": false, "isPartOfComposite": false}},)",
                       path, extra, group, action);
}

// Gives an action five bindings, at indexes 0 to 4 within it; the index 3 expected for buttonNorth
// in the FindBinding cases rests on this order. The touch path says "Press" while the tests feed
// "press", so control names have to match without regard to case.
std::string ClickBindings(std::string_view action) {
    return Binding(action, "<Mouse>/leftButton", "Pointers") + Binding(action, "<Touchscreen>/Press", "Pointers") +
           Binding(action, "<Gamepad>/buttonWest", "Gamepad") + Binding(action, "<Gamepad>/buttonNorth", "Gamepad") +
           Binding(action, "<Keyboard>/space", "Keyboard");
}

// The name is the direction the key pushes towards, and parts may share one, as w and upArrow do
// for up. Parts have to come after their composite's entry, or Parse rejects them.
std::string Part(std::string_view name, std::string_view path) {
    return fmt::format(R"({{"name": "{}", "path": "{}", "groups": "Keyboard", "action": "Move",
        "isPartOfComposite": true}},)",
                       name, path);
}

/// Pointer maps in the stored format, with a keyboard composite and processors beside them.
std::string Maps() {
    // Three click actions of five bindings and three single ones make 18 entries, so the composite
    // that opens the Walk map stands at index 18 of the whole set.
    std::string main = ClickBindings("PointerClick") + ClickBindings("PointerDown") + ClickBindings("PointerUp") +
                       Binding("PointerPosition", "<Mouse>/position", "Pointers") +
                       Binding("PointerPosition", "<Touchscreen>/position", "Pointers") +
                       Binding("PointerDelta", "<Mouse>/delta", "Pointers", "scale(factor=2)");
    // JSON allows no comma before the closing bracket, so the one left by the last entry goes.
    main.pop_back();
    // The head, five parts and the stick are 7 entries, which with Main's 18 make the 25 that the
    // listing test expects.
    std::string move = R"({"name": "WASD", "path": "2DVector", "action": "Move", "isComposite": true},)" +
                       Part("up", "<Keyboard>/w") + Part("up", "<Keyboard>/upArrow") + Part("down", "<Keyboard>/s") +
                       Part("left", "<Keyboard>/a") + Part("right", "<Keyboard>/d") +
                       Binding("Move", "<Gamepad>/leftStick", "Gamepad", "invertVector2(invertX=false)");
    move.pop_back();
    // The raw string needs its delimiter j because the text holds a parenthesis followed by a
    // quote, after behavior=1, which would end a plain raw string. initialStateCheck decides
    // whether a button already held at Enable counts, and behavior=1 makes PointerUp perform on
    // the release.
    return R"j({"name": "Controls", "maps": [
      {"name": "Main", "id": "2f1d6e0a-3f43-4a5e-9f3b-0b9a4c6f1a01", "actions": [
        {"name": "PointerClick", "type": "Button", "id": "a1", "expectedControlType": "Button",
         "processors": "", "interactions": "", "initialStateCheck": false},
        {"name": "PointerDown", "type": "Button", "id": "a2", "expectedControlType": "Button",
         "processors": "", "interactions": "Press", "initialStateCheck": true},
        {"name": "PointerUp", "type": "Button", "id": "a3", "expectedControlType": "Button",
         "processors": "", "interactions": "Press(behavior=1)", "initialStateCheck": true},
        {"name": "PointerPosition", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "PointerDelta", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true}
      ], "bindings": [)j" +
           main + R"j(]},
      {"name": "Walk", "actions": [{"name": "Move", "type": "Value", "expectedControlType": "Vector2"}],
       "bindings": [)j" +
           move + R"j(]}],
      "controlSchemes": [
        {"name": "Pointers", "bindingGroup": "Pointers", "devices": [
          {"devicePath": "<Pointer>", "isOptional": false, "isOR": false},
          {"devicePath": "<Touchscreen>", "isOptional": true, "isOR": false}]},
        {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]},
        {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": [{"devicePath": "<Keyboard>"}]}]})j";
}

/// Counts what each action raised.
struct Counts {
    // PointerUp counts here on the press, since its interaction starts then and performs later.
    int Started = 0;
    int Performed = 0;
    // A released click counts here; a released PointerUp performs instead.
    int Canceled = 0;
};

// Parses the maps and subscribes the counters but leaves the set disabled, so that a test can feed
// input before it enables anything.
class ActionsTest : public Testing::WorldTest {
protected:
    ActionsTest() {
        set =
            std::make_unique<Engine::ActionSet>(input, Engine::ActionMapsData::Parse(Maps(), "Controls.actions.json"));
        for (const char* name : {"PointerClick", "PointerDown", "PointerUp"}) {
            Engine::InputAction& action = (*set)["Main"][name];
            // A std::map doesn't move its entries as it grows, so the references held by the
            // handlers stay good. Tests may reset an entry in place but must not erase it.
            Counts& count = counts[name];
            action.OnStarted.Add(&owner, [&count] { ++count.Started; });
            action.OnPerformed.Add(&owner, [&count] { ++count.Performed; });
            action.OnCanceled.Add(&owner, [&count] { ++count.Canceled; });
        }
    }

    // Takes the change by value and overwrites its Value, so callers name just a device and a
    // control. A press is 1 in x, a release zero.
    void Press(ControlChange change, bool isDown) {
        change.Value = Vec2(isDown ? 1 : 0, 0);
        input.Feed(change);
    }

    Engine::Input& input = world.Services().Resolve<Engine::Input>();
    Engine::Pointers& pointers = world.Services().Resolve<Engine::Pointers>();
    std::unique_ptr<Engine::ActionSet> set;
    std::map<std::string, Counts> counts;
    // Stands as the subscriber for the handlers. As the last member it is destroyed first, before
    // the counts they write to.
    Engine::Tracked owner;
};

// On a press Click and Down perform while Up merely starts; on the release Click cancels and Up
// performs. The five controls must not differ in this.
TEST_F(ActionsTest, EveryPressingDeviceDrivesClickDownAndUpAlike) {
    set->Enable();
    const std::vector<ControlChange> presses = {{DeviceKind::Mouse, "leftButton"},
                                                {DeviceKind::Touchscreen, "press"},
                                                {DeviceKind::Gamepad, "buttonWest"},
                                                {DeviceKind::Gamepad, "buttonNorth"},
                                                {DeviceKind::Keyboard, "space"}};
    for (const ControlChange& control : presses) {
        SCOPED_TRACE(control.Control);
        // Zeroed, not removed, so that the pass counts from nothing.
        for (auto& [name, count] : counts) count = {};
        Press(control, true);
        EXPECT_EQ(counts["PointerClick"].Performed, 1);
        EXPECT_EQ(counts["PointerDown"].Performed, 1);
        EXPECT_EQ(counts["PointerUp"].Performed, 0);
        EXPECT_EQ(counts["PointerUp"].Started, 1);
        EXPECT_TRUE((*set)["Main"]["PointerClick"].IsPressed());
        Press(control, false);
        EXPECT_EQ(counts["PointerClick"].Canceled, 1);
        EXPECT_EQ(counts["PointerUp"].Performed, 1);
        EXPECT_EQ(counts["PointerUp"].Canceled, 0);
        EXPECT_FALSE((*set)["Main"]["PointerClick"].IsPressed());
        Step();
    }
    // No binding names enter, so the count keeps the 1 that space left in the last pass.
    Press({DeviceKind::Keyboard, "enter"}, true);
    EXPECT_EQ(counts["PointerDown"].Performed, 1);
}

// With no Step between the two changes, the events have to be raised within Feed itself, while the
// ThisFrame queries must hold until the frame is over.
TEST_F(ActionsTest, APressAndReleaseWithinOneFrameAreBothSeenUntilTheFrameEnds) {
    set->Enable();
    Engine::InputAction& down = (*set)["Main"]["PointerDown"];
    Engine::InputAction& up = (*set)["Main"]["PointerUp"];
    // Fed to Pointers and not to Input, yet it drives the same button bindings.
    pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = {10, 20}});
    pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = {10, 20}});
    EXPECT_EQ(counts["PointerDown"].Performed, 1);
    EXPECT_EQ(counts["PointerUp"].Performed, 1);

    bool bothSeen = false;
    // This handler runs inside Step, so it sees the queries as they stand before the frame ends;
    // the checks after Step see them cleared.
    world.At(Engine::Phase::Loads).Add(&owner, [&] {
        bothSeen = down.WasPerformedThisFrame() && up.WasPerformedThisFrame() && !down.IsPressed();
    });
    Step();
    EXPECT_TRUE(bothSeen);
    EXPECT_FALSE(down.WasPerformedThisFrame());
    EXPECT_FALSE(up.WasPressedThisFrame());
}

// Down and Up have initialStateCheck set and take up the held button at Enable. Click has it off
// and waits for a fresh press.
TEST_F(ActionsTest, APressHeldWhenTheMapIsEnabledPerformsOnlyWhereTheActionChecks) {
    // Fed while the map is still disabled, so Input has to remember the state of a control for
    // Enable to find it.
    Press({DeviceKind::Mouse, "leftButton"}, true);
    input.Feed({DeviceKind::Mouse, "position", {30, 40}});
    (*set)["Main"].Enable();
    EXPECT_EQ(counts["PointerDown"].Performed, 1);
    EXPECT_EQ(counts["PointerClick"].Performed, 0);
    EXPECT_EQ((*set)["Main"]["PointerPosition"].ReadVector2(), Vec2(30, 40));

    // The release of a press the unchecked action never saw raises nothing for it.
    Press({DeviceKind::Mouse, "leftButton"}, false);
    EXPECT_EQ(counts["PointerClick"].Canceled, 0);
    // Up took in the held press at Enable, so this release completes it.
    EXPECT_EQ(counts["PointerUp"].Performed, 1);

    (*set)["Main"].Disable();
    Press({DeviceKind::Mouse, "leftButton"}, true);
    // Still 1, because a disabled map raises nothing for a new press.
    EXPECT_EQ(counts["PointerDown"].Performed, 1);
}

// An action stays pressed while at least one bound control is held. Space down, mouse down, space
// up leaves the mouse holding it, so Up waits for the last release, and the second press does not
// perform Down again.
TEST_F(ActionsTest, TwoDevicesHoldingOneActionReleaseItOnlyWhenBothLetGo) {
    set->Enable();
    Press({DeviceKind::Keyboard, "space"}, true);
    Press({DeviceKind::Mouse, "leftButton"}, true);
    Press({DeviceKind::Keyboard, "space"}, false);
    EXPECT_TRUE((*set)["Main"]["PointerClick"].IsPressed());
    EXPECT_EQ(counts["PointerUp"].Performed, 0);
    Press({DeviceKind::Mouse, "leftButton"}, false);
    EXPECT_EQ(counts["PointerUp"].Performed, 1);
    EXPECT_EQ(counts["PointerDown"].Performed, 1);
}

TEST_F(ActionsTest, CompositesAndProcessorsShapeValues) {
    set->Enable();
    Engine::InputAction& move = (*set)["Walk"]["Move"];
    Press({DeviceKind::Keyboard, "w"}, true);
    EXPECT_EQ(move.ReadVector2(), Vec2(0, 1));
    Press({DeviceKind::Keyboard, "d"}, true);
    // Up and right give (1, 1), which the composite brings to length 1: 1 / sqrt(2) is about
    // 0.7071 on both axes.
    EXPECT_NEAR(move.ReadVector2().x, 0.7071f, 1e-4f);
    EXPECT_NEAR(move.ReadVector2().y, 0.7071f, 1e-4f);
    // Both keys are bound to up, and this one goes down before w lets go, so y stays near 0.7071
    // without a gap.
    Press({DeviceKind::Keyboard, "upArrow"}, true);
    Press({DeviceKind::Keyboard, "w"}, false);
    EXPECT_GT(move.ReadVector2().y, 0.7f);
    Press({DeviceKind::Keyboard, "upArrow"}, false);
    Press({DeviceKind::Keyboard, "d"}, false);
    EXPECT_EQ(move.ReadVector2(), Vec2(0));
    EXPECT_EQ(move.Phase(), Engine::ActionPhase::Waiting);

    input.FeedStick(DeviceKind::Gamepad, "leftStick", {0.5f, 0.25f});
    // invertX=false leaves x alone, so just y changes sign.
    EXPECT_EQ(move.ReadVector2(), Vec2(0.5f, -0.25f));

    // The mouse's delta is doubled, gathered over the frame and back at nothing after it.
    Engine::InputAction& delta = (*set)["Main"]["PointerDelta"];
    pointers.Feed({.Phase = Engine::PointerPhase::Move, .Position = {10, 10}});
    pointers.Feed({.Phase = Engine::PointerPhase::Move, .Position = {13, 14}});
    // The first move counts from (0, 0): (10, 10) plus (3, 4) makes (13, 14), and scale(factor=2)
    // gives (26, 28). The position has no processor and reads (13, 14).
    EXPECT_EQ(delta.ReadVector2(), Vec2(26, 28));
    EXPECT_EQ((*set)["Main"]["PointerPosition"].ReadVector2(), Vec2(13, 14));
    Step();
    EXPECT_EQ(delta.ReadVector2(), Vec2(0));
}

// Four devices give three changes, because touch and mouse share the scheme Pointers and input
// within the current scheme raises no event.
TEST_F(ActionsTest, TheSchemeFollowsTheDeviceUsedLast) {
    set->Enable();
    std::vector<std::string> changes;
    set->OnSchemeChanged.Add(&owner, [&changes](const std::string& scheme) { changes.push_back(scheme); });
    EXPECT_EQ(set->CurrentScheme(), "");
    const std::vector<ControlChange> presses = {{DeviceKind::Touchscreen, "press"},
                                                {DeviceKind::Mouse, "leftButton"},
                                                {DeviceKind::Keyboard, "space"},
                                                {DeviceKind::Gamepad, "buttonWest"}};
    for (const ControlChange& control : presses) {
        Press(control, true);
        Press(control, false);
    }
    EXPECT_THAT(changes, testing::ElementsAre("Pointers", "Keyboard", "Gamepad"));
    EXPECT_EQ(set->CurrentScheme(), "Gamepad");
    // The press that switches the scheme isn't lost: the four devices perform Down once each.
    EXPECT_EQ(counts["PointerDown"].Performed, 4);

    // A binding group keeps other schemes' bindings from driving actions.
    set->SetBindingGroup("Gamepad");
    Press({DeviceKind::Mouse, "leftButton"}, true);
    EXPECT_EQ(counts["PointerDown"].Performed, 4);
    // The mouse button is still down here but doesn't count as holding the action, or this press
    // would not perform Down a fifth time.
    Press({DeviceKind::Gamepad, "buttonNorth"}, true);
    EXPECT_EQ(counts["PointerDown"].Performed, 5);
}

// FindAction gives null when nothing fits, while the index operators throw, so code that indexes
// needs no check of its own.
TEST_F(ActionsTest, LookupsFindByNameIdAndPathAndFailOnAMissingName) {
    EXPECT_EQ(set->FindAction("a2"), &(*set)["Main"]["PointerDown"]);
    EXPECT_EQ(set->FindAction("Walk/Move"), &(*set)["Walk"]["Move"]);
    // Move exists, but in Walk; both halves of the path have to fit.
    EXPECT_EQ(set->FindAction("Main/Move"), nullptr);
    EXPECT_THROW((*set)["Debug"], Engine::Error);
    EXPECT_THROW((*set)["Main"]["Jump"], Engine::Error);
}

// A field left unset in the mask matches anything, so a mask with none set finds the first binding
// there is. The index counts within the found action: WASD is at 18 in the set but at 0 in Move.
TEST_F(ActionsTest, BindingsAreListedInStoredOrderAndFoundByTheFieldsAMaskSets) {
    EXPECT_EQ(set->Bindings().size(), 25u);
    EXPECT_EQ(set->Bindings()[18].Name, "WASD");
    // Where nothing fits, the match has a null Action and the index -1, hence the check before
    // Name is called below.
    struct Case {
        Engine::BindingData Mask;
        const char* Action;
        int Index;
    };
    // For the group Keyboard in Walk/Move the answer is 1, the first part, since the composite's
    // head at 0 carries no group. Space under Gamepad finds nothing, as the set fields have to
    // match together.
    const Case cases[] = {
        {{}, "PointerClick", 0},
        {{.Path = "<Gamepad>/buttonNorth", .Action = "PointerDown"}, "PointerDown", 3},
        {{.Name = "WASD"}, "Move", 0},
        {{.Groups = "Keyboard", .Action = "Walk/Move"}, "Move", 1},
        {{.Path = "<Keyboard>/space", .Groups = "Gamepad"}, "", -1},
        {{.Path = "<Keyboard>/q"}, "", -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Mask.Path + test.Mask.Name + test.Mask.Groups + test.Mask.Action);
        const Engine::BindingMatch match = set->FindBinding(test.Mask);
        EXPECT_EQ(match.Action ? match.Action->Name() : "", test.Action);
        EXPECT_EQ(match.Index, test.Index);
    }
}

// The choice of devices takes effect on a set that is already enabled, and nullopt lifts the limit
// again.
TEST_F(ActionsTest, OnlyTheChosenDevicesDriveActions) {
    set->Enable();
    set->SetDevices(std::vector{DeviceKind::Keyboard});
    Engine::InputAction& click = (*set)["Main"]["PointerClick"];
    Press({DeviceKind::Mouse, "leftButton"}, true);
    EXPECT_FALSE(click.IsPressed());
    Press({DeviceKind::Keyboard, "space"}, true);
    EXPECT_TRUE(click.IsPressed());
    Press({DeviceKind::Keyboard, "space"}, false);
    set->SetDevices(std::nullopt);
    Press({DeviceKind::Gamepad, "buttonWest"}, true);
    EXPECT_TRUE(click.IsPressed());
}

/// Ramps its value up over 0.1 s of being held, as a time-dependent processor of a game would.
class Ramp final : public Engine::CustomProcessor {
public:
    // Adds the frame's time while the value isn't zero and starts over once it is. Held for 0.05
    // s, a value of 1 gives 0.5; from 0.1 s on the min keeps it at 1.
    Vec2 Process(Vec2 value, const Engine::ProcessorContext& context) override {
        _held = value == Vec2(0) ? 0 : _held + context.DeltaTime;
        return value * std::min(_held / 0.1f, 1.0f);
    }

private:
    float _held = 0;
};

/// Counts the actuated controls: of the part "more" in x, of the others in y.
class Census final : public Engine::CustomComposite {
public:
    // Counts add up over the parts, so parts named alike share x. The test's JSON writes "More"
    // and still expects x, so part names have to arrive in lower case.
    Vec2 Combine(const std::vector<Engine::CompositePart>& parts) override {
        Vec2 value{0};
        for (const Engine::CompositePart& part : parts) {
            (part.Name == "more" ? value.x : value.y) += static_cast<float>(part.Controls.size());
        }
        return value;
    }
};

TEST_F(ActionsTest, RegisteredProcessorsAndCompositesAreNamedByBindingsAndRunEveryFrame) {
    // The three parts name no action: they belong to the composite before them, and so to Count.
    const std::string text = R"({"maps": [{"name": "M", "actions": [{"name": "Hold", "type": "Value"},
        {"name": "Count", "type": "Value"}], "bindings": [
        {"path": "<Keyboard>/h", "action": "Hold", "processors": "Ramp"},
        {"name": "Census", "path": "Census", "action": "Count", "isComposite": true},
        {"name": "More", "path": "<Keyboard>/m", "isPartOfComposite": true},
        {"name": "Other", "path": "<Keyboard>/o", "isPartOfComposite": true},
        {"name": "More", "path": "<Keyboard>/n", "isPartOfComposite": true}]}]})";
    // Parse is given no Input, so what Extensions registers has to reach it through shared state,
    // and registration has to come before parsing.
    EXPECT_THROW(Engine::ActionMapsData::Parse(text, "Own.actions.json"), Engine::DataError) << "not yet registered";
    // The factory makes a new object per call, which keeps the held time of one Ramp apart from
    // another's.
    input.Extensions.AddProcessor("Ramp", [](const Engine::Modifier&) { return std::make_unique<Ramp>(); });
    input.Extensions.AddComposite("Census", [](const Engine::Modifier&) { return std::make_unique<Census>(); });
    Engine::ActionSet own(input, Engine::ActionMapsData::Parse(text, "Own.actions.json"));
    own.Enable();

    Engine::InputAction& hold = own["M"]["Hold"];
    Press({DeviceKind::Keyboard, "h"}, true);
    const float first = hold.ReadFloat();
    Step(3);
    EXPECT_GT(hold.ReadFloat(), first) << "processed again while held";
    // Nine frames at 60 a second are 0.15 s, past the 0.1 s ramp, so the clamp gives exactly 1.
    Step(6);
    EXPECT_FLOAT_EQ(hold.ReadFloat(), 1);
    Press({DeviceKind::Keyboard, "h"}, false);
    EXPECT_EQ(hold.ReadFloat(), 0);

    Engine::InputAction& count = own["M"]["Count"];
    Press({DeviceKind::Keyboard, "m"}, true);
    Press({DeviceKind::Keyboard, "n"}, true);
    Press({DeviceKind::Keyboard, "o"}, true);
    // m and n count towards x, o towards y.
    EXPECT_EQ(count.ReadVector2(), Vec2(2, 1));
}

// Pairs a text holding one mistake with a fragment that the error must contain beside the file's
// name.
TEST(ActionMapsData, MalformedMapsNameTheFileAndPlace) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Toggle"}]}]})", "type"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "processors": "spin"}]}]})", "spin"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "interactions": "Hold"}]}]})", "interactions"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "<Mouse>/x", "action": "B"}]}]})",
         "names no action"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "leftButton", "action": "A"}]}]})",
         "control path"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "<Mouse>/x", "action": "A",
             "isPartOfComposite": true}]}]})",
         "follow a composite"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "Spiral", "action": "A",
             "isComposite": true}]}]})",
         "composite"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}, {"name": "A"}]}]})", "two named"},
        {R"({"maps": [{"name": "M", "colour": 1}]})", "colour"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        try {
            Engine::ActionMapsData::Parse(text, "Bad.actions.json");
            // Reached when Parse accepts the text. An exception of another type isn't caught here,
            // and gtest reports it as a failure.
            ADD_FAILURE() << "read without complaint";
        } catch (const Engine::DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("Bad.actions.json"));
            EXPECT_THAT(error.what(), testing::HasSubstr(problem));
        }
    }
}

}  // namespace

namespace {

// input has to be declared before set, which is initialised from it.
class GameActionsTest : public Testing::WorldTest {
protected:
    Engine::Input& input = world.Services().Resolve<Engine::Input>();
    Engine::ActionSet set{input, *Engine::Assets::Current().Load<Engine::ActionMapsData>("MainInputConfig")};
};

// Ties the names and controls below to the stored asset: renaming one of these actions there, or
// dropping its binding, fails the test.
TEST_F(GameActionsTest, TheGamesMapsLoadAndEachBindingDrivesItsAction) {
    EXPECT_EQ(set.Name(), "MainInputConfig");
    // Fatal on a mismatch, since the next line indexes the second map.
    ASSERT_EQ(set.Maps().size(), 3u);
    EXPECT_EQ(set.Maps()[1]->Name(), "Debug");
    EXPECT_EQ(set.ControlSchemes().size(), 3u);
    set.Enable();

    struct Case {
        const char* Action;
        ControlChange Control;
    };
    const Case cases[] = {
        {"Main/PointerDown", {DeviceKind::Touchscreen, "press"}},
        {"Main/PointerDown", {DeviceKind::Gamepad, "buttonNorth"}},
        {"Debug/NextLevel", {DeviceKind::Keyboard, "e"}},
        {"Debug/DropParts", {DeviceKind::Keyboard, "x"}},
        {"UI/Submit", {DeviceKind::Gamepad, "buttonSouth"}},
        {"UI/SubmitDown", {DeviceKind::Keyboard, "enter"}},
        {"UI/Cancel", {DeviceKind::Keyboard, "escape"}},
        {"UI/Cancel", {DeviceKind::Gamepad, "buttonEast"}},
        {"UI/Click", {DeviceKind::Touchscreen, "touch1/press"}},
        {"UI/RightClick", {DeviceKind::Mouse, "rightButton"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Action);
        Engine::InputAction* action = set.FindAction(entry.Action);
        ASSERT_NE(action, nullptr);
        int performed = 0;
        // Declared after performed, so it is gone before the counter its handler writes to.
        Engine::Tracked owner;
        action->OnPerformed.Add(&owner, [&performed] { ++performed; });
        // A full press and release leaves no control held for a later case. PointerDown is driven
        // twice and would not perform again while still held.
        ControlChange change = entry.Control;
        change.Value = Vec2(1, 0);
        input.Feed(change);
        change.Value = Vec2(0);
        input.Feed(change);
        // How often an action performs for the pair is left to its stored settings; once is
        // enough.
        EXPECT_GE(performed, 1);
    }

    // The key sends 1 in x, and the stored binding turns that into (-1, 0). It is let go before
    // the dpad is fed, so that it can't mix into the second reading.
    Engine::InputAction& navigate = set["UI"]["Navigate"];
    input.Feed({DeviceKind::Keyboard, "leftArrow", Vec2(1, 0)});
    EXPECT_EQ(navigate.ReadVector2(), Vec2(-1, 0));
    input.Feed({DeviceKind::Keyboard, "leftArrow", Vec2(0)});
    input.FeedStick(DeviceKind::Gamepad, "dpad", {0, -1});
    EXPECT_EQ(navigate.ReadVector2(), Vec2(0, -1));
    EXPECT_EQ(set.CurrentScheme(), "Gamepad");
}

}  // namespace
