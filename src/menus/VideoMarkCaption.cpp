#include "menus/VideoMarkCaption.h"

#include "engine/canvas/Label.h"

namespace CodeBase {

VideoMarkCaption::VideoMarkCaption(Engine::Label& caption)
    : _caption(&caption), _position(caption.AnchoredPosition()), _size(caption.SizeDelta()) {}

void VideoMarkCaption::Show(bool isFree) {
    if (!_caption) return;
    _caption->Alignment = isFree ? Engine::CanvasAlign::Center : Engine::CanvasAlign::Left;
    // The mark's room is twice the caption's shift from the middle.
    const float inset = isFree ? 2 * _position.x : 0;
    _caption->SetSizeDelta({_size.x + inset, _size.y});
    _caption->SetAnchoredPosition({isFree ? 0 : _position.x, _position.y});
}

}  // namespace CodeBase
