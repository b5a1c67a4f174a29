#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class CanvasRect;
}  // namespace Engine

namespace CodeBase {
class IAdsService;
class IPersistentProgressService;
class IUIMediator;
}  // namespace CodeBase

namespace Halvoro {

/// Opens the strip that keeps the game's screens clear of the banner while the banner shows, and closes it when the
/// banner goes. It hears only the changes made while it is enabled.
class NoADSBannerPaddingActivator final : public Engine::Component {
public:
    void Construct(CodeBase::IAdsService& adsService, CodeBase::IUIMediator& uiMediator) {
        _adsService = &adsService;
        _uiMediator = &uiMediator;
    }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnBannerVisibilityChanged(bool);

    CodeBase::IAdsService* _adsService = nullptr;
    CodeBase::IUIMediator* _uiMediator = nullptr;
};

/// Makes the strip as tall as the banner and the safe area's bottom inset, in its canvas's units.
class NoADSBannerPaddingSizeUpdater final : public Engine::Component {
public:
    void Construct(CodeBase::IAdsService& adsService) { _adsService = &adsService; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override { UpdateSize(); }
    void WhenDestroyed() override;
    void OnBannerVisibilityChanged(bool) { UpdateSize(); }
    void UpdateSize();

    Engine::Ref<Engine::CanvasRect> _rectTransform;
    CodeBase::IAdsService* _adsService = nullptr;
    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Halvoro
