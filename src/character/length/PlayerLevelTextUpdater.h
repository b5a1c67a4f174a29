#pragma once

#include <string>

#include "common/Basics.h"

namespace Engine {
class WorldText;
}

namespace CodeBase {

class StiltsInfo;

/// A floating label over the player with the stilt level: the longer stilt's part count plus 1.
class PlayerLevelTextUpdater final : public Component {
public:
    static void Describe(Fields<PlayerLevelTextUpdater>& fields) {
        fields("_followTarget", &PlayerLevelTextUpdater::_followTarget)("_followOffset",
                                                                        &PlayerLevelTextUpdater::_followOffset);
    }

    void UpdateText();
    void UpdatePosition();

private:
    void WhenCreated() override;
    void EveryFrame() override { UpdateText(); }
    void AfterFrame() override { UpdatePosition(); }

    Ref<Object> _followTarget;
    Vec3 _followOffset{0};  ///< World units.
    StiltsInfo* _stiltsInfo = nullptr;
    Engine::WorldText* _text = nullptr;
    std::string _initialText;  ///< The label's own text, whose {0} takes the level.
};

}  // namespace CodeBase
