/*
 * Loads the preview scene and brings it to the state of a finished level, then checks that its
 * parts are there and in that state. The setup works on whatever the scene holds, finding
 * components by type and objects by name, so those names are part of what the scene must keep.
 */
#include "world/LevelFixture.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/checkpoints/FlagAnimations.h"
#include "world/stairs/ColorsUpdater.h"
#include "world/stairs/Generator.h"
#include "world/stairs/Stair.h"
#include "world/stephelper/StepHelper.h"

namespace CodeBase {
namespace {

/// Sets the preview scene up as a level reaches its end: the staircase built, a checkpoint reached, the aim line
/// shown, and a run that ended on a stair with its two flags raised.
class LevelObjectsPreviewTest : public Testing::LevelTest {
protected:
    void SetUpScene() {
        world.AllScenes().LoadNow("LevelObjectsPreview");
        Step();
        Engine::Scene& scene = world.AllScenes().Active();
        Object& staircase = *scene.FindAll<EndSequenceStairs::Generator>().front()->Host();
        // Has to come before the lookup of the fifth stair below, which indexes into the generated
        // children.
        staircase.Get<EndSequenceStairs::Generator>().Generate();
        staircase.Get<EndSequenceStairs::ColorsUpdater>().UpdateColors();
        scene.FindAll<CheckpointsRegistry>().front()->Checkpoints().front()->Activate(false);
        // Inactive helpers are included, since a hidden aim line would otherwise be missed.
        for (StepHelper* helper : scene.FindAll<StepHelper>(Engine::Inactive::Include))
            for (Engine::Object* root : scene.Roots())
                if (root->Name() == "Foot") helper->OnMovementStarted(*root);
        Stair& ended = staircase.FindObject("Stairs")->Children()[4]->Get<Stair>();
        const Engine::Bounds top = ended.WorldBounds();
        std::vector<FlagAnimations*> flags = scene.FindAll<FlagAnimations>();
        int placed = 0;
        for (FlagAnimations* flag : flags) {
            // The checkpoints have flags too; only those under EndFlags are moved to the stair.
            if (flag->Self().Parent() == nullptr || flag->Self().Parent()->Name() != "EndFlags") continue;
            // The first flag goes 0.25 inside the left edge and the next 0.25 inside the right
            // one: on a stair from 10 to 12 they stand at 10.25 and 11.75.
            const float x = placed++ == 0 ? top.Min().x + 0.25f : top.Max().x - 0.25f;
            flag->Self().SetPosition(Vec3(x, top.Max().y, top.Center.z + 0.6f));
            flag->MoveUp(false);
        }
        ended.Highlight();
        // The flags were raised with animation, so they need time to come up.
        Wait(1);
    }
};

TEST_F(LevelObjectsPreviewTest, ThePreviewSceneBuildsAReachedCheckpointAStaircaseAndItsFinish) {
    SetUpScene();
    Engine::Scene& scene = world.AllScenes().Active();
    EXPECT_EQ(scene.FindAll<Stair>().size(), 7u);
    EXPECT_EQ(scene.FindAll<Checkpoint>().size(), 2u) << "the reached one and the finish";
    EXPECT_TRUE(scene.FindAll<CheckpointsRegistry>().front()->Checkpoints().front()->IsActive());
    EXPECT_EQ(scene.FindAll<StepHelper>(Engine::Inactive::Include).front()->LastAim(), StepHelper::Aim::Success);
}

}  // namespace
}  // namespace CodeBase
