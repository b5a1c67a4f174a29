#pragma once

#include <functional>
#include <vector>

#include "common/Basics.h"
#include "engine/scene/Template.h"
#include "world/multipliers/SectionInfo.h"

namespace Engine {
class SpriteRenderer;
}

namespace CodeBase::StepMultipliers {

class Multiplier;

/// Lays a strip's sections out along its local z, each as long as its share of the length, on a plate that
/// reaches `_padding` beyond them.
class Generator final : public Component {
public:
    static void Describe(Fields<Generator>& fields);

    /// `onCreated`, if any, hears each new section in order.
    void Generate(const std::function<void(Multiplier&)>& onCreated = {});
    /// Destroys the sections at the end of the frame, and fits the plate to what is left.
    void Clear();

private:
    const Engine::TemplateRef& TemplateFor(std::size_t index) const;
    void UpdatePlate();

    Ref<Object> _sectionsParent;
    std::vector<SectionInfo> _sectionsData;
    float _spacing = 0;   ///< World units between neighbours.
    float _margin = 0;    ///< Free length at each end.
    float _offset01 = 0;  ///< Where the origin lies along the strip: 0 its start, 1 its end.
    float _width = 1;
    float _length = 1;
    Engine::TemplateRef _firstSectionTemplate;
    Engine::TemplateRef _sectionTemplate;
    Engine::TemplateRef _lastSectionTemplate;
    Engine::TemplateRef _singleSectionTemplate;
    Vec2 _padding{0};  ///< Across and along.
    Ref<Engine::SpriteRenderer> _paddingSpriteRenderer;
};

}  // namespace CodeBase::StepMultipliers
