#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/canvas/CanvasGraphic.h"
#include "engine/render/Texture.h"

namespace Engine {

ENGINE_ENUM(ImageKind, Simple, Sliced, Filled);
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial180, Radial360);

/// A texture stretched over its rectangle, or plain colour without one. Sliced, it keeps the texture's borders at
/// their size and stretches the middle; filled, it shows a part of itself, along an axis or round its middle.
class Image : public CanvasGraphic {
public:
    static void Describe(Fields<Image>& fields);

    /// Loads the sprite on first use.
    std::shared_ptr<const Texture> Sprite() const;
    void SetSprite(std::shared_ptr<const Texture> texture);
    /// Where the sprite is loaded from; empty for one set in code.
    const AssetRef<Texture>& SpriteAddress() const { return _spriteAddress; }

    ImageKind Kind = ImageKind::Simple;
    /// Texture pixels kept whole at each side when sliced: left, bottom, right, top.
    Vec4 Slice{0};
    float SliceScale = 1;  ///< Canvas units to a texture pixel, for the borders.
    FillMethod Fill = FillMethod::Horizontal;
    /// Where the fill starts: the left or the bottom (0), the right or the top (1) for the axes; the bottom, left,
    /// top or right edge (0 to 3) round the middle.
    int FillOrigin = 0;
    float FillAmount = 1;
    bool FillClockwise = true;
    /// Keeps the texture's shape, centred in the rectangle.
    bool PreserveAspect = false;

    void Build(std::vector<CanvasBatch>& batches, Color tint) override;

private:
    void BuildSliced(CanvasBatch& batch, const Rect& rect, Color tint) const;
    void BuildFilled(CanvasBatch& batch, const Rect& rect, Color tint) const;
    void BuildRadial(CanvasBatch& batch, const Rect& rect, Color tint) const;

    AssetRef<Texture> _spriteAddress;
    mutable std::shared_ptr<const Texture> _sprite;
};

/// Dims its whole rectangle except a hole over another rectangle, and lets presses through the hole alone.
class CutOut final : public CanvasGraphic {
public:
    static void Describe(Fields<CutOut>& fields);

    CutOut() { _color = {0, 0, 0, 0.65f}; }

    /// The hole follows it; without one the whole rectangle is dimmed.
    Ref<CanvasRect> Target;
    float Margin = 0;  ///< Canvas units added round the hole.

    /// The hole in its own space; false when there is none.
    bool Hole(Rect& hole) const;
    bool IsHitAt(Vec2 local) const override;
    void Build(std::vector<CanvasBatch>& batches, Color tint) override;
};

}  // namespace Engine
