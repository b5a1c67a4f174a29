#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "common/Currency.h"
#include "core/Missions.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"

namespace CodeBase {

class AdvancedButton;
class AttractAttentionAnimationBase;
class IMissionsService;
class IPersistentProgressService;
class RuntimeMission;

/// The root of one mission's view: which kind it shows.
class MissionViewFacade final : public Component {
public:
    static void Describe(Fields<MissionViewFacade>&) {}

    /// Sets the kind and tells the view's parts.
    void Construct(eMissions id);
    eMissions ID() const { return _id; }
    /// Set by the claim just before it destroys the view, so that only a claimed mission is replaced.
    void MarkClaimed() { _isClaimed = true; }
    bool IsClaimed() const { return _isClaimed; }

    Event<> OnConstructed;
    Event<MissionViewFacade&> OnDestroyed;

private:
    void WhenDestroyed() override { OnDestroyed(*this); }

    eMissions _id = eMissions::None;
    bool _isClaimed = false;
};

/// The amounts that a mission's level pays, one group for each currency.
class MissionsViewRewardSetter final : public Component {
public:
    static void Describe(Fields<MissionsViewRewardSetter>& fields);

    void Setup(const std::vector<CurrencyRewardPair>& rewards);
    void UpdateReward(eCurrency currency, int value);
    /// An `std::out_of_range` naming "currency" for one other than gold, gems, diamonds and stars.
    Vec3 GetIconPosition(eCurrency currency) const;
    Engine::Label& GetTextByCurrency(eCurrency currency) const;

private:
    struct Slot {
        const Ref<Engine::Label>& Text;  ///< Sits in a group of its own, shown while the amount is above 0.
        const Ref<Object>& Icon;
    };

    void WhenCreated() override;
    Slot SlotOf(eCurrency currency) const;

    Ref<Engine::Label> _goldText;
    Ref<Object> _goldIcon;
    Ref<Engine::Label> _gemsText;
    Ref<Object> _gemsIcon;
    Ref<Engine::Label> _diamondsText;
    Ref<Object> _diamondsIcon;
    Ref<Engine::Label> _starsText;
    Ref<Object> _starsIcon;
};

/// Base of the two parts of a view that follow its mission from the moment the view is told its kind.
class MissionViewPart : public Component {
public:
    void Construct(IMissionsService& missionsService) { _missionsService = &missionsService; }

protected:
    virtual void Refresh() = 0;
    virtual void Follow() {}
    virtual void Unfollow() {}
    MissionViewFacade& Facade() const { return Get<MissionViewFacade>(); }

    IMissionsService* _missionsService = nullptr;
    std::shared_ptr<RuntimeMission> _mission;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Constructed();
    void ProgressChanged(float) { Refresh(); }
    void Release();
};

/// Shows the progress, or, once the goal is reached, turns the whole view into its claim button.
class MissionViewStatesSwitcher final : public MissionViewPart {
public:
    static void Describe(Fields<MissionViewStatesSwitcher>& fields) {
        fields("_progressGroup", &MissionViewStatesSwitcher::_progressGroup)(
            "_claimGroup", &MissionViewStatesSwitcher::_claimGroup)("_claimHighlight",
                                                                    &MissionViewStatesSwitcher::_claimHighlight);
    }

private:
    void WhenCreated() override;
    void Refresh() override;

    Ref<Object> _progressGroup;
    Ref<Object> _claimGroup;
    Ref<Object> _claimHighlight;
    AdvancedButton* _button = nullptr;
    AttractAttentionAnimationBase* _attention = nullptr;
};

/// The description with the level's goal, the level's rewards, and the bar over the level's span.
class MissionViewUpdater final : public MissionViewPart {
public:
    static void Describe(Fields<MissionViewUpdater>& fields) {
        fields("_description", &MissionViewUpdater::_description)("_progressText", &MissionViewUpdater::_progressText)(
            "_progressBar", &MissionViewUpdater::_progressBar)("_rewardSetter", &MissionViewUpdater::_rewardSetter);
    }

    void Construct(IMissionsService& missionsService, IPersistentProgressService& persistentProgress) {
        MissionViewPart::Construct(missionsService);
        _persistentProgress = &persistentProgress;
    }

private:
    void Refresh() override;
    void Follow() override;
    void Unfollow() override;
    void LevelChanged(int) { Refresh(); }

    Ref<Engine::Label> _description;
    Ref<Engine::Label> _progressText;
    Ref<AdvancedProgressBar> _progressBar;
    Ref<MissionsViewRewardSetter> _rewardSetter;
    IPersistentProgressService* _persistentProgress = nullptr;
    eMissions _followed = eMissions::None;
};

}  // namespace CodeBase
