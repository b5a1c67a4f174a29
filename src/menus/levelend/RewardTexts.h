#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "common/Currency.h"
#include "engine/canvas/Label.h"
#include "menus/VideoMarkCaption.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace Engine {
class Label;
}

namespace CodeBase {

class AdsConfig;
class AdvancedButtonRV;
class IConfigsService;
class IFinalRewardProvider;
class IPersistentProgressService;

/// The "+amount" texts of a level-end window, kept in step with the amount that would be paid now. A currency
/// that the run did not collect hides its row; the gems always show.
class CompletedMenuEarnedGroupUpdater final : public Component {
public:
    static void Describe(Fields<CompletedMenuEarnedGroupUpdater>& fields) {
        using Self = CompletedMenuEarnedGroupUpdater;
        fields("_pusher", &Self::_pusher)("_anchorPosPushed", &Self::_anchorPosPushed)("_textGems", &Self::_textGems)(
            "_textDiamonds", &Self::_textDiamonds)("_textGold", &Self::_textGold);
    }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;

    Ref<Object> _pusher;  ///< While it is active the group stands at `_anchorPosPushed`.
    Vec3 _anchorPosPushed{0};
    Ref<Engine::Label> _textGems;
    Ref<Engine::Label> _textDiamonds;
    Ref<Engine::Label> _textGold;
    const IFinalRewardProvider* _provider = nullptr;
};

/// The claim button: free below the level from which claims cost a video, with its caption centred and no video
/// mark; otherwise a video claim. Its caption shows the amount the claim would pay now.
class MultipliersButtonUpdater final : public Component {
public:
    static void Describe(Fields<MultipliersButtonUpdater>& fields) {
        fields("_textCurrency", &MultipliersButtonUpdater::_textCurrency)("_rvIcon",
                                                                          &MultipliersButtonUpdater::_rvIcon);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override { UpdateButton(); }
    void EveryFrame() override;
    void UpdateButton();
    void CheckpointChanged(int) { UpdateButton(); }

    eCurrency _textCurrency = eCurrency::Gems;
    Ref<Object> _rvIcon;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<AdsConfig> _adsConfig;
    const IFinalRewardProvider* _provider = nullptr;
    Ref<Engine::Label> _text;
    std::string _textFormat;
    VideoMarkCaption _caption;
    Ref<AdvancedButtonRV> _advancedButtonRV;
};

/// Shows the no-thanks button only where the claim costs a video.
class NoThanksButtonUpdater final : public Component {
public:
    static void Describe(Fields<NoThanksButtonUpdater>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService);

private:
    /// Listens from creation to destruction, since the button hides its own object.
    void WhenCreated() override;
    void WhenStarted() override { UpdateVisibility(); }
    void WhenDestroyed() override;
    void UpdateVisibility();
    void CheckpointChanged(int) { UpdateVisibility(); }

    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<AdsConfig> _adsConfig;
};

}  // namespace CodeBase
