/*
 * Checks the color, material, tween and blit helpers. Color and material tests work on plain
 * values and properties. Tween tests run in a world and compare an object's scale at chosen
 * moments, while the blit test draws on an offscreen display and reads a pixel back.
 */
#include "common/rendering/ColorExtensions.h"
#include "common/rendering/MaterialExtensions.h"
#include "common/rendering/RenderingExtensions.h"
#include "common/rendering/TweenExtensions.h"
#include "engine/platform/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::Color32;

// Compares with a small tolerance, as a trip through HSV and back can cost the last bits of a
// float.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.R, expected.R, 1e-5f);
    EXPECT_NEAR(actual.G, expected.G, 1e-5f);
    EXPECT_NEAR(actual.B, expected.B, 1e-5f);
    EXPECT_NEAR(actual.A, expected.A, 1e-5f);
}

TEST(ColorExtensionsTest, HsvEditsWrapTheHueClampTheRestAndComeOutOpaque) {
    const Color red{1, 0, 0, 0.5f};
    // Red has hue 0, so taking away 0.05 wraps round to 0.95 instead of stopping at 0.
    EXPECT_NEAR(ColorExtensions::AddH(red, -0.05f).ToHsv().x, 0.95f, 1e-5f);
    ExpectColor(ColorExtensions::AddH(red, -0.05f), Color::FromHsv({0.95f, 1, 1}));
    // Value 0.5 + 0.9 = 1.4 is held at 1, and the alpha of 0.5 comes out as 1.
    ExpectColor(ColorExtensions::AddV({0.5f, 0, 0, 0.5f}, 0.9f), {1, 0, 0, 1});
    // Saturation 0.5 - 2 is held at 0, which at full value is white.
    ExpectColor(ColorExtensions::AddS({1, 0.5f, 0.5f, 1}, -2), {1, 1, 1, 1});
    ExpectColor(ColorExtensions::SetHS(red, 1.0f / 3, 0.5f), {0.5f, 1, 0.5f, 1});
    ExpectColor(ColorExtensions::SetV(red, 0.25f), {0.25f, 0, 0, 1});
    // Unlike the HSV edits, this keeps the color channels and takes the alpha it is given.
    ExpectColor(ColorExtensions::SetA(red, 0.2f), {1, 0, 0, 0.2f});
}

TEST(ColorExtensionsTest, DesaturatesTowardLuminance) {
    const Color red{1, 0, 0, 0.3f};
    // Factor 0 gives pure grey at red's luminance weight; the alpha of 0.3 is untouched.
    ExpectColor(ColorExtensions::Desaturate(red, 0), {0.2126729f, 0.2126729f, 0.2126729f, 0.3f});
    ExpectColor(ColorExtensions::Desaturate(red, 1), red);
    // The factor is not clamped: 2 pushes past the input color, away from grey.
    EXPECT_GT(ColorExtensions::Desaturate(red, 2).R, 1);
}

TEST(ColorExtensionsTest, ComparesBytes) {
    const Color32 a{10, 20, 30, 255};
    EXPECT_TRUE(ColorExtensions::IsColorsEqual(a, a));
    EXPECT_FALSE(ColorExtensions::IsColorsEqual(a, {10, 20, 31, 255}));
    EXPECT_TRUE(ColorExtensions::IsColorsApproximatelyEqual(a, {12, 18, 30, 254}, 3));
    // The tolerance is exclusive: a difference of 3 fails against 3, which is also why a tolerance
    // of 0 rejects equal colors below.
    EXPECT_FALSE(ColorExtensions::IsColorsApproximatelyEqual(a, {13, 20, 30, 255}, 3));
    EXPECT_FALSE(ColorExtensions::IsColorsApproximatelyEqual(a, a, 0));
}

TEST(MaterialExtensionsTest, ReadsAndWritesTheMainColourOfEachFamily) {
    const Color col{0.8f, 0.2f, 0.1f, 1};

    // With both properties present _Color wins: it is written and read, an emission at 0.4 of the
    // color is added, and the _ColorLight family stays as it was.
    Engine::Material both;
    both.SetColor("_Color", Color::White());
    both.SetColor("_ColorLight", Color::Black());
    MaterialExtensions::SetColorCustom(both, col);
    EXPECT_EQ(MaterialExtensions::GetColorCustom(both), col);
    ExpectColor(both.GetColor("_EmissionColor"), col * 0.4f);
    EXPECT_EQ(both.GetColor("_ColorLight"), Color::Black());
    EXPECT_FALSE(both.HasProperty("_ColorDark"));

    Engine::Material toon;
    toon.SetColor("_ColorLight", Color::Black());
    MaterialExtensions::SetColorCustom(toon, col.WithAlpha(0.5f));
    EXPECT_EQ(MaterialExtensions::GetColorCustom(toon), col.WithAlpha(0.5f));
    // The shadow is derived by a hue shift of -0.05, which also makes it opaque although the color
    // given has alpha 0.5.
    ExpectColor(toon.GetColor("_ShadowDark"), ColorExtensions::AddH(col, -0.05f));
    EXPECT_EQ(toon.GetColor("_ColorDark").A, 1);

    // A material with neither property gains none and reads back as clear.
    Engine::Material plain;
    MaterialExtensions::SetColorCustom(plain, col);
    EXPECT_TRUE(plain.Properties.IsEmpty());
    EXPECT_EQ(MaterialExtensions::GetColorCustom(plain), Color::Clear());
}

class TweenExtensionsTest : public Testing::WorldTest {};

TEST_F(TweenExtensionsTest, PopsOutAndBack) {
    Object& icon = NewObject("Icon");
    icon.SetLocalScale(Vec3(2));
    const Tween popup = TweenExtensions::DOPopup(icon, 1.5f, 0.5f);
    // Out and back take 0.5 s each. The scale goes from 2 to 2 * 1.5 = 3 and returns to 2.
    EXPECT_NEAR(popup.Duration(), 1, 1e-5f);
    Wait(0.5f);
    EXPECT_NEAR(icon.LocalScale().x, 3, 0.1f);
    Wait(0.6f);
    EXPECT_EQ(icon.LocalScale(), Vec3(2));

    // The appearing animations end at 1 whatever the scale was, and wait only for a positive delay.
    EXPECT_NEAR(TweenExtensions::DOAppearAnimation(icon, 0.4f, 1.2f, 0).Duration(), 0.4f, 1e-5f);
    Wait(0.5f);
    EXPECT_EQ(icon.LocalScale(), Vec3(1));
    icon.SetLocalScale(Vec3(3));
    const Tween appear = TweenExtensions::DOPopupAnimation(icon, 0.3f, 1.2f, 0.2f);
    // The delay counts toward the duration: 0.2 + 0.3.
    EXPECT_NEAR(appear.Duration(), 0.5f, 1e-5f);
    Wait(0.6f);
    EXPECT_EQ(icon.LocalScale(), Vec3(1));
}

class CustomGraphicsBlitTest : public Testing::WorldTest {
protected:
    // This body runs before the member `display` is destroyed, so the GPU resources are released
    // while the display still exists.
    ~CustomGraphicsBlitTest() override { graphics.ReleaseGpu(); }

    Engine::Display display{Engine::DisplayMode::Offscreen, 8, 8};
    Engine::Graphics& graphics = world.Services().Resolve<Engine::Graphics>();
};

TEST_F(CustomGraphicsBlitTest, TheSourceBecomesTheMainTextureAndFillsTheDestination) {
    const auto source = Engine::Texture::FromBitmap({.Width = 1, .Height = 1, .Pixels = {0, 0, 255, 255}});
    // Room for 3 * 2 pixels of four bytes, all zero, so any blue found later was drawn by the
    // blit.
    const auto destination = Engine::Texture::FromBitmap({.Width = 3, .Height = 2, .Pixels = std::vector<uint8_t>(24)});
    Engine::Material material;
    material.Shading = Engine::Shading::Unlit;
    RenderingExtensions::CustomGraphicsBlit(graphics, source, destination, material, 0);
    EXPECT_EQ(material.GetTexture("_MainTex"), source);
    // The corner farthest from the origin: the single source pixel was stretched over the whole
    // destination.
    EXPECT_EQ(destination->Pixels().At(2, 1), (Color32{0, 0, 255, 255}));
}

}  // namespace
