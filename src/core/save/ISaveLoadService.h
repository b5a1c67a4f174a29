#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/serialization/SerializationExtensions.h"

namespace CodeBase {

/// Keeps records as JSON text under keys of the store that outlives a run.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    template <class T>
    void Save(const std::string& key, const T& value) {
        SaveText(key, SerializationExtensions::ToJson(value));
    }

    /// `defaultValue` when the key is absent or empty. Text that cannot be read is set aside under the key
    /// followed by ".unreadable", with a warning, and counts as absent, so that one bad save cannot stop every
    /// later start.
    template <class T>
    std::unique_ptr<T> Load(const std::string& key, std::unique_ptr<T> defaultValue = nullptr) {
        const std::optional<std::string> text = LoadText(key);
        if (!text || text->empty()) return defaultValue;
        try {
            return ReadRecord<T>(*text, key);
        } catch (const Engine::DataError& error) {
            SetAsideUnreadable(key, *text, error.what());
            return defaultValue;
        }
    }

    virtual void RemoveKey(const std::string& key) = 0;

    /// A new record read from text, with its after-reading mends run; throws an `Engine::DataError`.
    template <class T>
    static std::unique_ptr<T> ReadRecord(std::string_view text, const std::string& source) {
        auto record = std::make_unique<T>();
        Engine::JsonReader::Parse(text, source, Engine::Strictness::Lenient).ReadInto(*record);
        if constexpr (requires { record->OnAfterDeserialize(); }) record->OnAfterDeserialize();
        return record;
    }

protected:
    virtual void SaveText(const std::string& key, std::string text) = 0;
    virtual std::optional<std::string> LoadText(const std::string& key) = 0;
    virtual void SetAsideUnreadable(const std::string& key, const std::string& text, std::string_view problem) = 0;
};

/// The keys of the saved records.
namespace SaveKeys {
inline constexpr std::string_view PlayerProgress = "PlayerProgress";
inline constexpr std::string_view AnalyticsData = "AnalyticsData";
}  // namespace SaveKeys

}  // namespace CodeBase
