#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "common/Currency.h"
#include "core/Missions.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"

namespace Engine {
class LayoutGroup;
}

namespace CodeBase {

class AdvancedButton;
class CurrencyConfig;
class IConfigsService;
class IEffectsPlayer;
class IMissionsService;
class IPersistentProgressService;
class IUIMediator;
class MissionViewFacade;
class MissionsConfig;
class MissionsViewRewardSetter;

/// Builds one view for each mission on offer when the window starts, and puts a new mission's view where a
/// claimed one stood, a second after the claim.
class MissionsWindowGenerator final : public Component {
public:
    static void Describe(Fields<MissionsWindowGenerator>& fields) {
        fields("_viewsParent", &MissionsWindowGenerator::_viewsParent);
    }

    void Construct(IMissionsService& missionsService, IConfigsService& configsService,
                   IPersistentProgressService& persistentProgress);

    MissionViewFacade& CreateMissionView(eMissions id);

private:
    void WhenCreated() override;
    void WhenStarted() override { _build = Build(); }
    void WhenDestroyed() override;
    Task<> Build();
    void Appear(Object& view, float delay);
    void ViewDestroyed(MissionViewFacade& view);
    Task<> Replace(eMissions newMission, Vec3 at);

    Ref<Object> _viewsParent;
    Engine::LayoutGroup* _layout = nullptr;
    IMissionsService* _missionsService = nullptr;
    std::shared_ptr<MissionsConfig> _config;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::vector<Ref<MissionViewFacade>> _createdMissionViews;
    Task<> _build;
};

/// Where the window's rewards fly to.
class MissionsWindowInfo final : public Component {
public:
    static void Describe(Fields<MissionsWindowInfo>& fields) {
        fields("StarIconPosition", &MissionsWindowInfo::StarIconPosition)(
            "GemsIconPosition", &MissionsWindowInfo::GemsIconPosition)("DiamondsIconPosition",
                                                                       &MissionsWindowInfo::DiamondsIconPosition);
    }

    /// An `std::out_of_range` naming "currency" for one other than gems, diamonds and stars.
    Vec3 GetFlyToPoint(eCurrency currency) const;

    Ref<Object> StarIconPosition;
    Ref<Object> GemsIconPosition;
    Ref<Object> DiamondsIconPosition;
};

/// Pays a claimable mission's level when its view is pressed: the rewards fly to their balances, the mission moves
/// to its next level and the view goes.
class MissionViewClaimer final : public Component {
public:
    static void Describe(Fields<MissionViewClaimer>&) {}

    void Construct(IMissionsService& missionsService, IPersistentProgressService& persistentProgress,
                   IUIMediator& uiMediator, IEffectsPlayer& effects, IConfigsService& configsService);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Claim();

    IMissionsService* _missionsService = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IUIMediator* _uiMediator = nullptr;
    IEffectsPlayer* _effects = nullptr;
    const CurrencyConfig* _currencyConfig = nullptr;
    AdvancedButton* _button = nullptr;
    MissionViewFacade* _facade = nullptr;
    MissionsWindowInfo* _info = nullptr;
    MissionsViewRewardSetter* _rewards = nullptr;
};

/// Hears the release of a claim button it sits on, and leaves the claim to `MissionViewClaimer`, which checks the
/// goal again and pays.
class ClaimMissionRewardButtonClickResponse final : public Component {
public:
    static void Describe(Fields<ClaimMissionRewardButtonClickResponse>&) {}

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Clicked() {}

    AdvancedButton* _button = nullptr;
};

/// The stars bar at the top of the window: stars count toward the prize, which unlocks once they reach it.
class MissionsWindowStarsUpdater final : public Component {
public:
    static void Describe(Fields<MissionsWindowStarsUpdater>& fields) {
        using Self = MissionsWindowStarsUpdater;
        fields("_starIcon", &Self::_starIcon)("_bar", &Self::_bar)("_text", &Self::_text)("_rewardGroup",
                                                                                          &Self::_rewardGroup);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService);

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Tweens().Kill(); }
    void StarsChanged(int);
    void Refresh();
    void TryUnlock();

    Ref<Object> _starIcon;
    Ref<AdvancedProgressBar> _bar;
    Ref<Engine::Label> _text;
    Ref<Object> _rewardGroup;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<MissionsConfig> _config;
};

/// Opens the missions window from a menu.
class OpenMissionsWindowButton final : public Component {
public:
    static void Describe(Fields<OpenMissionsWindowButton>&) {}

    void Construct(IUIMediator& uiMediator) { _uiMediator = &uiMediator; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Open();

    AdvancedButton* _button = nullptr;
    IUIMediator* _uiMediator = nullptr;
};

}  // namespace CodeBase
