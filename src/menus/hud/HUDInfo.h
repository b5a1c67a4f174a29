#pragma once

#include "common/Basics.h"

namespace CodeBase {

/// The HUD's icons that picked-up gems and diamonds fly to.
class HUDInfo final : public Component {
public:
    static void Describe(Fields<HUDInfo>& fields) {
        fields("_gemIconTransform", &HUDInfo::_gemIconTransform)("_gemDiamondIconTransform",
                                                                 &HUDInfo::_gemDiamondIconTransform);
    }

    Object* GemIconTransform() const { return _gemIconTransform.Get(); }
    Object* GemDiamondIconTransform() const { return _gemDiamondIconTransform.Get(); }

private:
    Ref<Object> _gemIconTransform;
    Ref<Object> _gemDiamondIconTransform;
};

}  // namespace CodeBase
