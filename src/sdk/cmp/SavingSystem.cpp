#include "sdk/cmp/SavingSystem.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/FileOps.h"
#include "engine/storage/Store.h"

namespace Halvoro {
namespace {

using Json = nlohmann::ordered_json;

Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json ConsentMap(const std::vector<std::pair<int, bool>>& consents) {
    Json map = Json::object();
    for (const auto& [id, isConsented] : consents) map[std::to_string(id)] = isConsented;
    return map;
}

Json Interests(const LegitimateInterests& interests) {
    Json vendors = Json::array();
    for (const VendorLegitimateInterests& vendor : interests.consents) {
        Json models = Json::array();
        for (const LegitimateInterestModel& model : vendor.legitimateInterests) {
            models.push_back({{"legitimateInterestName", model.legitimateInterestName},
                              {"purposeID", model.purposeID},
                              {"isConsented", model.isConsented}});
        }
        vendors.push_back({{"vendorName", vendor.vendorName}, {"legitimateInterests", std::move(models)}});
    }
    return {{"consents", std::move(vendors)}};
}

/// Reads a member that is present, and throws on one of the wrong type.
template <class T>
void Read(const Json& object, const char* name, T& into) {
    const auto member = object.find(name);
    if (member != object.end()) member->get_to(into);
}

void ReadOptionalText(const Json& object, const char* name, std::optional<std::string>& into) {
    const auto member = object.find(name);
    if (member == object.end()) return;
    into = member->is_null() ? std::nullopt : std::optional(member->get<std::string>());
}

void ReadConsentMap(const Json& object, const char* name, std::vector<std::pair<int, bool>>& into) {
    const auto owner = object.find(name);
    if (owner == object.end()) return;
    const Json& map = owner->at("consents");
    if (!map.is_object()) throw std::runtime_error(fmt::format("{}.consents is not an object", name));
    into.clear();
    for (const auto& [key, value] : map.items()) {
        std::size_t used = 0;
        const int id = std::stoi(key, &used);
        if (used != key.size()) throw std::runtime_error(fmt::format("{}.consents: \"{}\" is not an id", name, key));
        into.emplace_back(id, value.get<bool>());
    }
}

void ReadInterests(const Json& object, LegitimateInterests& into) {
    const auto owner = object.find("legitimateInterests");
    if (owner == object.end()) return;
    into.consents.clear();
    for (const Json& vendor : owner->at("consents")) {
        VendorLegitimateInterests entry;
        entry.legitimateInterests.clear();
        Read(vendor, "vendorName", entry.vendorName);
        for (const Json& model : vendor.at("legitimateInterests")) {
            LegitimateInterestModel interest;
            Read(model, "legitimateInterestName", interest.legitimateInterestName);
            Read(model, "purposeID", interest.purposeID);
            Read(model, "isConsented", interest.isConsented);
            entry.legitimateInterests.push_back(std::move(interest));
        }
        into.consents.push_back(std::move(entry));
    }
}

void SetAside(const std::filesystem::path& path) {
    Engine::FileOps& files = Engine::RealFileOps();
    const std::vector<std::string> names = files.List(path.parent_path());
    std::string name = path.filename().string() + ".unreadable";
    for (int i = 2; std::find(names.begin(), names.end(), name) != names.end(); ++i) {
        name = fmt::format("{}.unreadable-{}", path.filename().string(), i);
    }
    files.Rename(path, path.parent_path() / name);
    Engine::Log::Warning("{} could not be read and is kept as {}; consent is asked again", path.string(), name);
}

}  // namespace

std::string ToJson(const TCData& record) {
    const Json json{
        {"tcString", record.tcString},
        {"acString", record.acString},
        {"tcfPolicyVersion", record.tcfPolicyVersion},
        {"cmpId", record.cmpId},
        {"cmpVersion", record.cmpVersion},
        {"gdprApplies", record.gdprApplies},
        {"eventStatus", OptionalText(record.eventStatus)},
        {"cmpStatus", OptionalText(record.cmpStatus)},
        {"listenerId", record.listenerId},
        {"isServiceSpecific", record.isServiceSpecific},
        {"useNonStandardTexts", record.useNonStandardTexts},
        {"publisherCC", record.publisherCC},
        {"purposeOneTreatment", record.purposeOneTreatment},
        {"consentAll", record.consentAll},
        {"purposes", {{"consents", ConsentMap(record.purposes.consents)}}},
        {"vendors", {{"consents", ConsentMap(record.vendors.consents)}}},
        {"legitimateInterests", Interests(record.legitimateInterests)},
        {"IsAlreadyAsked", record.IsAlreadyAsked},
    };
    return json.dump(2);
}

std::optional<TCData> TCDataFromJson(const std::string& text, std::string& error) {
    try {
        const Json json = Json::parse(text);
        if (!json.is_object()) {
            error = "the consent record is not a JSON object";
            return std::nullopt;
        }
        TCData record;
        Read(json, "tcString", record.tcString);
        Read(json, "acString", record.acString);
        Read(json, "tcfPolicyVersion", record.tcfPolicyVersion);
        Read(json, "cmpId", record.cmpId);
        Read(json, "cmpVersion", record.cmpVersion);
        Read(json, "gdprApplies", record.gdprApplies);
        ReadOptionalText(json, "eventStatus", record.eventStatus);
        ReadOptionalText(json, "cmpStatus", record.cmpStatus);
        Read(json, "listenerId", record.listenerId);
        Read(json, "isServiceSpecific", record.isServiceSpecific);
        Read(json, "useNonStandardTexts", record.useNonStandardTexts);
        Read(json, "publisherCC", record.publisherCC);
        Read(json, "purposeOneTreatment", record.purposeOneTreatment);
        Read(json, "consentAll", record.consentAll);
        ReadConsentMap(json, "purposes", record.purposes.consents);
        ReadConsentMap(json, "vendors", record.vendors.consents);
        ReadInterests(json, record.legitimateInterests);
        Read(json, "IsAlreadyAsked", record.IsAlreadyAsked);
        return record;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

template <>
const char* const SavingSystem<TCData>::FileName = "Halvoro.CMP.TCData";

template <>
std::filesystem::path SavingSystem<TCData>::FilePath() {
    return Engine::World::Current().Services().Resolve<Engine::Store>().FilePath().parent_path() / FileName;
}

template <>
void SavingSystem<TCData>::SaveJsonData(const TCData& record) {
    try {
        Engine::WriteFileSafely(FilePath(), ToJson(record));
    } catch (const std::exception& failure) {
        Engine::Log::Warning("The consent record could not be saved: {}", failure.what());
    }
}

template <>
TCData SavingSystem<TCData>::LoadJsonData() {
    const std::filesystem::path path = FilePath();
    std::optional<std::string> text;
    try {
        text = Engine::RealFileOps().Read(path);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("{}", failure.what());
    }
    if (!text) {
        Engine::Log::Info("No save data to load");
        return {};
    }
    Engine::Log::Info("Loaded: {}", *text);
    std::string error;
    if (std::optional<TCData> record = TCDataFromJson(*text, error)) return std::move(*record);
    Engine::Log::Warning("{}: {}", path.string(), error);
    try {
        SetAside(path);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("{}", failure.what());
    }
    return {};
}

}  // namespace Halvoro
