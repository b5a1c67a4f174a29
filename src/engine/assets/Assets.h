#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "engine/routines/Task.h"
#include "engine/scene/System.h"

namespace Engine {

/// One file of content.
struct AssetFile {
    std::string ReadBytes() const;
    JsonReader ReadJson() const { return JsonReader::Parse(ReadBytes(), Name); }

    std::string Name;            ///< Its path below the assets folder.
    std::filesystem::path Path;  ///< Empty for a file that exists only in memory.
    std::string Content;         ///< Of such a file.
};

/// A load under way or finished. The asset stays loaded at least as long as a handle or a pointer to it is held.
template <class T>
using AssetHandle = Task<std::shared_ptr<T>>;

/// Finds and caches content. An address is the end of a file's path without its suffix, as short as is unambiguous:
/// "Flag" or "props/Flag". A label is a top folder.
///
/// An asset type lists its files' endings, `static constexpr std::string_view Suffixes[] = {".sound.json"};`, and
/// is either a described record or has `static std::shared_ptr<T> Load(const AssetFile&)`.
class Assets final : public System {
public:
    /// An empty path starts without files.
    explicit Assets(const std::filesystem::path& folder);
    ~Assets() override;

    /// The one made last, while it lives.
    static Assets& Current();

    /// Adds a file that exists only in memory, in place of any of that name.
    void AddFile(std::string name, std::string content);

    /// Throws a `DataError` for a missing or malformed file.
    template <class T>
    std::shared_ptr<T> Load(std::string_view address) {
        return Load<T>(Locate(address, T::Suffixes));
    }

    template <class T>
    std::shared_ptr<T> Load(const AssetFile& file) {
        const auto read = [](const AssetFile& source) -> std::shared_ptr<void> {
            if constexpr (requires { T::Load(source); }) {
                return T::Load(source);
            } else {
                auto asset = std::make_shared<T>();
                source.ReadJson().ReadInto(*asset);
                return asset;
            }
        };
        return std::static_pointer_cast<T>(LoadCached(file, TypeKey::Of<T>(), read));
    }

    /// Finishes on the next frame; a failure is thrown at whoever awaits it.
    template <class T>
    AssetHandle<T> LoadAsync(std::string address) {
        co_await NextFrame();
        co_return Load<T>(address);
    }

    /// Every asset of the type below the folder `label`, in the order of their names.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadWithLabel(std::string_view label) {
        std::vector<std::shared_ptr<T>> loaded;
        for (const AssetFile* file : FilesWithLabel(label)) {
            const auto isOfType = [file](std::string_view suffix) { return file->Name.ends_with(suffix); };
            if (std::ranges::any_of(T::Suffixes, isOfType)) loaded.push_back(Load<T>(*file));
        }
        return loaded;
    }

    /// Finishes on the next frame; a failure is thrown at whoever awaits it.
    template <class T>
    Task<std::vector<std::shared_ptr<T>>> LoadWithLabelAsync(std::string label) {
        co_await NextFrame();
        co_return LoadWithLabel<T>(label);
    }

    template <class T>
    bool Has(std::string_view address) const {
        return !Matches(address, T::Suffixes).empty();
    }

    /// Throws unless exactly one file has the address and one of the suffixes.
    const AssetFile& Locate(std::string_view address, std::span<const std::string_view> suffixes) const;

    /// Every file below the folder `label`, sorted by name.
    std::vector<const AssetFile*> FilesWithLabel(std::string_view label) const;

    /// Forgets the assets that nobody holds and that were not asked for since the last call.
    void ReleaseUnused();

private:
    struct Cached {
        std::shared_ptr<void> Asset;  ///< Null while it is being read.
        bool IsRecent = true;
    };
    using Reader = std::shared_ptr<void> (*)(const AssetFile&);

    void Index(AssetFile file);
    std::vector<const AssetFile*> Matches(std::string_view address, std::span<const std::string_view> suffixes) const;
    std::shared_ptr<void> LoadCached(const AssetFile& file, TypeKey type, Reader read);

    std::map<std::string, AssetFile, std::less<>> _files;
    std::multimap<std::string, const AssetFile*, std::less<>> _byFileName;
    std::map<std::pair<const AssetFile*, TypeKey>, Cached> _cache;
};

/// A stored link to an asset that is loaded only when asked for. Reading one checks that its file exists.
template <class T>
struct AssetRef {
    explicit operator bool() const { return !Address.empty(); }
    bool operator==(const AssetRef&) const = default;

    std::shared_ptr<T> Load() const { return Assets::Current().Load<T>(Address); }
    AssetHandle<T> LoadAsync() const { return Assets::Current().LoadAsync<T>(Address); }

    std::string Address;
};

template <class T>
concept AssetType = requires { T::Suffixes; };

template <AssetType T>
const AssetFile& LocateReferenced(const JsonReader& source) {
    const std::string& address = source.Text();
    try {
        return Assets::Current().Locate(address, T::Suffixes);
    } catch (const DataError& error) {
        source.Fail(error.what());
    }
}

/// An address, or null for none.
template <class T>
struct Codec<AssetRef<T>> {
    static void Read(const JsonReader& source, AssetRef<T>& reference) {
        if (!source.IsNull()) LocateReferenced<T>(source);
        reference.Address = source.IsNull() ? "" : source.Text();
    }
    static void Write(JsonWriter& writer, const AssetRef<T>& reference) { writer.Text(reference.Address); }
};

/// An asset that is loaded with whatever names it: an address, the record itself written in place, or null.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Value = std::remove_const_t<T>;

    static void Read(const JsonReader& source, std::shared_ptr<T>& pointer) {
        if (source.IsNull()) return pointer.reset();
        if constexpr (AssetType<Value> && Described<Value>) {
            source.IsText() ? ReadAddress(source, pointer) : ReadInPlace(source, pointer);
        } else if constexpr (AssetType<Value>) {
            ReadAddress(source, pointer);
        } else {
            ReadInPlace(source, pointer);
        }
    }

private:
    static void ReadAddress(const JsonReader& source, std::shared_ptr<T>& pointer) {
        pointer = Assets::Current().Load<Value>(LocateReferenced<Value>(source));
    }

    static void ReadInPlace(const JsonReader& source, std::shared_ptr<T>& pointer) {
        const auto value = std::make_shared<Value>();
        source.ReadInto(*value);
        pointer = value;
    }
};

}  // namespace Engine
