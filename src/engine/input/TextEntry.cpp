/*
 * Passes typed text and keys to the current receiver, and drops them when there is none.
 */
#include "engine/input/TextEntry.h"

#include <utility>

namespace Engine {

void TextEntry::Begin(ITextReceiver& receiver) {
    if (_receiver == &receiver) return;
    // Replaced before the old receiver is told, so that its calling End in answer does not take
    // the keyboard from the new one.
    ITextReceiver* previous = std::exchange(_receiver, &receiver);
    if (previous) {
        previous->OnTextEntryLost();
    } else {
        OnActiveChanged(true);
    }
}

void TextEntry::End(ITextReceiver& receiver) {
    if (_receiver != &receiver) return;
    _receiver = nullptr;
    OnActiveChanged(false);
}

void TextEntry::Type(std::string_view utf8) {
    if (_receiver && !utf8.empty()) _receiver->OnTextTyped(utf8);
}

void TextEntry::Erase() {
    if (_receiver) _receiver->OnTextErased();
}

void TextEntry::Submit() {
    if (_receiver) _receiver->OnTextSubmitted();
}

}  // namespace Engine
