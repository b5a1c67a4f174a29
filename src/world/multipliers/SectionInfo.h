#pragma once

#include "common/Basics.h"

namespace CodeBase::StepMultipliers {

/// One section of a step-multiplier strip, as the level lays it out.
struct SectionInfo {
    static void Describe(Fields<SectionInfo>& fields) {
        fields("LengthWeight", &SectionInfo::LengthWeight)("Multiplier", &SectionInfo::Multiplier)(
            "Color", &SectionInfo::Color)("HighlightedColor", &SectionInfo::HighlightedColor);
    }

    /// `HighlightedColor` becomes `Color` at full brightness and 0.4 saturation.
    void CopyColorToHighlighted();

    float LengthWeight = 1;  ///< Its share of the strip's length.
    float Multiplier = 1;
    Engine::Color Color = Engine::Color::White();
    Engine::Color HighlightedColor = Engine::Color::White();
};

}  // namespace CodeBase::StepMultipliers
