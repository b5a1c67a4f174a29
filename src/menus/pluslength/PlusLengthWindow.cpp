/*
 * Fills the bonus offer's window and takes the bonus through four small components that share
 * state only by way of the services. Starting the window picks the free or the video button and
 * records the level, which the window's opener and the waiting screen's button read back. A click
 * sets the bonus flag, and the remaining two components write the configured PlusLength into
 * labels.
 */
#include "menus/pluslength/PlusLengthWindow.h"

#include "common/text/StringExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {

void PlusLengthWindowUpdater::Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                                        IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _config = configsService.GetConfig<RVPlusLengthConfig>();
    _runtimeProgress = &runtimeProgress;
}

void PlusLengthWindowUpdater::WhenStarted() {
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    // Without a config the offer is not free, so the video button is the one shown.
    const bool isFree = _config && level == _config->FirstTimeLevel();
    if (_buttonFree) _buttonFree->Self().SetActive(isFree);
    if (_buttonRV) _buttonRV->Self().SetActive(!isFree);
    // PlusLengthWindowActivator compares this with the current level and won't open the window
    // again on the same one.
    _runtimeProgress->PlayerProgress().RVPlusLengthLastPopupLevel.SetValue(level);
}

void PlusLengthButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }

void PlusLengthButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &PlusLengthButtonClickResponse::Take); }

void PlusLengthButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &PlusLengthButtonClickResponse::Take); }

void PlusLengthButtonClickResponse::Take() {
    ReactiveBool& isActive = _runtimeProgress->PlayerProgress().IsRVPlusLengthActive;
    // Every assignment is heard, and the stilts grow at each one.
    if (isActive.Value()) return;
    isActive.SetValue(true);
}

void PlusLengthButtonUpdater::Construct(IConfigsService& configsService) {
    _config = configsService.GetConfig<RVPlusLengthConfig>();
}

void PlusLengthButtonUpdater::WhenCreated() {
    // The authored text is kept before WhenStarted overwrites the label, because the placeholder
    // is gone after that.
    if (_text) _textFormat = _text->Text();
}

void PlusLengthButtonUpdater::WhenStarted() {
    // Text without a placeholder stays as authored. With PlusLength at 3, "+{0}" becomes "+3".
    if (!_text || !_config || !StringExtensions::HasPlaceholder(_textFormat)) return;
    _text->SetText(Engine::Format(_textFormat, _config->PlusLength));
}

void PlusLengthText::Construct(IConfigsService& configsService) {
    _config = configsService.GetConfig<RVPlusLengthConfig>();
}

void PlusLengthText::WhenStarted() {
    if (_config) Get<Engine::Label>().SetText(Engine::Format("+{0} Length", _config->PlusLength));
}

}  // namespace CodeBase
