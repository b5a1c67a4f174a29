#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"

namespace Halvoro {

/// Reports a click on a link of its rich text with the link's visible text and its id.
class LinkHandlerForRichText final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static inline Engine::Event<const std::string&, const std::string&> OnClickedOnLinkEvent;

    static void Describe(Engine::Fields<LinkHandlerForRichText>& fields);

    void OnPointerClick(const Engine::CanvasPointer& pointer) override;

    /// What a reader sees of the link `id` in a rich text: its words without tags.
    static std::string VisibleText(std::string_view richText, std::string_view id);

private:
    Engine::Ref<Engine::Label> _text;
};

inline const Engine::StaticReset linkHandlerReset{[] { LinkHandlerForRichText::OnClickedOnLinkEvent.Clear(); }};

}  // namespace Halvoro
