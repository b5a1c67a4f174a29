/*
 * Passes a portrait, a name and a flag on to the row's widgets, skipping a widget that is not
 * assigned, and caches the row's rectangle when the row is created.
 */
#include "menus/competition/ParticipantFacade.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

void ParticipantFacade::WhenCreated() {
    _rectTransform = &Get<Engine::CanvasRect>();
    // Measured this once, so Height() keeps the value even if the row is resized later.
    _height = _rectTransform->Size().y;
}

void ParticipantFacade::SetIcon(std::shared_ptr<const Engine::Texture> icon) {
    if (_icon) _icon->SetSprite(std::move(icon));
}

void ParticipantFacade::SetName(std::string name) {
    if (_name) _name->SetText(std::move(name));
}

void ParticipantFacade::SetFlag(std::shared_ptr<const Engine::Texture> flag) {
    if (_flagIcon) _flagIcon->SetSprite(std::move(flag));
}

}  // namespace CodeBase
