/*
 * Animates a popup as one tween sequence: a pop in scale, then a rise with a fade. Setup has to
 * run before Play, and after the object is placed, because it records the position the rise starts
 * from along with the texts, image and camera. A popup that follows the level keeps its positions
 * in level space and is projected to the UI on each tween update; the others move directly.
 * However the object ends, WhenDestroyed tells the listeners.
 */
#include "ui/popups/PopupMessage.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweener.h"
#include "ui/IUIMediator.h"

namespace CodeBase {

using Engine::Vec3;

void PopupMessage::Setup(IUIMediator& uiMediator, const PopupMessageConfig& config, const std::string& value) {
    _uiMediator = &uiMediator;
    _mainCamera = Engine::Camera::Main();
    _text3D = Self().FindInChildren<Engine::WorldText>();
    _textUI = Self().FindInChildren<Engine::Label>();
    _image = Self().FindInChildren<Engine::Image>();
    _config = config;

    // An empty value leaves the template's own text in place.
    if (!value.empty()) {
        const std::string text = _config.TextFormat.empty() ? value : Engine::Format(_config.TextFormat, value);
        if (_text3D) _text3D->SetText(text);
        if (_textUI) _textUI->SetText(text);
    }
    _startPosition = Self().Position();
    _startScale = Self().LocalScale();
    _startRotation = Self().Rotation();
    // Play rises along the object's up axis, so a popup turned here rises along the camera's up.
    if (_config.RotateTowardsCamera && !_config.IsUI && _mainCamera) Self().SetRotation(_mainCamera->Self().Rotation());
}

void PopupMessage::Play() {
    Tweens().Kill();
    Self().SetLocalScale(Vec3(_config.ScaleMin));
    const Vec3 target = _startPosition + Self().Up() * _config.MoveUpDistance;
    const bool followsLevel = _config.IsUI && _config.KeepUpdatingPosition && _uiMediator;

    Engine::Tween sequence = Tweens().Sequence();
    // The pop takes a third of the duration and the return two thirds: 0.9 s gives 0.3 s up and
    // 0.6 s back, and the rise starts after that.
    sequence.Append(Tweens().Scale(Self(), _config.ScaleMax, _config.Duration / 3));
    sequence.Append(Tweens().Scale(Self(), _config.ScaleMin, 2 * _config.Duration / 3));
    if (followsLevel) {
        sequence.Append(Tweens().Custom(_config.MoveUpDuration, [this, target] {
            return [this, target](float v) {
                FollowLevelPoint(glm::mix(_startPosition, target, std::clamp(v, 0.0f, 1.0f)));
            };
        }));
    } else {
        sequence.Append(Tweens().Move(Self(), target, _config.MoveUpDuration));
    }
    // Has to follow the rise directly, because its tweens join the step appended last.
    FadeOut(sequence);
    if (followsLevel) {
        // Over its level point while it pops; the rise then moves it in level space. Inserted last, so that the
        // steps above start from the beginning.
        sequence.Insert(0, Tweens().Custom(_config.Duration,
                                           [this] { return [this](float) { FollowLevelPoint(_startPosition); }; }));
    }
    if (_config.DestroyAfterPlayed) sequence.OnComplete([this] { Destroy(); });
}

// Projects anew on each call, so the popup stays over its level point while the camera moves.
void PopupMessage::FollowLevelPoint(Vec3 levelPoint) {
    Self().SetPosition(_uiMediator->ScenePointToUIPoint(levelPoint));
}

void PopupMessage::FadeOut(Engine::Tween& sequence) const {
    const float duration = _config.MoveUpDuration;
    // The fades start from the current alpha, and a part the template lacks is skipped.
    if (Engine::WorldText* text = _text3D.Get()) {
        sequence.Join(Tweens().To([text] { return text->Tint.A; }, [text](float alpha) { text->Tint.A = alpha; }, 0.0f,
                                  duration));
    }
    if (Engine::Label* text = _textUI.Get()) {
        sequence.Join(Tweens().Property(*text, &Engine::Label::Alpha, &Engine::Label::SetAlpha, 0.0f, duration));
    }
    if (Engine::Image* image = _image.Get()) {
        sequence.Join(Tweens().Property(*image, &Engine::Image::Alpha, &Engine::Image::SetAlpha, 0.0f, duration));
    }
}

void PopupMessage::Destroy() {
    Tweens().Kill();
    Self().Destroy();
}

// Also covers an object destroyed from outside, so the service still drops it from its registry.
void PopupMessage::WhenDestroyed() {
    Tweens().Kill();
    OnDestroyed(*this);
}

}  // namespace CodeBase
