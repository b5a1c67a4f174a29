#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/Side.h"

namespace Engine {
class Collider;
}

namespace CodeBase {

class CharacterSkinInfo;
class IConfigsService;
class Stilt;
class StiltsConfig;

/// The character's view of its two stilts, read anew from the skin on every call so that replaced stilts are seen
/// at once.
class StiltsInfo final : public Component {
public:
    static void Describe(Fields<StiltsInfo>& fields);

    void Construct(IConfigsService& configsService);

    Stilt* StiltL() const;
    Stilt* StiltR() const;
    /// Units: the length of the reference part, else of the left stilt's ordinary part.
    float StiltPartDefaultLength();
    int PartsCountMax() const;
    /// Null, with an error logged, for `None` and `Both`.
    Stilt* GetStilt(eSide side) const;
    eSide GetStiltSide(const Stilt& stilt) const;
    void MakeStiltsColliders();
    void MakeStiltsTriggers();
    bool IsForceKeepPartsAny() const;
    void ResetForceKeepParts();

private:
    Ref<CharacterSkinInfo> _skinInfo;
    std::shared_ptr<StiltsConfig> _stiltsConfig;
    float _defaultPartLength = 0;
};

/// Tells level elements which stilt a collider belongs to: the stilt sits on the collider object's parent.
namespace StiltsCollisionsHelper {
bool GetStiltByCollider(const Engine::Collider& collider, Stilt*& stilt);
bool GetStiltByColliderSafe(const Engine::Collider& collider, Stilt*& stilt);
}  // namespace StiltsCollisionsHelper

}  // namespace CodeBase
