/*
 * Turns a configuration file into an object of the class that its "type" member names. A table
 * maps each type name to a function that makes an empty record and fills it from JSON. Load reads
 * the file, looks the name up and hands the remaining members to that function. A new record class
 * becomes loadable only once it has an entry in the table.
 */
#include "core/configs/Config.h"

#include <functional>
#include <map>
#include <string>

#include "core/configs/CharacterConfigs.h"
#include "core/configs/CurrencyConfig.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/GumConfig.h"
#include "core/configs/LevelsConfig.h"
#include "core/configs/MetaConfigs.h"
#include "core/configs/MissionsConfig.h"
#include "core/configs/PresentationConfigs.h"
#include "core/configs/RemoteConfig.h"
#include "core/configs/ShopConfig.h"
#include "core/configs/UpgradeConfig.h"

namespace CodeBase {
namespace {

using Reader = std::function<std::shared_ptr<Config>(const Engine::JsonReader&)>;

// Makes one table entry for T. T must derive from Config and be default-constructible, since the
// record is created first and filled afterwards; until then it holds its member initialisers'
// values.
template <class T>
std::pair<std::string, Reader> Entry() {
    const Reader read = [](const Engine::JsonReader& source) -> std::shared_ptr<Config> {
        auto record = std::make_shared<T>();
        source.ReadInto(*record);
        return record;
    };
    // A file's "type" must match this name exactly, including case.
    return {std::string(Engine::TypeKey::Of<T>().Name()), read};
}

/// Every record type, by the name a file gives in "type".
const std::map<std::string, Reader, std::less<>>& Types() {
    // Built on the first call and shared by all later ones. A repeated entry would have no effect,
    // as the map keeps one per name.
    static const std::map<std::string, Reader, std::less<>> types = {
        Entry<GeneralConfig>(),
        Entry<LevelsConfig>(),
        Entry<CompetitionConfig>(),
        Entry<SprintModeConfig>(),
        Entry<CharacterConfig>(),
        Entry<StiltsConfig>(),
        Entry<NearMissRaycastProviderConfig>(),
        Entry<InputConfig>(),
        Entry<PlatformMoverConfig>(),
        Entry<GumConfig>(),
        Entry<PickupsConfig>(),
        Entry<AnalyticsConfig>(),
        Entry<CurrencyConfig>(),
        Entry<UpgradeConfig>(),
        Entry<ShopConfig>(),
        Entry<ItemConfig>(),
        Entry<UIConfig>(),
        Entry<SoundsConfig>(),
        Entry<EffectsConfig>(),
        Entry<VibrationsConfig>(),
        Entry<PopupMessagesConfig>(),
        Entry<HighlightConfig>(),
        Entry<StepHelperConfig>(),
        Entry<UIGameProgressBarConfig>(),
        Entry<NextSkinProgressUpdaterConfig>(),
        Entry<UILevelsProgressionMenuConfig>(),
        Entry<FlagsConfig>(),
        Entry<NamesConfig>(),
        Entry<GridConfig>(),
        Entry<JuiceAnimationsConfig>(),
        Entry<ShakeConfig>(),
        Entry<CoinsBurstItemConfig>(),
        Entry<UIWindowConfigs>(),
        Entry<RemoteConfig>(),
        Entry<DailyRewardsConfig>(),
        Entry<UIDailyRewardsConfig>(),
        Entry<MissionsConfig>(),
        Entry<MissionConfig>(),
        Entry<RVPlusLengthConfig>(),
        Entry<NewFeatureGroupConfig>(),
        Entry<NotificationsConfig>(),
        Entry<RateUsConfig>(),
        Entry<AdsConfig>(),
    };
    return types;
}

}  // namespace

std::shared_ptr<Config> Config::Load(const Engine::AssetFile& file) {
    const Engine::JsonReader source = file.ReadJson();
    const Engine::JsonReader type = source["type"];
    const auto found = Types().find(type.Text());
    // Fail has to leave by an exception: the next line dereferences found, which is the end
    // iterator here. Calling it on the "type" reader ties the error to that field.
    if (found == Types().end()) type.Fail("names no configuration record");
    // "type" has served its purpose by now and is taken out, so the record's reader gets just the
    // record's own fields.
    return found->second(source.Without("type"));
}

}  // namespace CodeBase
