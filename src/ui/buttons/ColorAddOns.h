#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/buttons/ColorOperation.h"

namespace Engine {
class CanvasGraphic;
class Image;
class Label;
class Material;
}  // namespace Engine

namespace CodeBase {

class AdvancedButton;
class AdvancedToggle;

/// What the colour add-ons share: the images and labels they tint, the colours those had when the add-on was
/// created, and an own copy of the desaturation material, whose "_Saturation" is 1 for full colour and 0 for grey.
class ColorAddOn : public Component {
public:
    static void Describe(Fields<ColorAddOn>& fields);

    /// For content tools, after `_desaturateMaterial` changed: a new copy, given to the images.
    void EditorDesaturateMaterialChanged();

protected:
    using Target = std::function<Color(Color initial)>;

    /// Finds the graphics, unless the template lists them, and remembers their colours.
    void Cache();
    /// Every tint tweens from where it is to `target` of its initial colour, after the running tweens are killed.
    void TweenTo(const Target& target, float seconds);
    /// Kills the running tweens and sets every tint at once.
    void SetNow(const Target& target);
    void SetSaturation(float saturation) const;
    /// Gives the images the material copy, or back the material they had.
    void AssignMaterial(bool isCopy) const;
    /// Whether the button's stored flag lets it react to presses.
    static bool Reacts(const AdvancedButton& button);

    eColorOperation _pressColorOperation = eColorOperation::Multiply;
    Color _pressedColor{0.5f, 0.5f, 0.5f, 1};
    eColorOperation _inactiveColorOperation = eColorOperation::Multiply;
    Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
    std::shared_ptr<Engine::Material> _desaturateMaterial;
    std::shared_ptr<Engine::Material> _desaturateMaterialInstance;

private:
    /// The images first, then the labels.
    std::vector<Engine::CanvasGraphic*> Graphics() const;
    std::vector<Color> Initials() const;

    bool _autoCacheImages = true;
    std::vector<Ref<Engine::Image>> _images;
    bool _autoCacheTexts = true;
    std::vector<Ref<Engine::Label>> _texts;
    std::vector<Color> _initialColorsImages;
    std::vector<Color> _initialColorsTexts;
    std::vector<std::shared_ptr<Engine::Material>> _ownMaterials;  ///< What each image had before the copy.
};

/// Tints a button's images and labels while it is pressed, and greys them while it cannot be pressed.
class AdvancedButtonColor final : public ColorAddOn {
public:
    using ColorOperation = eColorOperation;

    static void Describe(Fields<AdvancedButtonColor>& fields) { fields.Include<ColorAddOn>(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Down();
    void Up();
    void FailedUp();
    void ToInteractive();
    void ToNonInteractive();

    Ref<AdvancedButton> _advancedButton;
};

/// The same for a toggle, whose graphics rest at their own colours while on and at the off tint while off.
class AdvancedButtonColorToggle : public ColorAddOn {
public:
    using ColorOperation = eColorOperation;

    static void Describe(Fields<AdvancedButtonColorToggle>& fields);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Worked out at the moment of use, from the toggle's state then.
    Color Rest(Color initial) const;
    void Down();
    void Up();
    void FailedUp();
    void ToInteractive();
    void ToNonInteractive();
    void Changed(bool) {
        TweenTo([this](Color initial) { return Rest(initial); }, Seconds(2.0f / 3));
    }
    float Seconds(float share) const;

    eColorOperation _initialColorOperation = eColorOperation::Multiply;
    Color _initialColorToggle = Color::Clear();
    Ref<AdvancedToggle> _advancedToggle;
};

/// A colour rule for one graphic, kept with the toggle's colours in content; nothing reads it.
struct GraphicAndColorsToggleConfig {
    static void Describe(Fields<GraphicAndColorsToggleConfig>& fields);

    Ref<Engine::CanvasGraphic> Graphic;
    eColorOperation InitialColorOperation = eColorOperation::Multiply;
    Color InitialColorToggle = Color::Clear();
    eColorOperation PressColorOperation = eColorOperation::Multiply;
    Color PressedColor{0.5f, 0.5f, 0.5f, 1};
    eColorOperation InactiveColorOperation = eColorOperation::Multiply;
    Color InactiveColor{0.5f, 0.5f, 0.5f, 1};
};

/// The toggle's colours with room for per-graphic rules.
class AdvancedToggleColor final : public AdvancedButtonColorToggle {
public:
    static void Describe(Fields<AdvancedToggleColor>& fields);

private:
    std::vector<GraphicAndColorsToggleConfig> _customRules;
};

}  // namespace CodeBase
