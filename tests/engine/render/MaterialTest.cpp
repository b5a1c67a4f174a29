/*
 * Checks how a material is read from its JSON asset and how a renderer's look is put together from
 * that material, a property block of its own and the environment. The fixture registers one image
 * and one material, and the tests then load the material by name or spawn renderers that refer to
 * it. Looks are computed by calling LookOf directly, so no frame has to be stepped.
 */
#include "engine/render/Material.h"

#include "engine/render/Environment.h"
#include "engine/render/Looks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

class MaterialTest : public Testing::WorldTest {
protected:
    MaterialTest() {
        AddAsset(
            "icons/Dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)");
        AddAsset("materials/Stair.material.json", R"({
            "Shading": "Lit",
            "Properties": { "_ColorLight": "#FF8000", "_Glossiness": 0.25, "_MainTex": "Dot" }
        })");
    }
};

TEST_F(MaterialTest, LoadsNamedColoursNumbersAndTexturesFromItsFile) {
    const auto material = Service<Assets>().Load<Material>("Stair");
    // The file gives six hex digits and ToHex writes eight, so a colour without alpha must be read
    // as opaque.
    EXPECT_EQ(material->GetColor("_ColorLight").ToHex(), "#FF8000FF");
    EXPECT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    ASSERT_NE(material->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex")->Pixels().At(1, 1), (Color32{255, 0, 0, 255}));
    // Asking for a property the file does not set is no error: the colour comes back clear, and
    // HasProperty tells that apart from a colour set to clear.
    EXPECT_FALSE(material->HasProperty("_Color"));
    EXPECT_EQ(material->GetColor("_Color"), Color::Clear());

    // The JSON itself is well formed. The texture name matches no asset, and that has to surface
    // in Load, not at a later GetTexture.
    AddAsset("materials/Broken.material.json", R"({ "Properties": { "_MainTex": "Missing" } })");
    EXPECT_THROW(Service<Assets>().Load<Material>("Broken"), DataError);
}

TEST_F(MaterialTest, ABlockOrAnOwnCopyChangesOneRendererAndNotItsNeighbours) {
    Object& first = Spawn(R"({"components": {"MeshShape": {}, "MeshRenderer": {"Material": "Stair"}}})");
    Object& second = Spawn(R"({"components": {"MeshShape": {}, "MeshRenderer": {"Material": "Stair"}}})");
    auto& a = first.Get<MeshRenderer>();
    auto& b = second.Get<MeshRenderer>();
    // Both must start out on one shared instance, or the checks below would say nothing about
    // keeping neighbours apart.
    ASSERT_EQ(a.SharedMaterial(), b.SharedMaterial());

    a.EditPropertyBlock().SetColor("_ColorLight", Color::White());
    EXPECT_EQ(LookOf(a, nullptr, {}).Base, Color::White());
    EXPECT_EQ(LookOf(b, nullptr, {}).Base.ToHex(), "#FF8000FF");

    // After this call SharedMaterial of b returns its own copy, while the asset that Load hands
    // out keeps its orange.
    b.OwnMaterial().SetColor("_ColorLight", Color::Black());
    EXPECT_NE(a.SharedMaterial(), b.SharedMaterial());
    EXPECT_EQ(b.SharedMaterial()->GetColor("_ColorLight"), Color::Black());
    EXPECT_EQ(Service<Assets>().Load<Material>("Stair")->GetColor("_ColorLight").ToHex(), "#FF8000FF");
}

TEST_F(MaterialTest, ShadowsAreTintedByTheEnvironmentUnlessTheMaterialNamesThem) {
    Object& lit = Spawn(R"({"components": {"MeshShape": {}, "MeshRenderer": {"Properties": {"_Color": "#FFFFFF"}}}})");
    Environment& air = NewObject().Add<Environment>();
    // The surface is white, so the expected ShadowLight is exactly this tint.
    air.ShadowTint = {0.5f, 0.5f, 0.8f, 1};
    const SurfaceLook look = LookOf(lit.Get<MeshRenderer>(), &air, {});
    EXPECT_EQ(look.ShadowLight, (Color{0.5f, 0.5f, 0.8f, 1}));
    EXPECT_GT(look.ShadowDark.B, look.ShadowDark.R) << "never black, and cool";

    lit.Get<MeshRenderer>().EditPropertyBlock().SetColor("_ShadowLight", Color{0.2f, 0.1f, 0.1f, 1});
    EXPECT_EQ(LookOf(lit.Get<MeshRenderer>(), &air, {}).ShadowLight, (Color{0.2f, 0.1f, 0.1f, 1}));
}

}  // namespace
