/*
 * Builds a half-disc gauge from configured sections and translates between arrow position, section
 * index and child index. Sections count up from the start of the gauge, while children stand in
 * the reverse order. Each section's image is filled from the start of the gauge to that section's
 * end, so the fills overlap and the shorter ones must lie over the longer ones for every band to
 * show.
 */
#include "menus/multipliers/UIMultipliersBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Json.h"
#include "engine/canvas/Image.h"
#include "menus/multipliers/MultipliersBarSection.h"

namespace CodeBase {

void UIMultipliersBar::Validate(const Engine::JsonReader& source) const {
    source.Require(!_sectionsData.empty(), "_sectionsData", "needs at least one section");
}

// The argument's type picks the overload: a float is a position on the gauge, an int a child
// index.
const BarSectionStaticData& UIMultipliersBar::GetSectionData(float percent01) const {
    return _sectionsData.at(static_cast<std::size_t>(PercentToSectionIndex(percent01)));
}

const BarSectionStaticData& UIMultipliersBar::GetSectionData(int childIndex) const {
    return _sectionsData.at(static_cast<std::size_t>(ChildIndexToSectionIndex(childIndex)));
}

int UIMultipliersBar::PercentToSectionIndex(float percent01) const {
    const int n = SectionsCount();
    if (n <= 1) return 0;
    // With four sections, 0.5 gives 2, so a border belongs to the section after it. A position of
    // 1 gives 4, which the clamp below brings back to 3.
    const float band = std::floor(std::clamp(percent01, 0.0f, 1.0f) * static_cast<float>(n));
    return std::clamp(static_cast<int>(band), 0, n - 1);
}

int UIMultipliersBar::SectionIndexToChildIndex(int sectionIndex) const {
    // Counts the actual children, where the reverse conversion counts configured sections; the two
    // agree while there is one child per section.
    return static_cast<int>(Self().Children().size()) - 1 - sectionIndex;
}

int UIMultipliersBar::ChildIndexToSectionIndex(int childIndex) const { return SectionsCount() - 1 - childIndex; }

float UIMultipliersBar::SectionIndexToFillPercent(int sectionIndex) const {
    // Four sections end at 0.25, 0.5, 0.75 and 1. The `max` avoids dividing by zero when there are
    // none.
    return static_cast<float>(sectionIndex + 1) / static_cast<float>(std::max(1, SectionsCount()));
}

float UIMultipliersBar::CalculateSectionMiddleFill01(int sectionIndex) const {
    // Section 1 of four runs from 0.25 to 0.5, so its middle is 0.375.
    const float start = sectionIndex > 0 ? SectionIndexToFillPercent(sectionIndex - 1) : 0.0f;
    return (start + SectionIndexToFillPercent(sectionIndex)) / 2;
}

void UIMultipliersBar::WhenCreated() {
    // Children that already exist are kept as they are.
    if (Self().Children().empty()) Generate();
}

void UIMultipliersBar::Generate() {
    // Walks a copy of the list, so that destroying a child cannot disturb the loop.
    for (Object* child : std::vector<Object*>(Self().Children())) child->Destroy();
    for (int i = 0; i < SectionsCount(); ++i) {
        const BarSectionStaticData& data = _sectionsData[static_cast<std::size_t>(i)];
        // Without a template, a section is a bare image stretched over the bar, with no label and
        // no `MultipliersBarSection`.
        if (!_sectionTemplate) {
            Object& section = Self().CreateChild(fmt::format("Section_{}", data.Multiplier));
            Engine::Image& image = section.Add<Engine::Image>();
            image.SetAnchors(Vec2(0), Vec2(1));
            image.SetSizeDelta(Vec2(0));
            SetUpImage(image, i);
            section.SetSiblingIndex(0);
            continue;
        }
        Object& section = Engine::Instantiate(_sectionTemplate, {.Parent = &Self()});
        section.SetLocalScale(Vec3(1));
        // Each new section goes to the front, which gives the reversed order the index conversions
        // rely on.
        section.SetSiblingIndex(0);
        MultipliersBarSection& view = section.Get<MultipliersBarSection>();
        SetUpImage(view.Image(), i);
        view.SetMultiplier(data.Multiplier);
        // The bar must be set first, as `SetPercent` does nothing without one.
        view.Positioner().SetMultiplierBar(*this);
        view.Positioner().SetPercent(CalculateSectionMiddleFill01(i));
    }
}

void UIMultipliersBar::UpdateImagesFill() {
    const std::vector<Object*>& children = Self().Children();
    for (int child = 0; child < static_cast<int>(children.size()); ++child) {
        if (auto* image = children[static_cast<std::size_t>(child)]->Find<Engine::Image>()) {
            image->FillAmount = SectionIndexToFillPercent(ChildIndexToSectionIndex(child));
        }
    }
}

void UIMultipliersBar::SetUpImage(Engine::Image& image, int sectionIndex) {
    image.SetSprite(BaseImage().Sprite());
    image.Kind = Engine::ImageKind::Filled;
    image.Fill = Engine::FillMethod::Radial180;
    image.FillOrigin = 0;
    image.FillClockwise = true;
    image.FillAmount = SectionIndexToFillPercent(sectionIndex);
    image.TakesPresses = false;
    image.SetTint(_sectionsData[static_cast<std::size_t>(sectionIndex)].Color);
}

Engine::Image& UIMultipliersBar::BaseImage() {
    if (!_baseImage) _baseImage = Get<Engine::Image>();
    return *_baseImage;
}

// Found on first use, because placing the labels already asks for it while the bar is being
// created.
Engine::CanvasRect& UIMultipliersBar::RectTransform() {
    if (!_rectTransform) _rectTransform = Get<Engine::CanvasRect>();
    return *_rectTransform;
}

}  // namespace CodeBase
