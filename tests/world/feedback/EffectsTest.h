/*
 * Gives effect tests a player wired to a fake UI. Start has to come first, as it loads the
 * player's content and steps up to 200 frames for it. Finish then gives a play two frames before
 * reading its result, which throws if the play failed.
 */
#pragma once

#include "FakeUIMediator.h"
#include "core/assets/AssetsProvider.h"
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"
#include "world/feedback/EffectsPlayer.h"

namespace CodeBase {

inline constexpr Engine::Vec3 NoTurn{0};

/// An effects player over a fake UI whose windows container is a screen canvas.
class EffectsTest : public Testing::WorldTest {
protected:
    EffectsTest() : ui(Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}}})")) {}

    // A failed assertion here leaves only this function: the calling test still goes on.
    void Start(IConfigsService& configs) {
        const Engine::Task<> construct = player.Construct(provider, configs, ui);
        for (int frame = 0; frame < 200 && construct.IsRunning(); ++frame) Step();
        ASSERT_TRUE(construct.HasSucceeded());
    }

    Engine::Ref<Engine::ParticleSystem> Finish(const IEffectsPlayer::PlayOperation& play) {
        Step(2);
        return play.Result();
    }

    AssetsProvider provider;
    Testing::FakeUIMediator ui;
    EffectsPlayer player;
};

}  // namespace CodeBase
