#pragma once

#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

class IUIMediator;

/// Plays an effect on the UI at a point of the UI, with the effect's own rotation.
IEffectsPlayer::PlayOperation PlayAtUIPoint(IEffectsPlayer& effects, IUIMediator& ui, eEffects id,
                                            Engine::Vec3 uiPoint);

/// Plays an effect on the UI over the level point under `uiPoint`, every particle in `color`. The routine belongs
/// to `owner`.
Engine::Task<> PlayTintedOnUI(const Engine::Tracked& owner, IEffectsPlayer* effects, IUIMediator* ui, eEffects id,
                              Engine::Vec3 uiPoint, Engine::Color color);

}  // namespace CodeBase
