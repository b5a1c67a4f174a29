/*
 * Tests text from its tags to its glyph quads. ParseRichText splits a string into styled spans, a
 * Label lays its glyphs out in lines within its rectangle, and the canvas mesh draws them from an
 * atlas of distance fields. Line breaks and shrinking are read from Layout() directly, with no
 * frame in between, so it has to reflect each change of text or field by itself. The link and mesh
 * tests run a Step first.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichText.h"
#include "engine/render/Texture.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

class TextTest : public CanvasTest {
protected:
    // Takes the label's fields as JSON object text, braces included, and splices it into the tree.
    // The world owns the label, so the reference is good while its object lives.
    Label& MakeLabel(const std::string& fields) {
        Object& root = SpawnCanvas(R"({"name": "Text", "components": {"Label": )" + fields + "}}");
        return root.FindObject("Text")->Get<Label>();
    }
};

TEST_F(TextTest, TagsNestAndUnknownOnesStayText) {
    // Each change of style starts a span, and an inner one keeps the outer style: c is still at
    // half size besides being red and linked. After the three closing tags the style is plain
    // again. The b tag is unknown and the last closing tag has nothing to close, so both stay in
    // the text.
    const auto spans = ParseRichText("a<size=50%>b<color=#FF0000><link=x>c</link></color></size><b>d</size>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].Text, "a");
    EXPECT_EQ(spans[1].Size, 0.5f);
    EXPECT_FALSE(spans[1].Tint);
    EXPECT_EQ(spans[2].Text, "c");
    EXPECT_EQ(spans[2].Link, "x");
    EXPECT_EQ(spans[2].Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(spans[3].Text, "<b>d</size>");
    EXPECT_EQ(spans[3].Size, 1);
    const auto absolute = ParseRichText("<size=40>x</size><size=-3>y");
    // A bare number is a size of its own, while a percentage is a factor, as with 50% above. A
    // negative size makes the whole tag plain text.
    EXPECT_TRUE(absolute[0].IsAbsoluteSize);
    EXPECT_EQ(absolute[1].Text, "<size=-3>y");
}

TEST_F(TextTest, AFontMustBeInstalled) {
    // The second name is a path to a font whose plain name is accepted below; a path has to be
    // refused just like an unknown name.
    for (const char* font : {"NoSuchFont", "../dosis/Dosis-Bold"}) {
        try {
            MakeLabel(std::string(R"({"Font": ")") + font + R"("})");
            ADD_FAILURE() << font;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("is not an installed font")) << font;
        }
    }
    EXPECT_NO_THROW(MakeLabel(R"({"Font": "Dosis-Bold"})").Layout());
}

TEST_F(TextTest, LinesWrapAtSpacesInsideTheWidth) {
    Label& label = MakeLabel(R"({"SizeDelta": [200, 400], "FontSize": 30, "Alignment": "TopLeft",
                                 "Text": "one two three four five six seven"})");
    const TextLayout& wrapped = label.Layout();
    EXPECT_GE(wrapped.LineCount, 3);
    EXPECT_TRUE(wrapped.Fits);
    const Rect box = label.LocalRect();
    // A glyph takes up the span from its pen to its pen plus its advance, and the 0.01 allows for
    // rounding.
    for (const LaidGlyph& glyph : wrapped.Glyphs) {
        EXPECT_GE(glyph.Pen.x, box.Min.x - 0.01f);
        EXPECT_LE(glyph.Pen.x + glyph.Advance, box.Max.x + 0.01f);
        EXPECT_LE(glyph.LineTop, box.Max.y + 0.01f);
    }
    // Wrap is a plain field, so no setter tells the label to lay its text out again; the next
    // Layout() has to notice.
    label.Wrap = false;
    EXPECT_EQ(label.Layout().LineCount, 1);
    EXPECT_GT(label.Layout().Size.x, 200);
    label.SetText("one\ntwo");
    EXPECT_EQ(label.Layout().LineCount, 2) << "a line break holds without wrapping";
}

TEST_F(TextTest, ShrinkToFitFindsTheLargestSizeThatFits) {
    Label& label = MakeLabel(R"({"SizeDelta": [200, 60], "FontSize": 40, "ShrinkToFit": true, "MinFontSize": 10,
                                 "Text": "99,999,999,999"})");
    const TextLayout& shrunk = label.Layout();
    EXPECT_TRUE(shrunk.Fits);
    EXPECT_LT(shrunk.FontSize, 40);
    EXPECT_LE(shrunk.Size.x, 200.01f);
    // The lower bound catches a search that stops too early: the text must fill at least 190 of
    // the 200 units.
    EXPECT_GT(shrunk.Size.x, 190) << "no smaller than it must be";
    label.SetText("12");
    // Each text is tried from FontSize again, so the size found for the long number does not
    // stick.
    EXPECT_EQ(label.Layout().FontSize, 40);
    label.SetText("99,999,999,999 99,999,999,999 99,999,999,999");
    label.MinFontSize = 30;
    // Shrinking stops at MinFontSize even when the text is still too large, and Fits reports that.
    EXPECT_EQ(label.Layout().FontSize, 30);
    EXPECT_FALSE(label.Layout().Fits);
}

TEST_F(TextTest, ALinkIsFoundUnderThePointer) {
    Label& label = MakeLabel(R"({"SizeDelta": [500, 100], "FontSize": 30,
                                 "Text": "Read the <link=terms>terms</link> and <link='privacy'>policy</link>"})");
    Step();
    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.Links.size(), 2u);
    const auto middleOf = [&](int link) {
        // The box starts inside out so that the first glyph of the link sets both of its corners.
        // It is gathered in the label's own space and turned into a world position for LinkAt.
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        for (const LaidGlyph& glyph : layout.Glyphs) {
            if (glyph.Link != link) continue;
            box.Min = glm::min(box.Min, Vec2(glyph.Pen.x, glyph.LineBottom));
            box.Max = glm::max(box.Max, Vec2(glyph.Pen.x + glyph.Advance, glyph.LineTop));
        }
        return Vec2(label.Self().TransformPoint({box.Center(), 0}));
    };
    EXPECT_EQ(label.LinkAt(middleOf(0)), "terms");
    // The quotes around the link's name are not part of it.
    EXPECT_EQ(label.LinkAt(middleOf(1)), "privacy");
    EXPECT_EQ(label.LinkAt((middleOf(0) + middleOf(1)) * 0.5f), "") << "the word between them";
    EXPECT_EQ(label.LinkAt(middleOf(0) + Vec2(0, 60)), "") << "above the line";
}

TEST_F(TextTest, GlyphsAreDistanceFieldsInTheAtlasWithTheOutlineAsASecondEdge) {
    Label& label = MakeLabel(R"({"SizeDelta": [300, 80], "FontSize": 48, "Text": "Go 42", "Color": "#FFFFFF",
                                 "OutlineWidth": 3, "OutlineColor": "#202040"})");
    Step();
    const CanvasMesh& mesh = label.OwningCanvas()->BuildMesh();
    // The letters and their outline share one draw, since both are edges in the same field.
    ASSERT_EQ(mesh.Draws.size(), 1u);
    const CanvasDraw& draw = mesh.Draws[0];
    EXPECT_EQ(draw.Shade, CanvasShade::Text);
    EXPECT_EQ(mesh.Vertices.size(), 4u * 4u) << "one quad for each glyph but the space";
    // 3 units at 48 is 3 atlas pixels, and a pixel is 1/16 of the field.
    EXPECT_NEAR(draw.OutlineWidth, 3.0f / 16, 1e-4f);
    EXPECT_LT(draw.Softness, 0.1f);
    // The middle of a glyph is inside (above 0.5), its corner outside.
    const Bitmap& atlas = draw.Image->Pixels();
    const Vec2 uv = (mesh.Vertices[0].Uv + mesh.Vertices[2].Uv) * 0.5f;
    // Reads the alpha byte, the fourth of each pixel, at a texture coordinate: in an atlas 512
    // wide, x = 0.5 is column 256. Coordinates have to stay below 1, as 1 would be a column past
    // the last.
    const auto alphaAt = [&atlas](Vec2 at) {
        const int x = static_cast<int>(at.x * static_cast<float>(atlas.Width));
        const int y = static_cast<int>(at.y * static_cast<float>(atlas.Height));
        return atlas.Pixels[(static_cast<std::size_t>(y * atlas.Width + x)) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(mesh.Vertices[1].Uv), 0) << "'G' is round at its corner";
    // Samples just inside the quad's left side at half its height, where the round letter comes
    // close to the edge and the field has already risen.
    EXPECT_GT(alphaAt({mesh.Vertices[0].Uv.x + 0.004f, uv.y}), 60);
    // The glyphs sit inside the label, in screen pixels.
    const Rect screen = label.ScreenRect();
    for (const CanvasVertex& vertex : mesh.Vertices) {
        EXPECT_TRUE(CanvasGraphic::Contains({screen.Min - Vec2(8), screen.Max + Vec2(8)}, vertex.Position));
    }
}

}  // namespace
