/*
 * Builds a segmented bar from a template and lights part of it, and separately lets one rectangle
 * follow another's width. Setup first brings the number of segments to the total and then lights
 * them, and each segment swaps its own tint and sprite. The fill type is read only while lighting,
 * so a new one shows from the next Setup on.
 */
#include "ui/widgets/progress/ProgressBarElements.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace CodeBase {

void ProgressBarElement::Describe(Fields<ProgressBarElement>& fields) {
    fields("_image", &ProgressBarElement::_image)("_activeColor", &ProgressBarElement::_activeColor)(
        "_activeSprite", &ProgressBarElement::_activeSprite)("_inactiveColor", &ProgressBarElement::_inactiveColor)(
        "_inactiveSprite", &ProgressBarElement::_inactiveSprite)("_isActive", &ProgressBarElement::_isActive);
}

void ProgressBarElement::Activate() {
    _isActive = true;
    // A state without a sprite changes only the tint, so the image keeps whichever sprite it
    // showed last.
    if (_activeSprite) _image->SetSprite(_activeSprite);
    _image->SetTint(_activeColor);
}

void ProgressBarElement::Deactivate() {
    _isActive = false;
    if (_inactiveSprite) _image->SetSprite(_inactiveSprite);
    _image->SetTint(_inactiveColor);
}

void ProgressBarElement::SetActiveSprite(Sprite sprite) {
    if (!sprite) return;
    _activeSprite = std::move(sprite);
    // An unlit segment only stores the sprite and shows it at its next Activate.
    if (_isActive) _image->SetSprite(_activeSprite);
}

void ProgressBarElement::SetInactiveSprite(Sprite sprite) {
    if (!sprite) return;
    _inactiveSprite = std::move(sprite);
    if (!_isActive) _image->SetSprite(_inactiveSprite);
}

void ProgressBarElements::Describe(Fields<ProgressBarElements>& fields) {
    fields("_elementTemplate", &ProgressBarElements::_elementTemplate)("_fillType", &ProgressBarElements::_fillType)(
        "_content", &ProgressBarElements::_content);
}

// Looks the segments' parent up once and keeps it: the stored reference, else the first direct
// child whose name contains "content" in any letter case, such as "BarContent", else a new child
// stretched over the whole bar.
Object& ProgressBarElements::Content() {
    if (_content) return *_content;
    for (Object* child : Self().Children()) {
        std::string name = child->Name();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("content") != std::string::npos) return *(_content = child);
    }
    Object& created = Self().CreateChild("Content");
    created.Add<Engine::CanvasRect>([](Engine::CanvasRect& rect) { rect.SetAnchors(Vec2(0), Vec2(1)); });
    _content = created;
    return created;
}

void ProgressBarElements::Setup(int activeCount, int totalCount) {
    Log::Info("ProgressBarElements, Setup, activeCount = {}, totalCount = {}", activeCount, totalCount);
    // While no segment is tracked, whatever lies under the content was not made by Generate and is
    // removed. This has to come first, since clearing destroys every child there, new segments
    // included.
    if (_elements.empty()) ClearAllElements();
    Generate(totalCount);
    Light(activeCount);
}

void ProgressBarElements::Setup(const std::vector<ProgressBarElement::Sprite>& icons, int totalCount) {
    const int activeCount = static_cast<int>(icons.size());
    Setup(activeCount, totalCount);
    // Bounded by both counts: three icons with a total of two reach only the first two segments.
    for (int i = 0; i < std::min(activeCount, static_cast<int>(_elements.size())); ++i) {
        if (_elements[i]->IsActive()) _elements[i]->SetActiveSprite(icons[i]);
    }
}

void ProgressBarElements::ClearAllElements() {
    for (Object* child : Content().Children()) child->Destroy();
    _elements.clear();
}

void ProgressBarElements::Generate(int newCount) {
    newCount = std::max(newCount, 0);
    Object& content = Content();
    while (static_cast<int>(_elements.size()) < newCount) {
        _elements.emplace_back(Engine::Instantiate(_elementTemplate, {.Parent = &content}).Get<ProgressBarElement>());
    }
    while (static_cast<int>(_elements.size()) > newCount) {
        if (_elements.back()) _elements.back()->Self().Destroy();
        _elements.pop_back();
    }
}

// With five live children and an activeCount of 2, LeftRight lights indices 0 and 1,
// LeftRightInverted 2 to 4, and RightLeft 0 to 2.
bool ProgressBarElements::IsLit(int index, int activeCount) {
    switch (_fillType) {
        case FillType::LeftRight: return index < activeCount;
        case FillType::LeftRightInverted: return index >= activeCount;
        case FillType::RightLeft: {
            // Children already on their way out at the end of this frame are not segments any more.
            const auto live = std::ranges::count_if(Content().Children(),
                                                    [](const Object* child) { return !child->IsPendingDestruction(); });
            return index < static_cast<int>(live) - activeCount;
        }
    }
    return false;
}

void ProgressBarElements::Light(int activeCount) {
    for (int i = 0; i < static_cast<int>(_elements.size()); ++i) {
        if (!_elements[i]) continue;
        IsLit(i, activeCount) ? _elements[i]->Activate() : _elements[i]->Deactivate();
    }
}

void UIWidthConstrain::AfterFrame() {
    if (!target) return;
    const float width = target->SizeDelta().x;
    const float scale = std::max(std::abs(width), std::abs(cachedWidth));
    // The tolerance grows with the width, about 0.0002 at 200, so rounding noise causes no resize.
    // The tiny floor keeps it above zero, so that two zero widths count as equal.
    const float tolerance = std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(width - cachedWidth) >= tolerance) Apply(width);
}

// Skips the comparison, so a changed offset takes effect even when the target's width has not
// moved.
void UIWidthConstrain::ForceUpdate() {
    if (target) Apply(target->SizeDelta().x);
}

void UIWidthConstrain::Apply(float width) {
    Get<Engine::CanvasRect>().SetSizeDeltaX(offset + width);
    cachedWidth = width;
}

}  // namespace CodeBase
