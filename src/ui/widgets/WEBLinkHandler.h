#pragma once

#include "common/Basics.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerHandlers.h"

namespace Engine {
class Links;
}

namespace CodeBase {

/// Opens the link of a rich text that is clicked. Only web links are handed on: a link id that is not an http or
/// https address is refused here, with a warning.
class WEBLinkHandler final : public Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Fields<WEBLinkHandler>& fields) { fields("text", &WEBLinkHandler::text); }

    void Construct(Engine::Links& links) { _links = &links; }

    void OnPointerClick(const Engine::CanvasPointer& pointer) override;

private:
    Ref<Engine::Label> text;
    Engine::Links* _links = nullptr;
};

}  // namespace CodeBase
