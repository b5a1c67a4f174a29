/*
 * Turns loading stages into a fraction, picks the per-run currency counters, derives the current
 * date from the start date and the engine clock, and keeps the best score up with the current one.
 */
#include "core/progress/RuntimeProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/scene/Clock.h"

namespace CodeBase {

void GameLoadingProgress::SetStage(std::string message) {
    CurrentMessage = std::move(message);
    ++_stagesCounter;
    // With 4 stages the second call gives 0.5 and a fifth is clamped from 1.25 to 1; a count of 0
    // or less gives 1 without dividing.
    Progress01 = _maxStages > 0
                     ? std::clamp(static_cast<float>(_stagesCounter) / static_cast<float>(_maxStages), 0.0f, 1.0f)
                     : 1.0f;
    OnChanged(Progress01);
}

ReactiveInt& PlayerRuntimeProgress::GetCurrencyPerRun(eCurrency currency) {
    if (currency == eCurrency::Diamonds) return DiamondsCollectedPerRun;
    if (currency == eCurrency::Gems) return GemsCollectedPerRun;
    throw Engine::Error("There is no {} is PlayerRuntimeProgress", Engine::NameOf(currency));
}

DateTime PlayerRuntimeProgress::GetCurrentDateTime() const {
    const double ticks = std::round(Engine::Time().RealTime() * static_cast<double>(DateTime::TicksPerSecond));
    return GameStartDateTime.AddTicks(static_cast<std::int64_t>(ticks));
}

void GameScore::Add(float value) { Set(_currentScore + value); }

void GameScore::Subtract(float value) { _currentScore = std::max(_currentScore - value, 0.0f); }

void GameScore::Set(float value) {
    _currentScore = value;
    // Strictly greater, so equalling the best raises no event.
    if (_currentScore > _bestScore) OnBestScoreHandler();
}

void GameScore::OnBestScoreHandler() {
    // Stored before the event, so a subscriber reading `BestScore` sees the new value.
    _bestScore = _currentScore;
    OnBestScore(_bestScore);
}

}  // namespace CodeBase
