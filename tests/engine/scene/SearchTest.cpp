/*
 * Checks the ways to look up components and objects: by class or interface, by path and by tag.
 * Each test builds a small tree with an inactive part, since whether inactive objects count
 * differs from one search to the next.
 */
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

// Not a component itself, so a search for it has to match by interface.
class IRoutable {
public:
    virtual ~IRoutable() = default;
};

class Gate : public Component, public IRoutable {};
class Door : public Gate {};
class Wall : public Component {};

class SearchTest : public WorldTest {};

TEST_F(SearchTest, FindsComponentsByClassOrInterface) {
    Object& level = NewObject("Level");
    Object& inner = level.CreateChild("Inner");
    Door& door = inner.Add<Door>();
    Object& hidden = inner.CreateChild("Hidden");
    Gate& hiddenGate = hidden.Add<Gate>();
    hidden.SetActive(false);

    // Find looks at the object alone, so the door one level down does not count.
    EXPECT_EQ(level.Find<IRoutable>(), nullptr);
    EXPECT_EQ(inner.Find<IRoutable>(), &door);
    EXPECT_EQ(&level.GetInChildren<Gate>(), &door);
    // The search upwards begins at the object itself, and here it succeeds although that object is
    // inactive.
    EXPECT_EQ(hidden.FindInParent<IRoutable>(), &hiddenGate);
    EXPECT_EQ(&door.GetInParent<Door>(), &door);
    EXPECT_THAT(level.FindAllInChildren<IRoutable>(), testing::ElementsAre(&door));
    EXPECT_THAT(level.FindAllInChildren<IRoutable>(Inactive::Include), testing::ElementsAre(&door, &hiddenGate));
    EXPECT_THAT(world.AllScenes().FindAll<Gate>(), testing::ElementsAre(&door));
    EXPECT_EQ(level.FindInChildren<Wall>(Inactive::Include), nullptr);
    // Find reports a missing component as null, where Get throws.
    EXPECT_THROW(door.Get<Wall>(), Error);
}

TEST_F(SearchTest, FindsObjectsByPath) {
    Object& root = NewObject("Root");
    Object& post = root.CreateChild("Post");
    Object& bulb = post.CreateChild("Bulb");
    Object& twinA = root.CreateChild("Arm").CreateChild("Twin");
    root.CreateChild("Leg").CreateChild("Twin");
    post.SetActive(false);

    EXPECT_EQ(root.FindObject("Post/Bulb"), &bulb);
    // A bare name is also found further down, here even below the inactive Post.
    EXPECT_EQ(root.FindObject("Bulb"), &bulb);
    EXPECT_EQ(bulb.FindObject("../.."), &root);
    EXPECT_EQ(root.FindObject("Arm/Twin"), &twinA);
    // Two objects are called Twin, and an ambiguous name gives null rather than the first match.
    // "Arm/Twin" above is unique.
    EXPECT_EQ(root.FindObject("Twin"), nullptr);
    EXPECT_EQ(root.FindObject("Post/Missing"), nullptr);
    // A root has no parent to step up to.
    EXPECT_EQ(root.FindObject(".."), nullptr);
    EXPECT_EQ(bulb.Path(), "Root/Post/Bulb");
}

TEST_F(SearchTest, TagsAreFoundOnActiveObjectsOnly) {
    Object& asleep = NewObject();
    asleep.SetTag("Cloud");
    asleep.SetActive(false);
    // The tagged object is a child, so the search has to look below the roots.
    Object& awake = NewObject().CreateChild("Cloud");
    awake.SetTag("Cloud");
    EXPECT_EQ(world.AllScenes().FindWithTag("Cloud"), &awake);
    awake.SetActive(false);
    EXPECT_EQ(world.AllScenes().FindWithTag("Cloud"), nullptr);
}

}  // namespace
}  // namespace Testing
