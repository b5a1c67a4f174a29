/*
 * Plays a randomly drawn state of the child animator whenever the component is enabled.
 * WhenCreated rejects an animator without states, because WhenEnabled draws from that list without
 * checking it again.
 */
#include "character/skin/ShopPreviewCharacterDanceAnimsPlayer.h"

#include "common/random/RandomExtensions.h"
#include "engine/base/Error.h"
#include "engine/rig/Animator.h"

namespace CodeBase {

void ShopPreviewCharacterDanceAnimsPlayer::WhenCreated() {
    _animator = &GetInChildren<Engine::Animator>();
    if (_animator->States().empty()) throw Engine::Error("{} has no dances", Self().Path());
}

void ShopPreviewCharacterDanceAnimsPlayer::WhenEnabled() {
    _animator->Play(RandomExtensions::Random(_animator->States()).Name, 0);
}

const std::string& ShopPreviewCharacterDanceAnimsPlayer::CurrentDance() const { return _animator->CurrentState(); }

}  // namespace CodeBase
