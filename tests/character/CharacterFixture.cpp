/*
 * Builds the world in which the character tests run: a physics world with in-memory services, and
 * a character spawned from JSON templates with real components. The constructor registers
 * component types, binds the services, adds the stilt templates as assets and enters the playing
 * state; MakeCharacter relies on all of that. A test then lays ground, makes a character, feeds
 * mouse input and steps frames. The recorders for effects, sounds and popups keep what was asked
 * for, so that a test can read it afterwards. State changes go to placeholder states unless a test
 * supplies a real one.
 */
#include "character/CharacterFixture.h"

#include <fmt/format.h>

#include "character/CharacterComponents.h"
#include "character/raycasts/NearMissRaycastProvider.h"
#include "character/raycasts/PhysicsRaycastProvider.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "character/stilts/StiltsAddRemove.h"
#include "common/CommonComponents.h"
#include "core/input/InputComponents.h"
#include "core/input/InputService.h"
#include "core/states/GameStates.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "world/WorldComponents.h"

namespace CodeBase::Testing {

namespace {

/// Does nothing, unless a test hands it a real state to pass its entries and exits on to.
class Plain final : public IGameState {
public:
    // Keeps a reference to the caller's pointer, not a copy of the pointer. A real state handed
    // over through Use after this object was made is therefore still picked up at the next Enter
    // or Exit.
    explicit Plain(IGameState*& real) : _real(real) {}
    void Enter() override {
        if (_real) _real->Enter();
    }
    void Exit() override {
        if (_real) _real->Exit();
    }

private:
    IGameState*& _real;
};

}  // namespace

// Indexing the map creates a null entry for a state that has no real counterpart yet. The
// reference to that entry stays valid because std::map does not move its elements when others are
// added, and nothing here erases them. A container that relocates its elements would leave the
// plain states with dangling references.
template <class TState>
MadeState PlainStates::Keyed() {
    return {Engine::TypeKey::Of<TState>(), std::make_unique<Plain>(_real[Engine::TypeKey::Of<TState>()]), {}};
}

namespace {

// The part hangs below its origin: one unit tall and centred at y -0.5, it spans y -1 to 0. The
// mesh child repeats the collider's size and offset, so change both together to keep the visible
// box and the physical one aligned. The collider starts disabled.
constexpr std::string_view PartTemplate = R"({
  "components": {
    "StiltPart": { "_renderer": "Mesh" },
    "BoxCollider": { "enabled": false, "Size": [0.14, 1, 0.14], "Center": [0, -0.5, 0] } },
  "children": [ { "name": "Mesh", "position": [0, -0.5, 0],
    "components": { "MeshShape": { "Kind": "Box", "Size": [0.14, 1, 0.14] }, "MeshRenderer": {} } } ]
})";

// The tag parameter reaches the collision detector through "=tag". The character passes 1 for the
// left stilt and 2 for the right, the same numbers that the detectors on TargetL and TargetR
// carry. The part template is named without the .json ending under which the constructor adds it.
constexpr std::string_view StiltTemplate = R"({
  "params": { "tag": 1 },
  "layer": "Stilts",
  "components": { "Stilt": { "stiltStick": "Stick", "stiltTip": "Tip", "mainCollider": "Collider",
    "partTemplate": "tests/StiltPart", "initialOffset": 1, "_collisionDetector": "Collider" } },
  "children": [
    { "name": "Stick" },
    { "name": "Tip" },
    { "name": "Collider", "layer": "Stilts", "components": {
        "BoxCollider": { "IsTrigger": true, "Size": [0.12, 1, 0.12] }, "CollisionDetector": { "_customTag": "=tag" } } } ]
})";

/// The feet's triggers reach a frame's fall at 30 frames a second past the landing's arrival tolerance, so that a
/// landing foot touches the ground before its landing ends.
constexpr std::string_view CharacterTemplate = R"({
  "layer": "Character",
  "components": {
    "StiltsInfo": { "_skinInfo": "Skin" },
    "StiltsMovementComputer": {},
    "StiltsTargetsCoreMovementWorld": { "_targetL": "TargetL", "_targetR": "TargetR" },
    "CharacterBodyTargetMover": { "_body": "Body", "_targetL": "TargetL", "_targetR": "TargetR" },
    "StiltsSmartMover": {},
    "StiltsAddRemove": {},
    "StiltsTargetsMover": {},
    "StiltsTargetsCollisionsDetector": { "_targetsCollisionDetectors": ["TargetL", "TargetR"] },
    "CharacterTargetsSticking": {},
    "CharacterStiltsEqualizer": {},
    "CharacterRagdoll": {},
    "Character": {},
    "PlayerHandsIKAnimator": {},
    "PlayerMovementInput": {} },
  "children": [
    { "name": "TargetL", "components": { "SphereCollider": { "IsTrigger": true, "Radius": 0.35 },
                                         "CollisionDetector": { "_customTag": 1 } } },
    { "name": "TargetR", "components": { "SphereCollider": { "IsTrigger": true, "Radius": 0.35 },
                                         "CollisionDetector": { "_customTag": 2 } } },
    { "name": "Body", "children": [
      { "name": "Skin", "components": {
          "CharacterSkinInfo": { "HipsBone": "Hips", "LeftLegUpperBone": "LeftUpLeg", "LeftLegBone": "LeftLeg",
            "RightLegUpperBone": "RightUpLeg", "RightLegBone": "RightLeg", "StiltL": "LeftLeg/StiltL",
            "StiltR": "RightLeg/StiltR", "IKTargetArmL": "LeftArmIK/Target", "IKTargetArmR": "RightArmIK/Target",
            "HipsRb": "Hips", "AllRigidBodies": ["Hips"], "Animator": "." },
          "Animator": {}, "Rig": {} },
        "children": [
          { "name": "Hips", "components": { "CapsuleCollider": { "Radius": 0.2, "Height": 0.6, "Direction": "Z" },
                                            "Rigidbody": { "Mass": 3, "IsKinematic": true } }, "children": [
            { "name": "LeftUpLeg", "position": [0, 0, -0.15], "children": [
              { "name": "LeftLeg", "position": [0, -0.9, 0], "children": [
                { "name": "StiltL", "template": "tests/Stilt", "with": { "tag": 1 } } ] } ] },
            { "name": "RightUpLeg", "position": [0, 0, 0.15], "children": [
              { "name": "RightLeg", "position": [0, -0.9, 0], "children": [
                { "name": "StiltR", "template": "tests/Stilt", "with": { "tag": 2 } } ] } ] } ] },
          { "name": "LeftArmIK", "children": [ { "name": "Target", "position": [0.3, 0.6, -0.3] } ] },
          { "name": "RightArmIK", "children": [ { "name": "Target", "position": [0.3, 0.6, 0.3] } ] },
          { "name": "LeftLegIK", "components": { "TwoBoneIK": { "Root": "LeftUpLeg", "Mid": "LeftLeg",
              "Tip": "LeftLeg/StiltL/Tip", "Target": "/TargetL", "Hint": "/Body/Skin/KneeHint" } } },
          { "name": "RightLegIK", "components": { "TwoBoneIK": { "Root": "RightUpLeg", "Mid": "RightLeg",
              "Tip": "RightLeg/StiltR/Tip", "Target": "/TargetR", "Hint": "/Body/Skin/KneeHint" } } },
          { "name": "KneeHint", "position": [3, -0.5, 0] } ] } ] } ]
})";

}  // namespace

// A second call makes new state objects that share the same map entries, so a real state given
// through Use serves both sets.
std::vector<MadeState> PlainStates::CreateStates() {
    std::vector<MadeState> made;
    made.push_back(Keyed<BootstrapGameState>());
    made.push_back(Keyed<LoadLevelState>());
    made.push_back(Keyed<WaitingToPlayState>());
    made.push_back(Keyed<PlayingState>());
    made.push_back(Keyed<CompletedGameState>());
    made.push_back(Keyed<FailedGameState>());
    made.push_back(Keyed<ResetState>());
    made.push_back(Keyed<EndSequenceGameState>());
    made.push_back(Keyed<SprintModeLoadState>());
    made.push_back(Keyed<SprintModeWaitingToPlayState>());
    made.push_back(Keyed<SprintModePlayingState>());
    made.push_back(Keyed<SprintModeCompletedState>());
    return made;
}

CharacterTest::CharacterTest() {
    // Types come before the first Spawn, since the JSON names its components by string and this
    // constructor already spawns three of them.
    RegisterCommonComponents(world.Types());
    RegisterInputComponents(world.Types());
    RegisterCharacterComponents(world.Types());
    // A stilt part flashes through the world's highlight.
    RegisterWorldComponents(world.Types());
    world.AddSystem<Engine::Device>("US");
    configs = std::make_unique<ConfigsService>(assetsProvider);
    // Loaded synchronously, so the configs are complete before the service is bound and before a
    // character is spawned.
    configs->LoadAllConfigsSync();
    Engine::Container& services = world.AllScenes().ProjectServices();
    services.BindInstance<IConfigsService>(*configs);
    services.BindInstance<IPersistentProgressService>(progress);
    services.BindInstance<IRuntimeProgressService>(runtimeProgress);
    services.BindInstance<IUIMediator>(ui);
    services.BindInstance<IGameStateMachine>(machine);
    services.BindInstance<IGameRegistry>(registry);
    // One recorder stands behind both interfaces, which lets a test check vibrations and effects
    // on the same object.
    services.BindInstance<IVibrationsService>(feedback);
    services.BindInstance<IEffectsPlayer>(feedback);
    services.BindInstance<IPopupMessagesService>(popups);
    services.BindInstance<ISoundsService>(sounds);
    // The input service and the two raycast providers are components, so each needs an object in
    // the world to live on. The services above are bound by the time these are spawned.
    services.BindInstance<IInputService>(Spawn(R"({"components": {"InputService": {}}})").Get<InputService>());
    services.BindInstance<IPhysicsRaycastProvider>(
        Spawn(R"({"components": {"PhysicsRaycastProvider": {}}})").Get<PhysicsRaycastProvider>());
    services.BindInstance<INearMissRaycastProvider>(
        Spawn(R"({"components": {"NearMissRaycastProvider": {}}})").Get<NearMissRaycastProvider>());
    AddAsset("tests/StiltPart.json", std::string(PartTemplate));
    AddAsset("tests/Stilt.json", std::string(StiltTemplate));
    // Tests that choose no state of their own run in this one; a death in it is what leads on to
    // the failed state.
    machine.Enter<PlayingState>();
}

// Edits a copy of the template's text, spawns it, then places the feet and sets the stilts' length
// before one frame runs. The character member points at the newest character; a test that makes
// several destroys the previous one itself.
Character& CharacterTest::MakeCharacter(Vec3 left, Vec3 right, int parts, std::string_view components, bool isBot) {
    std::string text(CharacterTemplate);
    // Must match the template to the letter, spaces included. If the text is not found, find gives
    // npos and the replace throws std::out_of_range. The same holds for the insertion below.
    constexpr std::string_view Hub = R"("Character": {})";
    if (isBot) text.replace(text.find(Hub), Hub.size(), R"("Character": {"_isBot": true})");
    constexpr std::string_view Last = R"("PlayerMovementInput": {})";
    // The separator is added here, so callers pass members without a trailing comma: "A": {}
    // becomes "A": {}, "PlayerMovementInput": {}. With no extra components an empty string is
    // inserted and the text stays as it was.
    text.insert(text.find(Last), components.empty() ? std::string() : std::string(components) + ", ");
    character = &Spawn(text).Get<Character>();
    character->Teleport(left, right);
    character->StiltsPartsAddRemove().SetPartsToCount(parts, false);
    Step();
    return *character;
}

// Turns edges into the centre and size that the collider needs. Ground(1.5, 30, -1.5) gives a box
// 28.5 wide centred at x 15.75 and y -2.5, so its top lies at -1.5 and its bottom at -3.5. The
// doubled braces are fmt's escape for literal ones. Keep `from` below `to`, or the width is not
// positive.
Engine::Object& CharacterTest::Ground(float from, float to, float top, std::string_view layer) {
    constexpr float Depth = 2;
    return Spawn(fmt::format(R"({{"layer": "{}", "position": [{}, {}, 0],
        "components": {{"BoxCollider": {{"Size": [{}, {}, 3]}}}}}})",
                             layer, (from + to) / 2, top - Depth / 2, to - from, Depth));
}

IEffectsPlayer::PlayOperation Feedback::PlayAsync(eEffects id, Vec3 at, Vec3) {
    // Recorded before the load is settled, so a held effect already counts as played.
    Played.push_back({id, at});
    Engine::Completion<Engine::Ref<Engine::ParticleSystem>> played;
    if (HoldLoads) {
        // The stored completion and the returned task belong to the same load: completing the
        // entry in Loading lets the waiting caller go on.
        Loading.push_back(played);
        return played.AsTask();
    }
    played.Complete();
    return played.AsTask();
}

Engine::Task<Engine::Ref<PopupMessage>> Popups::Play(ePopupMessages id, Vec3, std::string value, Vec3) {
    Shown.push_back({id, std::move(value)});
    return {};
}

// The button stays down until Release feeds the zero value. Tests step frames in between, and the
// number of frames sets how long the press is held.
void CharacterTest::Press() {
    world.Services().Resolve<Engine::Input>().Feed({Engine::DeviceKind::Mouse, "leftButton", Vec2(1, 0)});
}

void CharacterTest::Release() {
    world.Services().Resolve<Engine::Input>().Feed({Engine::DeviceKind::Mouse, "leftButton", Vec2(0, 0)});
}

// Steps before it checks, so the release is processed before the first look at the state. At 30
// frames a second the default 5 seconds allow 150 frames. Running out of time is not reported; a
// test that depends on the landing asserts the idle state itself.
void CharacterTest::WaitForLanding(float seconds) {
    const int frames = static_cast<int>(seconds * static_cast<float>(framesPerSecond));
    for (int i = 0; i < frames; ++i) {
        Step();
        if (character->TargetsMover().CurrentState() == eTargetsMovementState::Idle) return;
    }
}

}  // namespace CodeBase::Testing
