/*
 * Checks that the grid snapper, given a scene object with its component, moves and scales that
 * object to fit the grid, and that either part can be left off.
 */
#include "core/authoring/EditorGridSnapper.h"

#include "core/CoreComponents.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

class EditorGridSnapperTest : public Testing::WorldTest {
protected:
    // The component types must be registered before a test body spawns JSON that names them.
    EditorGridSnapperTest() { RegisterCoreComponents(world.Types()); }
};

TEST_F(EditorGridSnapperTest, SnapsToTheCellCentreForItsSizeAndScalesToWholeCells) {
    // The shipped grid has cells of 1 with no offset; an even size sits between two cells.
    Engine::Object& block = Spawn(R"({ "position": [2.4, 0.6, -1.2], "scale": [2, 1, 1.3],
        "components": { "EditorGridSnapper": { "_gridConfig": "Grid", "_snapScale": true,
                                               "_customOffset": [0, 0.25, 0] } } })");
    block.Get<EditorGridSnapper>().ApplyTransform();
    // On x the size of 2 is even, so 2.4 goes to 2.5. On y 0.6 rounds to 1, and the custom offset
    // of 0.25 is added after snapping.
    EXPECT_EQ(block.Position(), Engine::Vec3(2.5f, 1.25f, -1));
    EXPECT_EQ(block.LocalScale(), Engine::Vec3(2, 1, 1));

    Engine::Object& still = Spawn(R"({ "position": [0.3, 0, 0], "scale": 1.4,
        "components": { "EditorGridSnapper": { "_gridConfig": "Grid", "_snapPosition": false } } })");
    still.Get<EditorGridSnapper>().ApplyTransform();
    EXPECT_EQ(still.Position(), Engine::Vec3(0.3f, 0, 0));
    EXPECT_EQ(still.LocalScale(), Engine::Vec3(1.4f));
}

}  // namespace
