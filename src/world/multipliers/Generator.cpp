/*
 * Lays a row of multiplier sections along local z, sharing a fixed total length among them by
 * weight, and fits a backing plate to the row. Generate rebuilds from nothing each time, so it can
 * be called again after the data changes.
 */
#include "world/multipliers/Generator.h"

#include <algorithm>

#include "common/transform/TransformExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "world/multipliers/Multiplier.h"

namespace CodeBase::StepMultipliers {

void Generator::Describe(Fields<Generator>& fields) {
    fields("_sectionsParent", &Generator::_sectionsParent)("_sectionsData", &Generator::_sectionsData)(
        "_spacing", &Generator::_spacing)("_margin", &Generator::_margin)("_offset01", &Generator::_offset01)(
        "_width", &Generator::_width)("_length", &Generator::_length)(
        "_firstSectionTemplate", &Generator::_firstSectionTemplate)("_sectionTemplate", &Generator::_sectionTemplate)(
        "_lastSectionTemplate", &Generator::_lastSectionTemplate)(
        "_singleSectionTemplate", &Generator::_singleSectionTemplate)("_padding", &Generator::_padding)(
        "_paddingSpriteRenderer", &Generator::_paddingSpriteRenderer);
}

const Engine::TemplateRef& Generator::TemplateFor(std::size_t index) const {
    const std::size_t count = _sectionsData.size();
    // Checked first, since a lone section is both first and last. With two sections only the first
    // and last templates are used.
    if (count == 1) return _singleSectionTemplate;
    if (index == 0) return _firstSectionTemplate;
    if (index == count - 1) return _lastSectionTemplate;
    return _sectionTemplate;
}

void Generator::Generate(const std::function<void(Multiplier&)>& onCreated) {
    Object& parent = _sectionsParent ? *_sectionsParent : Self();
    // Empties the whole parent, which is this object itself when no sections parent is set.
    TransformExtensions::ClearChildren(parent);
    const auto count = static_cast<float>(_sectionsData.size());
    float weights = 0;
    for (const SectionInfo& section : _sectionsData) weights += section.LengthWeight;
    // Length 10 with three sections, spacing 0.5 and margin 1 leaves 7; weights 1, 1 and 2 share
    // it as 1.75, 1.75 and 3.5.
    const float free = _length - (count - 1) * _spacing - 2 * _margin;
    float cursor = _margin;
    for (std::size_t i = 0; i < _sectionsData.size(); ++i) {
        // Without weights every section is as long as the others.
        const float length = weights == 0 ? free / count : free * _sectionsData[i].LengthWeight / weights;
        // An offset of 0 starts the row at the origin and 0.5 centres it: in that example the
        // first section then sits at 1 + 0.875 - 5 = -3.125.
        const float center = cursor + length / 2 - _length * _offset01;
        cursor += length + _spacing;
        Object& object = Engine::Instantiate(TemplateFor(i), {.Parent = &parent});
        object.SetLocalPosition(Vec3(0, 0, center));
        Multiplier& section = object.Get<Multiplier>();
        section.Setup(_sectionsData[i]);
        section.SetupSize(_width, length);
        // Called last, so that the receiver gets a section already placed, set up and sized.
        if (onCreated) onCreated(section);
    }
    UpdatePlate();
}

void Generator::Clear() {
    // Without a sections parent nothing is removed.
    if (_sectionsParent) TransformExtensions::ClearChildren(*_sectionsParent);
    UpdatePlate();
}

void Generator::UpdatePlate() {
    if (!_paddingSpriteRenderer) return;
    Engine::SpriteRenderer& plate = *_paddingSpriteRenderer;
    plate.Size = Vec2(_width + _padding.x, _padding.y + _length - 2 * _margin);
    // The middle of the row: for length 10, an offset of 0 gives 5 and 0.5 gives 0.
    plate.Self().SetLocalPosition(Vec3(0, 0, _length * (0.5f - std::clamp(_offset01, 0.0f, 1.0f))));
}

}  // namespace CodeBase::StepMultipliers
