#pragma once

namespace CodeBase {

/// A platform that moves by itself while its mover is enabled; turning it off stops the platform where it is.
class IMovingPlatform {
public:
    virtual ~IMovingPlatform() = default;
    virtual bool enabled() const = 0;
    virtual void enabled(bool value) = 0;
};

}  // namespace CodeBase
