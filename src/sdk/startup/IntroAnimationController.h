#pragma once

#include <vector>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"

namespace Halvoro {

/// The intro while the game loads: the cards slide up into a fan one after another, then the logo rises and fades
/// in, the studio's logo too when the settings ask for it, and the eyes blink.
class IntroAnimationController final : public Engine::Component {
public:
    static constexpr int TargetFrameRate = 120;

    static void Describe(Engine::Fields<IntroAnimationController>& fields);

private:
    void WhenCreated() override;
    Engine::Task<> Play();
    Engine::Task<> Slide(Engine::CanvasRect& rect, Engine::Vec2 to, float duration);
    Engine::Task<> FadeIn(Engine::Image& image);

    std::vector<Engine::Ref<Engine::CanvasRect>> cards;
    Engine::Ref<Engine::Image> logo;
    Engine::Ref<Engine::Image> studioLogo;
    float cardMoveDuration = 0.5f;     ///< Seconds of each card's slide.
    float cardMoveDelay = 0.25f;       ///< Seconds before the second card starts, 0.04 s less for each after.
    float logoAppearenceDuration = 1;  ///< Seconds of the logos' rise and fade.
    Engine::Ref<Engine::Object> eyeBlink;
};

/// Closes and opens a pair of eyelids, twice, each time it is enabled.
class IntroEyeBlink final : public Engine::Component {
public:
    static void Describe(Engine::Fields<IntroEyeBlink>& fields);

private:
    void WhenEnabled() override;
    Engine::Task<> Blink();

    std::vector<Engine::Ref<Engine::Object>> _eyelids;
    float _blinkDuration = 0.16f;  ///< Seconds from open to shut and open again.
    float _pause = 0.35f;          ///< Seconds between the two blinks.
};

}  // namespace Halvoro
