#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

/// One row of the competition window: a racer's portrait, flag and name.
class ParticipantFacade final : public Component {
public:
    static void Describe(Fields<ParticipantFacade>& fields) {
        fields("_icon", &ParticipantFacade::_icon)("_name", &ParticipantFacade::_name)("_flagIcon",
                                                                                       &ParticipantFacade::_flagIcon);
    }

    void SetIcon(std::shared_ptr<const Engine::Texture> icon);
    void SetName(std::string name);
    void SetFlag(std::shared_ptr<const Engine::Texture> flag);

    Engine::CanvasRect& RectTransform() const { return *_rectTransform; }
    /// Canvas units, as the row was made.
    float Height() const { return _height; }

private:
    void WhenCreated() override;

    Ref<Engine::Image> _icon;
    Ref<Engine::Label> _name;
    Ref<Engine::Image> _flagIcon;
    Engine::CanvasRect* _rectTransform = nullptr;
    float _height = 0;
};

}  // namespace CodeBase
