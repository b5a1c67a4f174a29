#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Layer.h"
#include "ui/buttons/AdvancedToggle.h"

namespace Engine {
class Image;
class Texture;
}  // namespace Engine

namespace CodeBase {

/// Grows or shrinks a toggle to its on or off scale when it changes, with an optional press.
class AdvancedToggleScale final : public Component {
public:
    static void Describe(Fields<AdvancedToggleScale>& fields);

private:
    void WhenCreated() override { _advancedToggle = Get<AdvancedToggle>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Down();
    void FailedUp();
    void Changed(bool isOn);
    Vec3 StateScale() const { return _advancedToggle->IsOn() ? _onScale : _offScale; }

    Vec3 _onScale{1};
    Vec3 _offScale{1};
    float _pressedScale = 0;  ///< 0 leaves presses alone.
    Ref<AdvancedToggle> _advancedToggle;
};

/// Shows one set of objects while the toggle is on and another while it is off.
class AdvancedToggleObjectsActivator final : public Component {
public:
    static void Describe(Fields<AdvancedToggleObjectsActivator>& fields) {
        fields("_onObjects", &AdvancedToggleObjectsActivator::_onObjects)("_offObjects",
                                                                          &AdvancedToggleObjectsActivator::_offObjects);
    }

private:
    void WhenCreated() override { _advancedToggle = Get<AdvancedToggle>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Changed(bool isOn) const;

    std::vector<Ref<Object>> _onObjects;
    std::vector<Ref<Object>> _offObjects;
    Ref<AdvancedToggle> _advancedToggle;
};

/// Gives an image one sprite while the toggle is on and another while it is off.
class AdvancedToggleSpriteSwitcher final : public Component {
public:
    static void Describe(Fields<AdvancedToggleSpriteSwitcher>& fields);

private:
    void WhenCreated() override { _advancedToggle = Get<AdvancedToggle>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Changed(bool isOn) const;

    Ref<Engine::Image> _image;
    Engine::AssetRef<Engine::Texture> _onSprite;
    Engine::AssetRef<Engine::Texture> _offSprite;
    Ref<AdvancedToggle> _advancedToggle;
};

/// Draws the toggle, and lets it take presses, above its siblings while it is on, through a canvas of its own.
/// Canvases sort by their order alone, so `_layer` is kept for content and not drawn by.
class AdvancedToggleOverrideSorting final : public Component {
public:
    static void Describe(Fields<AdvancedToggleOverrideSorting>& fields) {
        fields("_layer", &AdvancedToggleOverrideSorting::_layer)("_sortingOrder",
                                                                 &AdvancedToggleOverrideSorting::_sortingOrder);
    }

private:
    void WhenCreated() override { _advancedToggle = Get<AdvancedToggle>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Changed(bool isOn);

    Engine::LayerMask _layer;
    int _sortingOrder = 0;
    Ref<AdvancedToggle> _advancedToggle;
};

}  // namespace CodeBase
