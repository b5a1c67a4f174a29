#pragma once

#include <string>

#include "core/IDestroyable.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Image;
class Label;
class WorldText;
}  // namespace Engine

namespace CodeBase {

class IUIMediator;

/// A short text or icon at a point of the level that pops in scale, rises and fades out, on game time. The service
/// adds one to a template that has none.
class PopupMessage final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PopupMessage>&) {}

    /// Shows `value` through the preset's format, when there is a value, on every text it carries; remembers
    /// where it stands, and turns a world popup to the camera when the preset says so.
    void Setup(IUIMediator& uiMediator, const PopupMessageConfig& config, const std::string& value);
    void Play();
    /// Its animation stops at once; the object goes at the end of the frame.
    void Destroy();
    float Duration() const { return _config.Duration; }

    Engine::Event<PopupMessage&> OnDestroyed;

private:
    void WhenDestroyed() override;

    void FollowLevelPoint(Engine::Vec3 levelPoint);
    void FadeOut(Engine::Tween& sequence) const;

    IUIMediator* _uiMediator = nullptr;
    PopupMessageConfig _config;
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::WorldText> _text3D;
    Engine::Ref<Engine::Label> _textUI;
    Engine::Ref<Engine::Image> _image;
    Engine::Vec3 _startPosition{0};
    Engine::Vec3 _startScale{1};
    Engine::Quat _startRotation{1, 0, 0, 0};
};

}  // namespace CodeBase
