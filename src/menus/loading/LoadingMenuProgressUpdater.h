#pragma once

#include "common/Basics.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"

namespace CodeBase {

class IRuntimeProgressService;

/// Glides the loading bar towards the share of loading done, closing a part of the gap each frame so that it
/// never overshoots, and shows the stage's message in the first text below it.
class LoadingMenuProgressUpdater final : public Component {
public:
    static void Describe(Fields<LoadingMenuProgressUpdater>& fields) {
        fields("_smoothness", &LoadingMenuProgressUpdater::_smoothness);
    }

    void Construct(IRuntimeProgressService& runtimeProgressService) {
        _runtimeProgressService = &runtimeProgressService;
    }

private:
    void WhenCreated() override;
    void EveryFrame() override;

    float _smoothness = 15;  ///< Share of the gap closed a second; a frame longer than its inverse closes it all.
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    Ref<AdvancedProgressBar> _progressBar;
    Ref<Engine::Label> _text;
    float _fill = 0;
};

}  // namespace CodeBase
