#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {

class AdvancedButton;
class AdvancedButtonRV;
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class RVPlusLengthConfig;

/// The offer's window: free on the first level that offers it, for a video on the others. Opening it counts as
/// the level's one showing.
class PlusLengthWindowUpdater final : public Component {
public:
    static void Describe(Fields<PlusLengthWindowUpdater>& fields) {
        fields("_buttonRV", &PlusLengthWindowUpdater::_buttonRV)("_buttonFree", &PlusLengthWindowUpdater::_buttonFree);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IRuntimeProgressService& runtimeProgress);

private:
    void WhenStarted() override;

    Ref<AdvancedButtonRV> _buttonRV;
    Ref<AdvancedButton> _buttonFree;
    IPersistentProgressService* _persistentProgress = nullptr;
    std::shared_ptr<RVPlusLengthConfig> _config;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

/// Takes the bonus on a completed click of the button on its object: at once when the button is free, once the
/// video has paid otherwise. A bonus already taken is not taken again.
class PlusLengthButtonClickResponse final : public Component {
public:
    static void Describe(Fields<PlusLengthButtonClickResponse>&) {}

    void Construct(IRuntimeProgressService& runtimeProgress) { _runtimeProgress = &runtimeProgress; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Take();

    IRuntimeProgressService* _runtimeProgress = nullptr;
    AdvancedButton* _button = nullptr;
};

/// Writes the number of bonus parts into the authored text, when it starts.
class PlusLengthButtonUpdater final : public Component {
public:
    static void Describe(Fields<PlusLengthButtonUpdater>& fields) { fields("_text", &PlusLengthButtonUpdater::_text); }

    void Construct(IConfigsService& configsService);

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<Engine::Label> _text;
    std::shared_ptr<RVPlusLengthConfig> _config;
    std::string _textFormat;
};

/// "+3 Length" on the text of its object, when it starts.
class PlusLengthText final : public Component {
public:
    static void Describe(Fields<PlusLengthText>&) {}

    void Construct(IConfigsService& configsService);

private:
    void WhenStarted() override;

    std::shared_ptr<RVPlusLengthConfig> _config;
};

}  // namespace CodeBase
