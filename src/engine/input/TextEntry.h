#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/System.h"

namespace Engine {

/// What takes typed text: told of each piece typed, of a backspace and of the return key, and of losing the
/// keyboard to another taker.
class ITextReceiver {
public:
    virtual void OnTextTyped(std::string_view utf8) = 0;
    virtual void OnTextErased() = 0;
    virtual void OnTextSubmitted() = 0;
    virtual void OnTextEntryLost() = 0;

protected:
    ~ITextReceiver() = default;
};

/// Typed text for one receiver at a time, such as the focused text field. While one has it, the platform sends
/// what is typed (and shows its on-screen keyboard where there is one); keys still reach the actions as well.
class TextEntry final : public System {
public:
    /// Gives the keyboard to `receiver`; the one that had it is told it lost it.
    void Begin(ITextReceiver& receiver);
    /// Takes the keyboard back, if `receiver` still has it.
    void End(ITextReceiver& receiver);
    bool IsActive() const { return _receiver != nullptr; }
    bool IsReceiving(const ITextReceiver& receiver) const { return _receiver == &receiver; }

    /// From the platform: text typed, in UTF-8, a backspace and the return key. Nothing happens while inactive.
    void Type(std::string_view utf8);
    void Erase();
    void Submit();

    /// Raised when entry starts (true) or stops (false), for the platform to turn its text events on or off.
    Event<bool> OnActiveChanged;

private:
    ITextReceiver* _receiver = nullptr;
};

}  // namespace Engine
