#pragma once

#include <optional>

namespace CodeBase {

/// One marker of a progress bar: which template it is made from, and where it goes along the bar before the
/// bar's margins apply. Without a position it is spread evenly by its place among its siblings.
struct MarkerInfo {
    MarkerInfo(int id, float position01) : ID(id), Position01(position01) {}
    explicit MarkerInfo(int id) : ID(id) {}

    int ID = 0;
    std::optional<float> Position01;
};

/// Shows whether the bar's fill has reached its marker. `now` applies the look at once; otherwise it animates.
class IMarkerActivator {
public:
    virtual ~IMarkerActivator() = default;
    virtual void Activate(bool now) = 0;
    virtual void Deactivate(bool now) = 0;
};

}  // namespace CodeBase
