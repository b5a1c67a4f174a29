#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"

namespace CodeBase {

/// One segment of a segmented bar.
class IProgressBarElement {
public:
    virtual ~IProgressBarElement() = default;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// A segment that shows one colour and sprite when lit and another when not.
class ProgressBarElement final : public Component, public IProgressBarElement {
public:
    using Sprite = std::shared_ptr<const Engine::Texture>;

    static void Describe(Fields<ProgressBarElement>& fields);

    bool IsActive() const override { return _isActive; }
    void Activate() override;
    void Deactivate() override;
    /// An empty sprite is ignored.
    void SetActiveSprite(Sprite sprite);
    void SetInactiveSprite(Sprite sprite);

private:
    Ref<Engine::Image> _image;
    Color _activeColor = Color::White();
    Sprite _activeSprite;
    Color _inactiveColor = Color::White();
    Sprite _inactiveSprite;
    bool _isActive = false;
};

ENGINE_ENUM(ProgressBarFillType, LeftRight = 0, LeftRightInverted = 1, RightLeft = 2);

/// A bar made of segments made from a template, lit from one end.
class ProgressBarElements final : public Component {
public:
    using FillType = ProgressBarFillType;

    static void Describe(Fields<ProgressBarElements>& fields);

    void Setup(int activeCount, int totalCount);
    /// Lights one segment for each sprite and shows the sprite on it.
    void Setup(const std::vector<ProgressBarElement::Sprite>& icons, int totalCount);
    void SetFillType(FillType fillType) { _fillType = fillType; }
    void ClearAllElements();
    /// Adds segments at the end or takes them away from it, last first.
    void Generate(int newCount);

    const std::vector<Ref<ProgressBarElement>>& Elements() const { return _elements; }

private:
    Object& Content();
    bool IsLit(int index, int activeCount);
    void Light(int activeCount);

    Engine::TemplateRef _elementTemplate;
    FillType _fillType = FillType::LeftRight;
    std::vector<Ref<ProgressBarElement>> _elements;
    Ref<Object> _content;
};

/// Keeps its rectangle as wide as another's plus `offset`, checked after every frame.
class UIWidthConstrain final : public Component {
public:
    static void Describe(Fields<UIWidthConstrain>& fields) {
        fields("target", &UIWidthConstrain::target)("offset", &UIWidthConstrain::offset);
    }

    void ForceUpdate();

private:
    void AfterFrame() override;
    void Apply(float width);

    Ref<Engine::CanvasRect> target;
    float offset = 0;
    float cachedWidth = 0;
};

}  // namespace CodeBase
