/*
 * Builds the quads of filled and sliced images and compares their corners with extents worked out
 * by hand. MakeImage spawns a fresh canvas for each set of fields, and the tests call Build on the
 * image directly, so positions are in its own space with the pivot at zero.
 */
#include "CanvasFixture.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

class ImageTest : public CanvasTest {
protected:
    Image& MakeImage(const std::string& fields) {
        Object& root = SpawnCanvas(R"({"name": "Picture", "components": {"Image": )" + fields + "}}");
        return root.FindObject("Picture")->Get<Image>();
    }

    /// The quads' corners in the image's own space.
    static Rect Extent(const std::vector<CanvasBatch>& batches) {
        // The box starts inside out so that the first corner sets both ends. With no quads it
        // would stay that way, so the images measured here must show something.
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        for (const CanvasQuad& quad : batches.at(0).Quads) {
            for (const Vec2& corner : quad.Corners) {
                box.Min = glm::min(box.Min, corner);
                box.Max = glm::max(box.Max, corner);
            }
        }
        return box;
    }
};

TEST_F(ImageTest, FillsShowAPartAlongAnAxisOrRoundTheMiddle) {
    struct Case {
        const char* Fields;
        Rect Expected;  // of a 200 x 100 image centred on its pivot
    };
    // The whole image spans -100 to 100 and -50 to 50. A horizontal fill of 0.25 is 50 units wide:
    // -100 to -50 from the left, or 50 to 100 with FillOrigin 1.
    const Case cases[] = {
        {R"("Fill": "Horizontal", "FillAmount": 0.25)", {{-100, -50}, {-50, 50}}},
        {R"("Fill": "Horizontal", "FillOrigin": 1, "FillAmount": 0.25)", {{50, -50}, {100, 50}}},
        {R"("Fill": "Vertical", "FillAmount": 0.5)", {{-100, -50}, {100, 0}}},
        // A half disc on the bottom edge, filled clockwise from its left end: half of it is the left quarter.
        {R"("Fill": "Radial180", "FillAmount": 0.5)", {{-100, -50}, {0, 50}}},
        {R"("Fill": "Radial180", "FillAmount": 0.5, "FillClockwise": false)", {{0, -50}, {100, 50}}},
        // Round the middle from the bottom, clockwise: a quarter is the bottom left.
        {R"("Fill": "Radial360", "FillAmount": 0.25)", {{-100, -50}, {0, 0}}},
    };
    for (const Case& c : cases) {
        Image& image = MakeImage(std::string(R"({"SizeDelta": [200, 100], "Kind": "Filled", )") + c.Fields + "}");
        std::vector<CanvasBatch> batches;
        image.Build(batches, Color::White());
        const Rect extent = Extent(batches);
        EXPECT_NEAR(glm::distance(extent.Min, c.Expected.Min), 0, 1e-3f) << c.Fields;
        EXPECT_NEAR(glm::distance(extent.Max, c.Expected.Max), 0, 1e-3f) << c.Fields;
    }
    Image& empty = MakeImage(R"({"Kind": "Filled", "FillAmount": 0})");
    std::vector<CanvasBatch> batches;
    empty.Build(batches, Color::White());
    // An empty fill still gives a batch, but one without quads.
    EXPECT_TRUE(batches.at(0).Quads.empty());
}

TEST_F(ImageTest, SlicingKeepsTheBordersAndShrinksThemWhenTheyDoNotFit) {
    const auto texture = std::make_shared<Texture>();
    texture->EditPixels() = {64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
    Image& image = MakeImage(R"({"SizeDelta": [300, 100], "Kind": "Sliced", "Slice": 16, "SliceScale": 2})");
    image.SetSprite(texture);
    std::vector<CanvasBatch> batches;
    image.Build(batches, Color::White());
    ASSERT_EQ(batches.at(0).Quads.size(), 9u);
    const CanvasQuad& corner = batches[0].Quads[0];
    EXPECT_EQ(corner.Corners[0], Vec2(-150, -50));
    // The border is 16 x 2 = 32 units, so the corner runs from -150 to -118 and from -50 to -18.
    EXPECT_EQ(corner.Corners[2], Vec2(-118, -18)) << "16 texture pixels at 2 units each";
    // The texture's v runs downwards, so the bottom left corner has v = 1. The border takes 16 of
    // 64 pixels, which is 0.25 in u and brings v to 0.75.
    EXPECT_EQ(corner.Uvs[0], Vec2(0, 1));
    EXPECT_EQ(corner.Uvs[2], Vec2(0.25f, 0.75f));

    // Two borders of 32 need 64 units but the height is now 40, so each shrinks to 20 and the
    // lower one ends at -20 + 20 = 0. The width still fits, which leaves two rows of three quads.
    image.SetSizeDelta({300, 40});
    // Emptied so that the first batch below comes from the second build.
    batches.clear();
    image.Build(batches, Color::White());
    EXPECT_EQ(batches.at(0).Quads.size(), 6u) << "the middle row has no height left";
    EXPECT_EQ(batches[0].Quads[0].Corners[2].y, 0);
}

}  // namespace
