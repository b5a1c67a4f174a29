/*
 * Two object references, bound to field names in Describe, are handed out as plain pointers
 * through IHUDInfo, so callers can aim at the HUD's icons through the interface alone, without
 * including this component.
 */
#pragma once

#include "common/Basics.h"
#include "ui/windows/IHUDInfo.h"

namespace CodeBase {

/// The HUD's icons that picked-up gems and diamonds fly to.
class HUDInfo final : public Component, public IHUDInfo {
public:
    static void Describe(Fields<HUDInfo>& fields) {
        fields("_gemIconTransform", &HUDInfo::_gemIconTransform)("_gemDiamondIconTransform",
                                                                 &HUDInfo::_gemDiamondIconTransform);
    }

    Object* GemIconTransform() const override { return _gemIconTransform.Get(); }
    Object* GemDiamondIconTransform() const override { return _gemDiamondIconTransform.Get(); }

private:
    Ref<Object> _gemIconTransform;
    Ref<Object> _gemDiamondIconTransform;
};

}  // namespace CodeBase
