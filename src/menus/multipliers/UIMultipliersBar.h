#pragma once

#include <vector>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"

namespace Engine {
class CanvasRect;
class Image;
}  // namespace Engine

namespace CodeBase {

/// One section of the gauge. Equal colours in both fields make a section that does not light up.
struct BarSectionStaticData {
    static void Describe(Fields<BarSectionStaticData>& fields) {
        fields("Multiplier", &BarSectionStaticData::Multiplier)("Color", &BarSectionStaticData::Color)(
            "HighlightedColor", &BarSectionStaticData::HighlightedColor);
    }

    void CopyColorToHighlighted() { HighlightedColor = Color; }

    float Multiplier = 1;
    Engine::Color Color;
    Engine::Color HighlightedColor;
};

/// The half-disc gauge of reward multipliers. Sections split it into equal bands, section 0 at the left end;
/// each is a radial fill of the bar's sprite from the left end to the end of its band, so the section objects are
/// children in reverse order, the fullest first and drawn underneath. Bands are equal so that the band drawn under
/// the arrow is always the one it pays.
class UIMultipliersBar final : public Component {
public:
    static void Describe(Fields<UIMultipliersBar>& fields) {
        fields("_sectionTemplate", &UIMultipliersBar::_sectionTemplate)(
            "_sectionsData", &UIMultipliersBar::_sectionsData)("_debugPercent01", &UIMultipliersBar::_debugPercent01);
    }
    void Validate(const Engine::JsonReader& source) const;

    int SectionsCount() const { return static_cast<int>(_sectionsData.size()); }
    /// Of the section under a position 0..1 of the bar.
    const BarSectionStaticData& GetSectionData(float percent01) const;
    /// Of the section object at a child index.
    const BarSectionStaticData& GetSectionData(int childIndex) const;
    int PercentToSectionIndex(float percent01) const;
    int SectionIndexToChildIndex(int sectionIndex) const;
    int ChildIndexToSectionIndex(int childIndex) const;
    /// Where section i's band ends, 0..1.
    float SectionIndexToFillPercent(int sectionIndex) const;
    /// The middle of section i's band, where its label stands.
    float CalculateSectionMiddleFill01(int sectionIndex) const;

    /// Builds the sections afresh from the data, replacing every child.
    void Generate();
    void UpdateImagesFill();

    Engine::Image& BaseImage();
    Engine::CanvasRect& RectTransform();

private:
    /// Windows are data: a bar written without section objects builds them when it is made.
    void WhenCreated() override;
    void SetUpImage(Engine::Image& image, int sectionIndex);

    Engine::TemplateRef _sectionTemplate;
    std::vector<BarSectionStaticData> _sectionsData;
    float _debugPercent01 = 0;  ///< Read out while authoring.
    Ref<Engine::Image> _baseImage;
    Ref<Engine::CanvasRect> _rectTransform;
};

}  // namespace CodeBase
