#pragma once

#include <string>

#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/TextLayout.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Font;

/// Text standing in the world, such as a number over a figure, from the canvas's fonts and distance fields. It
/// is centred on its object, seen through the main camera and drawn over the scene, below the screen's canvases.
/// Tags are read as a label reads them.
class WorldText final : public Component {
public:
    static void Describe(Fields<WorldText>& fields);
    void Validate(const JsonReader& source) const;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    std::string FontName{"Dosis-ExtraBold"};
    float Size = 0.5f;  ///< The font's size in world units, before the object's scale.
    Color Tint = Color::White();
    /// Turns to the camera wherever it looks from; otherwise it lies in its object's x-y plane, read from -z.
    bool FacesCamera = true;
    float OutlineWidth = 0;  ///< A fraction of `Size`; up to about 0.2 shows.
    Color OutlineColor{0.16f, 0.12f, 0.22f, 1};
    int SortOrder = -1;  ///< Among canvases: the screen's draw at 0 and over it.

    /// What it draws this frame through `camera`, in screen pixels; empty when it is behind the camera.
    const CanvasMesh& BuildMesh(const Camera& camera);

private:
    Font& TheFont();

    std::string _text;
    std::string _laidText;
    std::string _laidFont;
    TextLayout _layout;
    Font* _font = nullptr;
    CanvasMesh _mesh;
};

}  // namespace Engine
