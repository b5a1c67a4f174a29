#pragma once

#include "common/Basics.h"

namespace Engine {
class Label;
}

namespace CodeBase {

/// A video button's caption, which stands beside the video mark while the action costs a video and takes the
/// whole face, centred, while it is free.
class VideoMarkCaption {
public:
    VideoMarkCaption() = default;
    /// Takes the caption's place beside the mark as the template made it.
    explicit VideoMarkCaption(Engine::Label& caption);

    void Show(bool isFree);

private:
    Ref<Engine::Label> _caption;
    Vec2 _position{0};
    Vec2 _size{0};
};

}  // namespace CodeBase
