/*
 * Finds the link under the pointer in the label's text and opens it; a click that hits no link
 * gives an empty string and is ignored.
 */
#include "ui/widgets/WEBLinkHandler.h"

#include "engine/platform/Links.h"

namespace CodeBase {

void WEBLinkHandler::OnPointerClick(const Engine::CanvasPointer& pointer) {
    const std::string link = text->LinkAt(pointer.Position);
    if (link.empty()) return;
    if (!Engine::Links::IsAllowed(link)) {
        Log::Warning("{}: the link \"{}\" is not a web address, so it stays closed", Self().Path(), link);
        return;
    }
    _links->Open(link);
}

}  // namespace CodeBase
