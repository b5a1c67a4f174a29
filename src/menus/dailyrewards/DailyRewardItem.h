#pragma once

#include "common/Basics.h"
#include "core/configs/MetaConfigs.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

class DailyRewardsConfig;
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;

/// Shows one day's reward: its icon, "Day N" and the amount.
class DailyRewardUpdater final : public Component {
public:
    static void Describe(Fields<DailyRewardUpdater>& fields) {
        fields("_dayText", &DailyRewardUpdater::_dayText)("_amountText", &DailyRewardUpdater::_amountText)(
            "_icon", &DailyRewardUpdater::_icon);
    }

    void UpdateVisuals(int dayNumber, const RewardConfig& reward);

private:
    Ref<Engine::Label> _dayText;
    Ref<Engine::Label> _amountText;
    Ref<Engine::Image> _icon;
};

/// One day cell of the daily-rewards row.
class DailyRewardItemFacade final : public Component {
public:
    static void Describe(Fields<DailyRewardItemFacade>&) {}

    void Construct(int indexID, const RewardConfig& rewardConfig);
    int DayNumber() const { return _indexID + 1; }

private:
    void WhenDestroyed() override { Tweens().Kill(); }

    int _indexID = 0;  ///< From 0, in the row.
};

/// Base of the cell's looks that follow the claims: refreshed when it starts and on every claim while enabled.
class DailyRewardItemVisuals : public Component {
public:
    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService);

protected:
    virtual void Refresh() = 0;
    /// The day to claim next.
    int CurrentDay() const;
    int DayNumber() const { return Get<DailyRewardItemFacade>().DayNumber(); }

    IPersistentProgressService* _persistentProgress = nullptr;
    const DailyRewardsConfig* _config = nullptr;

private:
    void WhenStarted() override { Refresh(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Claimed(int) { Refresh(); }
};

/// Marks the days already claimed.
class DailyRewardItemClaimedVisualsUpdater final : public DailyRewardItemVisuals {
public:
    static void Describe(Fields<DailyRewardItemClaimedVisualsUpdater>& fields) {
        fields("_claimedGroup", &DailyRewardItemClaimedVisualsUpdater::_claimedGroup);
    }

private:
    void Refresh() override;

    Ref<Object> _claimedGroup;
};

/// Lights the day to claim next: glowing while its reward waits, else counting down to it.
class DailyRewardItemCurrentDaySelector final : public DailyRewardItemVisuals {
public:
    static void Describe(Fields<DailyRewardItemCurrentDaySelector>& fields) {
        using Self = DailyRewardItemCurrentDaySelector;
        fields("_outline", &Self::_outline)("_glow", &Self::_glow)("_shadow", &Self::_shadow)("_timer", &Self::_timer);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IRuntimeProgressService& runtimeProgress) {
        DailyRewardItemVisuals::Construct(persistentProgress, configsService);
        _runtimeProgress = &runtimeProgress;
    }

private:
    void WhenCreated() override;
    void Refresh() override;
    void Show(bool outline, bool glow, bool shadow, bool timer);
    /// Writes the time left each frame until it runs out; the text then keeps its last value.
    Task<> Countdown(double seconds);

    Ref<Object> _outline;
    Ref<Object> _glow;
    Ref<Object> _shadow;
    Ref<Object> _timer;
    Engine::Label* _timerText = nullptr;
    Task<> _countdown;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

}  // namespace CodeBase
