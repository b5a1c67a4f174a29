#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/input/TextEntry.h"

namespace Engine {

struct PointerEvent;

/// A line of text that the player types into: a click focuses it, a press anywhere else lets it go. While it is
/// focused it has the `TextEntry`, whose typed text, backspace and return reach `Type`, `Erase` and `Submit`.
/// Tags in typed text are shown as typed, never read.
class TextField final : public Component, public IPointerClickHandler, private ITextReceiver {
public:
    static void Describe(Fields<TextField>& fields);

    Ref<Label> Text;
    /// Shown while it is empty and not focused.
    Ref<Label> Placeholder;
    int CharacterLimit = 0;  ///< Characters, not bytes; 0 for none.

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Blur();

    /// Adds text at the end, while focused, up to the limit; line breaks are left out.
    void Type(std::string_view utf8);
    /// Removes the last character.
    void Erase();
    /// Ends the entry, as the return key does.
    void Submit();

    Event<const std::string&> OnChanged;
    Event<const std::string&> OnSubmit;

    void OnPointerClick(const CanvasPointer& pointer) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;
    void Press(const PointerEvent& event);
    void OnTextTyped(std::string_view utf8) override { Type(utf8); }
    void OnTextErased() override { Erase(); }
    void OnTextSubmitted() override { Submit(); }
    void OnTextEntryLost() override;
    void Show();

    std::string _value;
    bool _isFocused = false;
    bool _isCaretShown = false;
};

}  // namespace Engine
