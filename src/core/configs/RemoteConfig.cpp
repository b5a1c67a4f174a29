/*
 * Turns the text delivered by the remote service into typed values and serves them, with a
 * configured default until one arrives. SetFromFirebaseConfig parses the text by the entry's
 * declared type, stores the result and raises _isSet; the typed getters then check the type and
 * choose between stored value and default by that flag. Parsing comes before storing, so
 * unreadable text leaves the previous state in place. RemoteConfig finds entries by their key and
 * checks that the ids in its table exist with the expected type.
 */
#include "core/configs/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace CodeBase {
namespace {

// Accepts the text only if all of it is one integer. from_chars skips no spaces and takes no plus
// sign, so " 5" and "+5" fail, as do empty text and a number too large for 64 bits.
std::optional<std::int64_t> ReadInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12.5" parses as 12 but stops at the point, so it
    // is not an integer here.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Finite only: a remote NaN or infinity is not a number a rule can use.
std::optional<double> ReadDouble(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" without an error, so the finite check has to be separate.
    // "1e3" passes as 1000.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Exact spellings, with no trimming or other case folding: "TRUE" and "yes" give no value. "True"
// and "False" are also what FetchedText writes, so its output can be read back.
std::optional<bool> ReadBool(std::string_view text) {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

// fmt writes the shortest text that reads back as the same double, so 0.1 stays "0.1", where
// std::to_string would give "0.100000".
std::string DoubleText(double value) { return fmt::format("{}", value); }

}  // namespace

// Lists the key, the type and the four defaults. The fetched values and _isSet are left out
// because they are state of the running game, not configuration.
void RemoveValueConfig::Describe(Engine::Fields<RemoveValueConfig>& fields) {
    using Self = RemoveValueConfig;
    fields("_remoteUID", &Self::_remoteUID)("_valueType", &Self::_valueType)(
        "DefaultLongValue", &Self::DefaultLongValue)("DefaultBoolValue", &Self::DefaultBoolValue)(
        "DefaultStringValue", &Self::DefaultStringValue)("DefaultDoubleValue", &Self::DefaultDoubleValue);
}

// Guards the typed getters, so reading a Long entry as a Bool throws instead of quietly giving
// false. The message names the type the entry has, not the one asked for.
void RemoveValueConfig::RequireType(eRemoteConfigValueType type) const {
    if (_valueType != type) throw Engine::Error("This firebase config is of value - {}", Engine::NameOf(_valueType));
}

std::int64_t RemoveValueConfig::LongValue() const {
    RequireType(eRemoteConfigValueType::Long);
    return _isSet ? _longValue : DefaultLongValue;
}

bool RemoveValueConfig::BoolValue() const {
    RequireType(eRemoteConfigValueType::Bool);
    return _isSet ? _boolValue : DefaultBoolValue;
}

// Returns a reference into the entry. Before a value arrives it refers to the default, and a
// reference kept from then goes on showing the default afterwards, so ask again after a fetch.
const std::string& RemoveValueConfig::StringValue() const {
    RequireType(eRemoteConfigValueType::String);
    return _isSet ? _stringValue : DefaultStringValue;
}

double RemoveValueConfig::DoubleValue() const {
    RequireType(eRemoteConfigValueType::Double);
    return _isSet ? _doubleValue : DefaultDoubleValue;
}

// The setters do not check _valueType, and one _isSet flag serves all four values. Use the setter
// that matches the entry's type, since the getter of that type reads its own field once the flag
// is up.
void RemoveValueConfig::SetLongValue(std::int64_t value) const {
    _longValue = value;
    _isSet = true;
}

void RemoveValueConfig::SetBoolValue(bool value) const {
    _boolValue = value;
    _isSet = true;
}

void RemoveValueConfig::SetStringValue(std::string value) const {
    _stringValue = std::move(value);
    _isSet = true;
}

void RemoveValueConfig::SetDoubleValue(double value) const {
    // Keeps the same rule as ReadDouble. A NaN or infinity is ignored, and both the earlier value
    // and _isSet stay as they were.
    if (!std::isfinite(value)) return;
    _doubleValue = value;
    _isSet = true;
}

bool RemoveValueConfig::SetFromFirebaseConfig(const RemoteValue& value) const {
    const std::string_view text = value.Text;
    switch (_valueType) {
        case eRemoteConfigValueType::Long: {
            const auto integer = ReadInteger(text);
            // Leaves before anything is written, so a value fetched earlier remains in force.
            if (!integer) return false;
            _longValue = *integer;
            _doubleValue = static_cast<double>(*integer);
            // Keeps the text as it arrived: "007" gives the integer 7 but the string "007".
            _stringValue = value.Text;
            break;
        }
        case eRemoteConfigValueType::Bool: {
            const auto flag = ReadBool(text);
            if (!flag) return false;
            _boolValue = *flag;
            break;
        }
        case eRemoteConfigValueType::String: _stringValue = value.Text; break;
        case eRemoteConfigValueType::Double: {
            const auto number = ReadDouble(text);
            if (!number) return false;
            _doubleValue = *number;
            _stringValue = value.Text;
            // A fractional number has no integer reading: "3" stores 3 here, while "2.5" stores 0.
            // The entry is still accepted, because the double is what its type needs.
            _longValue = ReadInteger(text).value_or(0);
            break;
        }
        // Reached by a number outside the enum, which a cast can produce. Throwing here comes
        // before _isSet is raised.
        default: throw std::out_of_range(fmt::format("No value type {}", static_cast<int>(_valueType)));
    }
    _isSet = true;
    return true;
}

RemoveValueConfig::Default RemoveValueConfig::GetDefaultValue() const {
    switch (_valueType) {
        case eRemoteConfigValueType::Long: return DefaultLongValue;
        case eRemoteConfigValueType::Bool: return DefaultBoolValue;
        case eRemoteConfigValueType::String: return DefaultStringValue;
        case eRemoteConfigValueType::Double: return DefaultDoubleValue;
    }
    // An unknown type gives the monostate alternative, which a caller can tell apart from a
    // default of zero or false.
    return {};
}

// Does not look at _isSet: before a value is stored, a Long shows as "0" and a Bool as "False".
// DebugActualValue therefore checks the flag first.
std::string RemoveValueConfig::FetchedText() const {
    switch (_valueType) {
        case eRemoteConfigValueType::Long: return std::to_string(_longValue);
        case eRemoteConfigValueType::Bool: return _boolValue ? "True" : "False";
        case eRemoteConfigValueType::String: return _stringValue;
        case eRemoteConfigValueType::Double: return DoubleText(_doubleValue);
    }
    return {};
}

std::string RemoveValueConfig::DebugActualValue() const { return _isSet ? FetchedText() : "Value not set"; }

std::string RemoveValueConfig::ToString() const { return _remoteUID + " = " + FetchedText(); }

void RemoteConfig::Validate(const Engine::JsonReader& source) const {
    using enum eRemoteValueID;
    // Pairs each id with the type whose getter will read it. When game code starts reading another
    // id, add it here, or a missing or mistyped entry will first show up as an error at the moment
    // of reading.
    constexpr std::pair<eRemoteValueID, eRemoteConfigValueType> Read[] = {
        {PlusLengthFirstLevel, eRemoteConfigValueType::Long},
        {PlusLengthShowEveryXLevels, eRemoteConfigValueType::Long},
        {IntGraceLevel, eRemoteConfigValueType::Long},
        {ShowIntIfFail, eRemoteConfigValueType::Bool},
        {PlusLengthPopupEnabled, eRemoteConfigValueType::Bool},
        {RateUsScreenPopFirstAfterLevelX, eRemoteConfigValueType::Long},
        {RateUsScreenPopEveryYLevels, eRemoteConfigValueType::Long},
    };
    for (const auto& [id, type] : Read) {
        const RemoveValueConfig* entry = _remoteValuesConfigs.TryGetValue(id);
        // The null test comes first, so a missing entry fails the rule without being dereferenced.
        source.Require(entry && entry->_valueType == type, "_remoteValuesConfigs",
                       fmt::format("must hold {} as a {}", Engine::NameOf(id), Engine::NameOf(type)));
    }
    // Covers every entry, including those not in the table above, since the lookup by UID compares
    // this field.
    for (const auto& [id, entry] : _remoteValuesConfigs) {
        source.Require(!entry._remoteUID.empty(), "_remoteValuesConfigs",
                       fmt::format("must give {} a _remoteUID", Engine::NameOf(id)));
    }
}

// A linear scan that returns a pointer into the dictionary, so it must not be kept beyond the
// record. If two entries share a key, the one met first wins.
const RemoveValueConfig* RemoteConfig::TryGetRemoteValueByRemoteUID(std::string_view uid) const {
    for (const auto& [id, entry] : _remoteValuesConfigs) {
        if (entry._remoteUID == uid) return &entry;
    }
    return nullptr;
}

const RemoveValueConfig& RemoteConfig::GetRemoteValueByRemoteUID(std::string_view uid) const {
    const RemoveValueConfig* entry = TryGetRemoteValueByRemoteUID(uid);
    if (!entry) throw Engine::Error("No remote value has the key {}", uid);
    return *entry;
}

std::string RemoteConfig::GetHalvoConfigValuesDebugString(const RemoteConfigValues& values) {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "int_sessions_grace = {}\nint_grace_time = {}\nint_grace_level = {}\ncooldown_between_INTs = {}\n"
        "cooldown_after_RVs = {}\nshow_int_if_fail = {}\nint_in_stage = {}\n",
        DoubleText(values.int_sessions_grace), DoubleText(values.int_grace_time), values.int_grace_level,
        DoubleText(values.cooldown_between_INTs), DoubleText(values.cooldown_after_RVs), flag(values.show_int_if_fail),
        flag(values.int_in_stage));
}

std::string RemoteConfig::ToString() const {
    std::string text;
    // Each line ends with a newline, the last one too, and a dictionary without entries gives an
    // empty text.
    for (const auto& [id, entry] : _remoteValuesConfigs) text += entry.ToString() + "\n";
    return text;
}

}  // namespace CodeBase
