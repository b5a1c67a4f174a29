#pragma once

namespace CodeBase {

/// The player's current missions.
class IMissionsService {
public:
    virtual ~IMissionsService() = default;

    /// Tops the saved missions up to the most on offer and saves them; once, at boot.
    virtual void InitializeMissions() = 0;
};

}  // namespace CodeBase
