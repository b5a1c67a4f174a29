/*
 * Lets the parts of a level find each other without being passed around: each `Register` method
 * stores a reference in its own slot, and the matching getter hands back a copy. The slots are
 * independent and nothing announces a change, so a reader must ask after the registration it
 * depends on has happened.
 */
#pragma once

#include "engine/base/Ref.h"

namespace Engine {
// Declarations are enough to name the types here; code that follows an entry must include the
// header of its type.
class CameraBrain;
class Object;
}  // namespace Engine

namespace CodeBase {

class CameraRigSetup;
class Character;
class Checkpoint;
class CheckpointsRegistry;
class StepHelper;

/// The live objects of the current level. Entries of an unloaded level stay until replaced, and then test false:
/// test an entry before following it.
class IGameRegistry {
public:
    // Lets an implementation be deleted through a pointer to the interface.
    virtual ~IGameRegistry() = default;

    // Returned by value: a copy kept by the caller does not follow later registrations, so ask
    // again after a level change.
    virtual Engine::Ref<Character> MainCharacter() const = 0;
    virtual Engine::Ref<Character> Bot() const = 0;
    virtual Engine::Ref<Engine::CameraBrain> CameraBrain() const = 0;
    // The method hides the type of the same name inside the class, so the type has to be written
    // with its namespace.
    virtual Engine::Ref<CodeBase::CameraRigSetup> CameraRigSetup() const = 0;
    virtual Engine::Ref<CodeBase::CheckpointsRegistry> CheckpointsRegistry() const = 0;
    virtual Engine::Ref<Engine::Object> EndSequenceStairs() const = 0;
    // A slot of its own, although it is a checkpoint: registering the checkpoints does not fill
    // it, nor the reverse.
    virtual Engine::Ref<Checkpoint> EndSequenceFinish() const = 0;
    virtual Engine::Ref<CodeBase::StepHelper> StepHelper() const = 0;

    // The last registration wins: after A and then B the getter gives B, while copies of A taken
    // earlier still refer to A.
    virtual void RegisterMainCharacter(Engine::Ref<Character> value) = 0;
    virtual void RegisterBot(Engine::Ref<Character> value) = 0;
    virtual void RegisterCameraBrain(Engine::Ref<Engine::CameraBrain> cameraBrain) = 0;
    virtual void RegisterCameraRigSetup(Engine::Ref<CodeBase::CameraRigSetup> cameraRigSetup) = 0;
    virtual void RegisterCheckpoints(Engine::Ref<CodeBase::CheckpointsRegistry> checkpointsRegistry) = 0;
    virtual void RegisterEndSequenceStairs(Engine::Ref<Engine::Object> stairs) = 0;
    virtual void RegisterEndSequenceFinish(Engine::Ref<Checkpoint> endSequenceFinish) = 0;
    virtual void RegisterStepHelper(Engine::Ref<CodeBase::StepHelper> stepHelper) = 0;
};

/// A plain holder: it never creates, checks or clears what it is given.
class GameRegistry final : public IGameRegistry {
public:
    Engine::Ref<Character> MainCharacter() const override { return _mainCharacter; }
    Engine::Ref<Character> Bot() const override { return _bot; }
    Engine::Ref<Engine::CameraBrain> CameraBrain() const override { return _cameraBrain; }
    Engine::Ref<CodeBase::CameraRigSetup> CameraRigSetup() const override { return _cameraRigSetup; }
    Engine::Ref<CodeBase::CheckpointsRegistry> CheckpointsRegistry() const override { return _checkpointsRegistry; }
    Engine::Ref<Engine::Object> EndSequenceStairs() const override { return _endSequenceStairs; }
    Engine::Ref<Checkpoint> EndSequenceFinish() const override { return _endSequenceFinish; }
    Engine::Ref<CodeBase::StepHelper> StepHelper() const override { return _stepHelper; }

    // Writes this slot alone. A level that registers a main character but no bot still finds the
    // previous level's entry under `Bot`, which is why that one needs its test.
    void RegisterMainCharacter(Engine::Ref<Character> value) override { _mainCharacter = value; }
    void RegisterBot(Engine::Ref<Character> value) override { _bot = value; }
    void RegisterCameraBrain(Engine::Ref<Engine::CameraBrain> cameraBrain) override { _cameraBrain = cameraBrain; }
    void RegisterCameraRigSetup(Engine::Ref<CodeBase::CameraRigSetup> cameraRigSetup) override {
        _cameraRigSetup = cameraRigSetup;
    }
    void RegisterCheckpoints(Engine::Ref<CodeBase::CheckpointsRegistry> checkpointsRegistry) override {
        _checkpointsRegistry = checkpointsRegistry;
    }
    void RegisterEndSequenceStairs(Engine::Ref<Engine::Object> stairs) override { _endSequenceStairs = stairs; }
    void RegisterEndSequenceFinish(Engine::Ref<Checkpoint> endSequenceFinish) override {
        _endSequenceFinish = endSequenceFinish;
    }
    void RegisterStepHelper(Engine::Ref<CodeBase::StepHelper> stepHelper) override { _stepHelper = stepHelper; }

private:
    // Until its first registration each slot holds a default-made `Ref`, and the getters return it
    // as it is.
    Engine::Ref<Character> _mainCharacter;
    Engine::Ref<Character> _bot;
    Engine::Ref<Engine::CameraBrain> _cameraBrain;
    Engine::Ref<CodeBase::CameraRigSetup> _cameraRigSetup;
    Engine::Ref<CodeBase::CheckpointsRegistry> _checkpointsRegistry;
    Engine::Ref<CodeBase::StepHelper> _stepHelper;
    Engine::Ref<Engine::Object> _endSequenceStairs;
    Engine::Ref<Checkpoint> _endSequenceFinish;
};

}  // namespace CodeBase
