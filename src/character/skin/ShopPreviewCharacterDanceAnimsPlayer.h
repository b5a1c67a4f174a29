#pragma once

#include "common/Basics.h"

namespace Engine {
class Animator;
}

namespace CodeBase {

/// Makes a figure in the shop's preview dance: each time it shows, one of its animator's states, drawn evenly, from
/// the start.
class ShopPreviewCharacterDanceAnimsPlayer final : public Component {
public:
    static void Describe(Fields<ShopPreviewCharacterDanceAnimsPlayer>&) {}

    /// The state playing now, empty before the first.
    const std::string& CurrentDance() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    Engine::Animator* _animator = nullptr;
};

}  // namespace CodeBase
