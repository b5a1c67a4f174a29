#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;

/// Moves the virtual cameras and then the brains, once a frame in the cameras phase, after everything that
/// moves their targets.
class CameraRig final : public System {
public:
    /// Gives the order of enabling.
    long Add(VirtualCamera& camera);
    void Remove(const VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(const CameraBrain& brain);

    const std::vector<Ref<VirtualCamera>>& VirtualCameras() const { return _cameras; }

    void Update();

private:
    std::vector<Ref<VirtualCamera>> _cameras;
    std::vector<Ref<CameraBrain>> _brains;
    long _enabled = 0;
};

}  // namespace Engine
