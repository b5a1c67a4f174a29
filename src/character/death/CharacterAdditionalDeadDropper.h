#pragma once

#include "common/Basics.h"

namespace CodeBase {

class Character;
class CharacterBodyTargetMover;
class IStiltsTargetsCoreMovement;
class StiltsTargetsMover;

/// A death rule of its own: feet pulled a full step apart while the body sank below one of them kill the character,
/// in any state and also between steps.
class CharacterAdditionalDeadDropper final : public Component {
private:
    void WhenCreated() override;
    void EveryFrame() override;

    Character* _character = nullptr;
    IStiltsTargetsCoreMovement* _stiltsTargetsCoreMovement = nullptr;
    CharacterBodyTargetMover* _bodyTargetMover = nullptr;
    StiltsTargetsMover* _stiltsTargetsMover = nullptr;
};

}  // namespace CodeBase
