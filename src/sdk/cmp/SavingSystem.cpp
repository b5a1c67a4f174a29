/*
 * Keeps the consent record as a JSON file beside the key-value store's own file. Saving turns the
 * record into indented text and writes it; loading reads the text, parses it into a new record and
 * falls back to a fresh one when that fails. A file that was read but could not be parsed is
 * renamed, so the next save does not replace it. File errors are logged and not passed on to the
 * caller.
 */
#include "sdk/cmp/SavingSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/assets/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/FileOps.h"
#include "engine/storage/Store.h"

namespace Halvoro {
namespace {

using Engine::JsonReader;
using Engine::JsonWriter;

// Nests the list under "consents", as in "purposes": {"consents": {"1": true, "2": false}}.
// ReadConsentMap expects exactly this shape.
void WriteConsentMap(JsonWriter& json, std::string_view name, const std::vector<std::pair<int, bool>>& consents) {
    json.Key(name);
    json.BeginObject();
    json.Key("consents");
    json.BeginObject();
    for (const auto& [id, isConsented] : consents) {
        // JSON member names are text, so the number is written as digits and parsed back on
        // loading.
        json.Key(std::to_string(id));
        json.Bool(isConsented);
    }
    json.EndObject();
    json.EndObject();
}

// Unlike the id maps, this is a list of vendors, each with its own list of interests, so order and
// repeated names survive a save and a load.
void WriteInterests(JsonWriter& json, const LegitimateInterests& interests) {
    json.Key("legitimateInterests");
    json.BeginObject();
    json.Key("consents");
    json.BeginList();
    for (const VendorLegitimateInterests& vendor : interests.consents) {
        json.BeginObject();
        json.Key("vendorName");
        json.Text(vendor.vendorName);
        json.Key("legitimateInterests");
        json.BeginList();
        for (const LegitimateInterestModel& model : vendor.legitimateInterests) {
            json.BeginObject();
            json.Key("legitimateInterestName");
            json.Text(model.legitimateInterestName);
            json.Key("purposeID");
            json.Integer(model.purposeID);
            json.Key("isConsented");
            json.Bool(model.isConsented);
            json.EndObject();
        }
        json.EndList();
        json.EndObject();
    }
    json.EndList();
    json.EndObject();
}

// A missing member leaves the target untouched, so a record from a file without this field keeps
// its default. The other readers of single values do the same.
void ReadText(const JsonReader& object, std::string_view name, std::string& into) {
    if (const auto member = object.Find(name)) into = member->Text();
}

void ReadOptionalText(const JsonReader& object, std::string_view name, std::optional<std::string>& into) {
    if (const auto member = object.Find(name)) {
        // An explicit null empties the value, whereas a missing member keeps what was there.
        // ToJson writes null for an empty optional, so that state survives a round trip.
        into = member->IsNull() ? std::nullopt : std::optional(member->Text());
    }
}

void ReadBool(const JsonReader& object, std::string_view name, bool& into) {
    if (const auto member = object.Find(name)) into = member->Bool();
}

void ReadInt(const JsonReader& object, std::string_view name, int& into) {
    if (const auto member = object.Find(name)) {
        // The limits are those of int, so the cast cannot cut off part of a number that was
        // accepted.
        into = static_cast<int>(member->Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
}

// A missing owner keeps the default list; a present one replaces it completely, even with an empty
// map.
void ReadConsentMap(const JsonReader& object, std::string_view name, std::vector<std::pair<int, bool>>& into) {
    const auto owner = object.Find(name);
    if (!owner) return;
    const JsonReader map = (*owner)["consents"];
    if (!map.IsObject()) map.Fail("is not an object of ids");
    // A fresh record may already hold entries; without this the ids from the file would be
    // appended to them.
    into.clear();
    for (const auto& [key, value] : map.Members()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number that fits an int. "12" passes; "12a" stops before its
        // end, and "" or "99999999999" gives an error code.
        if (error != std::errc() || end != key.data() + key.size()) value.Fail("is not under an id");
        into.emplace_back(id, value.Bool());
    }
}

void ReadInterests(const JsonReader& object, LegitimateInterests& into) {
    const auto owner = object.Find("legitimateInterests");
    if (!owner) return;
    into.consents.clear();
    for (const JsonReader& vendor : (*owner)["consents"].Items()) {
        VendorLegitimateInterests entry;
        // A new vendor entry may start with default interests; these go, so that only those in the
        // file remain.
        entry.legitimateInterests.clear();
        ReadText(vendor, "vendorName", entry.vendorName);
        for (const JsonReader& model : vendor["legitimateInterests"].Items()) {
            LegitimateInterestModel interest;
            ReadText(model, "legitimateInterestName", interest.legitimateInterestName);
            ReadInt(model, "purposeID", interest.purposeID);
            ReadBool(model, "isConsented", interest.isConsented);
            entry.legitimateInterests.push_back(std::move(interest));
        }
        into.consents.push_back(std::move(entry));
    }
}

// Renames the file to the first free name: "Halvoro.CMP.TCData.unreadable", then "-2", "-3" and so
// on at its end. Earlier files set aside are therefore kept. A failing listing or rename leaves by
// exception, which LoadJsonData catches.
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

// The member names must stay equal to those in TCDataFromJson. A renamed member would count as
// missing on loading, and its field would silently fall back to the default.
std::string ToJson(const TCData& record) {
    JsonWriter json(Engine::JsonLayout::Indented);
    // Serves plain and optional strings alike: a plain string, even an empty one, is written as
    // text, and an empty optional becomes null.
    const auto text = [&json](std::string_view name, const std::optional<std::string>& value) {
        json.Key(name);
        value ? json.Text(*value) : json.Null();
    };
    const auto flag = [&json](std::string_view name, bool value) {
        json.Key(name);
        json.Bool(value);
    };
    const auto number = [&json](std::string_view name, int value) {
        json.Key(name);
        json.Integer(value);
    };
    json.BeginObject();
    text("tcString", record.tcString);
    text("acString", record.acString);
    number("tcfPolicyVersion", record.tcfPolicyVersion);
    number("cmpId", record.cmpId);
    number("cmpVersion", record.cmpVersion);
    flag("gdprApplies", record.gdprApplies);
    text("eventStatus", record.eventStatus);
    text("cmpStatus", record.cmpStatus);
    number("listenerId", record.listenerId);
    flag("isServiceSpecific", record.isServiceSpecific);
    flag("useNonStandardTexts", record.useNonStandardTexts);
    text("publisherCC", record.publisherCC);
    flag("purposeOneTreatment", record.purposeOneTreatment);
    flag("consentAll", record.consentAll);
    WriteConsentMap(json, "purposes", record.purposes.consents);
    WriteConsentMap(json, "vendors", record.vendors.consents);
    WriteInterests(json, record.legitimateInterests);
    flag("IsAlreadyAsked", record.IsAlreadyAsked);
    json.EndObject();
    return json.Result();
}

// Returns a complete record or none. One member that cannot be read discards the whole text, and
// the reason goes to error; on success error is left untouched.
std::optional<TCData> TCDataFromJson(const std::string& text, std::string& error) {
    try {
        const JsonReader json = JsonReader::Parse(text, "Halvoro.CMP.TCData");
        if (!json.IsObject()) json.Fail("is not a consent record");
        // Filled locally from the defaults, so a failure halfway never hands out a half-read
        // record.
        TCData record;
        ReadText(json, "tcString", record.tcString);
        ReadText(json, "acString", record.acString);
        ReadInt(json, "tcfPolicyVersion", record.tcfPolicyVersion);
        ReadInt(json, "cmpId", record.cmpId);
        ReadInt(json, "cmpVersion", record.cmpVersion);
        ReadBool(json, "gdprApplies", record.gdprApplies);
        ReadOptionalText(json, "eventStatus", record.eventStatus);
        ReadOptionalText(json, "cmpStatus", record.cmpStatus);
        ReadInt(json, "listenerId", record.listenerId);
        ReadBool(json, "isServiceSpecific", record.isServiceSpecific);
        ReadBool(json, "useNonStandardTexts", record.useNonStandardTexts);
        ReadText(json, "publisherCC", record.publisherCC);
        ReadBool(json, "purposeOneTreatment", record.purposeOneTreatment);
        ReadBool(json, "consentAll", record.consentAll);
        ReadConsentMap(json, "purposes", record.purposes.consents);
        ReadConsentMap(json, "vendors", record.vendors.consents);
        ReadInterests(json, record.legitimateInterests);
        ReadBool(json, "IsAlreadyAsked", record.IsAlreadyAsked);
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
    // Found anew on each call through the current world, which must therefore exist and provide a
    // store.
    return Engine::World::Current().Services().Resolve<Engine::Store>().FilePath().parent_path() / FileName;
}

template <>
void SavingSystem<TCData>::SaveJsonData(const TCData& record) {
    try {
        Engine::WriteFileSafely(FilePath(), ToJson(record));
    } catch (const std::exception& failure) {
        // The failure ends here: the caller goes on with the record in memory, and a later save
        // tries again.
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
    // Reached both when the reader returns no text and when it throws. In the second case the file
    // is neither parsed nor renamed.
    if (!text) {
        Engine::Log::Info("No save data to load");
        return {};
    }
    Engine::Log::Info("Loaded: {}", *text);
    std::string error;
    if (std::optional<TCData> record = TCDataFromJson(*text, error)) return std::move(*record);
    Engine::Log::Warning("{}: {}", path.string(), error);
    try {
        // Done before returning, because the next save writes to this same path. If the rename
        // fails, that is logged and loading still ends with a fresh record.
        SetAside(path);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("{}", failure.what());
    }
    return {};
}

}  // namespace Halvoro
