/*
 * Rebuilds the label from its stored template every frame, then places it at the followed object
 * plus an offset once the frame's updates are done.
 */
#include "character/length/PlayerLevelTextUpdater.h"

#include <algorithm>

#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "engine/canvas/WorldText.h"

namespace CodeBase {

void PlayerLevelTextUpdater::WhenCreated() {
    _stiltsInfo = &GetInParent<StiltsInfo>();
    _text = &Get<Engine::WorldText>();
    _initialText = _text->Text();
}

void PlayerLevelTextUpdater::UpdateText() {
    const Stilt* left = _stiltsInfo->StiltL();
    const Stilt* right = _stiltsInfo->StiltR();
    const int parts = std::max(left ? left->PartsCount() : 0, right ? right->PartsCount() : 0);
    std::string text = _initialText;
    const std::string level = std::to_string(parts + 1);
    // The search resumes after the inserted level, so replaced text is not scanned again. With 4
    // and 6 parts, "Lv {0}" becomes "Lv 7".
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + level.size())) {
        text.replace(at, 3, level);
    }
    _text->SetText(std::move(text));
}

void PlayerLevelTextUpdater::UpdatePosition() {
    if (_followTarget) Self().SetPosition(_followTarget->Position() + _followOffset);
}

}  // namespace CodeBase
