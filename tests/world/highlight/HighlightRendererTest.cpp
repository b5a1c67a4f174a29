/*
 * Checks how a part's tint fades, flashes and returns, by reading "_Color" back from a renderer's
 * property block. The fixture spawns the part and runs one frame. The tests then call the
 * component and let simulated time pass before they look, so a wait has to outlast the fade it
 * judges.
 */
#include "engine/render/MeshRenderer.h"
#include "world/LevelFixture.h"
#include "world/highlight/HighlightRenderer.h"

namespace CodeBase {
namespace {

/// Tints "_Color" from white, blinking to a green and highlighting a lighter one.
constexpr std::string_view TestTint = R"({"type": "HighlightConfig", "_colorShaderId": "_Color", "_blinkTime": 0.1,
    "_highlightTime": 0.3, "_ease": [[0, 0, 0, 2], [1, 1, 0, 0]], "_normalColor": "#FFFFFF",
    "_blinkColor": "#7CFF6B", "_highlightColor": "#B8FFB0"})";

/// A stilt part's highlight: two renderers below an "Avatar" child, tinted through "_Color".
class HighlightRendererTest : public Testing::LevelTest {
protected:
    HighlightRendererTest() {
        AddAsset("configs/TestTint.config.json", std::string(TestTint));
        // The renderers lie three levels below the component, and the tests read back B, the
        // second one, so a search that stopped at the first renderer would fail.
        Object& object = Spawn(R"({"components": {"HighlightRenderer": {"_config": "TestTint",
                                                                         "_autoFindRenderer": true}},
            "children": [{"name": "Skin", "children": [{"name": "PartAvatar", "children": [
                {"name": "A", "components": {"MeshShape": {}, "MeshRenderer": {}}},
                {"name": "B", "components": {"MeshShape": {}, "MeshRenderer": {}}}]}]}]})");
        highlight = &object.Get<HighlightRenderer>();
        renderer = &object.FindObject("B")->Get<Engine::MeshRenderer>();
        Step();
    }

    // A missing "_Color" reads as clear, so a renderer that was never tinted fails the equality
    // checks instead of passing for white.
    Color Tint() const { return renderer->GetPropertyBlock().FindColor("_Color").value_or(Color::Clear()); }

    HighlightRenderer* highlight = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(HighlightRendererTest, AHighlightFadesInOnceUntilItIsResetAndTheZeroColourMeansTheConfiguredOne) {
    highlight->Highlight(Color::Clear());
    Wait(0.4f);
    EXPECT_EQ(Tint(), Color::Parse("#B8FFB0")) << "every renderer below the avatar";
    // Black would show if this call took effect, so an unchanged green proves it was ignored.
    highlight->Highlight(Color::Black());
    Wait(0.4f);
    EXPECT_EQ(Tint(), Color::Parse("#B8FFB0")) << "a second highlight waits for the reset";

    highlight->ResetHighlight();
    Wait(0.4f);
    EXPECT_EQ(Tint(), Color::White());
    highlight->Highlight(Color::Black());
    Wait(0.4f);
    EXPECT_EQ(Tint(), Color::Black()) << "black with full alpha is a colour like any other";
}

TEST_F(HighlightRendererTest, ABlinkFlashesAndReturnsWhileADisabledComponentIgnoresEverything) {
    highlight->Blink();
    // Two frames catch the flash on its way. A longer wait would find the tint white again.
    Step(2);
    EXPECT_NE(Tint(), Color::White());
    Wait(0.3f);
    EXPECT_EQ(Tint(), Color::White());
    EXPECT_FALSE(highlight->IsHighlighted());

    highlight->SetEnabled(false);
    highlight->Highlight(Color::Clear());
    highlight->Blink();
    // Longer than the 0.3 s fade, so a highlight that had started would be plainly visible.
    Wait(0.4f);
    EXPECT_EQ(Tint(), Color::White());
    EXPECT_FALSE(highlight->IsHighlighted());
}

}  // namespace
}  // namespace CodeBase
