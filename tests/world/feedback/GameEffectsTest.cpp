/*
 * Plays the game's real effects in the level and on the UI, and checks that each one shows
 * particles and later destroys itself. Operations are collected first, then watched frame by
 * frame, then checked again after a long wait. A second test does the same for whole preview
 * scenes.
 */
#include "EffectsTest.h"
#include "core/configs/ConfigsService.h"

namespace CodeBase {
namespace {

using Engine::Color;
using Engine::ParticleSystem;
using Engine::Ref;

/// The game's own effects, configuration and all.
TEST_F(EffectsTest, EveryPlayedEffectShowsInTheLevelAndOnTheUIAndLeavesNothingBehind) {
    ConfigsService configs(provider);
    Start(configs);
    Step();
    const std::size_t objectsBefore = world.AllScenes().ObjectCount();

    // `System` stays empty until the operation succeeds and turns false again once the instance is
    // destroyed, so the same field serves to find the particles and to prove that the effect is
    // gone.
    struct Played {
        eEffects Id;
        const char* Where;
        IEffectsPlayer::PlayOperation Play;
        Ref<ParticleSystem> System;
        bool Showed = false;
    };
    std::vector<Played> plays;
    float x = 0;
    for (const eEffects id : Engine::AllValues<eEffects>()) {
        // Nothing in the game plays these.
        if (id == eEffects::None || id == eEffects::NearMiss || id == eEffects::StiltsGroupPick) continue;
        // This play returns nothing to follow, so only the object count at the end covers it.
        player.Play(id, {x, 0, 0}, NoTurn);
        plays.push_back(
            {id, "tinted and turned", player.PlayAsync(id, {x, 1, 0}, Color(0.2f, 0.9f, 0.4f, 1), {1, 1, 0})});
        plays.push_back({id, "at the viewport", player.PlayAtUIViewport(id, {0.5f, 0.8f}, {0, 0, 2})});
        plays.push_back({id, "on the UI", player.PlayAtUI(id, {x, 2}, NoTurn)});
        x += 3;
    }
    // Each shows something within its first second.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (Played& played : plays) {
            if (!played.System && played.Play.HasSucceeded()) played.System = played.Play.Result();
            if (!played.System) continue;
            for (const ParticleSystem* system : played.System->Self().FindAllInChildren<ParticleSystem>()) {
                // Particles may live for just a few frames, so one frame with any of them is
                // remembered for good.
                played.Showed |= !system->Live().empty();
            }
        }
    }
    for (const Played& played : plays) {
        EXPECT_TRUE(played.Showed) << Engine::NameOf(played.Id) << " " << played.Where;
    }

    // The wait has to outlast the longest effect. Afterwards the count must be back at the value
    // taken before the first play.
    Wait(12);
    EXPECT_EQ(world.AllScenes().ObjectCount(), objectsBefore);
    for (const Played& played : plays) {
        EXPECT_FALSE(played.System) << Engine::NameOf(played.Id) << " " << played.Where << " is still there";
    }
}

using EffectsPreviewTest = Testing::WorldTest;

TEST_F(EffectsPreviewTest, EachPreviewSceneLoadsAndEveryEffectInItClearsAway) {
    for (const char* scene : {"EffectsPreview", "EffectsPreviewSkins", "EffectsPreviewMenus"}) {
        world.AllScenes().LoadNow(scene);
        Step();
        // Checked before the wait, because a scene that never had a system would pass the
        // emptiness check below without proving anything.
        EXPECT_FALSE(world.AllScenes().Active().FindAll<ParticleSystem>().empty()) << scene;
        Wait(10);
        EXPECT_TRUE(world.AllScenes().Active().FindAll<ParticleSystem>().empty()) << scene;
    }
}

}  // namespace
}  // namespace CodeBase
