/*
 * Decides whether the rating window is due after a level and, if so, opens it and reports when it
 * has closed. TryOpen makes the checks and starts the coroutine Open, which waits, opens the
 * window, saves the show count and waits for the closing. A changed _stateEntries tells Open that
 * the game has moved on, and it then drops the caller's callback.
 */
#include "sdk/adapters/RateUsOpener.h"

#include <cstdint>

#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/RemoteConfig.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/IGameStateMachine.h"
#include "engine/base/Log.h"
#include "ui/IUIMediator.h"
#include "ui/windows/UIWindow.h"

namespace Halvoro {

using CodeBase::eRemoteValueID;
using CodeBase::eUIWindows;

RateUsOpener::RateUsOpener(CodeBase::IPersistentProgressService& persistentProgressService,
                           CodeBase::IConfigsService& configsService, CodeBase::IUIMediator& uiMediator,
                           CodeBase::IGameStateMachine& gameStateMachine)
    : _persistentProgressService(persistentProgressService),
      _configsService(configsService),
      _uiMediator(uiMediator),
      _gameStateMachine(gameStateMachine) {
    _gameStateMachine.OnEnter.Add(this, &RateUsOpener::StateEntered);
}

RateUsOpener::~RateUsOpener() { _gameStateMachine.OnEnter.Remove(this, &RateUsOpener::StateEntered); }

// With first 4 and every 3, levels 4, 7 and 10 are due, since (10 - 4) % 3 is 0, while 11 leaves 1
// and is not. An every of 0 means once, at first, and has to be handled before the remainder,
// which is undefined for 0. -1 means each level from first on.
bool RateUsOpener::IsLevelDue(int level, int first, int every) {
    if (level < first) return false;
    if (every == 0) return level == first;
    if (every == -1) return true;
    return (level - first) % every == 0;
}

// True means only that opening has begun; the window may still fail to come. On false onFinished
// is never called, so the caller has to go on by itself.
bool RateUsOpener::TryOpen(std::function<void()> onFinished) {
    const std::shared_ptr<CodeBase::RateUsConfig> config = _configsService.GetConfig<CodeBase::RateUsConfig>();
    const CodeBase::AnalyticsData& analytics = _persistentProgressService.Analytics();
    if (!config || !config->Use || analytics.RateUsSubmited) return false;
    const auto& remote = *_configsService.GetConfig<CodeBase::RemoteConfig>();
    // The remote values are 64 bits wide; the rule works in 32, as the levels do.
    const auto first =
        static_cast<std::int32_t>(remote.GetRemoteValue(eRemoteValueID::RateUsScreenPopFirstAfterLevelX).LongValue());
    const auto every =
        static_cast<std::int32_t>(remote.GetRemoteValue(eRemoteValueID::RateUsScreenPopEveryYLevels).LongValue());
    if (!IsLevelDue(_persistentProgressService.PlayerProgress().CurrentLevelNumber.Value(), first, every)) return false;
    if (analytics.RateUsShowCount.Value() > config->MaxPopupShows) return false;
    // The task is dropped on purpose, as nobody awaits it. The current _stateEntries goes in by
    // value, as a snapshot to compare with later.
    static_cast<void>(Open(std::move(onFinished), _stateEntries));
    return true;
}

Engine::Task<> RateUsOpener::Open(std::function<void()> onFinished, long stateEntry) {
    const float delay = _configsService.GetConfig<CodeBase::RateUsConfig>()->Delay;
    if (delay > 0) co_await Engine::UnscaledSeconds(delay);
    // The game entered another state during the delay, so neither the window nor onFinished
    // follows.
    if (_stateEntries != stateEntry) co_return;
    Engine::Ref<CodeBase::UIWindow> window;
    try {
        window = co_await _uiMediator.OpenWindowAsync(eUIWindows::RateUs, true, false);
    } catch (const std::exception& error) {
        Engine::Log::Error("The rating window did not open: {}", error.what());
    }
    // The caller waits for this to go on, so a window that never came must not hold it up.
    if (!window) {
        if (onFinished) onFinished();
        co_return;
    }
    CodeBase::AnalyticsData& analytics = _persistentProgressService.Analytics();
    // Counted only once the window has opened, and saved before the wait, so closing the game with
    // the window up does not lose the count.
    analytics.RateUsShowCount.SetValue(analytics.RateUsShowCount.Value() + 1);
    _persistentProgressService.SaveAnalytics();
    co_await Engine::Until([this] { return !_uiMediator.IsOpen(eUIWindows::RateUs); });
    if (_stateEntries == stateEntry && onFinished) onFinished();
}

}  // namespace Halvoro
