/*
 * Shows one currency's count for the run, driven by the OnChanged event of that currency's
 * reactive value instead of by polling. The label's text is captured at creation, before the first
 * count overwrites it, and the start and the event both go through Show.
 */
#include "menus/hud/UICurrencyPerRunUpdater.h"

#include "core/progress/RuntimeProgress.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

void UICurrencyPerRunUpdater::Validate(const Engine::JsonReader& source) const {
    source.Require(_currency == eCurrency::Gems || _currency == eCurrency::Diamonds, "_currency",
                   "must be Gems or Diamonds: a run collects no other");
}

void UICurrencyPerRunUpdater::WhenCreated() {
    _text = GetInChildren<Engine::Label>();
    _uiShowHide = &Get<UIShowHide>();
    _initialText = _text->Text();
}

// Shows the count as it stands at start, without waiting for a change.
void UICurrencyPerRunUpdater::WhenStarted() {
    Show(_runtimeProgressService->PlayerProgress().GetCurrencyPerRun(_currency).Value());
}

void UICurrencyPerRunUpdater::WhenEnabled() {
    _runtimeProgressService->PlayerProgress().GetCurrencyPerRun(_currency).OnChanged.Add(
        this, &UICurrencyPerRunUpdater::Show);
}

void UICurrencyPerRunUpdater::WhenDisabled() {
    _runtimeProgressService->PlayerProgress().GetCurrencyPerRun(_currency).OnChanged.Remove(
        this, &UICurrencyPerRunUpdater::Show);
}

void UICurrencyPerRunUpdater::Show(int count) {
    // The captured text stays the template, so each count replaces the last: "x{0}" gives "x3",
    // then "x4".
    _text->SetText(Engine::Format(_initialText, count));
    if (count > 0) {
        _uiShowHide->Show(false);
    } else {
        _uiShowHide->Hide(false);
    }
}

}  // namespace CodeBase
