#pragma once

#include <string>

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"

namespace CodeBase {

class IConfigsService;

/// A number pickup lying in the level: what it does to the stilts, its label and its colour. It writes its label
/// into the text below it, and its look into its renderer, when it is created.
class PickupNumberFacade final : public Component, public IPickupNumber {
public:
    static void Describe(Fields<PickupNumberFacade>& fields) {
        fields("_value", &PickupNumberFacade::_value)("_operation", &PickupNumberFacade::_operation);
    }

    void Construct(IConfigsService& configsService) { _configsService = &configsService; }

    float Value() const { return _value; }
    ePickupNumbersOperations Operation() const override { return _operation; }
    /// The value whatever the stilts.
    float GetValueBasedOnStiltsLength(bool) const override { return _value; }
    bool IsPositive() const override;
    /// Green when it helps, red when it hurts, from `PickupsConfig`.
    Color GetColor() const override;
    /// "+3", "-2", "x2", "/2".
    std::string GetText() const;
    Object& PickupObject() const override { return Self(); }
    void Destroy() override;

    /// After `_value` or `_operation` changed: the label and the look follow.
    void EditorOnValueChanged();

private:
    void WhenCreated() override { EditorOnValueChanged(); }

    float _value = 1;
    ePickupNumbersOperations _operation = ePickupNumbersOperations::Add;
    IConfigsService* _configsService = nullptr;
};

}  // namespace CodeBase
