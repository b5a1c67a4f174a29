/*
 * Tints the images and labels of a button or toggle in answer to its events. Creation runs Cache
 * once, which fixes the graphics and their initial colours; enabling subscribes the handlers and
 * disabling removes the same ones. A handler describes the look it wants as a Target, a function
 * from initial colour to wanted colour, and gives it to TweenTo for presses or to SetNow for a
 * change of interactivity. Targets start from the cached colours and not from the present tint, so
 * interrupted or repeated presses do not add up.
 */
#include "ui/buttons/ColorAddOns.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Material.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {

void ColorAddOn::Describe(Fields<ColorAddOn>& fields) {
    fields("_pressColorOperation", &ColorAddOn::_pressColorOperation)("_pressedColor", &ColorAddOn::_pressedColor)(
        "_inactiveColorOperation", &ColorAddOn::_inactiveColorOperation)("_inactiveColor", &ColorAddOn::_inactiveColor)(
        "_desaturateMaterial", &ColorAddOn::_desaturateMaterial)("_autoCacheImages", &ColorAddOn::_autoCacheImages)(
        "_images", &ColorAddOn::_images)("_autoCacheTexts", &ColorAddOn::_autoCacheTexts)("_texts",
                                                                                          &ColorAddOn::_texts);
}

// Must run before the tint and material methods, which index the lists filled here. With an
// auto-cache flag set, the graphics listed in content are dropped for those found in the
// hierarchy.
void ColorAddOn::Cache() {
    if (_autoCacheImages) {
        _images.clear();
        for (Engine::Image* image : Self().FindAllInChildren<Engine::Image>()) _images.emplace_back(image);
    }
    if (_autoCacheTexts) {
        _texts.clear();
        for (Engine::Label* text : Self().FindAllInChildren<Engine::Label>()) _texts.emplace_back(text);
    }
    // An empty reference still gets an entry, so that index i stands for the same graphic in the
    // references, the colours and the materials.
    _initialColorsImages.clear();
    for (const Ref<Engine::Image>& image : _images) _initialColorsImages.push_back(image ? image->Tint() : Color{});
    _initialColorsTexts.clear();
    for (const Ref<Engine::Label>& text : _texts) _initialColorsTexts.push_back(text ? text->Tint() : Color{});
    // Read before the copy is first assigned; afterwards the images would report the copy as their
    // own material and could not be given the real one back.
    _ownMaterials.clear();
    for (const Ref<Engine::Image>& image : _images) _ownMaterials.push_back(image ? image->Material : nullptr);
    // The saturation is changed on a copy, so other users of the same material keep their colours.
    if (_desaturateMaterial) _desaturateMaterialInstance = std::make_shared<Engine::Material>(*_desaturateMaterial);
}

void ColorAddOn::EditorDesaturateMaterialChanged() {
    _desaturateMaterialInstance =
        _desaturateMaterial ? std::make_shared<Engine::Material>(*_desaturateMaterial) : nullptr;
    // The images still hold the previous copy, so the new one has to be handed out. The materials
    // remembered by Cache stay as they were.
    AssignMaterial(true);
}

// Null pointers are kept in place so that the order matches Initials: with two images and one
// label, index 2 is the label in both.
std::vector<Engine::CanvasGraphic*> ColorAddOn::Graphics() const {
    std::vector<Engine::CanvasGraphic*> graphics;
    for (const Ref<Engine::Image>& image : _images) graphics.push_back(image.Get());
    for (const Ref<Engine::Label>& text : _texts) graphics.push_back(text.Get());
    return graphics;
}

std::vector<Color> ColorAddOn::Initials() const {
    std::vector<Color> initials = _initialColorsImages;
    initials.insert(initials.end(), _initialColorsTexts.begin(), _initialColorsTexts.end());
    return initials;
}

// The outer function notes the start and end tints once and returns the function that makes each
// step. The target is captured by value because the tween outlives this call and the caller's
// temporary. With an initial channel of 0.8 and a Multiply by 0.5, the end is 0.4, and halfway
// from 0.8 the tint is 0.6.
void ColorAddOn::TweenTo(const Target& target, float seconds) {
    // Otherwise an older tween would go on writing the same tints against the new one.
    Tweens().Kill();
    Tweens().Custom(seconds, [this, target] {
        std::vector<Engine::CanvasGraphic*> graphics = Graphics();
        std::vector<Color> from;
        std::vector<Color> to;
        const std::vector<Color> initials = Initials();
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            from.push_back(graphics[i] ? graphics[i]->Tint() : Color{});
            to.push_back(target(initials[i]));
        }
        // Graphics destroyed meanwhile are looked up again at each step rather than followed.
        return [this, from = std::move(from), to = std::move(to)](float t) {
            const std::vector<Engine::CanvasGraphic*> now = Graphics();
            for (std::size_t i = 0; i < now.size() && i < to.size(); ++i) {
                // The last step sets the end colour itself, so no rounding from the interpolation
                // stays behind.
                if (now[i]) now[i]->SetTint(t == 1 ? to[i] : Engine::LerpUnclamped(from[i], to[i], t));
            }
        };
    });
}

// The running tweens go first, as their next step would overwrite the tints set here.
void ColorAddOn::SetNow(const Target& target) {
    Tweens().Kill();
    const std::vector<Engine::CanvasGraphic*> graphics = Graphics();
    const std::vector<Color> initials = Initials();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (graphics[i]) graphics[i]->SetTint(target(initials[i]));
    }
}

// The images share one material copy, so one call changes all that hold it. Without a desaturation
// material this does nothing, and only the tints show the state.
void ColorAddOn::SetSaturation(float saturation) const {
    if (_desaturateMaterialInstance) _desaturateMaterialInstance->SetFloat("_Saturation", saturation);
}

// Works on images only; labels keep their material and show the inactive state by tint alone.
void ColorAddOn::AssignMaterial(bool isCopy) const {
    if (!_desaturateMaterialInstance) return;
    for (std::size_t i = 0; i < _images.size(); ++i) {
        if (_images[i]) _images[i]->Material = isCopy ? _desaturateMaterialInstance : _ownMaterials[i];
    }
}

bool ColorAddOn::Reacts(const AdvancedButton& button) { return button.interactable(); }

void AdvancedButtonColor::WhenCreated() {
    _advancedButton = Get<AdvancedButton>();
    Cache();
}

void AdvancedButtonColor::WhenEnabled() {
    _advancedButton->OnDown.Add(this, &AdvancedButtonColor::Down);
    _advancedButton->OnUp.Add(this, &AdvancedButtonColor::Up);
    _advancedButton->OnFailedUp.Add(this, &AdvancedButtonColor::FailedUp);
    _advancedButton->OnInteractive.Add(this, &AdvancedButtonColor::ToInteractive);
    _advancedButton->OnNonInteractive.Add(this, &AdvancedButtonColor::ToNonInteractive);
}

void AdvancedButtonColor::WhenDisabled() {
    // There may be no button left to unsubscribe from.
    if (!_advancedButton) return;
    _advancedButton->OnDown.Remove(this, &AdvancedButtonColor::Down);
    _advancedButton->OnUp.Remove(this, &AdvancedButtonColor::Up);
    _advancedButton->OnFailedUp.Remove(this, &AdvancedButtonColor::FailedUp);
    _advancedButton->OnInteractive.Remove(this, &AdvancedButtonColor::ToInteractive);
    _advancedButton->OnNonInteractive.Remove(this, &AdvancedButtonColor::ToNonInteractive);
}

// The check keeps a press from replacing the tint of a button that is inactive. Pressing takes two
// thirds of the button's duration and a click's release one third: at 0.3 seconds, 0.2 down and
// 0.1 back.
void AdvancedButtonColor::Down() {
    if (!Reacts(*_advancedButton)) return;
    TweenTo([this](Color initial) { return ApplyColorOperation(initial, _pressedColor, _pressColorOperation); },
            _advancedButton->Duration() * 2 / 3);
}

void AdvancedButtonColor::Up() {
    if (Reacts(*_advancedButton)) TweenTo([](Color initial) { return initial; }, _advancedButton->Duration() / 3);
}

// A press that ends without a click goes back over two thirds of the duration, twice as long as
// after a click.
void AdvancedButtonColor::FailedUp() {
    if (Reacts(*_advancedButton)) TweenTo([](Color initial) { return initial; }, _advancedButton->Duration() * 2 / 3);
}

// Undoes ToNonInteractive: the copy returns to full colour, the images get their own materials
// back, and the tints go to their initial colours without a tween.
void AdvancedButtonColor::ToInteractive() {
    SetSaturation(1);
    AssignMaterial(false);
    SetNow([](Color initial) { return initial; });
}

// The greying and the tint work together: the copy loses its saturation while the tint is combined
// with the inactive colour. A press tween still running is killed by SetNow, so it cannot bring
// back the old tint.
void AdvancedButtonColor::ToNonInteractive() {
    AssignMaterial(true);
    SetSaturation(0);
    SetNow([this](Color initial) { return ApplyColorOperation(initial, _inactiveColor, _inactiveColorOperation); });
}

void AdvancedButtonColorToggle::Describe(Fields<AdvancedButtonColorToggle>& fields) {
    fields.Include<ColorAddOn>()("_initialColorOperation", &AdvancedButtonColorToggle::_initialColorOperation)(
        "_initialColorToggle", &AdvancedButtonColorToggle::_initialColorToggle);
}

// Cache has to come before AssignMaterial, or the copy would be remembered as the images' own
// material.
void AdvancedButtonColorToggle::WhenCreated() {
    _advancedToggle = Get<AdvancedToggle>();
    Cache();
    // The toggle forms keep the copy assigned and only switch its saturation.
    AssignMaterial(true);
}

void AdvancedButtonColorToggle::WhenEnabled() {
    _advancedToggle->OnDown.Add(this, &AdvancedButtonColorToggle::Down);
    _advancedToggle->OnUp.Add(this, &AdvancedButtonColorToggle::Up);
    _advancedToggle->OnFailedUp.Add(this, &AdvancedButtonColorToggle::FailedUp);
    _advancedToggle->OnInteractive.Add(this, &AdvancedButtonColorToggle::ToInteractive);
    _advancedToggle->OnNonInteractive.Add(this, &AdvancedButtonColorToggle::ToNonInteractive);
    // Beyond the press and interactivity events, a change of state also moves the graphics,
    // because their resting colour depends on it.
    _advancedToggle->OnChanged.Add(this, &AdvancedButtonColorToggle::Changed);
}

void AdvancedButtonColorToggle::WhenDisabled() {
    if (!_advancedToggle) return;
    _advancedToggle->OnDown.Remove(this, &AdvancedButtonColorToggle::Down);
    _advancedToggle->OnUp.Remove(this, &AdvancedButtonColorToggle::Up);
    _advancedToggle->OnFailedUp.Remove(this, &AdvancedButtonColorToggle::FailedUp);
    _advancedToggle->OnInteractive.Remove(this, &AdvancedButtonColorToggle::ToInteractive);
    _advancedToggle->OnNonInteractive.Remove(this, &AdvancedButtonColorToggle::ToNonInteractive);
    _advancedToggle->OnChanged.Remove(this, &AdvancedButtonColorToggle::Changed);
}

float AdvancedButtonColorToggle::Seconds(float share) const { return _advancedToggle->Duration() * share; }

// Stands in for the plain initial colour in the handlers below, so presses and greying build on
// the look of the current state.
Color AdvancedButtonColorToggle::Rest(Color initial) const {
    if (_advancedToggle->IsOn()) return initial;
    return ApplyColorOperation(initial, _initialColorToggle, _initialColorOperation);
}

// The press colour goes on top of the resting colour. With Multiply, an initial 0.8 and both the
// off and pressed colours at 0.5, a toggle that is on goes from 0.8 to 0.4, and one that is off
// from 0.4 to 0.2.
void AdvancedButtonColorToggle::Down() {
    if (!Reacts(*_advancedToggle)) return;
    TweenTo([this](Color initial) { return ApplyColorOperation(Rest(initial), _pressedColor, _pressColorOperation); },
            Seconds(2.0f / 3));
}

// If a state change follows, its own tween kills this one and heads for the new resting colour.
void AdvancedButtonColorToggle::Up() {
    if (Reacts(*_advancedToggle)) TweenTo([this](Color initial) { return Rest(initial); }, Seconds(1.0f / 3));
}

void AdvancedButtonColorToggle::FailedUp() {
    if (Reacts(*_advancedToggle)) TweenTo([this](Color initial) { return Rest(initial); }, Seconds(2.0f / 3));
}

// No material is handed back here, as the images keep the copy from creation on; full saturation
// is enough.
void AdvancedButtonColorToggle::ToInteractive() {
    SetSaturation(1);
    SetNow([this](Color initial) { return Rest(initial); });
}

// An off toggle is tinted twice, first by its off colour and then by the inactive one.
void AdvancedButtonColorToggle::ToNonInteractive() {
    SetSaturation(0);
    SetNow(
        [this](Color initial) { return ApplyColorOperation(Rest(initial), _inactiveColor, _inactiveColorOperation); });
}

void GraphicAndColorsToggleConfig::Describe(Fields<GraphicAndColorsToggleConfig>& fields) {
    fields("Graphic", &GraphicAndColorsToggleConfig::Graphic)("InitialColorOperation",
                                                              &GraphicAndColorsToggleConfig::InitialColorOperation)(
        "InitialColorToggle", &GraphicAndColorsToggleConfig::InitialColorToggle)(
        "PressColorOperation", &GraphicAndColorsToggleConfig::PressColorOperation)(
        "PressedColor", &GraphicAndColorsToggleConfig::PressedColor)(
        "InactiveColorOperation", &GraphicAndColorsToggleConfig::InactiveColorOperation)(
        "InactiveColor", &GraphicAndColorsToggleConfig::InactiveColor);
}

// Includes the toggle's fields, which in turn include those of ColorAddOn, so content sets them
// all on one component.
void AdvancedToggleColor::Describe(Fields<AdvancedToggleColor>& fields) {
    fields.Include<AdvancedButtonColorToggle>()("_customRules", &AdvancedToggleColor::_customRules);
}

}  // namespace CodeBase
