/*
 * Checks two effects on spawned objects: an outline that is switched on and off with its colour,
 * and a red flash over mesh and text renderers. The first is driven through its highlight calls
 * and judged by the outline's enabled flag and fill. The second is played, left to loop and
 * stopped, and judged by the colours it leaves behind.
 */
#include "engine/render/MeshRenderer.h"
#include "world/LevelFixture.h"
#include "world/highlight/HighlightOutline.h"

namespace CodeBase {
namespace {

class OutlineAndBlinkTest : public Testing::LevelTest {
protected:
    OutlineAndBlinkTest() {
        // The config has to be registered before a test spawns a component that names it.
        AddAsset("configs/TestTint.config.json", R"({"type": "HighlightConfig", "_colorShaderId": "_Color",
            "_blinkTime": 0.1, "_highlightTime": 0.3, "_normalColor": "#FFFFFF", "_blinkColor": "#7CFF6B",
            "_highlightColor": "#B8FFB0"})");
    }
};

TEST_F(OutlineAndBlinkTest, TheOutlineShowsOnlyWhileItHasAlphaAndZeroMultipliersKeepItHidden) {
    Object& object = Spawn(R"({"components": {"HighlightOutline": {"_config": "TestTint", "_autoFind": true}},
        "children": [{"name": "Avatar", "components": {"MeshShape": {}, "MeshRenderer": {}, "Outline": {}}}]})");
    auto& highlight = object.Get<HighlightOutline>();
    auto& outline = object.FindObject("Avatar")->Get<Engine::Outline>();
    EXPECT_FALSE(outline.IsEnabled()) << "off at creation";
    highlight.Highlight(Color::Clear());
    Wait(0.4f);
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_EQ(outline.Tint, Color::Parse("#B8FFB0"));
    // The JSON sets no fill multiplier, so a quarter is what the defaults make of an opaque
    // colour.
    EXPECT_FLOAT_EQ(outline.FrontFill.A, 0.25f);

    // This one names its outline through "_outlinable" instead of searching for it, and has both
    // fills multiplied by zero.
    Object& muted = Spawn(R"({"components": {"HighlightOutline": {"_config": "TestTint", "_outlinable": "Avatar",
        "_frontFillMultiplier": 0, "_backFillMultiplier": 0}},
        "children": [{"name": "Avatar", "components": {"Outline": {}}}]})");
    // White is fully opaque, so it is the zero multipliers that keep the outline off.
    muted.Get<HighlightOutline>().SetOutlinableColor(Color::White());
    EXPECT_FALSE(muted.FindObject("Avatar")->Get<Engine::Outline>().IsEnabled());
}

TEST_F(OutlineAndBlinkTest, RenderersFlashRedAndComeBack) {
    Object& object =
        Spawn(R"({"components": {"BlinkRenderers": {"m_MeshRenderers": ["Body"], "m_TextRenderers": ["Label"]}},
        "children": [{"name": "Body", "components": {"MeshShape": {}, "MeshRenderer": {"Properties": {"_Color": "#3366FF"}}}},
                     {"name": "Label", "components": {"WorldText": {"Text": "x1.0"}}}]})");
    auto& blink = object.Get<BlinkRenderers>();
    auto& body = object.FindObject("Body")->Get<Engine::MeshRenderer>();
    auto& label = object.FindObject("Label")->Get<Engine::WorldText>();
    blink.Play();
    Wait(0.1f);
    EXPECT_EQ(label.Tint, Color(1, 0, 0, 1));
    EXPECT_TRUE(blink.IsPlaying());
    // By 0.4 s the label has been red and is white again, yet the effect still counts as playing:
    // it repeats until Stop.
    Wait(0.3f);
    EXPECT_EQ(label.Tint, Color::White());
    EXPECT_TRUE(blink.IsPlaying()) << "until stopped";
    // Stop comes 0.05 s after this second Play, in the middle of a flash, so the colours still
    // have to find their way back.
    blink.Play();
    Wait(0.05f);
    blink.Stop();
    Wait(0.3f);
    EXPECT_FALSE(blink.IsPlaying());
    // The body must return to the blue it was authored with, not to white. An absent property
    // would fail too, since an empty optional equals no colour.
    EXPECT_EQ(body.GetPropertyBlock().FindColor("_Color"), Color::Parse("#3366FF"));
}

}  // namespace
}  // namespace CodeBase
