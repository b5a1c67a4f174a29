#pragma once

#include <memory>

#include "common/Basics.h"

namespace CodeBase {

class IConfigsService;
class ILevelCharacters;
class StepHelperConfig;

/// Keeps the aim line's width and its tips' size readable as the camera pulls back from the player.
class StepHelperSizeUpdater final : public Component {
public:
    static void Describe(Fields<StepHelperSizeUpdater>& fields) {
        fields("_lineRenderer", &StepHelperSizeUpdater::_lineRenderer)(
            "_successTip", &StepHelperSizeUpdater::_successTip)("_failedTip", &StepHelperSizeUpdater::_failedTip);
    }

    void Construct(ILevelCharacters& characters, IConfigsService& configs);

private:
    void EveryFrame() override;

    Ref<Object> _lineRenderer;
    Ref<Object> _successTip;
    Ref<Object> _failedTip;
    ILevelCharacters* _characters = nullptr;
    std::shared_ptr<StepHelperConfig> _config;
};

}  // namespace CodeBase
