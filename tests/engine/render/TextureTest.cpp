/*
 * Checks that textures come out of SVG text and PNG files with the right size and pixels, and that
 * bad input ends in a DataError. Content is passed in memory or by a path into a temporary folder,
 * so no asset service is involved.
 */
#include "engine/render/Texture.h"

#include "engine/render/Png.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

constexpr std::string_view Badge =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/><rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)";

TEST(Texture, DrawsAnSvgAtItsOwnSizeOrAtTheSizeAskedFor) {
    const auto own = Texture::Load({.Name = "icons/Badge.svg", .Content = std::string(Badge)});
    EXPECT_EQ(own->Width(), 20);
    EXPECT_EQ(own->Height(), 10);
    // Four times the drawing's own size: red fills x from 0 to 39 and blue from 40 to 79, so the
    // samples at 10 and 70 lie well away from the blended seam.
    const auto large = Texture::FromSvg(Badge, 80, 40, "Badge");
    ASSERT_EQ(large->Width(), 80);
    EXPECT_EQ(large->Pixels().At(10, 20), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(large->Pixels().At(70, 20), (Color32{0, 0, 255, 255}));
    EXPECT_THROW(Texture::FromSvg(Badge, 0, 40, "Badge"), DataError);
}

TEST(Texture, KeepsThePixelsOfAPngThroughAFileAndRefusesWhatIsNotAnImage) {
    Testing::TemporaryFolder folder;
    // 3 by 2 pixels at four bytes each make 24, all transparent black at first.
    Bitmap bitmap{.Width = 3, .Height = 2, .Pixels = std::vector<std::uint8_t>(24, 0)};
    // Half transparent on purpose: colours multiplied by alpha on the way would not come back as
    // 10, 20, 30.
    bitmap.Set(2, 1, {10, 20, 30, 128});
    WritePng(bitmap, folder.Path() / "dot.png");
    const auto read = Texture::Load({.Name = "dot.png", .Path = folder.Path() / "dot.png"});
    EXPECT_EQ(read->Pixels().At(2, 1), (Color32{10, 20, 30, 128}));
    EXPECT_EQ(read->Pixels().At(0, 0), (Color32{0, 0, 0, 0}));

    try {
        Texture::Load({.Name = "icons/Broken.png", .Content = "not a picture"});
        ADD_FAILURE();
    } catch (const DataError& error) {
        // The message has to name the asset, so that a broken picture can be found among many.
        EXPECT_THAT(error.what(), testing::HasSubstr("icons/Broken.png"));
    }
}

}  // namespace
