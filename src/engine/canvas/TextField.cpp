/*
 * Keeps a typed value as UTF-8 and mirrors it into a label. Focus takes the `TextEntry`, which
 * then sends typing, erasing and submitting here; each edit is made on a copy and goes through
 * `SetValue`, so a change is shown and then announced in one place. `EveryFrame` redraws when the
 * caret must turn on or off.
 */
#include "engine/canvas/TextField.h"

#include <cmath>

#include "engine/canvas/CanvasPointers.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Counts the bytes that begin a character: "é" is 0xC3 0xA9, and the second byte is a
// continuation, so it counts as 1.
std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) count += IsContinuation(byte) ? 0 : 1;
    return count;
}

}  // namespace

void TextField::Describe(Fields<TextField>& fields) {
    fields("Text", &TextField::Text)("Placeholder", &TextField::Placeholder)("CharacterLimit",
                                                                             &TextField::CharacterLimit);
}

void TextField::WhenEnabled() {
    World::Current().Services().Resolve<Pointers>().OnEvent.Add(this, &TextField::Press);
    Show();
}

void TextField::WhenDisabled() {
    World::Current().Services().Resolve<Pointers>().OnEvent.Remove(this, &TextField::Press);
    World::Current().Services().Resolve<TextEntry>().End(*this);
    _isFocused = false;
}

void TextField::SetValue(std::string value) {
    // An equal value ends here without an event, so typing that adds nothing stays silent.
    if (value == _value) return;
    _value = std::move(value);
    Show();
    OnChanged(_value);
}

void TextField::Focus() {
    if (!IsActiveAndEnabled()) return;
    _isFocused = true;
    World::Current().Services().Resolve<TextEntry>().Begin(*this);
    Show();
}

void TextField::Blur() {
    World::Current().Services().Resolve<TextEntry>().End(*this);
    OnTextEntryLost();
}

void TextField::OnTextEntryLost() {
    _isFocused = false;
    Show();
}

void TextField::Type(std::string_view utf8) {
    if (!_isFocused) return;
    std::string value = _value;
    std::size_t count = CountCharacters(value);
    // Goes by whole characters, so that the limit falls between two of them. With a limit of 3 and
    // "ab" held, typing "cd" adds "c" and stops.
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t end = at + 1;
        while (end < utf8.size() && IsContinuation(utf8[end])) ++end;
        const std::string_view character = utf8.substr(at, end - at);
        at = end;
        if (character == "\n" || character == "\r") continue;
        if (CharacterLimit > 0 && count >= static_cast<std::size_t>(CharacterLimit)) break;
        value += character;
        ++count;
    }
    SetValue(std::move(value));
}

void TextField::Erase() {
    if (!_isFocused || _value.empty()) return;
    std::string value = _value;
    while (!value.empty() && IsContinuation(value.back())) value.pop_back();
    // The loop took the continuation bytes; this takes the byte that begins the character.
    if (!value.empty()) value.pop_back();
    SetValue(std::move(value));
}

void TextField::Submit() {
    if (!_isFocused) return;
    // Blurred first, so that a listener of `OnSubmit` finds the entry ended and may focus the
    // field again.
    Blur();
    OnSubmit(_value);
}

void TextField::OnPointerClick(const CanvasPointer&) { Focus(); }

void TextField::Press(const PointerEvent& event) {
    if (event.Phase != PointerPhase::Down || !_isFocused) return;
    const std::vector<CanvasHit> hits = RaycastCanvases(event.Position);
    // The first hit decides: this object or one below it keeps the focus, anything else or nothing
    // ends it.
    if (hits.empty() || !hits.front().Graphic->Self().IsAtOrBelow(Self())) Blur();
}

void TextField::EveryFrame() {
    // The caret blinks twice a second, also while the game is paused.
    const bool caret = _isFocused && std::fmod(Time().UnscaledTime(), 1.0f) < 0.5f;
    if (caret != _isCaretShown) Show();
}

void TextField::Show() {
    _isCaretShown = _isFocused && std::fmod(Time().UnscaledTime(), 1.0f) < 0.5f;
    if (Label* text = Text.Get()) {
        text->IsRich = false;
        // The caret goes into the label, not into `_value`, so listeners and the limit don't see
        // it.
        text->SetText(_value + (_isCaretShown ? "|" : ""));
    }
    if (Label* placeholder = Placeholder.Get()) placeholder->Self().SetActive(_value.empty() && !_isFocused);
}

}  // namespace Engine
