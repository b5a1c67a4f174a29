#include "engine/tween/TweenList.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

namespace Engine {

TweenList::TweenList() = default;
TweenList::~TweenList() = default;

void TweenList::Add(std::shared_ptr<TweenState> tween) {
    tween->CreatedFrame = World::Current().FrameClock().FrameCount();
    _tweens.push_back(std::move(tween));
}

void TweenList::Advance() {
    World& world = World::Current();
    const Clock& clock = world.FrameClock();
    _isAdvancing = true;
    // Tweens made meanwhile start on the next frame, so a callback that makes one cannot hold the frame up.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        const std::shared_ptr<TweenState> tween = _tweens[i];
        if (tween->IsEnded() || tween->Parent) continue;
        if (!tween->IsLive()) {
            tween->Kill();
            continue;
        }
        if (tween->IsPaused || !world.IsRunning(*tween->Owner)) continue;
        // It starts from the moment it was made, so the frame that made it does not count.
        const float delta = tween->CreatedFrame == clock.FrameCount() ? 0
                            : tween->IsUnscaled                       ? clock.UnscaledDelta()
                                                                      : clock.Delta();
        tween->Goto(tween->Time + delta);
    }
    _isAdvancing = false;
    std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& tween) { return tween->IsEnded() || tween->Parent; });
}

template <class Visit>
void TweenList::ForEach(const Visit& visit) {
    // Gathered first: killing resumes the awaiters of `Ended`, who may make new tweens.
    std::vector<std::shared_ptr<TweenState>> matches;
    for (const std::shared_ptr<TweenState>& tween : _tweens) {
        if (!tween->IsEnded() && !tween->Parent) matches.push_back(tween);
    }
    for (const std::shared_ptr<TweenState>& tween : matches) visit(*tween);
}

void TweenList::KillAll() {
    ForEach([](TweenState& tween) { tween.Kill(); });
    if (!_isAdvancing) _tweens.clear();
}

void TweenList::KillWithId(Handle id) {
    std::vector<std::shared_ptr<TweenState>> matches;
    for (const std::shared_ptr<TweenState>& tween : _tweens) {
        if (!tween->IsEnded() && !tween->Parent && tween->Id == id) matches.push_back(tween);
    }
    for (const std::shared_ptr<TweenState>& tween : matches) tween->Kill();
}

bool TweenList::HasActiveWithId(Handle id) const {
    return std::ranges::any_of(_tweens, [id](const std::shared_ptr<TweenState>& tween) {
        return !tween->IsEnded() && !tween->Parent && tween->Id == id;
    });
}

void TweenList::KillOn(Handle target) {
    ForEach([target](TweenState& tween) { tween.KillOn(target); });
}

}  // namespace Engine
