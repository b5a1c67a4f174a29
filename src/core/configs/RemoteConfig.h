#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "common/serialization/SerializableDictionary.h"
#include "core/RemoteValueID.h"
#include "core/configs/Config.h"
#include "core/configs/RemoteConfigValues.h"

namespace CodeBase {

ENGINE_ENUM(eRemoteConfigValueType, Long = 0, Bool = 1, String = 2, Double = 3);

/// One value as the remote service delivers it: text that may also read as a number or a flag.
struct RemoteValue {
    std::string Text;
};

/// One remotely tunable value: its key, its type and its default, and once fetched the value that arrived.
class RemoveValueConfig {
public:
    using Default = std::variant<std::monostate, std::int64_t, bool, std::string, double>;

    static void Describe(Engine::Fields<RemoveValueConfig>& fields);

    const std::string& RemoteUID() const { return _remoteUID; }
    eRemoteConfigValueType ValueType() const { return _valueType; }

    /// The fetched value once one arrived, else the default; an `Engine::Error` for another type.
    std::int64_t LongValue() const;
    bool BoolValue() const;
    const std::string& StringValue() const;
    double DoubleValue() const;

    void SetLongValue(std::int64_t value) const;
    void SetBoolValue(bool value) const;
    void SetStringValue(std::string value) const;
    void SetDoubleValue(double value) const;
    /// Stores the readings that the entry's type needs; false, and the entry as it was, when the value cannot be
    /// read as that type.
    bool SetFromFirebaseConfig(const RemoteValue& value) const;

    Default GetDefaultValue() const;
    std::string DebugActualValue() const;
    std::string ToString() const;

    std::string _remoteUID;
    eRemoteConfigValueType _valueType = eRemoteConfigValueType::Long;
    std::int64_t DefaultLongValue = 0;
    bool DefaultBoolValue = false;
    std::string DefaultStringValue;
    double DefaultDoubleValue = 0;

private:
    void RequireType(eRemoteConfigValueType type) const;
    std::string FetchedText() const;

    // Fetched while the game runs and never stored; a record is handed out as read-only, so these are mutable.
    mutable bool _isSet = false;
    mutable std::int64_t _longValue = 0;
    mutable bool _boolValue = false;
    mutable std::string _stringValue;
    mutable double _doubleValue = 0;
};

using RemoteValuesDictionary = SerializableDictionary<eRemoteValueID, RemoveValueConfig>;

/// The remotely tunable values by id. Readers get the fetched value once one has arrived, else the default.
class RemoteConfig final : public Config {
public:
    static void Describe(Engine::Fields<RemoteConfig>& fields) {
        fields("OverrideHalvoroDefaultValue", &RemoteConfig::OverrideHalvoroDefaultValue)(
            "_remoteValuesConfigs", &RemoteConfig::_remoteValuesConfigs);
    }
    /// Every id that the game reads has an entry of the type it is read as.
    void Validate(const Engine::JsonReader& source) const;

    const RemoteValuesDictionary& ValuesConfigs() const { return _remoteValuesConfigs; }

    /// An `Engine::Error` for an id without an entry.
    const RemoveValueConfig& GetRemoteValue(eRemoteValueID id) const { return _remoteValuesConfigs[id]; }
    /// The first entry with the key, compared exactly.
    const RemoveValueConfig* TryGetRemoteValueByRemoteUID(std::string_view uid) const;
    bool IsRemoteValueExists(std::string_view uid) const { return TryGetRemoteValueByRemoteUID(uid) != nullptr; }
    /// An `Engine::Error` when no entry has the key.
    const RemoveValueConfig& GetRemoteValueByRemoteUID(std::string_view uid) const;
    /// One line for each entry.
    std::string ToString() const;
    /// One "key = value" line for each of the publisher's own fetched values, in a fixed order.
    static std::string GetHalvoConfigValuesDebugString(const RemoteConfigValues& values);

    /// This record's default replaces one of the same key among the publisher's own.
    bool OverrideHalvoroDefaultValue = false;

private:
    RemoteValuesDictionary _remoteValuesConfigs;
};

}  // namespace CodeBase
