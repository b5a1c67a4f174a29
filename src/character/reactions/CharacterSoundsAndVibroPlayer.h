#pragma once

#include <string_view>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class ISoundsService;
class IVibrationsService;
class StiltsAddRemove;
class StiltsTargetsMover;

/// The thud and buzz at the end of every step, a softer one on clouds, and a crack whenever parts fall off.
class CharacterSoundsAndVibroPlayer final : public Component {
public:
    static constexpr std::string_view CloudTag = "Cloud";

    static void Describe(Fields<CharacterSoundsAndVibroPlayer>& fields);
    void Construct(ISoundsService& soundsService, IVibrationsService& vibrationsService) {
        _soundsService = &soundsService;
        _vibrationsService = &vibrationsService;
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void StepFinished(eSide side, Vec3 point, bool success, Engine::Collider* collider);
    void PartDropped(eSide side);

    bool _disableVibro = false;  ///< Keeps both buzzes quiet.
    float _volumeMultiplier = 1;
    ISoundsService* _soundsService = nullptr;
    IVibrationsService* _vibrationsService = nullptr;
    StiltsTargetsMover* _targetsMover = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
};

}  // namespace CodeBase
