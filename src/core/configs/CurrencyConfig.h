/*
 * Keeps a list of display entries, one per currency, and finds an entry by a linear search on its
 * id.
 */
#pragma once

#include <vector>

#include "common/Currency.h"
#include "core/configs/Config.h"
#include "engine/render/Texture.h"

namespace CodeBase {

struct SingleCurrencyConfig {
    static void Describe(Engine::Fields<SingleCurrencyConfig>& fields) {
        fields("ID", &SingleCurrencyConfig::ID)("MainIcon", &SingleCurrencyConfig::MainIcon)(
            "RepresentingColor", &SingleCurrencyConfig::RepresentingColor);
    }

    eCurrency ID = eCurrency::None;
    Engine::AssetRef<Engine::Texture> MainIcon;
    Engine::Color RepresentingColor;
};

/// The icon and tint of each currency.
class CurrencyConfig final : public Config {
public:
    static void Describe(Engine::Fields<CurrencyConfig>& fields) { fields("Configs", &CurrencyConfig::Configs); }

    /// The first with the id, or null.
    const SingleCurrencyConfig* Get(eCurrency id) const {
        // Duplicates are not refused: with two entries for one id, the later one is never
        // returned.
        for (const SingleCurrencyConfig& config : Configs) {
            if (config.ID == id) return &config;
        }
        return nullptr;
    }

    // Get returns pointers into this vector, so they dangle once it is resized or the record is
    // destroyed.
    std::vector<SingleCurrencyConfig> Configs;
};

}  // namespace CodeBase
