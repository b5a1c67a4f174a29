/*
 * Checks which graphic a screen point hits and which pointer events follow from a press there.
 * Canvases are spawned from JSON, a frame lays them out, and then TopAt and RaycastCanvases ask
 * for hits directly, while Tap and Touch feed pointers whose effects PointerRecorder notes in
 * order. Several tests also build the mesh, because what is drawn and what can be pressed must
 * agree on order, clipping and holes. The list of heard events grows until a test clears it.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Groups.h"
#include "engine/render/Camera.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PointerRecorder;

// The centre of the fixture's 540 x 960 screen, where a graphic without an anchored position lies.
constexpr Vec2 Middle{270, 480};

TEST_F(CanvasTest, SubCanvasesDrawAndTakePressesInTheirOwnOrder) {
    // "Inner" comes first in the hierarchy, but its canvas sorts above its parent's.
    Object& root = SpawnCanvas(R"(
        {"name": "Sub", "components": {"CanvasRect": {"AnchorMin": 0, "AnchorMax": 1, "SizeDelta": 0},
                                       "Canvas": {"OverrideSorting": true, "SortOrder": 5}},
         "children": [{"name": "Inner", "components": {"Image": {}}}]},
        {"name": "Outer", "components": {"Image": {}}},
        {"name": "Plain", "components": {"CanvasRect": {}, "Canvas": {}},
         "children": [{"name": "Inline", "components": {"Image": {"SizeDelta": 20}}}]})");
    Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {"SortOrder": -1}},
              "children": [{"name": "Under", "components": {"Image": {}}}]})");
    Step();
    EXPECT_EQ(TopAt(Middle), "Inner");
    const std::vector<Canvas*> sorted = Canvas::Sorted();
    // The root, "Sub" and the second canvas. "Plain" is not listed, since it does not override its
    // sorting and is drawn as part of the root.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->SortOrder, -1);
    EXPECT_EQ(&sorted[1]->Self(), &root);
    EXPECT_EQ(sorted[2]->Self().Name(), "Sub");
    // A sub-canvas that keeps its parent's order is drawn in place, after what comes before it.
    std::vector<std::string> names;
    for (const CanvasGraphic* graphic : root.Get<Canvas>().Graphics()) names.push_back(graphic->Self().Name());
    EXPECT_THAT(names, ElementsAre("Outer", "Inline"));
    const auto hits = RaycastCanvases(Middle);
    // From front to back these are "Inner", "Inline", "Outer" and "Under".
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[1].Graphic->Self().Name(), "Inline");
    EXPECT_EQ(hits[3].Graphic->Self().Name(), "Under");
}

TEST_F(CanvasTest, AMaskCutsOffPressesOutsideIt) {
    for (const bool isMasked : {true, false}) {
        Object& root = SpawnCanvas(R"({"name": "Window", "components": {"CanvasRect": {"SizeDelta": 100},
                                         "RectMask": {"enabled": )" +
                                   std::string(isMasked ? "true" : "false") + R"(}},
            "children": [{"name": "Wide", "components": {"Image": {"SizeDelta": [400, 50]}}}]})");
        Step();
        EXPECT_EQ(TopAt(Middle), "Wide");
        // The window reaches 50 to each side of the middle and the image 200, so a point 150 to
        // the right lies on the image but outside the mask.
        EXPECT_EQ(TopAt(Middle + Vec2(150, 0)), isMasked ? "" : "Wide") << isMasked;
        // The drawing is clipped to the same rectangle.
        const CanvasMesh& mesh = root.Get<Canvas>().BuildMesh();
        ASSERT_EQ(mesh.Draws.size(), 1u);
        // Without a mask the clip is so large that it cuts nothing, which the test tells by a
        // right edge beyond a million.
        EXPECT_EQ(mesh.Draws[0].Clip.Max.x > 1e6f, !isMasked);
        // The first window has to be gone before the second round, or its graphics would still be
        // there to be hit.
        root.Destroy();
        Step();
    }
}

TEST_F(CanvasTest, GroupsFadeMuteOrLetPressesThrough) {
    Object& root = SpawnCanvas(R"(
        {"name": "Button", "components": {"Image": {}, "PointerRecorder": {}}},
        {"name": "Cover", "components": {"CanvasRect": {"SizeDelta": 300}, "CanvasGroup": {"Alpha": 0.5}},
         "children": [{"name": "Glass", "components": {"Image": {"Color": "#FFFFFF80"}, "PointerRecorder": {}}}]})");
    auto& button = root.FindObject("Button")->Get<PointerRecorder>();
    auto& glass = root.FindObject("Glass")->Get<PointerRecorder>();
    auto& group = root.FindObject("Cover")->Get<CanvasGroup>();
    Step();
    Tap(Middle);
    EXPECT_THAT(button.Heard, IsEmpty());
    // A touch has no position before it lands or after it lifts, so one tap both enters and exits.
    EXPECT_THAT(glass.Heard, ElementsAre("enter", "down", "up", "click", "exit"));
    // The group's alpha multiplies the graphic's.
    const CanvasMesh& mesh = root.Get<Canvas>().BuildMesh();
    ASSERT_EQ(mesh.Vertices.size(), 8u);
    // The image's alpha of 128 times the group's 0.5 gives 64. The first four vertices are the
    // button's, so the glass starts at index 4.
    EXPECT_EQ(mesh.Vertices[4].Tint.A, 64);

    glass.Heard.clear();
    // A group that is not interactable is still hit and swallows the press. Letting it through to
    // the button takes BlocksPointers set to false.
    group.Interactable = false;
    Tap(Middle);
    EXPECT_THAT(glass.Heard, IsEmpty());
    EXPECT_THAT(button.Heard, IsEmpty()) << "a muted group still stops the press";
    EXPECT_FALSE(IsInteractable(glass.Self()));

    group.BlocksPointers = false;
    Tap(Middle);
    EXPECT_THAT(button.Heard, ElementsAre("enter", "down", "up", "click", "exit"));

    // A cover scaled to nothing covers nothing.
    group.BlocksPointers = true;
    // Both flags are set back first, so that the zero scale alone explains why the button is on
    // top.
    group.Interactable = true;
    group.Self().SetLocalScale(Vec3(0));
    EXPECT_EQ(TopAt(Middle), "Button");
}

TEST_F(CanvasTest, ACutOutLetsPressesThroughItsHoleAlone) {
    Object& root = SpawnCanvas(R"(
        {"name": "Target", "components": {"Image": {"SizeDelta": 60, "AnchoredPosition": [100, 0]},
                                          "PointerRecorder": {}}},
        {"name": "Other", "components": {"Image": {"SizeDelta": 60, "AnchoredPosition": [-100, 0]},
                                         "PointerRecorder": {}}},
        {"name": "Dim", "components": {"CutOut": {"AnchorMin": 0, "AnchorMax": 1, "SizeDelta": 0,
                                                  "Target": "Target", "Margin": 4}}})");
    Step();
    Tap(Middle + Vec2(100, 0));
    Tap(Middle + Vec2(-100, 0));
    EXPECT_THAT(root.FindObject("Target")->Get<PointerRecorder>().Heard,
                ElementsAre("enter", "down", "up", "click", "exit"));
    EXPECT_THAT(root.FindObject("Other")->Get<PointerRecorder>().Heard, IsEmpty());
    // The target's right edge is at 100 + 30 = 130, and the margin moves the edge of the hole to
    // 134. So 133 is in the hole and 135 is on the dimming.
    EXPECT_EQ(TopAt(Middle + Vec2(133, 0)), "") << "the margin is part of the hole";
    EXPECT_EQ(TopAt(Middle + Vec2(135, 0)), "Dim");
    // It dims four pieces round the hole.
    const CanvasMesh& mesh = root.Get<Canvas>().BuildMesh();
    // Two images of four vertices, then four pieces of four.
    EXPECT_EQ(mesh.Vertices.size(), 8u + 16u);
}

TEST_F(CanvasTest, APressBecomesADragPastTheThreshold) {
    Object& root =
        SpawnCanvas(R"({"name": "Item", "components": {"Image": {"SizeDelta": 300}, "PointerRecorder": {}}})");
    auto& item = root.FindObject("Item")->Get<PointerRecorder>();
    Step();
    Touch(PointerPhase::Down, Middle);
    Touch(PointerPhase::Move, Middle + Vec2(6, 6));
    Touch(PointerPhase::Up, Middle + Vec2(6, 6));
    EXPECT_THAT(item.Heard, ElementsAre("enter", "down", "up", "click", "exit")) << "8.5 pixels is still a tap";

    item.Heard.clear();
    TheScreen().Density = 2;
    Touch(PointerPhase::Down, Middle);
    // 12 pixels stay below the threshold of 20, so this move is silent. The move to 25 gives both
    // "begin" and "drag", and the one to 40 another "drag". A press that has become a drag ends
    // without a click.
    Touch(PointerPhase::Move, Middle + Vec2(12, 0));
    Touch(PointerPhase::Move, Middle + Vec2(25, 0));
    Touch(PointerPhase::Move, Middle + Vec2(40, 0));
    Touch(PointerPhase::Up, Middle + Vec2(40, 0));
    EXPECT_THAT(item.Heard, ElementsAre("enter", "down", "begin", "drag", "drag", "up", "end", "exit"))
        << "the threshold is in points, so 20 pixels at density 2";
}

TEST_F(CanvasTest, AReleaseElsewhereIsNoClickAndLeavingIsAnExit) {
    Object& root =
        SpawnCanvas(R"({"name": "A", "components": {"Image": {"AnchoredPosition": [-100, 0]}, "PointerRecorder": {}}},
                                   {"name": "B", "components": {"Image": {"AnchoredPosition": [100, 0]}, "PointerRecorder": {}}})");
    auto& a = root.FindObject("A")->Get<PointerRecorder>();
    auto& b = root.FindObject("B")->Get<PointerRecorder>();
    Step();
    // Fed with id 0 and the last flag false, unlike the fixture's Touch. This pointer can hover: A
    // is entered by a move before the press, and B is still entered after the release.
    const auto mouse = [this](PointerPhase phase, Vec2 at) {
        world.Services().Resolve<Pointers>().Feed({0, phase, at, false});
    };
    mouse(PointerPhase::Move, Middle + Vec2(-100, 0));
    mouse(PointerPhase::Down, Middle + Vec2(-100, 0));
    mouse(PointerPhase::Move, Middle + Vec2(-100, 200));
    mouse(PointerPhase::Move, Middle + Vec2(100, 0));
    mouse(PointerPhase::Up, Middle + Vec2(100, 0));
    // A keeps the press after the pointer has left it, so it hears the drags, the release and the
    // end of the drag even though these happen elsewhere. There is no click, because the release
    // is not over A.
    EXPECT_THAT(a.Heard, ElementsAre("enter", "down", "exit", "begin", "drag", "drag", "up", "end"));
    EXPECT_THAT(b.Heard, ElementsAre("enter"));
}

TEST_F(CanvasTest, ACanvasInTheWorldIsAHundredUnitsToAWorldUnitSeenThroughTheCamera) {
    Object& eye = NewObject("Camera");
    eye.SetPosition({0, 0, -10});
    eye.SetTag("MainCamera");
    eye.Add<Camera>();
    Object& root = Spawn(R"({"position": [0, 0, 0], "components": {"CanvasRect": {"SizeDelta": [200, 100]},
                               "Canvas": {"IsInWorld": true}},
                             "children": [{"name": "Sign", "components": {"Image": {"SizeDelta": [100, 50],
                                           "AnchoredPosition": [50, 0]}, "PointerRecorder": {}}}]})");
    Step();
    const CanvasRect& sign = root.FindObject("Sign")->Get<CanvasRect>();
    EXPECT_NEAR(glm::distance(sign.Self().Position(), Vec3(0.5f, 0, 0)), 0, 1e-5f);
    // The sign's centre is 50 units to the right and half its width is 50, so its right edge is at
    // 100 units, which is 1 in the world.
    EXPECT_NEAR(sign.WorldCorners()[2].x, 1, 1e-5f);
    const Camera& camera = eye.Get<Camera>();
    const Vec2 onSign(camera.WorldToScreenPoint({0.6f, 0.1f, 0}));
    // This point is on the canvas, which spans -1 to 1, but left of the sign, which spans 0 to 1.
    // The canvas has no graphic there, so nothing is hit.
    const Vec2 offSign(camera.WorldToScreenPoint({-0.2f, 0.1f, 0}));
    EXPECT_EQ(TopAt(onSign), "Sign");
    EXPECT_EQ(TopAt(offSign), "");
    // The mesh is in screen pixels, where the camera shows it.
    const CanvasMesh& mesh = root.Get<Canvas>().BuildMesh();
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    // Corner 2 is the upper right one: x is 1, and half the height of 50 units is 0.25.
    EXPECT_NEAR(glm::distance(mesh.Vertices[2].Position, Vec2(camera.WorldToScreenPoint({1, 0.25f, 0}))), 0, 0.01f);
}

}  // namespace
