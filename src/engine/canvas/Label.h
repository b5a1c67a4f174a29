#pragma once

#include <string>

#include "engine/canvas/CanvasGraphic.h"
#include "engine/canvas/TextLayout.h"

namespace Engine {

class Font;

/// Rich text in its rectangle, drawn from distance fields so that it stays crisp at any scale, with an outline
/// drawn from the same field. It takes no presses unless told to, so that labels never catch one.
class Label : public CanvasGraphic {
public:
    static void Describe(Fields<Label>& fields);

    Label() { TakesPresses = false; }
    void Validate(const JsonReader& source) const;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    std::string FontName{"Dosis-ExtraBold"};
    float FontSize = 36;
    bool Wrap = true;
    CanvasAlign Alignment = CanvasAlign::Center;
    float LineSpacing = 1;
    bool ShrinkToFit = false;
    float MinFontSize = 16;
    bool IsRich = true;      ///< Reads tags; off shows them as written.
    float OutlineWidth = 0;  ///< Canvas units, at the label's font size.
    Color OutlineColor{0.16f, 0.12f, 0.22f, 1};

    /// The text laid out in its rectangle as it is now, in its own space.
    const TextLayout& Layout();
    /// The id of the link under a screen point, or "" where there is none.
    std::string LinkAt(Vec2 screen);
    /// The size that the text takes at its font size, on one line unless a width is given.
    Vec2 PreferredSize(float width = 1e9f);

    /// Distance-field units to a canvas unit, as it is laid out now.
    float FieldPerUnit();

    void Build(std::vector<CanvasBatch>& batches, Color tint) override;

private:
    Font& TheFont();
    TextSettings Settings() const;

    std::string _text;
    TextLayout _layout;
    struct Laid {
        std::string Text;
        TextSettings Settings;
        Rect Box;
        Color Tint;
        bool IsRich = true;
        bool operator==(const Laid&) const = default;
    } _laid;
    bool _isLaid = false;
    Font* _font = nullptr;
    std::string _fontName;
};

}  // namespace Engine
