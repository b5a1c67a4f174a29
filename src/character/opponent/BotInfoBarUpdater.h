/*
 * Declares a component that joins the runtime progress to two optional widgets, a flag and a name
 * label.
 */
#pragma once

#include <memory>

#include "common/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

class IRuntimeProgressService;
struct BotRuntimeData;

/// Shows the current opponent's flag and nickname, and follows each change of the opponent.
class BotInfoBarUpdater final : public Component {
public:
    static void Describe(Fields<BotInfoBarUpdater>& fields) {
        fields("_flag", &BotInfoBarUpdater::_flag)("_text", &BotInfoBarUpdater::_text);
    }

    // Must run before the component is enabled, because enabling dereferences the service at once.
    void Construct(IRuntimeProgressService& runtimeProgressService) {
        _runtimeProgressService = &runtimeProgressService;
    }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;
    void UpdateAll(const std::shared_ptr<BotRuntimeData>& opponent);

    // Either widget may be left unset; the update then skips it and still fills the other.
    Ref<Engine::Image> _flag;
    Ref<Engine::Label> _text;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
};

}  // namespace CodeBase
