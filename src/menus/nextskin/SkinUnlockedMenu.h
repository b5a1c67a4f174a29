#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace Engine {
class CanvasRect;
class Image;
class Label;
}  // namespace Engine

namespace CodeBase {

class AdvancedButton;
class AdvancedButtonRV;
class IConfigsService;
class IGameStateMachine;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;
class ItemConfig;
class NextSkinProgressUpdaterConfig;
class ShopConfig;
class UIShowHide;

/// Shows the item that the level unlocked: its picture, "NEW" and its kind, its name.
class SkinUnlockedMenuUpdater final : public Component {
public:
    static void Describe(Fields<SkinUnlockedMenuUpdater>& fields) {
        using Self = SkinUnlockedMenuUpdater;
        fields("_skinIcon", &Self::_skinIcon)("_skinSilhouette", &Self::_skinSilhouette)(
            "_headerText", &Self::_headerText)("_nameText", &Self::_nameText);
    }

    void Construct(IConfigsService& configsService);
    void UpdateAllNow(const ItemConfig& item);

private:
    Ref<Engine::Image> _skinIcon;
    Ref<Engine::Image> _skinSilhouette;
    Ref<Engine::Label> _headerText;
    Ref<Engine::Label> _nameText;
    std::shared_ptr<ShopConfig> _shopConfig;
};

/// The window's entrance: header and name slide in from either side, the picture swells, then the get button pops.
class SkinUnlockedMenuAnimations final : public Component {
public:
    static void Describe(Fields<SkinUnlockedMenuAnimations>& fields) {
        using Self = SkinUnlockedMenuAnimations;
        fields("_duration", &Self::_duration)("_header", &Self::_header)("_name", &Self::_name)(
            "_iconGroup", &Self::_iconGroup)("_hightlight", &Self::_hightlight)("_rvButton", &Self::_rvButton);
    }

private:
    void WhenStarted() override;

    float _duration = 0.5f;  ///< Seconds.
    Ref<Engine::CanvasRect> _header;
    Ref<Engine::CanvasRect> _name;
    Ref<Engine::CanvasRect> _iconGroup;
    Ref<Engine::Image> _hightlight;
    Ref<Object> _rvButton;
};

/// Unlocks the item, free or for a video, and moves on to the next level. Every item after the first is also put
/// on. Once it pays, the skip button is switched off, so that the level moves on once.
class GetButtonClickResponse final : public Component {
public:
    static void Describe(Fields<GetButtonClickResponse>&) {}

    void Construct(IGameStateMachine& gameStateMachine, IConfigsService& configsService,
                   IPersistentProgressService& persistentProgress);

    /// Stops it from paying, for a window that is being left another way.
    void SwitchOff();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Unlock();
    Task<> MoveOn();

    Ref<AdvancedButtonRV> _button;
    IGameStateMachine* _gameStateMachine = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<ShopConfig> _shopConfig;
    bool _isDone = false;
};

/// The first item is free: its get button plays no video and shows no video mark.
class GetButtonUpdater final : public Component {
public:
    static void Describe(Fields<GetButtonUpdater>& fields) { fields("_rvIcon", &GetButtonUpdater::_rvIcon); }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService);

private:
    void WhenStarted() override;

    Ref<Object> _rvIcon;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<ShopConfig> _shopConfig;
    std::shared_ptr<NextSkinProgressUpdaterConfig> _config;
};

/// Fades the skip button in after `_delay` seconds for an item that costs a video; a free item has none.
class SkipButtonActivator final : public Component {
public:
    static void Describe(Fields<SkipButtonActivator>& fields) { fields("_delay", &SkipButtonActivator::_delay); }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress);

private:
    void WhenStarted() override { static_cast<void>(ShowLater()); }
    Task<> ShowLater();

    float _delay = 3;  ///< Seconds of game time.
    std::shared_ptr<ShopConfig> _shopConfig;
    std::shared_ptr<NextSkinProgressUpdaterConfig> _config;
    IPersistentProgressService* _persistentProgress = nullptr;
};

/// Leaves the item locked and moves on to the next level; the get button is switched off with it.
class SkipButtonClickResponse final : public Component {
public:
    static void Describe(Fields<SkipButtonClickResponse>&) {}

    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

    void SwitchOff();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Skip();

    Ref<AdvancedButton> _button;
    IGameStateMachine* _gameStateMachine = nullptr;
    bool _isDone = false;
};

/// Opens the skin-unlocked window when the level reached the next item, else moves on.
class SkinUnlockedMenuOpener final : public Component {
public:
    static void Describe(Fields<SkinUnlockedMenuOpener>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IUIMediator& uiMediator, IGameStateMachine& gameStateMachine,
                   IRuntimeProgressService& runtimeProgress);
    void TryOpen();

private:
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<ShopConfig> _shopConfig;
    IUIMediator* _uiMediator = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

}  // namespace CodeBase
