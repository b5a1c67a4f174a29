#pragma once

#include <cstddef>

#include "common/Basics.h"

namespace CodeBase {

/// A set of alternative number pickups: when one of its pickups goes, the whole set goes with it.
class MultiplePickupNumbers final : public Component {
public:
    static void Describe(Fields<MultiplePickupNumbers>&) {}

private:
    void WhenCreated() override { _childCount = Self().Children().size(); }
    /// Late in the frame, so that a pickup taken in this frame's contacts takes its group in the same frame.
    void AfterFrame() override;

    std::size_t _childCount = 0;
};

}  // namespace CodeBase
