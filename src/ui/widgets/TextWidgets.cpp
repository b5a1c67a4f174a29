/*
 * Fills placeholders in label texts: the level number, and a growing row of full stops. Both
 * components copy the authored text at creation and format from that copy, because the first
 * `SetText` overwrites the placeholder.
 */
#include "ui/widgets/TextWidgets.h"

#include "core/save/PersistentProgressService.h"

namespace CodeBase {

void UILevelUpdater::WhenCreated() {
    _text = Get<Engine::Label>();
    _initialText = _text->Text();
}

void UILevelUpdater::WhenEnabled() {
    ReactiveInt& level = _persistentProgressService->PlayerProgress().CurrentLevelNumber;
    ShowLevel(level.Value());
    if (!_onlyOnStart) level.OnChanged.Add(this, &UILevelUpdater::ShowLevel);
}

void UILevelUpdater::WhenDisabled() {
    _persistentProgressService->PlayerProgress().CurrentLevelNumber.OnChanged.Remove(this, &UILevelUpdater::ShowLevel);
}

void UILevelUpdater::ShowLevel(int level) { _text->SetText(Engine::Format(_initialText, level)); }

void TextDotsAnimation::WhenCreated() {
    _text = Get<Engine::Label>();
    _format = _text->Text();
}

void TextDotsAnimation::Play() {
    _loop.Stop();
    // The authored text holds the placeholder, which should never be seen.
    ShowDots();
    _loop = Loop();
}

Task<> TextDotsAnimation::Loop() {
    while (true) {
        co_await Engine::Seconds(_interval);
        // With `_dotsCount` 3 the count runs 0, 1, 2, 3, 0: the modulus is 4, so no dots is a
        // state too. A `_dotsCount` of 0 stays there.
        _currentDotsCount = (_currentDotsCount + 1) % (_dotsCount + 1);
        ShowDots();
    }
}

void TextDotsAnimation::ShowDots() { _text->SetText(Engine::Format(_format, std::string(_currentDotsCount, '.'))); }

}  // namespace CodeBase
