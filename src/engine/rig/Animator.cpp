/*
 * Plays named states, each a clip with a speed, and writes the sampled poses to the bones. Play
 * and CrossFade only set up what is playing; the bones move when Posing calls Advance. Two Playing
 * records hold the state shown and the one fading out, and a positive _fadeDuration marks a fade
 * in progress. Clips refer to bones by path, which Bone resolves and caches.
 */
#include "engine/rig/Animator.h"

#include <set>
#include <type_traits>

#include "engine/assets/Assets.h"
#include "engine/assets/Codecs.h"
#include "engine/base/Error.h"
#include "engine/rig/Posing.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// Lets CurrentState return a reference even when nothing has been played.
const std::string NoState;

// Blends one channel of a bone. A side that does not key it uses the value from the start of the
// fade, and when neither side does the result is empty, so ApplyTo leaves that channel alone.
template <class T>
std::optional<T> Blend(const std::optional<T>& from, const std::optional<T>& to, const std::optional<T>& start,
                       float weight) {
    if (!from && !to) return std::nullopt;
    const T now = start.value_or(T{});
    if constexpr (std::is_same_v<T, Quat>) {
        return glm::slerp(from.value_or(now), to.value_or(now), weight);
    } else {
        return LerpUnclamped(from.value_or(now), to.value_or(now), weight);
    }
}

}  // namespace

void Animator::State::Describe(Fields<State>& fields) {
    fields("Name", &State::Name)("Clip", &State::Motion)("Speed", &State::Speed);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields("States", &Animator::_states)("DefaultState", &Animator::_defaultState)("Speed", &Animator::Speed);
}

void Animator::Validate(const JsonReader& source) const {
    std::set<std::string_view> names;
    for (const State& state : _states) {
        source.Require(state.Motion != nullptr, "States", fmt::format("{} has no clip", state.Name));
        // A set refuses a second equal entry, which is how a repeated name shows up.
        source.Require(names.insert(state.Name).second, "States", fmt::format("{} is named twice", state.Name));
    }
    source.Require(_defaultState.empty() || HasState(_defaultState), "DefaultState", "is not one of the states");
}

void Animator::WhenEnabled() {
    _posing->Add(*this);
    // The default state starts only when nothing was played before, so enabling again resumes the
    // earlier state at its old time.
    if (_current.State < 0 && !_defaultState.empty()) Play(_defaultState);
}

void Animator::WhenDisabled() { _posing->Remove(*this); }

int Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

// Like IndexOf, but an unknown name throws instead of giving -1.
int Animator::Require(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) throw Error("{} has no animation state {}", Self().Path(), name);
    return index;
}

Animator::Playing Animator::Start(int state, float normalizedTime) const {
    // A fraction of 0.25 in a clip of 2 s starts at 0.5 s.
    return {state, normalizedTime * _states[static_cast<std::size_t>(state)].Motion->Length};
}

void Animator::Play(std::string_view state, float normalizedTime) {
    _current = Start(Require(state), normalizedTime);
    _previous = {};
    _fadeTime = _fadeDuration = 0;
    _fadeStart.clear();
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    // Looked up before anything changes, so an unknown state throws and leaves the present
    // animation running.
    const int index = Require(state);
    // Written as a negation so that NaN also ends up in Play. With no current state there is
    // nothing to fade from.
    if (!(seconds > 0) || _current.State < 0) return Play(state, normalizedTime);
    // A fade cut short starts from the state that was fading in; the pose jumps less than from the older one.
    _previous = _current;
    _current = Start(index, normalizedTime);
    _fadeStart.clear();
    // Records the present local pose of every bone that either clip keys. The keys of this map are
    // also the list of bones that Advance writes during the fade, so a bone keyed by both appears
    // once.
    for (const Playing& playing : {_previous, _current}) {
        for (const auto& [path, track] : _states[static_cast<std::size_t>(playing.State)].Motion->Tracks) {
            const Object& bone = Bone(path);
            _fadeStart[path] = {bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()};
        }
    }
    _fadeTime = 0;
    _fadeDuration = seconds;
}

const std::string& Animator::CurrentState() const {
    return _current.State < 0 ? NoState : _states[static_cast<std::size_t>(_current.State)].Name;
}

float Animator::NormalizedTime() const {
    if (_current.State < 0) return 0;
    // Clip validation demands a Length above 0, which keeps this division defined.
    return _current.Time / _states[static_cast<std::size_t>(_current.State)].Motion->Length;
}

Object& Animator::Bone(const std::string& path) {
    const auto found = _bones.find(path);
    // A cached reference that no longer holds an object is looked up again; FindBone throws if the
    // path leads nowhere.
    if (found != _bones.end() && found->second) return *found->second;
    Object& bone = FindBone(Self(), path);
    _bones[path] = &bone;
    return bone;
}

// A clip without a track for this path gives an empty pose, which Blend fills from the start of
// the fade.
BonePose Animator::Sample(const Playing& playing, const std::string& path) const {
    const Clip& clip = *_states[static_cast<std::size_t>(playing.State)].Motion;
    const auto track = clip.Tracks.find(path);
    return track == clip.Tracks.end() ? BonePose{} : track->second.Sample(clip.LocalTime(playing.Time));
}

void Animator::Advance(float seconds) {
    if (_current.State < 0) return;
    const auto rate = [this](const Playing& playing) {
        return Speed * _states[static_cast<std::size_t>(playing.State)].Speed;
    };
    // Time is not wrapped here; LocalTime does that when sampling, so NormalizedTime can pass 1.
    _current.Time += seconds * rate(_current);
    float weight = 1;
    if (_fadeDuration > 0) {
        _previous.Time += seconds * rate(_previous);
        // The fade runs on plain seconds, unaffected by either speed: 0.05 s into a fade of 0.2 s
        // the weight is 0.25.
        _fadeTime += seconds;
        weight = _fadeTime / _fadeDuration;
        // Ends the fade in this same frame, so that the new clip is applied in full below rather
        // than blended with a weight above 1.
        if (weight >= 1) {
            _previous = {};
            _fadeTime = _fadeDuration = 0;
            _fadeStart.clear();
            weight = 1;
        }
    }
    const Clip& clip = *_states[static_cast<std::size_t>(_current.State)].Motion;
    if (weight >= 1) {
        // Outside a fade only the bones keyed by the current clip are written.
        for (const auto& [path, track] : clip.Tracks) track.Sample(clip.LocalTime(_current.Time)).ApplyTo(Bone(path));
        return;
    }
    for (const auto& [path, start] : _fadeStart) {
        const BonePose from = Sample(_previous, path);
        const BonePose to = Sample(_current, path);
        BonePose{Blend(from.Position, to.Position, start.Position, weight),
                 Blend(from.Rotation, to.Rotation, start.Rotation, weight),
                 Blend(from.Scale, to.Scale, start.Scale, weight)}
            .ApplyTo(Bone(path));
    }
}

}  // namespace Engine
