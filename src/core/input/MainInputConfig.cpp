/*
 * Loads the stored action maps and resolves the actions of three of them by name into slots, from
 * which the typed views pick actions by index. The processors and composites are registered first,
 * then the ActionSet is built, then Fill looks names up in it. The name tables, the operation
 * tables and the indices in the view classes must agree in order. The slots hold plain pointers
 * into _asset, so they are valid only while this object lives.
 */
#include "core/input/MainInputConfig.h"

#include <array>

#include "core/input/InputProcessors.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"

namespace CodeBase {
namespace {

using Engine::InputAction;

// A name's position is its action's index: PointerPosition is fourth, so MainActions reads it with
// Action(3). Reordering this table without changing the operations and the accessors would hand
// out a different action with no error.
constexpr std::array<std::string_view, 8> MainNames = {"PointerClick", "PointerDown", "PointerUp", "PointerPosition",
                                                       "PointerDelta", "PanTODO",     "PitchTODO", "SwipeTODO"};
// Parallel to MainNames: entry 3 is OnPointerPosition, as name 3 is PointerPosition. The fixed
// size does not catch a forgotten entry, since the tail would be filled with a null member
// pointer.
constexpr std::array<ActionMapSlot<IMainActions>::Operation, 8> MainOperations = {
    &IMainActions::OnPointerClick,    &IMainActions::OnPointerDown,  &IMainActions::OnPointerUp,
    &IMainActions::OnPointerPosition, &IMainActions::OnPointerDelta, &IMainActions::OnPanTODO,
    &IMainActions::OnPitchTODO,       &IMainActions::OnSwipeTODO};

// AddStiltsPart is index 6 here, in DebugOperations and in DebugActions; a new action needs the
// same place in all three.
constexpr std::array<std::string_view, 10> DebugNames = {
    "PreviousLevel", "NextLevel",     "RestartLevel", "CompleteLevel", "SafeAreaToggle",
    "ToggleTime",    "AddStiltsPart", "DropPartL",    "DropPartR",     "DropParts"};
constexpr std::array<ActionMapSlot<IDebugActions>::Operation, 10> DebugOperations = {
    &IDebugActions::OnPreviousLevel, &IDebugActions::OnNextLevel,      &IDebugActions::OnRestartLevel,
    &IDebugActions::OnCompleteLevel, &IDebugActions::OnSafeAreaToggle, &IDebugActions::OnToggleTime,
    &IDebugActions::OnAddStiltsPart, &IDebugActions::OnDropPartL,      &IDebugActions::OnDropPartR,
    &IDebugActions::OnDropParts};

// SubmitDown and SubmitUp sit at 10 and 11, which UIActions relies on.
constexpr std::array<std::string_view, 12> UINames = {"Navigate",
                                                      "Submit",
                                                      "Cancel",
                                                      "Point",
                                                      "Click",
                                                      "ScrollWheel",
                                                      "MiddleClick",
                                                      "RightClick",
                                                      "TrackedDevicePosition",
                                                      "TrackedDeviceOrientation",
                                                      "SubmitDown",
                                                      "SubmitUp"};
constexpr std::array<ActionMapSlot<IUIActions>::Operation, 12> UIOperations = {&IUIActions::OnNavigate,
                                                                               &IUIActions::OnSubmit,
                                                                               &IUIActions::OnCancel,
                                                                               &IUIActions::OnPoint,
                                                                               &IUIActions::OnClick,
                                                                               &IUIActions::OnScrollWheel,
                                                                               &IUIActions::OnMiddleClick,
                                                                               &IUIActions::OnRightClick,
                                                                               &IUIActions::OnTrackedDevicePosition,
                                                                               &IUIActions::OnTrackedDeviceOrientation,
                                                                               &IUIActions::OnSubmitDown,
                                                                               &IUIActions::OnSubmitUp};

}  // namespace

namespace {

/// The actions' file, read once the game's own processors and composites are known, since loading checks them.
std::shared_ptr<const Engine::ActionMapsData> LoadActions(Engine::Input& input) {
    RegisterInputExtensions(input.Extensions);
    return Engine::Assets::Current().Load<Engine::ActionMapsData>(MainInputConfig::Address);
}

std::unique_ptr<Engine::ActionSet> MakeSet(Engine::Input& input, const Engine::ActionMapsData& data) {
    // Registered here as well, since the constructor that takes data comes this way without
    // LoadActions.
    RegisterInputExtensions(input.Extensions);
    return std::make_unique<Engine::ActionSet>(input, data);
}

}  // namespace

// The temporary pointer from LoadActions keeps the data alive until the delegated constructor
// returns.
MainInputConfig::MainInputConfig(Engine::Input& input) : MainInputConfig(input, *LoadActions(input)) {}

MainInputConfig::MainInputConfig(Engine::Input& input, const Engine::ActionMapsData& data)
    : _asset(MakeSet(input, data)) {
    _main.Operations = MainOperations;
    _debug.Operations = DebugOperations;
    _ui.Operations = UIOperations;
    // Fill appends to the slot's list, so each slot is filled exactly once, after _asset has been
    // built.
    Fill(_main, "Main", MainNames);
    Fill(_debug, "Debug", DebugNames);
    Fill(_ui, "UI", UINames);
}

MainInputConfig::~MainInputConfig() = default;

template <class Receiver>
void MainInputConfig::Fill(ActionMapSlot<Receiver>& slot, std::string_view mapName,
                           std::span<const std::string_view> actionNames) {
    slot.Map = &(*_asset)[mapName];
    // The order of actionNames sets the indices, whatever order the asset stores its actions in.
    for (std::string_view name : actionNames) slot.Actions.push_back(&(*slot.Map)[name]);
}

// Compares addresses, not names: an action of the same name from another set is not contained.
bool MainInputConfig::Contains(const InputAction& action) const {
    for (const auto& map : _asset->Maps()) {
        for (const auto& held : map->Actions()) {
            if (held.get() == &action) return true;
        }
    }
    return false;
}

// The pointers are non-owning. They cover all maps in the asset, not only the three that have
// slots.
std::vector<InputAction*> MainInputConfig::Actions() const {
    std::vector<InputAction*> actions;
    for (const auto& map : _asset->Maps()) {
        for (const auto& action : map->Actions()) actions.push_back(action.get());
    }
    return actions;
}

InputAction* MainInputConfig::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    InputAction* action = _asset->FindAction(nameOrId);
    if (!action && throwIfNotFound) throw Engine::Error("There is no input action {}", nameOrId);
    return action;
}

// The index is the caller's cache and starts at -1. If Gamepad is second in the list, the first
// call stores 1 and later ones go straight to entry 1 without reading the name, so each scheme
// needs an index of its own.
const Engine::ControlSchemeData& MainInputConfig::Scheme(std::string_view name, int& index) {
    const auto& schemes = _asset->ControlSchemes();
    if (index < 0) {
        const auto found = std::ranges::find(schemes, name, &Engine::ControlSchemeData::Name);
        // Thrown before the index is written, so a later call searches again.
        if (found == schemes.end()) throw Engine::Error("There is no control scheme {}", name);
        index = static_cast<int>(found - schemes.begin());
    }
    return schemes[static_cast<std::size_t>(index)];
}

}  // namespace CodeBase
