/*
 * Turns a click on a rich-text label into a global event. The label resolves the click position to
 * a link id, and `VisibleText` then searches the label's markup for that link's words. A click
 * without a label or beside a link raises nothing.
 */
#include "sdk/cmp/views/LinkHandlerForRichText.h"

#include "engine/assets/Fields.h"

namespace Halvoro {

void LinkHandlerForRichText::Describe(Engine::Fields<LinkHandlerForRichText>& fields) {
    fields("text", &LinkHandlerForRichText::_text);
}

void LinkHandlerForRichText::OnPointerClick(const Engine::CanvasPointer& pointer) {
    if (!_text) return;
    const std::string id = _text->LinkAt(pointer.Position);
    if (id.empty()) return;
    OnClickedOnLinkEvent(VisibleText(_text->Text(), id), id);
}

std::string LinkHandlerForRichText::VisibleText(std::string_view richText, std::string_view id) {
    const std::string opening = "<link=" + std::string(id) + ">";
    // The first link with this id wins, and an id that is not found gives an empty text.
    const std::size_t start = richText.find(opening);
    if (start == std::string_view::npos) return {};
    const std::size_t end = richText.find("</link>", start);
    const std::string_view inside = richText.substr(start + opening.size(), end - start - opening.size());
    std::string visible;
    bool isInTag = false;
    for (const char c : inside) {
        // The opening bracket is noted before the test and the closing one after it, so neither
        // gets into the result.
        if (c == '<') isInTag = true;
        if (!isInTag) visible += c;
        if (c == '>') isInTag = false;
    }
    return visible;
}

}  // namespace Halvoro
