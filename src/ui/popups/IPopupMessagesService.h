#pragma once

#include <string>

#include "core/Feedback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Task.h"

namespace CodeBase {

class PopupMessage;

/// Short floating texts at a point of the level, in the world or on the UI.
class IPopupMessagesService {
public:
    virtual ~IPopupMessagesService() = default;

    /// `up` is the direction to rise along; zero keeps the template's orientation.
    virtual Engine::Task<Engine::Ref<PopupMessage>> Play(ePopupMessages id, Engine::Vec3 levelWorldPosition,
                                                         std::string value, Engine::Vec3 up) = 0;
    /// Destroys every live popup, the newest first.
    virtual void ClearAll() = 0;
};

}  // namespace CodeBase
