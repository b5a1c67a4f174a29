#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/assets/Assets.h"

namespace CodeBase {

/// A configuration record: a file `*.config.json` under `configs/` whose member "type" names the record's class.
/// Records are read-only while the game runs, except where a record says otherwise.
class Config {
public:
    static constexpr std::string_view Suffixes[] = {".config.json"};
    /// Throws a `DataError` naming the file and the field for an unknown type or a value out of its limits.
    static std::shared_ptr<Config> Load(const Engine::AssetFile& file);

    virtual ~Config() = default;
};

/// A record that is looked up by id; each id occurs at most once among the records of one type.
template <class TId>
class IConfigWithID {
public:
    virtual ~IConfigWithID() = default;
    virtual TId ID() const = 0;
};

}  // namespace CodeBase

namespace Engine {

/// Another record, named by its address, or null; the one loaded with the others, so that run-time changes to it
/// are seen by all who hold it.
template <std::derived_from<CodeBase::Config> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const JsonReader& source, std::shared_ptr<T>& pointer) {
        if (source.IsNull()) return pointer.reset();
        const AssetFile& file = LocateReferenced<CodeBase::Config>(source);
        pointer = std::dynamic_pointer_cast<T>(Assets::Current().Load<CodeBase::Config>(file));
        if (!pointer) source.Fail("names a record of another type");
    }
};

}  // namespace Engine
