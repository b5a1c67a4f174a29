#pragma once

#include "engine/base/Color.h"

namespace CodeBase {

/// A scene object that can be tinted for a while, and flash.
class IHighlightable {
public:
    virtual ~IHighlightable() = default;

    /// A colour that is all zero means the configured highlight colour.
    virtual void Highlight(Engine::Color color) = 0;
    virtual void ResetHighlight() = 0;
    virtual void Blink() = 0;
};

}  // namespace CodeBase
