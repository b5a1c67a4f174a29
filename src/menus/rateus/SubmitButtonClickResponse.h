#pragma once

#include <memory>

#include "common/Basics.h"

namespace Engine {
class Links;
}

namespace CodeBase {

class AdvancedButton;
class IConfigsService;
class IPersistentProgressService;
class RateUsConfig;
class StagesSwitcher;
class StarsUpdater;
class UIWindow;

/// Sends the rating: four or five stars go to the store page, fewer are thanked; either way the player is not
/// asked again. It can be pressed once a star is given, and only once.
class SubmitButtonClickResponse final : public Component {
public:
    static void Describe(Fields<SubmitButtonClickResponse>&) {}

    void Construct(IPersistentProgressService& persistentProgressService, IConfigsService& configsService,
                   Engine::Links& links);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;
    void Submit();
    void CloseWindow();

    IPersistentProgressService* _persistentProgressService = nullptr;
    std::shared_ptr<RateUsConfig> _rateUsConfig;
    Engine::Links* _links = nullptr;
    Ref<StarsUpdater> _starsUpdater;
    Ref<StagesSwitcher> _stagesSwitcher;
    Ref<AdvancedButton> _button;
    Ref<UIWindow> _window;
    bool _isSubmitted = false;
};

}  // namespace CodeBase
