#pragma once

/// The room that the banner ad takes at the bottom of the screen. The ad network, which sits above this folder,
/// hands in its measures.
namespace CodeBase::AdsExtensions {

/// Screen pixels, from the network's adaptive height for the full width in density-independent points.
inline float GetAdaptiveBannerHeight(float bannerHeightPoints, float screenDensity) {
    return bannerHeightPoints * screenDensity;
}

/// Canvas units of the strip that the banner covers, the safe area's bottom inset included.
inline float GetBannerHeightForRectTransformWithSafeArea(float bannerHeightPixels, float safeAreaBottomPixels,
                                                         float canvasScaleFactor) {
    return (bannerHeightPixels + safeAreaBottomPixels) / canvasScaleFactor;
}

inline float GetBannerHeightForRectTransformWithoutSafeArea(float bannerHeightPixels, float canvasScaleFactor) {
    return bannerHeightPixels / canvasScaleFactor;
}

}  // namespace CodeBase::AdsExtensions
