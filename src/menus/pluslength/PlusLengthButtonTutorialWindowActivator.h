#pragma once

#include <memory>
#include "common/Basics.h"
#include "ui/buttons/AdvancedButton.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase {

class AdvancedButton;
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class RVPlusLengthConfig;

/// On the first level that offers longer stilts, dims the screen around the free plus-length button and points a
/// hand at it until the bonus is taken, there or in the offer's window. It stands aside while its button is hidden
/// and while the length lesson is open, so that one lesson never hides the other's button.
class PlusLengthButtonTutorialWindowActivator final : public Component {
public:
    static void Describe(Fields<PlusLengthButtonTutorialWindowActivator>& fields) {
        fields("_plusLengthButton", &PlusLengthButtonTutorialWindowActivator::_plusLengthButton);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress);

private:
    void WhenCreated() override;
    void WhenStarted() override { static_cast<void>(Run()); }
    void WhenDestroyed() override;

    Task<> Run();
    bool IsDone() const;
    bool CanShow() const;
    void SetShown(bool isShown);
    void Clicked();

    Ref<AdvancedButton> _plusLengthButton;
    std::shared_ptr<RVPlusLengthConfig> _config;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isClicked = false;
    bool _isSubscribed = false;
};

}  // namespace CodeBase
