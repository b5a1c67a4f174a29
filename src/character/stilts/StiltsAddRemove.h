#pragma once

#include "common/Basics.h"
#include "common/Side.h"

namespace CodeBase {

class CharacterBodyTargetMover;
class CharacterSkinInfo;
class IStiltsTargetsCoreMovement;
class Stilt;

/// The one door through which the part count changes in play. It keeps the feet and the body consistent with the
/// new lengths: a shortened stilt's foot goes to its new tip, a lengthened one lifts the body.
///
/// The `silent` flags of the drops: 1 keeps `OnPartDropped` quiet, 2 keeps `OnPartsCountChanged` quiet.
class StiltsAddRemove final : public Component {
public:
    static constexpr int SilentDropped = 1;
    static constexpr int SilentCountChanged = 2;

    void AddStiltsParts(int count);
    void AddStiltPartsL(int count);
    void AddStiltPartsR(int count);
    /// Reports -count for both stilts, even where one held fewer.
    void DropParts(int count, int silent);
    /// Both ignore an empty stilt.
    void DropPartsL(int count, int silent);
    void DropPartsR(int count, int silent);
    /// `None` and `Both` do nothing.
    void DropParts(eSide side, int count, int silent);
    /// The lowest part only; the foot stays where it is.
    void DropPart(Stilt& stilt);
    /// `dropParts` lets removed parts fall; otherwise they go, and new ones come, at once.
    void SetPartsToCount(int count, bool dropParts);
    /// Only the stilts whose bit is set in the side: 1 left, 2 right.
    void SetPartsToCount(eSide side, int count, bool dropParts);
    void SetPartsCountToOne();

    /// `Both` for two-sided changes; the change of the part count, negative for removals.
    Event<eSide, int> OnPartsCountChanged;
    Event<eSide> OnPartDropped;

private:
    void WhenCreated() override;

    Stilt& StiltL() const;
    Stilt& StiltR() const;
    void Add(Stilt& stilt, int count, bool now);
    void Remove(eSide side, int count, bool now);
    /// The new count's change for one stilt.
    int SetToCount(eSide side, int count, bool now);
    void Report(eSide side, int count, int silent);

    IStiltsTargetsCoreMovement* _targetsCoreMovement = nullptr;
    CharacterBodyTargetMover* _bodyTargetMover = nullptr;
    CharacterSkinInfo* _skinInfo = nullptr;
};

}  // namespace CodeBase
