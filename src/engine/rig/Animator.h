#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/Clip.h"
#include "engine/scene/Component.h"

namespace Engine {

class Posing;

/// Plays clips on the bones below its object, one state at a time, cross-fading between them. It poses in the
/// animation phase; while it is disabled it leaves the bones alone.
class Animator final : public Component {
public:
    struct State {
        static void Describe(Fields<State>& fields);

        std::string Name;
        std::shared_ptr<const Clip> Motion;
        float Speed = 1;  ///< Times the animator's own.
    };

    static void Describe(Fields<Animator>& fields);
    void Validate(const JsonReader& source) const;
    void Construct(Posing& posing) { _posing = &posing; }

    const std::vector<State>& States() const { return _states; }
    bool HasState(std::string_view name) const { return IndexOf(name) >= 0; }

    /// Starts a state at once, at a fraction of its clip (0 is the start). Throws for an unknown state.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Blends from what is shown now into the state over `seconds`; both go on playing meanwhile.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    /// Empty before the first state.
    const std::string& CurrentState() const;
    /// The fraction of the clip played; above 1 once a clip that does not loop has ended.
    float NormalizedTime() const;
    bool IsInTransition() const { return _fadeDuration > 0; }

    /// For `Posing`: moves time on and poses the bones.
    void Advance(float seconds);

    float Speed = 1;

private:
    struct Playing {
        int State = -1;
        float Time = 0;  ///< Seconds into the state, unwrapped.
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    int IndexOf(std::string_view name) const;
    int Require(std::string_view name) const;
    Playing Start(int state, float normalizedTime) const;
    BonePose Sample(const Playing& playing, const std::string& path) const;
    Object& Bone(const std::string& path);

    std::vector<State> _states;
    std::string _defaultState;
    Posing* _posing = nullptr;
    Playing _current;
    Playing _previous;
    float _fadeTime = 0;
    float _fadeDuration = 0;
    std::map<std::string, Ref<Object>, std::less<>> _bones;
    /// The bones of both states as a fade began; what one state does not key comes from here.
    std::map<std::string, BonePose, std::less<>> _fadeStart;
};

}  // namespace Engine
