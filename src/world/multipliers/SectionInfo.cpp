/*
 * Derives a section's highlight from its base colour: value raised to 1 first, then saturation
 * set.
 */
#include "world/multipliers/SectionInfo.h"

#include "common/rendering/ColorExtensions.h"

namespace CodeBase::StepMultipliers {

void SectionInfo::CopyColorToHighlighted() {
    HighlightedColor = ColorExtensions::SetS(ColorExtensions::SetV(Color, 1), 0.4f);
}

}  // namespace CodeBase::StepMultipliers
