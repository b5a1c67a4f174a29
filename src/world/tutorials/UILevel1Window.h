#pragma once

#include "common/Basics.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {

/// The first levels' lesson window: a hold prompt and a release prompt that the level's tutorial shows and hides.
class UILevel1Window final : public Component {
public:
    static void Describe(Fields<UILevel1Window>& fields) {
        fields("_holdArea", &UILevel1Window::_holdArea)("_releaseArea", &UILevel1Window::_releaseArea);
    }

    UIShowHide& HoldArea() const { return *_holdArea; }
    UIShowHide& ReleaseArea() const { return *_releaseArea; }

private:
    Ref<UIShowHide> _holdArea;
    Ref<UIShowHide> _releaseArea;
};

}  // namespace CodeBase
