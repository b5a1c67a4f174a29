#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/System.h"

namespace Engine {

/// Hands web links to the desktop's browser. Only http and https pass, and never through a shell.
class Links final : public System {
public:
    /// A closed opener checks and records links but opens none, for scripted play and tests.
    explicit Links(bool isOpen = true) : _isOpen(isOpen) {}

    /// False, with a warning, for a link that is refused or could not be handed on.
    bool Open(std::string_view url);

    /// An http or https link with a host and no control characters or spaces.
    static bool IsAllowed(std::string_view url);

    /// The links that passed the check, in order.
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
    bool _isOpen;
};

}  // namespace Engine
