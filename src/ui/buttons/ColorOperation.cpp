/*
 * Works out a tint from two colours by plain arithmetic, without keeping any state.
 */
#include "ui/buttons/ColorOperation.h"

#include "common/rendering/ColorExtensions.h"

namespace CodeBase {

Color ApplyColorOperation(Color initial, Color target, eColorOperation operation) {
    // Worked out ahead of the switch because both Multiply and Desaturate use it.
    const Color product{initial.R * target.R, initial.G * target.G, initial.B * target.B, initial.A * target.A};
    switch (operation) {
        case eColorOperation::Multiply: return product;
        case eColorOperation::Add:
            // Sums are not clamped here: 0.8 and 0.5 give 1.3.
            return {initial.R + target.R, initial.G + target.G, initial.B + target.B, initial.A + target.A};
        case eColorOperation::Desaturate: return ColorExtensions::Desaturate(product, 0);
        default: return target;
    }
}

}  // namespace CodeBase
